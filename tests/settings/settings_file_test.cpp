#include "settings/SettingsFile.h"
#include "settings/ValueList.h"
#include "settings/ValueNotes.h"
#include "temp_dir.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace z51::settings {
namespace {

using testing::DefaultImage;
using testing::PopulatedImage;
using z51::testing::ReadBytes;
using z51::testing::TempDir;
using z51::testing::WriteBytes;

using testing::SameImage;

TEST(SettingsFile, WritesChangedVariablesInTableOrderWithCrLf) {
    TempDir dir;
    SettingsImage image = DefaultImage();
    image.rules[0] = {512, 516, 255};
    image.timers[1].period = 300000;
    SetFieldText(image.ServerPort, "0465");
    ASSERT_FALSE(WriteSettingsFile(dir / "s.txt", image).has_value());
    EXPECT_EQ(ReadBytes(dir / "s.txt"),
              "Event0=512\r\nAction0=516\r\nEAMode0=-1\r\nTimerPeriod1=300000\r\nServerPort=0465\r\n");
}

TEST(SettingsFile, DefaultsGiveAnEmptyFile) {
    TempDir dir;
    SettingsImage image = DefaultImage();
    ASSERT_FALSE(WriteSettingsFile(dir / "s.txt", image).has_value());
    EXPECT_EQ(std::filesystem::file_size(dir / "s.txt"), 0u);
}

// Every variable off its default, every text at full width with commas and
// semicolons: the file must bring back the very same image, and leave the
// fields outside the table (rule counter, mode names) of the reader alone.
TEST(SettingsFile, RoundTripOfAFullyPopulatedImageIsExact) {
    TempDir dir;
    SettingsImage original = PopulatedImage(true);
    ASSERT_FALSE(WriteSettingsFile(dir / "s.txt", original).has_value());

    SettingsImage copy = ZeroImage();
    copy.RuleCount = 3;
    SetFieldText(copy.ModeName[0], "Трасса");
    ASSERT_FALSE(ReadSettingsFile(dir / "s.txt", copy).has_value());

    EXPECT_EQ(copy.RuleCount, 3);
    EXPECT_EQ(FieldText(copy.ModeName[0]), "Трасса");
    copy.RuleCount = original.RuleCount;
    std::memcpy(copy.ModeName, original.ModeName, sizeof copy.ModeName);
    EXPECT_TRUE(SameImage(copy, original));
    EXPECT_EQ(FieldText(copy.ussd[3].number), FieldText(original.ussd[3].number));
    EXPECT_EQ(copy.AnalogLowSet[15], original.AnalogLowSet[15]);
}

struct ReadCase {
    const char* what;
    std::string bytes;
    // Variables that differ from the defaults afterwards, as their lines.
    std::string expected;
};

TEST(SettingsFile, ReadingAppliesLinesAsTheFileSaysAndNothingElse) {
    const std::string name299 = "SMS0_text=" + std::string(289, 'y');  // 299 characters
    const std::string name298 = "SMS1_text=" + std::string(288, 'z');  // 298: applied, text cut
    const ReadCase cases[] = {
        {"single line without end", "TimerPeriod0=30000", "TimerPeriod0=30000\r\n"},
        {"CR, LF and CR LF all end lines", "Event0=1\rEvent1=2\nEvent2=3\r\nEvent3=4",
         "Event0=1\r\nEvent1=2\r\nEvent2=3\r\nEvent3=4\r\n"},
        {"later line wins", "Event0=1\r\nEvent0=2\r\n", "Event0=2\r\n"},
        {"blanks around = make an unknown name", "Event0 = 5\r\nEvent9=7\r\n", "Event9=7\r\n"},
        {"case differs", "event0=5\r\nEVENT0=6\r\nEvent9=7\r\n", "Event9=7\r\n"},
        {"no = at all and empty lines", "garbage\r\n\r\n\r\nEvent9=7\r\n", "Event9=7\r\n"},
        {"commas and semicolons stay in texts", "SMS0_text=a,b;c\r\n", "SMS0_text=a,b;c\r\n"},
        {"line of 299 characters is skipped", name299 + "\r\nEvent9=7\r\n", "Event9=7\r\n"},
        {"line of 298 characters is applied", name298 + "\r\n", "SMS1_text=" + std::string(79, 'z') + "\r\n"},
        {"mode mask 255 comes back from -1", "EAMode0=-1\r\n", "EAMode0=-1\r\n"},
        {"NUL inside a text ends it", std::string("SMS0_text=ab\0cd\r\n", 17), "SMS0_text=ab\r\n"},
        {"number far outside 32 bits", "TimerPeriod2=-123456789012345678901234567890\r\n",
         "TimerPeriod2=-2147483648\r\n"},
    };
    TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir / "in.txt", c.bytes);
        SettingsImage image = PopulatedImage(false);
        ASSERT_FALSE(ReadSettingsFile(dir / "in.txt", image).has_value());
        EXPECT_EQ(SettingsFileBytes(image), c.expected);
    }
}

