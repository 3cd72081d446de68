#pragma once
// The option table: the 324 named variables of the settings image, in the
// fixed order in which the settings text and the settings file list them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace z51::settings {

enum class OptionType : std::int32_t {
    Number = 5,  // signed integer of the record's size
    String = 6,  // zero-terminated text in a field of the record's size
};

struct OptionRecord {
    std::size_t offset;     // place of the field inside SettingsImage
    std::string name;       // unique, compared case-sensitively
    std::int32_t size;      // 1, 2 or 4 for numbers; the field width for texts
    std::int32_t defValue;  // default of a number variable (texts default to empty)
    OptionType type;
};

inline constexpr int kOptionCount = 324;

// The constant table, built once on first use.
std::span<const OptionRecord> OptionTable();

}  // namespace z51::settings
