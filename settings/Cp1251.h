#pragma once
// Code page 1251 <-> UTF-8 for the core, which holds no Qt types. The
// tracker's texts and the program's text files are code page 1251; the
// core's own user texts (catalogue descriptions, log lines, messages) are
// UTF-8 and are encoded only where a file asks for code page 1251.

#include <optional>
#include <string>
#include <string_view>

namespace z51::settings {

std::string Cp1251ToUtf8(std::string_view bytes);

// The code point of a byte of code page 1251; 0 for 0x98, which the code
// page leaves unassigned.
char16_t Cp1251CodePoint(unsigned char byte);

// Characters without a code page 1251 form become '?'.
std::string Utf8ToCp1251(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 into code page 1251; none when a character has no code page
// 1251 form (nothing is replaced behind the user's back).
std::optional<std::string> Utf8ToCp1251Exact(std::string_view text);

// The number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// Blanks appended to a UTF-8 text until it is `width` characters long.
void PadToWidth(std::string& text, std::size_t width);

}  // namespace z51::settings
