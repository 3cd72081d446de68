// The window as assistive technology meets it: every input of every page,
// dialog and wizard page named by its label through the accessibility
// interface.

#include "app/MainWindow.h"
#include "app/Screenshots.h"
#include "support/input_names.h"
#include "support/loaded_window.h"

#include <QDialog>
#include <QPushButton>
#include <QWizard>

#include <gtest/gtest.h>

#include <set>

namespace z51::testing {
namespace {

TEST(Accessibility, EveryInputIsNamedByItsLabel) {
    LoadedWindow loaded;
    ASSERT_TRUE(loaded.loaded);
    app::MainWindow& window = loaded.window;
    // Each finding once, with the first view that shows it (the window's
    // kept pages are in every view of the window).
    std::vector<std::string> unnamed;
    std::set<std::string> seen;
    app::ForEachView(window, [&](const QString& name, QWidget& view) {
        for (const std::string& input : UnnamedInputs(view)) {
            if (seen.insert(input).second) unnamed.push_back(name.toStdString() + " | " + input);
        }
        return true;
    });
    std::string list;
    for (const std::string& u : unnamed) list += u + "\n";
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " inputs without their names:\n" << list;
}

// Every dialog with buttons has one default button, which Enter presses
// (Escape rejects any QDialog).
TEST(Accessibility, EveryDialogHasADefaultButton) {
    LoadedWindow loaded;
    ASSERT_TRUE(loaded.loaded);
    app::MainWindow& window = loaded.window;
    std::vector<std::string> without;
    int seen = 0;
    app::ForEachView(window, [&](const QString& name, QWidget& view) {
        auto* dialog = qobject_cast<QDialog*>(&view);
        if (!dialog || qobject_cast<QWizard*>(dialog)) return true;  // a wizard's Next and Finish are its own
        ++seen;
        // A dialog without buttons (a list to read) closes with Escape alone.
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        int defaults = 0;
        for (QPushButton* button : buttons) defaults += button->isDefault();
        if (!buttons.isEmpty() && defaults != 1)
            without.push_back(name.toStdString() + ": " + std::to_string(defaults) + " default buttons");
        return true;
    });
    EXPECT_GT(seen, 3);
    std::string list;
    for (const std::string& w : without) list += w + "\n";
    EXPECT_TRUE(without.empty()) << list;
}

}  // namespace
}  // namespace z51::testing
