/*
 * Tests the table of device variables. It checks each record's fixed index, name, size, type and
 * numeric default, and that names are unique. It checks that the byte ranges records claim in
 * SettingsImage never overlap each other or the image fields that are not variables. Finally it
 * checks that setting a variable by text through AbstractValueList writes it into the typed image
 * field that pages read.
 */
#include "settings/OptionTable.h"
#include "settings/SettingsImage.h"
#include "settings/ValueList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace z51::settings {
namespace {

struct Expected {
    int index;
    const char* name;
    std::int32_t size;
    OptionType type;
    std::int32_t defValue;
};

// Short aliases that keep the rows of the table below on one line each.
constexpr auto N = OptionType::Number;
constexpr auto S = OptionType::String;

// Guards the order, names, sizes and defaults that files and the tracker rely on.
TEST(OptionTable, RecordsSitAtTheirFixedIndexes) {
    // Each array is sampled at its first and last index, for example AnalogHiSet0 at 14 and
    // AnalogHiSet15 at 29. Defaults are signed here: MessageMask's −118485245 is 4176482051 −
    // 4294967296, the value the code list prints, and HardwareOption's −1 in two bytes prints as
    // 65535.
    const Expected cases[] = {
        {0, "HardwareOption", 2, N, -1},
        {1, "Protocol", 2, N, 0},
        {2, "MessageMask", 4, N, -118485245},
        {3, "ModeRS485", 2, N, 1},
        {4, "ModeCAN", 2, N, 0},
        {5, "CountersMode", 2, N, 0},
        {6, "SpeedInputFilter", 4, N, 50},
        {7, "SlowInputFilter", 4, N, 300},
        {10, "CountStopSet", 4, N, 0},
        {11, "TrackMode", 4, N, 2},
        {12, "MinSpeedSet", 4, N, 10},
        {13, "OutputEnable", 2, N, 15},
        {14, "AnalogHiSet0", 2, N, 0},
        {29, "AnalogHiSet15", 2, N, 0},
        {30, "AnalogLowSet0", 2, N, 0},
        {45, "AnalogLowSet15", 2, N, 0},
        {46, "AnalogFiltr0", 1, N, 1},
        {49, "AnalogFiltr3", 1, N, 1},
        {50, "AnalogFiltr4", 1, N, 0},
        {61, "AnalogFiltr15", 1, N, 0},
        {62, "Event0", 2, N, -1},
        {111, "Event49", 2, N, -1},
        {112, "Action0", 2, N, -1},
        {161, "Action49", 2, N, -1},
        {162, "EAMode0", 1, N, 0},
        {211, "EAMode49", 1, N, 0},
        {212, "TimerPeriod0", 4, N, 60000},
        {213, "TimerPeriod1", 4, N, 0},
        {228, "TimerType0", 4, N, 2},
        {243, "TimerType15", 4, N, 2},
        {244, "RepitConnectTime", 4, N, 300000},
        {245, "RepitConnectCount", 4, N, 3},
        {246, "voxGain", 2, N, 0},
        {247, "minMicEnergy", 2, N, 20},
        {248, "sampSlncePrd", 2, N, 4},
        {249, "SpeakerVolume", 2, N, 70},
        {250, "MicLevel", 2, N, 8},
        {251, "AccesPointName", 48, S, 0},
        {252, "AccesLogin", 16, S, 0},
        {253, "AccesPassword", 16, S, 0},
        {254, "ServerIP", 24, S, 0},
        {255, "ServerPort", 8, S, 0},
        {256, "ServerPassword", 36, S, 0},
        {257, "PinCod", 8, S, 0},
        {258, "InCommingNumber0", 16, S, 0},
        {262, "InCommingNumber4", 16, S, 0},
        {263, "OutCommingNumber0", 16, S, 0},
        {267, "OutCommingNumber4", 16, S, 0},
        {268, "SMS0_text", 80, S, 0},
        {283, "SMS15_text", 80, S, 0},
        {284, "SMS0_number", 16, S, 0},
        {299, "SMS15_number", 16, S, 0},
        {300, "Command0", 64, S, 0},
        {315, "Command15", 64, S, 0},
        {316, "USSD0_Request", 32, S, 0},
        {319, "USSD3_Request", 32, S, 0},
        {320, "USSD0_Number", 16, S, 0},
        {323, "USSD3_Number", 16, S, 0},
    };
    const auto table = OptionTable();
    // 324 records, the same number of rows the code list prints under its variables heading.
    ASSERT_EQ(table.size(), 324u);
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        const OptionRecord& r = table[static_cast<std::size_t>(e.index)];
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.size, e.size);
        EXPECT_EQ(r.type, e.type);
        // String records are not compared on their default.
        if (e.type == N) {
            EXPECT_EQ(r.defValue, e.defValue);
        }
    }
}

