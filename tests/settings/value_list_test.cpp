/*
 * Checks the table that maps each named variable to a field of a SettingsImage. ParseLine stores a
 * "name=value" line through the table. GetLine and NextLine print fields back as lines, and
 * FindIndex, Record and the index-based calls address the same 324 entries. Numbers pass through
 * ParseDecimal, which clamps to 32 bits before the field's width cuts the bits, and text is cut to
 * the field's length. Each case starts from a fresh DefaultImage, so no case leaks into another.
 */
#include "settings/ValueLimits.h"
#include "settings/ValueList.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace z51::settings {
namespace {

using testing::DefaultImage;

struct LineCase {
    std::string in;       // line given to ParseLine
    const char* name;     // variable it should touch
    std::string lineOut;  // GetLine afterwards
};

// One line in, the variable's line out: catches wrong parsing, truncation,
// sign extension and width cuts.
TEST(ValueList, ParseLineStoresWhatGetLineGivesBack) {
    // Worked widths: 255 in an 8-bit field reads back as -1, 70000 in a 16-bit field keeps 70000 -
    // 65536 = 4464, and 4176482051 in 32 bits reads as 4176482051 - 4294967296 = -118485245. Text
    // keeps a trailing carriage return ("0465\r") where a number stops at it. ServerPort keeps 7
    // characters and SMS0_text keeps 79.
    const LineCase cases[] = {
        {"EAMode3=255", "EAMode3", "EAMode3=-1"},
        {"TimerPeriod0=12abc", "TimerPeriod0", "TimerPeriod0=12"},
        {"TimerPeriod0=abc", "TimerPeriod0", "TimerPeriod0=0"},
        {"TimerPeriod0=", "TimerPeriod0", "TimerPeriod0=0"},
        {"TimerPeriod0=-", "TimerPeriod0", "TimerPeriod0=0"},
        {"TimerPeriod0= 15", "TimerPeriod0", "TimerPeriod0=15"},
        {"TimerPeriod0=+15", "TimerPeriod0", "TimerPeriod0=15"},
        {"TimerPeriod0=99999999999", "TimerPeriod0", "TimerPeriod0=2147483647"},
        {"TimerPeriod0=-99999999999", "TimerPeriod0", "TimerPeriod0=-2147483648"},
        {"TimerPeriod0=-2147483648", "TimerPeriod0", "TimerPeriod0=-2147483648"},
        // A 32-bit variable's unsigned form is the same bits (the code list
        // prints MessageMask's default so); beyond 2^32 - 1 it saturates.
        {"MessageMask=4176482051", "MessageMask", "MessageMask=-118485245"},
        {"TimerPeriod0=2147483648", "TimerPeriod0", "TimerPeriod0=-2147483648"},
        {"TimerPeriod0=4294967295", "TimerPeriod0", "TimerPeriod0=-1"},
        {"TimerPeriod0=4294967296", "TimerPeriod0", "TimerPeriod0=2147483647"},
        {"Event0=4294967295", "Event0", "Event0=-1"},
        {"Event0=70000", "Event0", "Event0=4464"},
        {"Event0=65535", "Event0", "Event0=-1"},
        {"MinSpeedSet=25\r", "MinSpeedSet", "MinSpeedSet=25"},
        {"SMS0_text=a=b", "SMS0_text", "SMS0_text=a=b"},
        {"ServerPort=0465\r", "ServerPort", "ServerPort=0465\r"},
        {"ServerPort=123456789", "ServerPort", "ServerPort=1234567"},
        {"SMS0_text=" + std::string(100, 'x'), "SMS0_text", "SMS0_text=" + std::string(79, 'x')},
        {"SMS0_text=a" + std::string(1, '\0') + "b", "SMS0_text", "SMS0_text=a"},
        {"AccesPointName=internet.beeline.ru", "AccesPointName", "AccesPointName=internet.beeline.ru"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.in);
        SettingsImage image = DefaultImage();
        AbstractValueList values(image);
        EXPECT_TRUE(values.ParseLine(c.in));
        std::string out;
        // Looked up by name, so the check does not depend on the table's order.
        values.GetLine(values.FindIndex(c.name), out);
        EXPECT_EQ(out, c.lineOut);
    }
}

TEST(ValueList, LinesThatChangeNothing) {
    // Each line must be refused and must leave every byte of the image as it was.
    const std::string cases[] = {
        "sms0_text=x",  // names are case-sensitive
        "Event0 = 5",   // the blank belongs to the name
        "",             // empty line
        "Event0",       // no "="
        "Unknown=5",
        std::string(50, 'A') + "=1",  // "=" beyond the first 50 characters
        "=5",
    };
    SettingsImage before = DefaultImage();
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        SettingsImage image = before;
        AbstractValueList values(image);
        EXPECT_FALSE(values.ParseLine(line));
        EXPECT_TRUE(testing::SameImage(image, before));
    }
}

