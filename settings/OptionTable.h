#pragma once
// The option table: the 324 named variables of the settings image, in the
// fixed order in which the settings text and the settings file list them,
// each with all the program knows of it: place, width, default, the values
// it accepts and what it means.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace z51::settings {

enum class OptionType : std::int32_t {
    Number = 5,  // signed integer of the record's size
    String = 6,  // zero-terminated text in a field of the record's size
};

struct NumberLimit {
    std::int64_t min;
    std::int64_t max;
    bool Holds(std::int64_t value) const { return value >= min && value <= max; }
};

struct OptionRecord {
    std::size_t offset;     // place of the field inside SettingsImage
    std::string name;       // unique, compared case-sensitively
    std::int32_t size;      // 1, 2 or 4 for numbers; the field width for texts
    std::int32_t defValue;  // default of a number variable (texts default to empty)
    OptionType type;
    // A limit of its own, narrower than its width, that the tracker works
    // within (speaker volume 0 ... 100 %); none: every value of its width.
    std::optional<NumberLimit> ownLimit;
    // What it means, as marked for translation ("таймер %n: период, мс"; UTF-8)
    // and the record's number in its run ("" for a single variable):
    // DescriptionOf puts them together.
    const char* describedAs = "";
    std::string number;
};

inline constexpr int kOptionCount = 324;

// The constant table, built once on first use.
std::span<const OptionRecord> OptionTable();

// The variable named so, or null.
const OptionRecord* FindOption(std::string_view name);

// The record's description in the user's language.
std::string DescriptionOf(const OptionRecord& record);

}  // namespace z51::settings
