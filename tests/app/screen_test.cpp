// The screen check: every page of the tree and every dialog and wizard page,
// at its default size with the settings the simulator holds, shows every
// text whole.

#include "app/MainWindow.h"
#include "app/Screenshots.h"
#include "settings/test_images.h"
#include "support/cut_texts.h"
#include "support/device_pages.h"
#include "support/loaded_window.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace z51::testing {
namespace {

// Texts the window makes longer than their room on purpose, by view.
const std::map<std::string, std::set<std::string>> kAllowed = {};

// Every view at its default size (its size for the larger font), with the
// application's font `scale` times its size.
void ExpectEveryTextWhole(double scale) {
    const QFont normal = QApplication::font();
    if (scale != 1) {
        QFont larger = normal;
        larger.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(larger);
    }
    LoadedWindow loaded;
    ASSERT_TRUE(loaded.loaded);
    app::MainWindow& window = loaded.window;
    std::vector<std::string> cut;
    const int treeWidth = window.Tree()->width();
    app::ForEachView(window, [&](const QString& name, QWidget& view) {
        // The tree keeps its width whatever page is shown; a dialog opens
        // no wider than the window it belongs to.
        if (&view == &window) {
            EXPECT_EQ(window.Tree()->width(), treeWidth) << name.toStdString();
        } else {
            EXPECT_LE(view.width(), window.width()) << name.toStdString();
        }
        const auto allowed = kAllowed.find(name.toStdString());
        for (const std::string& text : CutTexts(view)) {
            if (allowed != kAllowed.end() && allowed->second.count(text)) continue;
            cut.push_back(name.toStdString() + " | " + text);
        }
        return true;
    });
    std::string list;
    for (const std::string& c : cut) list += c + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts cut:\n" << list;
    QApplication::setFont(normal);
}

TEST(Screen, EveryTextIsWhole) { ExpectEveryTextWhole(1); }

// Larger text, as a user who needs it sets it: layouts grow, no text is cut.
TEST(Screen, EveryTextIsWholeWithTheFontOneAndAHalfTimesItsSize) { ExpectEveryTextWhole(1.5); }

}  // namespace
}  // namespace z51::testing