// A file in which no line names a variable is not a settings file: it is
// refused by name and the image keeps every setting. An empty file (or one of
// blank lines) is the settings at their defaults.
TEST(SettingsFile, FileThatIsNotSettingsIsRefused) {
    TempDir dir;
    const SettingsImage before = PopulatedImage(false);
    struct Case {
        const char* what;
        std::string bytes;
        bool refused;
    };
    const Case cases[] = {
        {"random bytes",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\xFE\xED\r\n\x90\x90",
                     16),
         true},
        {"text without a variable", "Hello,\r\nthis is a letter = not settings\r\n", true},
        {"only a line too long to apply", std::string(400, 'Q'), true},
        {"empty file", "", false},
        {"blank lines", "\r\n  \r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir / "in.txt", c.bytes);
        SettingsImage image = before;
        const auto error = ReadSettingsFile(dir / "in.txt", image);
        ASSERT_EQ(error.has_value(), c.refused);
        if (c.refused) {
            EXPECT_NE(error->Message().find((dir / "in.txt").string()), std::string::npos);
            EXPECT_NE(error->Message().find("не является файлом настроек"), std::string::npos);
            EXPECT_TRUE(SameImage(image, const_cast<SettingsImage&>(before)));
        } else {
            EXPECT_EQ(SettingsFileBytes(image), "");
        }
    }
}

// Skipped lines are counted and named, so the user sees what was not applied.
TEST(SettingsFile, SkippedLinesAreNamed) {
    TempDir dir;
    WriteBytes(dir / "in.txt", "Event0=5\r\nServerAdress=x\r\n" + std::string(300, 'a') + "\r\nEvent1=6\r\n");
    SettingsImage image = DefaultImage();
    SettingsFileNotes notes;
    ASSERT_FALSE(ReadSettingsFile(dir / "in.txt", image, &notes).has_value());
    EXPECT_EQ(notes.unknownLines, std::vector<std::string>{"строка 2: ServerAdress=x"});
    ASSERT_EQ(notes.longLines.size(), 1u);
    EXPECT_EQ(notes.longLines[0].rfind("строка 3: ", 0), 0u);
    EXPECT_EQ(SettingsFileBytes(image), "Event0=5\r\nEvent1=6\r\n");
}

