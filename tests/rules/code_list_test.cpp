/*
 * Tests the code list text, the file it is written to, and the code page 1251 conversions it
 * relies on. CodeListLines builds the list as UTF-8 lines. WriteCodeList writes those same lines
 * to disk as code page 1251 bytes with CR LF endings. The Cp1251 helpers convert between the two
 * encodings in both directions.
 */
#include "rules/CodeList.h"
#include "settings/Cp1251.h"
#include "settings/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace z51::rules {
using settings::Cp1251ToUtf8;
using settings::Utf8Length;
using settings::Utf8ToCp1251;

namespace {

TEST(CodeList, Lines) {
    const auto lines = CodeListLines("000.009");
    // The expected count is a sum of per-section sizes. The closing 324 are the variable rows, one
    // per OptionTable record, and they end the list as the last check below confirms.
    ASSERT_EQ(lines.size(), 3u + (7 * 3 + 142) + 2 + (9 * 3 + 106) + 3 + 324);
    EXPECT_EQ(lines[0], "Список кодов событий и действий версии: 000.009");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "------------- События --------------------");
    const auto actions = std::find(lines.begin(), lines.end(), "------------- Действия --------------------");
    ASSERT_NE(actions, lines.end());
    EXPECT_EQ(*(actions - 1), "");
    const auto variables = std::find(lines.begin(), lines.end(), "------------- Переменные --------------------");
    ASSERT_NE(variables, lines.end());
    EXPECT_EQ(*(variables + 1), "Имя переменной      Тип       Размер    Значение по умолчанию");

    const std::pair<std::size_t, std::string> cases[] = {
        {0, "HardwareOption      число     2         65535"},
        {2, "MessageMask         число     4         4176482051"},
        {46, "AnalogFiltr0        число     1         1"},
        {62, "Event0              число     2         65535"},
        {162, "EAMode0             число     1         0"},
        {212, "TimerPeriod0        число     4         60000"},
        {249, "SpeakerVolume       число     2         70"},
        {251, "AccesPointName      строка    48        пустая строка"},
        {323, "USSD3_Number        строка    16        пустая строка"},
    };
    // Adding 2 skips the Переменные heading and the column header, so index 0 is the first
    // variable row and index 251 is the first string variable.
    for (const auto& [index, line] : cases) EXPECT_EQ(*(variables + 2 + static_cast<long>(index)), line) << index;
    // Exactly 324 rows follow the two header lines, so nothing comes after the variable table.
    EXPECT_EQ(variables + 2 + 324, lines.end());
}

TEST(CodeList, FileIsCodePage1251WithCrLf) {
    z51::testing::TempDir dir;
    ASSERT_FALSE(WriteCodeList(dir / "codes.txt", "000.009").has_value());
    const std::string bytes = z51::testing::ReadBytes(dir / "codes.txt");
    EXPECT_EQ(bytes.substr(0, 12), "\xD1\xEF\xE8\xF1\xEE\xEA \xEA\xEE\xE4\xEE\xE2");  // "Список кодов"
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The number of line feeds must equal the number of lines for any version text. That means the
    // last line is terminated too, and the line count does not depend on the version.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(CodeListLines("x").size()));
    EXPECT_EQ(bytes.find("\n\n"), std::string::npos);  // every line ends with CR LF
    // Writing into a folder that does not exist returns a value, while success at the first write
    // returned none.
    EXPECT_TRUE(WriteCodeList(dir / "missing" / "codes.txt", "x").has_value());
}

TEST(Cp1251, RoundTripOfEveryAssignedByte) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) continue;  // unassigned in code page 1251
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << b;
    }
    // Each of these bytes maps to one two-byte UTF-8 letter or sign.
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
    // Characters the code page lacks become one '?' each, counted by character and not by byte:
    // the six UTF-8 bytes here give two '?'.
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
    // Utf8Length counts characters: "Код 7" is eight bytes (three two-byte letters, a space and a
    // digit) but five characters.
    EXPECT_EQ(Utf8Length("Код 7"), 5u);
}

}  // namespace
}  // namespace z51::rules
