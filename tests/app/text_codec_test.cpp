// The window's code page 1251 conversion, which needs no ICU: the same
// bytes and texts as Qt's ICU converter gives where this Qt has one, for
// every byte and every character of the basic plane.

#include "ui/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdint>

namespace z51::testing {
namespace {

TEST(TextCodec, KnownBytesAndCharacters) {
    EXPECT_TRUE(app::Cp1251Available());
    EXPECT_EQ(app::FromCp1251("\xC0\xE1\xE2 \xA8\xB8 \x88\x99"), QStringLiteral("Абв Ёё €™"));
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("Привет, мир"), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},
        {QString(QChar(0x0098)), "\x98"},  // the unassigned byte keeps its place
        {QStringLiteral("中"), "\x1A"},    // no form: the substitute
        {QStringLiteral("a😀b"),
         "a\x1A"
         "b"},  // a surrogate pair is one character
        {QString(QChar(0xFFFD)), "\x1A"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(app::ToCp1251(text), bytes) << text.toStdString();
}

TEST(TextCodec, SameAsQtsOwnConverterWhereThereIsOne) {
    QStringDecoder decode("windows-1251");
    QStringEncoder encode("windows-1251");
    if (!decode.isValid() || !encode.isValid()) GTEST_SKIP() << "this Qt has no code page 1251 of its own";
    // Compared one by one, so that a failure names the byte or character.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        ASSERT_EQ(app::FromCp1251(std::string(1, byte)), QString(decode(QByteArray(1, byte)))) << "byte " << b;
    }
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;  // surrogates come in pairs only
        const QString text(QChar(static_cast<char16_t>(c)));
        std::string icu = QByteArray(encode(text)).toStdString();
        // ICU drops invisible characters (U+200B and the like) without a
        // word; the window sends the substitute, which its text check then
        // refuses as it refused the dropped one.
        if (icu.empty()) icu.push_back('\x1A');
        ASSERT_EQ(app::ToCp1251(text), icu) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace z51::testing
