/*
 * Converts between code page 1251 bytes and UTF-8 through one 128-entry table that gives the code
 * point of each byte from 0x80 up; bytes below 0x80 map to themselves both ways. Decoding looks a
 * byte up directly, while encoding searches the table for the code point. There are two encoders:
 * the exact one validates the UTF-8 and yields none on any character the table lacks, the other
 * turns malformed sequences and missing characters into '?'. Length and padding count code points
 * by skipping continuation bytes.
 */
#include "settings/Cp1251.h"

#include <cstdint>

namespace z51::settings {
namespace {

// Unicode code points of the bytes 0x80 ... 0xFF (0 = unassigned: 0x98).
constexpr char16_t kHigh[128] = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0000,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
    // 0xC0 ... 0xFF: А ... я
    0x0410,
    0x0411,
    0x0412,
    0x0413,
    0x0414,
    0x0415,
    0x0416,
    0x0417,
    0x0418,
    0x0419,
    0x041A,
    0x041B,
    0x041C,
    0x041D,
    0x041E,
    0x041F,
    0x0420,
    0x0421,
    0x0422,
    0x0423,
    0x0424,
    0x0425,
    0x0426,
    0x0427,
    0x0428,
    0x0429,
    0x042A,
    0x042B,
    0x042C,
    0x042D,
    0x042E,
    0x042F,
    0x0430,
    0x0431,
    0x0432,
    0x0433,
    0x0434,
    0x0435,
    0x0436,
    0x0437,
    0x0438,
    0x0439,
    0x043A,
    0x043B,
    0x043C,
    0x043D,
    0x043E,
    0x043F,
    0x0440,
    0x0441,
    0x0442,
    0x0443,
    0x0444,
    0x0445,
    0x0446,
    0x0447,
    0x0448,
    0x0449,
    0x044A,
    0x044B,
    0x044C,
    0x044D,
    0x044E,
    0x044F,
};

// Writes one to three bytes, enough for every code point below 0x10000, which is all that callers
// pass. Example: 0x0410 is at least 0x80 and below 0x800, so it becomes 0xC0|0x10 = 0xD0 and
// 0x80|0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `i`; false when it is malformed.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c) {
    // Lead bytes 0x80 to 0xC1 and above 0xF4 fall to the final else and are rejected; on any
    // failure i is left where it was.
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t minimum;
    if (b < 0x80) {
        c = b;
        ++i;
        return true;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2, c = b & 0x1F, minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, c = b & 0x0F, minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, c = b & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        c = (c << 6) | (next & 0x3F);
    }
    // The minimum per length rejects overlong forms: E0 80 80 gathers to 0, below 0x800, so it
    // fails.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t c;
    // An empty text is valid; the loop stops at the first malformed sequence.
    for (std::size_t i = 0; i < bytes.size();) {
        if (!DecodeUtf8(bytes, i, c)) return false;
    }
    return true;
}

std::optional<std::string> Utf8ToCp1251Exact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        if (!DecodeUtf8(text, i, c)) return std::nullopt;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // A linear search of the table; the one zero entry can never match because c is at least
        // 0x80 here.
        int found = -1;
        for (int k = 0; k < 128; ++k) {
            if (kHigh[k] == c) {
                found = k;
                break;
            }
        }
        if (found < 0) return std::nullopt;
        out.push_back(static_cast<char>(0x80 + found));
    }
    return out;
}

// No range check is needed: an unsigned char above 0x7F always indexes 0 to 127.
char16_t Cp1251CodePoint(unsigned char byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            const char16_t c = kHigh[b - 0x80];
            // The unassigned byte, whose table entry is 0, comes out as U+FFFD.
            AppendUtf8(out, c ? c : U'\uFFFD');
        }
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        std::size_t length = 1;
        // This encoder does not validate: the lead byte alone sets the length, and any byte from
        // 0xF0 up starts a four-byte sequence.
        if (b >= 0xF0) {
            length = 4;
            c = b & 0x07;
        } else if (b >= 0xE0) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xC0) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0x80) {
            c = U'?';  // a stray continuation byte
        }
        for (std::size_t k = 1; k < length; ++k) {
            // Reading past the end gives 0, which fails the continuation test. Example: "\xD0A"
            // stops at 'A' with length 1, writes '?', then resumes at 'A', giving "?A".
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                length = k;
                c = U'?';
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        i += length;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 128; ++k) {
            if (kHigh[k] != 0 && kHigh[k] == c) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    // Counts each byte that is not a continuation byte (10xxxxxx), so for well-formed UTF-8 this
    // is the number of code points.
    for (char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

void PadToWidth(std::string& text, std::size_t width) {
    const std::size_t length = Utf8Length(text);
    // A text already width characters long or longer is left as it is; nothing is cut.
    if (length < width) text.append(width - length, ' ');
}

}  // namespace z51::settings