TEST(ValueList, NeighbouringFieldsAreStoredApart) {
    SettingsImage image = DefaultImage();
    AbstractValueList values(image);
    // Writing element 14 twice around element 15 shows that a store into one element never spills
    // into its neighbour.
    values.ParseLine("AnalogLowSet14=-300");
    values.ParseLine("AnalogLowSet15=1200");
    values.ParseLine("AnalogLowSet14=-301");
    EXPECT_EQ(image.AnalogLowSet[14], -301);
    EXPECT_EQ(image.AnalogLowSet[15], 1200);
    // An overlong port is cut to 7 characters and leaves the next field, ServerPassword, empty.
    values.ParseLine("ServerPort=12345678901");
    EXPECT_EQ(FieldText(image.ServerPort), "1234567");
    EXPECT_EQ(FieldText(image.ServerPassword), "");
}

TEST(ValueList, OutOfRangeIndexes) {
    SettingsImage image = DefaultImage();
    AbstractValueList values(image);
    std::string line = "junk";
    // Any index past the last entry (323), or any negative index, is refused, and GetLine then
    // empties its output rather than leaving "junk" in it.
    EXPECT_FALSE(values.GetLine(324, line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(values.GetLine(-1, line));
    EXPECT_FALSE(values.SetFromText(324, "1"));
    EXPECT_FALSE(values.SetFromText(-1, "1"));
    EXPECT_EQ(values.FindIndex("USSD3_Number"), 323);
    EXPECT_EQ(values.FindIndex("ussd3_number"), -1);
}

TEST(ValueList, ResetDefaultsGivesDefaultsAndKeepsFieldsOutsideTheTable) {
    SettingsImage image = testing::PopulatedImage(false);
    AbstractValueList values(image);
    values.ResetDefaults();
    values.Rewind();
    std::string line;
    bool isDefault = false;
    // Only Number records have a default to give back. Every other type prints an empty line and
    // is never marked default.
    for (int i = 0; i < 324; ++i) {
        const OptionRecord& r = values.Record(i);
        values.NextLine(line, isDefault);
        if (r.type == OptionType::Number) {
            EXPECT_TRUE(isDefault) << r.name;
        } else {
            EXPECT_FALSE(isDefault) << r.name;
            EXPECT_EQ(line, "") << r.name;
        }
    }
    // Fields outside the table keep what PopulatedImage put there.
    EXPECT_EQ(image.RuleCount, 17);
    EXPECT_EQ(FieldText(image.ModeName[2]), "Город");
}

TEST(ValueList, NextLineWalksTheWholeTableOnce) {
    SettingsImage image = DefaultImage();
    AbstractValueList values(image);
    values.Rewind();
    std::string line;
    bool isDefault = false;
    // NextLine returns how many entries remain, counting the one it just gave: 324 for the first,
    // 1 for the last, and 0 once the walk is over. Rewind starts the walk again.
    EXPECT_EQ(values.NextLine(line, isDefault), 324);
    EXPECT_EQ(line, "HardwareOption=-1");
    for (int i = 1; i < 323; ++i) values.NextLine(line, isDefault);
    EXPECT_EQ(values.NextLine(line, isDefault), 1);  // USSD3_Number, the last
    EXPECT_EQ(values.NextLine(line, isDefault), 0);
    EXPECT_EQ(line, "");
    values.Rewind();
    EXPECT_EQ(values.NextLine(line, isDefault), 324);
}

TEST(ParseDecimal, BehavesLikeStrtolSaturatingAt32Bits) {
    // Clamps rather than wraps: 2147483648 and a 5000-digit number both give INT32_MAX. Leading
    // white space and one sign are skipped, and reading stops at the first non-digit.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"  \t\v\f\n\r7", 7},
        {"+", 0},
        {"", 0},
        {"- 5", 0},
        {"12abc", 12},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483649", INT32_MIN},
        {std::string(5000, '9'), INT32_MAX},
        {"\xA0"
         "5",
         0},  // a non-breaking space of code page 1251 is not white space
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDecimal(text), expected) << text;
}

}  // namespace
}  // namespace z51::settings

namespace z51::settings {
namespace {

// The limits table: a variable's own limit where it has one, else its width
// in both readings.
TEST(ValueLimits, OwnLimitsAndWidths) {
    // A variable with no limit of its own takes its range from its field width in both readings,
    // as EAMode0's -128 to 255 for 8 bits.
    EXPECT_EQ(LimitOf("SpeakerVolume").max, 100);
    EXPECT_EQ(LimitOf("MicLevel").max, 15);
    EXPECT_EQ(LimitOf("AnalogHiSet15").max, 65535);
    EXPECT_EQ(LimitOf("AnalogFiltr0").max, 255);
    EXPECT_EQ(LimitOf("EAMode0").min, -128);
    EXPECT_EQ(LimitOf("EAMode0").max, 255);
    EXPECT_EQ(LimitOf("voxGain").max, 65535);
    EXPECT_EQ(LimitOf("MessageMask").max, 4294967295LL);
    EXPECT_FALSE(OwnLimit("AnalogHiSet"));  // a family needs its number
}

}  // namespace
}  // namespace z51::settings