TEST(OptionTable, NamesAreUniqueAndPlacesDoNotOverlap) {
    const auto table = OptionTable();
    std::set<std::string> names;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const OptionRecord& r : table) {
        // insert returns false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        // The differences and the check describe every variable by its number.
        EXPECT_FALSE(DescriptionOf(r).empty()) << r.name;
        // No description may keep a literal "%n".
        EXPECT_EQ(DescriptionOf(r).find("%n"), std::string::npos) << r.name;
        // Each range is half-open, from offset up to offset + size, so two records that merely
        // touch do not count as overlapping.
        ranges.emplace_back(r.offset, r.offset + static_cast<std::size_t>(r.size));
    }
    // RuleCount and the mode names are fields of the image but not variables.
    ranges.emplace_back(offsetof(SettingsImage, RuleCount), offsetof(SettingsImage, RuleCount) + 4);
    ranges.emplace_back(offsetof(SettingsImage, ModeName),
                        offsetof(SettingsImage, ModeName) + sizeof(SettingsImage::ModeName));
    std::sort(ranges.begin(), ranges.end());
    // After sorting by start, each range must end no later than the next one begins.
    for (std::size_t i = 1; i < ranges.size(); ++i) EXPECT_LE(ranges[i - 1].second, ranges[i].first) << i;
    EXPECT_LE(ranges.back().second, sizeof(SettingsImage));
}

// Each variable must land in the typed field that pages read.
TEST(OptionTable, VariablesLandInTheirTypedFields) {
    // Starting from a zero image makes every nonzero value below come from its own write.
    SettingsImage image = ZeroImage();
    AbstractValueList values(image);
    const auto set = [&](const char* name, const char* text) {
        // A failing ASSERT here returns only from the lambda, so the sets after it still run.
        ASSERT_TRUE(values.SetFromText(values.FindIndex(name), text)) << name;
    };
    set("TimerPeriod7", "123");
    set("TimerType7", "1");
    set("Event49", "512");
    set("Action49", "516");
    set("EAMode49", "5");
    set("AnalogHiSet3", "4000");
    set("AnalogLowSet15", "-7");
    set("AnalogFiltr15", "1");
    set("SMS15_text", "привет");
    set("SMS15_number", "+79001234567");
    set("USSD3_Request", "*100#");
    set("USSD3_Number", "111");
    set("Command2", "cmd");
    set("InCommingNumber4", "in");
    set("OutCommingNumber0", "out");
    set("MessageMask", "-1");
    set("HardwareOption", "1");

    EXPECT_EQ(image.timers[7].period, 123);
    // TimerType 1 is the one-shot type.
    EXPECT_EQ(image.timers[7].type, kTimerOneShot);
    EXPECT_EQ(image.rules[49].event, 512);
    EXPECT_EQ(image.rules[49].action, 516);
    EXPECT_EQ(image.rules[49].modeMask, 5);
    // Mode mask 5 is binary 101, which includes the bit ModeActive tests for mode 2.
    EXPECT_TRUE(ModeActive(image.rules[49], 2));
    EXPECT_EQ(image.AnalogHiSet[3], 4000);
    // The negative text is kept as a negative value in the signed field.
    EXPECT_EQ(image.AnalogLowSet[15], -7);
    EXPECT_EQ(image.AnalogFiltr[15], 1);
    EXPECT_EQ(FieldText(image.sms[15].text), "привет");
    EXPECT_EQ(FieldText(image.sms[15].number), "+79001234567");
    EXPECT_EQ(FieldText(image.ussd[3].request), "*100#");
    EXPECT_EQ(FieldText(image.ussd[3].number), "111");
    EXPECT_EQ(FieldText(image.Command[2]), "cmd");
    EXPECT_EQ(FieldText(image.InCommingNumber[4]), "in");
    EXPECT_EQ(FieldText(image.OutCommingNumber[0]), "out");
    // "-1" written to the four-byte mask reads back as −1.
    EXPECT_EQ(image.MessageMask, -1);
    EXPECT_EQ(image.HardwareOption, 1);
}

}  // namespace
}  // namespace z51::settings