// Files saved by today's editors are UTF-8: their Cyrillic is converted to
// code page 1251; files in code page 1251 read as before, also where their
// bytes happen to be valid UTF-8 ("РЁ" is D0 A8, "Ш" in UTF-8); a character
// code page 1251 cannot hold is refused with its line; the reading can be
// forced.
TEST(SettingsFile, Utf8FilesAreConverted) {
    TempDir dir;
    const std::string cp1251Hello = "\xCF\xF0\xE8\xE2\xE5\xF2";  // "Привет"
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;  // settings file bytes afterwards; empty: refused
        bool utf8;
        TextEncoding encoding = TextEncoding::Detect;
    };
    const Case cases[] = {
        {"code page 1251 \"РЁ\" (valid UTF-8 for \"Ш\")", "SMS0_text=\xD0\xA8\r\n", "SMS0_text=\xD0\xA8\r\n", false},
        {"code page 1251 \"С»\" (valid UTF-8 for U+047B)", "SMS0_text=\xD1\xBB\r\n", "SMS0_text=\xD1\xBB\r\n", false},
        {"code page 1251 \"ЖЁ\" (valid UTF-8 for a letter code page 1251 lacks)", "SMS0_text=\xC6\xA8\r\n",
         "SMS0_text=\xC6\xA8\r\n", false},
        {"UTF-8 \"И\": byte 98, unused in code page 1251", "SMS0_text=И\n", "SMS0_text=\xC8\r\n", true},
        {"UTF-8 \"№\" (three bytes)", "SMS0_text=№1\n",
         "SMS0_text=\xB9"
         "1\r\n",
         true},
        {"a lone \"Ш\" is taken as code page 1251 unless said", "SMS0_text=Ш\n", "SMS0_text=\xD0\xA8\r\n", false},
        {"forced UTF-8", "SMS0_text=Ш\n", "SMS0_text=\xD8\r\n", true, TextEncoding::Utf8},
        {"forced code page 1251", "SMS0_text=Привет\n", "SMS0_text=Привет\r\n", false, TextEncoding::Cp1251},
        {"forced UTF-8 on bytes that are not UTF-8", "Event0=5\nSMS0_text=" + cp1251Hello + "\n", "", true,
         TextEncoding::Utf8},
        {"UTF-8 Cyrillic", "SMS0_text=Привет\n", "SMS0_text=" + cp1251Hello + "\r\n", true},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBFSMS0_text=Привет\n", "SMS0_text=" + cp1251Hello + "\r\n", true},
        {"code page 1251 Cyrillic", "SMS0_text=" + cp1251Hello + "\r\n", "SMS0_text=" + cp1251Hello + "\r\n", false},
        {"ASCII only", "Event0=5\r\n", "Event0=5\r\n", false},
        {"a character outside code page 1251", "Event0=5\nSMS0_text=日本\n", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir / "in.txt", c.bytes);
        SettingsImage image = DefaultImage();
        SettingsFileNotes notes;
        const auto error = ReadSettingsFile(dir / "in.txt", image, &notes, FileReading::Replace, c.encoding);
        if (c.expected.empty()) {
            ASSERT_TRUE(error.has_value());
            EXPECT_NE(error->Message().find("строка 2"), std::string::npos) << error->Message();
            continue;
        }
        ASSERT_FALSE(error.has_value()) << error->Message();
        EXPECT_EQ(notes.readAsUtf8, c.utf8);
        EXPECT_EQ(SettingsFileBytes(image), c.expected);
    }
}

TEST(SettingsFile, UnreadableFileLeavesTheImageUnchanged) {
    TempDir dir;
    SettingsImage before = PopulatedImage(false);
    for (const auto& path : {dir / "missing.txt", dir.path()}) {
        SettingsImage image = before;
        auto error = ReadSettingsFile(path, image);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->writing);
        EXPECT_TRUE(SameImage(image, before));
    }
}

// Junk from a wrong file: random bytes with NULs, CRs and runs of digits.
// The reader must survive and leave every text field zero-terminated.
TEST(SettingsFile, BinaryJunkEndsWithAConsistentImage) {
    TempDir dir;
    std::mt19937 random(51);
    std::string junk;
    const std::string fragments[] = {"SMS3_text=", "Event7=", "ServerPort=", "\r", "\n", "=", "99999999999999"};
    for (int i = 0; i < 200000; ++i) {
        if (random() % 16 == 0) {
            junk += fragments[random() % std::size(fragments)];
        } else {
            junk.push_back(static_cast<char>(random() & 0xFF));
        }
    }
    junk += "\r\n" + std::string(3 * 1024 * 1024, 'L');  // one very long line at the end
    WriteBytes(dir / "junk.bin", junk);

    SettingsImage image = ZeroImage();
    ASSERT_FALSE(ReadSettingsFile(dir / "junk.bin", image).has_value());
    PC_OptionManager manager(image);
    AbstractValueList& values = manager.ValueList();
    for (int i = 0; i < values.Count(); ++i) {
        const OptionRecord& r = values.Record(i);
        if (r.type == OptionType::String) {
            EXPECT_LT(values.TextValue(i).size(), static_cast<std::size_t>(r.size)) << r.name;
        }
    }
}

