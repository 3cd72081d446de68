/*
 * Checks the settings text built from and read back into a value list: only variables off their
 * defaults go out, one per LF-ended line in table order, lines at or above the line limit are left
 * out and listed in omitted, and reading splits at commas, semicolons and line feeds, resets every
 * variable first and returns false when no token is found.
 */
#include "settings/SettingsText.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <cstring>

namespace z51::settings {
namespace {

using testing::DefaultImage;
using testing::PopulatedImage;

TEST(SettingsText, ListsOnlyChangedVariablesInTableOrder) {
    SettingsImage image = DefaultImage();
    // A mode mask of 255 goes out as -1, as the expected EAMode0=-1 line shows.
    image.rules[0] = {512, 516, 255};
    image.timers[1].period = 300000;
    SetFieldText(image.ServerPort, "0465");
    PC_OptionManager manager(image);
    const SettingsText built = BuildSettingsText(manager.ValueList());
    EXPECT_EQ(built.text, "Event0=512\nAction0=516\nEAMode0=-1\nTimerPeriod1=300000\nServerPort=0465\n");
    EXPECT_TRUE(built.omitted.empty());
}

TEST(SettingsText, DefaultsGiveAnEmptyText) {
    SettingsImage image = DefaultImage();
    PC_OptionManager manager(image);
    EXPECT_EQ(BuildSettingsText(manager.ValueList()).text, "");
}

// The tracker's line buffer takes 49 characters; longer lines must be left
// out and reported, not sent cut.
TEST(SettingsText, LinesOf50CharactersOrMoreAreLeftOutAndReported) {
    SettingsImage image = DefaultImage();
    SetFieldText(image.sms[0].text, std::string(39, 'a'));  // "SMS0_text=" + 39 = 49
    SetFieldText(image.sms[1].text, std::string(40, 'b'));  // 50
    SetFieldText(image.ussd[3].number, "5");
    PC_OptionManager manager(image);
    const SettingsText built = BuildSettingsText(manager.ValueList());
    // USSD3_Number still follows the omitted SMS1 line, so leaving one line out does not stop the
    // lines after it.
    EXPECT_EQ(built.text, "SMS0_text=" + std::string(39, 'a') + "\nUSSD3_Number=5\n");
    ASSERT_EQ(built.omitted.size(), 1u);
    EXPECT_EQ(built.omitted[0], "SMS1_text=" + std::string(40, 'b'));
}

TEST(SettingsText, ReadingSplitsAtCommasSemicolonsAndLineFeeds) {
    SettingsImage image = PopulatedImage(false);
    PC_OptionManager manager(image);
    EXPECT_TRUE(ReadSettingsText(manager.ValueList(), "TimerPeriod0=30000,Event0=512;Action0=516\nEAMode0=-1"));

    SettingsImage expected = DefaultImage();
    expected.timers[0].period = 30000;
    expected.rules[0] = {512, 516, 255};
    // RuleCount and ModeName lie outside the table, so reading keeps PopulatedImage's values
    // there; copying them makes only table variables decide the comparison.
    expected.RuleCount = image.RuleCount;
    std::memcpy(expected.ModeName, image.ModeName, sizeof expected.ModeName);
    EXPECT_TRUE(testing::SameImage(image, expected));
}

TEST(SettingsText, TextWithoutTokensIsRefusedButStillResets) {
    for (const char* text : {"", ",;\n", "\n\n"}) {
        SettingsImage image = PopulatedImage(false);
        PC_OptionManager manager(image);
        EXPECT_FALSE(ReadSettingsText(manager.ValueList(), text));
        const SettingsImage defaults = DefaultImage();
        // One populated timer back at its default is enough to show the reset ran even though the
        // read returned false.
        EXPECT_EQ(image.timers[0].period, defaults.timers[0].period);
    }
}

// A fully populated image through the text comes back except for the lines
// the text cannot carry.
TEST(SettingsText, RoundTripRestoresEveryVariableThatFits) {
    SettingsImage original = PopulatedImage(false);
    PC_OptionManager source(original);
    const SettingsText built = BuildSettingsText(source.ValueList());

    SettingsImage copy = ZeroImage();
    PC_OptionManager target(copy);
    ASSERT_TRUE(ReadSettingsText(target.ValueList(), built.text));

    AbstractValueList& a = source.ValueList();
    AbstractValueList& b = target.ValueList();
    int restored = 0;
    for (int i = 0; i < a.Count(); ++i) {
        std::string lineA, lineB;
        a.GetLine(i, lineA);
        const bool isDefaultB = b.GetLine(i, lineB);
        // Only lines shorter than kSettingsTextLineLimit went into the text, so only those must
        // read back identically.
        if (lineA.size() < kSettingsTextLineLimit) {
            EXPECT_EQ(lineB, lineA);
            ++restored;
        } else {
            // Left out, so the receiver keeps the default.
            EXPECT_TRUE(lineB.empty() || isDefaultB) << a.Record(i).name;
        }
    }
    // Each variable either fits and is restored or is listed in omitted, so the two together must
    // reach 324.
    EXPECT_EQ(static_cast<std::size_t>(restored) + built.omitted.size(), 324u);
}

}  // namespace
}  // namespace z51::settings
