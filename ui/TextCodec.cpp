#include "ui/TextCodec.h"

#include "settings/Cp1251.h"

#include <array>
#include <cstdint>

namespace z51::app {

namespace {

// The window converts with the core's table of the code page, so it needs
// no ICU (a Qt for Windows is built without it). It keeps the conversion
// the window always had: the unassigned byte 0x98 stands for U+0098 both
// ways, so it survives a round trip, and a character without a code page
// 1251 form (a surrogate pair counts as one) becomes the substitute 0x1A.
constexpr char16_t kUnassignedByte = 0x98;
constexpr char kSubstitute = 0x1A;
constexpr char16_t kHighestMapped = 0x2122;  // "™", the last code point the code page maps

const std::array<std::uint8_t, kHighestMapped + 1>& ByteOfCodePoint() {
    static const auto table = [] {
        std::array<std::uint8_t, kHighestMapped + 1> bytes{};  // 0: no form
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t c = settings::Cp1251CodePoint(static_cast<unsigned char>(b));
            bytes[c ? c : kUnassignedByte] = static_cast<std::uint8_t>(b);
        }
        return bytes;
    }();
    return table;
}

}  // namespace

bool Cp1251Available() {
    // Every byte comes back as itself.
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b) all[static_cast<std::size_t>(b)] = static_cast<char>(b);
    return ToCp1251(FromCp1251(all)) == all;
}

QString FromCp1251(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        const char16_t c = settings::Cp1251CodePoint(b);
        *out++ = QChar(c == 0 && b != 0 ? kUnassignedByte : c);
    }
    return text;
}

std::string ToCp1251(const QString& text) {
    const auto& table = ByteOfCodePoint();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c <= kHighestMapped && table[c] != 0) {
            bytes.push_back(static_cast<char>(table[c]));
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            bytes.push_back(kSubstitute);
        }
    }
    return bytes;
}

}  // namespace z51::app