TEST(SettingsFile, WriteErrorNamesTheFileAndKeepsTheImage) {
    TempDir dir;
    SettingsImage image = PopulatedImage(false);
    SettingsImage before = image;
    auto error = WriteSettingsFile(dir / "missing-folder" / "s.txt", image);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->writing);
    EXPECT_NE(error->Message().find("s.txt"), std::string::npos);
    EXPECT_TRUE(SameImage(image, before));
}

}  // namespace
}  // namespace z51::settings

namespace z51::settings {
namespace {

using z51::testing::TempDir;
using z51::testing::WriteBytes;

// Every value the import does not store as written is named with its line,
// what was stored and why; values stored as written are not.
TEST(SettingsFile, ValuesNotStoredAsWrittenAreNamed) {
    TempDir dir;
    WriteBytes(dir / "f.txt",
               "TrackMode=abc\r\n"                // no number: 0
               "TimerPeriod0=12abc\r\n"           // leading digits
               "PinCod=12345678901234567890\r\n"  // cut to the field
               "Event0=70000\r\n"                 // beyond 16 bits: low bits
               "TimerPeriod1=99999999999\r\n"     // beyond 32 bits: saturated
               "SpeakerVolume=999\r\n"            // outside its own limit, kept
               "ServerPort=http\r\n"              // no port number
               "MessageMask=4176482051\r\n"       // the unsigned form: fine
               "EAMode0=255\r\n"                  // the unsigned form: fine
               "MinSpeedSet= 25 \r\n");           // blanks around: fine
    SettingsImage image = ZeroImage();
    SettingsFileNotes notes;
    ASSERT_FALSE(ReadSettingsFile(dir / "f.txt", image, &notes));
    EXPECT_EQ(notes.namedVariables, 10u);
    EXPECT_EQ(notes.changedValues,
              (std::vector<std::string>{
                  "строка 1: TrackMode=abc → TrackMode=0 (не число)",
                  "строка 2: TimerPeriod0=12abc → TimerPeriod0=12 (не число: прочитано 12)",
                  "строка 3: PinCod=12345678901234567890 → PinCod=1234567 (обрезано до 7 символов)",
                  "строка 4: Event0=70000 → Event0=4464 (не помещается в 16 бит)",
                  "строка 5: TimerPeriod1=99999999999 → TimerPeriod1=2147483647 (не помещается в 32 бит)",
                  "строка 6: SpeakerVolume=999 → SpeakerVolume=999 (вне допустимого диапазона 0 … 100)",
                  "строка 7: ServerPort=http → ServerPort=http (не номер порта от 1 до 65535)",
              }));
    EXPECT_EQ(static_cast<std::uint32_t>(image.MessageMask), 4176482051u);
    EXPECT_EQ(ValuesOutsideLimits(image),
              (std::vector<std::string>{"SpeakerVolume=999: вне допустимого диапазона 0 … 100",
                                        "ServerPort=http: не номер порта от 1 до 65535"}));
}

// A merge changes only the variables the file names; a plain read sets the
// others to their defaults.
TEST(SettingsFile, MergeKeepsWhatTheFileDoesNotName) {
    TempDir dir;
    WriteBytes(dir / "f.txt", "ServerPort=9000\r\n");
    SettingsImage base = ZeroImage();
    PC_OptionManager(base).ValueList().ResetDefaults();
    std::strcpy(base.InCommingNumber[0], "+79001234567");
    base.SpeakerVolume = 40;

    SettingsImage merged = base;
    ASSERT_FALSE(ReadSettingsFile(dir / "f.txt", merged, nullptr, FileReading::Merge));
    EXPECT_STREQ(merged.ServerPort, "9000");
    EXPECT_STREQ(merged.InCommingNumber[0], "+79001234567");
    EXPECT_EQ(merged.SpeakerVolume, 40);

    SettingsImage replaced = base;
    ASSERT_FALSE(ReadSettingsFile(dir / "f.txt", replaced));
    EXPECT_STREQ(replaced.ServerPort, "9000");
    EXPECT_STREQ(replaced.InCommingNumber[0], "");
    EXPECT_EQ(replaced.SpeakerVolume, 70);
}

}  // namespace
}  // namespace z51::settings
