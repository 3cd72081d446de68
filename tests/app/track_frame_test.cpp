// The track quality page on the page contract.

#include "pages/TrackPage.h"
#include "settings/test_images.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using pages::TrackPage;

// The page keeps references to the settings image and dialogs, so they are declared, and thus
// built, before frame, whatever the initializer order says.
struct TrackRig {
    TrackRig() : settings(settings::testing::DefaultImage()), frame(nullptr, {settings, dialogs}) {}
    ScriptedDialogs dialogs;
    settings::SettingsImage settings;
    TrackPage frame;
};

// Apply is off until an edit; clicking it stores 11 into the image and turns it off again.
TEST(TrackFrame, FreshPageIsNotModified) {
    TrackRig p;
    p.frame.ShowSettings();
    EXPECT_FALSE(p.frame.okButton()->isEnabled());
    EXPECT_FALSE(p.frame.IsModified());
    EXPECT_EQ(p.frame.okButton()->text(), "Применить");
    EXPECT_TRUE(p.frame.NormaRB->isChecked());
    EXPECT_EQ(p.frame.minSpeedEdit->text(), "10");
    p.frame.minSpeedEdit->setText("11");
    EXPECT_TRUE(p.frame.okButton()->isEnabled());
    EXPECT_TRUE(p.frame.IsModified());
    p.frame.okButton()->click();
    EXPECT_EQ(p.settings.MinSpeedSet, 11);
    EXPECT_FALSE(p.frame.okButton()->isEnabled());
}

// Modes 1, 2 and 3 select City, Norma and Country. Any other value shows as Norma and is stored
// back as 2, e.g. 7 shows NormaRB and Apply writes 2.
TEST(TrackFrame, ModesShownAndStored) {
    const std::pair<std::int32_t, const char*> shown[] = {
        {1, "CityRB"}, {2, "NormaRB"}, {3, "CountryRB"}, {0, "NormaRB"}, {7, "NormaRB"}};
    for (const auto& [mode, button] : shown) {
        TrackRig p;
        p.settings.TrackMode = mode;
        p.frame.ShowSettings();
        EXPECT_TRUE(p.frame.findChild<QRadioButton*>(button)->isChecked()) << mode;
        p.frame.Apply();
        EXPECT_EQ(p.settings.TrackMode, mode >= 1 && mode <= 3 ? mode : 2) << mode;
    }
}

TEST(TrackFrame, SpeedInput) {
    struct Case {
        const char* typed;
        std::optional<std::int32_t> stored;
        const char* message;
    };
    // Spaces are trimmed and negatives and zero pass. An empty text, letters, a decimal, or a
    // value past the int32 range (99999999999 > 2147483647) is refused with the typed text, two
    // spaces and the message.
    const Case cases[] = {
        {" 15 ", 15, nullptr},
        {"-5", -5, nullptr},
        {"0", 0, nullptr},
        {"", std::nullopt, "  не является целым числом."},
        {"12abc", std::nullopt, "12abc  не является целым числом."},
        {"99999999999", std::nullopt, "99999999999  не является целым числом."},
        {"1.5", std::nullopt, "1.5  не является целым числом."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TrackRig p;
        p.frame.ShowSettings();
        // Moving the mode from Norma (2) to City (1) shows whether Apply stored anything at all.
        p.frame.CityRB->click();
        p.frame.minSpeedEdit->setText(c.typed);
        p.frame.Apply();
        // Nothing is half stored: a refused speed leaves the mode as it was.
        EXPECT_EQ(p.settings.TrackMode, c.stored ? 1 : 2);
        if (c.stored) {
            EXPECT_EQ(p.settings.MinSpeedSet, *c.stored);
            EXPECT_FALSE(p.frame.IsModified());
            // An accepted speed is shown back in normal form, so " 15 " becomes "15".
            EXPECT_EQ(p.frame.minSpeedEdit->text(), QString::number(*c.stored));
            EXPECT_TRUE(p.dialogs.shown.empty());
        } else {
            // 10 is the default image's speed, kept on refusal; the page stays modified so the
            // input can be corrected.
            EXPECT_EQ(p.settings.MinSpeedSet, 10);
            EXPECT_TRUE(p.frame.IsModified());
            ASSERT_EQ(p.dialogs.shown.size(), 1u);
            EXPECT_EQ(p.dialogs.shown[0].title, "Ошибка данных");
            EXPECT_EQ(p.dialogs.shown[0].text, c.message);
        }
    }
}

}  // namespace
}  // namespace z51::testing
