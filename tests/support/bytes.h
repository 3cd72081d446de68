/*
 * Converts between byte vectors and hex text for tests, and joins two vectors. ToHex writes
 * upper-case pairs split by single spaces, the same form that Hex reads.
 */
#pragma once
// Byte vectors written as hex text in tests: Hex("0A 00 04 00").

#include <cstdint>
#include <string>
#include <vector>

namespace z51::testing {

inline std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : text) {
        // Only spaces are skipped, so digits pair up across them: "A B" gives one byte 0xAB. A
        // lone trailing digit is dropped.
        if (c == ' ') continue;
        digits.push_back(c);
        if (digits.size() == 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty()) text.push_back(' ');
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

// a is taken by value, so the result is built in that copy and returned.
inline std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace z51::testing
