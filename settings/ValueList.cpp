/*
 * Converts variables stored as raw bytes in a SettingsImage to and from "name=value" text. Each
 * option record gives an offset, size and type: Place turns the offset into a pointer into the
 * image, numbers move by memcpy of 1, 2 or 4 bytes, and texts go through BoundedText and
 * StoreText. ParseText splits a settings text into tokens, and ParseLine finds each variable
 * through a hash index of names before SetFromText writes it. Rewind followed by repeated NextLine
 * calls produces every variable's line in table order.
 */
#include "settings/ValueList.h"

#include <climits>
#include <cstring>
#include <unordered_map>

namespace z51::settings {
namespace {

// The first "=" of a line counts only within this many characters.
constexpr std::size_t kNameSearchLimit = 50;

// The same six characters that C isspace accepts in the C locale.
bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A carriage return is not a separator, so it stays inside a token.
bool IsTokenSeparator(char c) { return c == ',' || c == ';' || c == '\n'; }

// Names are unique, so a hash index gives the same answer as a walk in table
// order, without 324 comparisons per line.
const std::unordered_map<std::string_view, int>& NameIndex() {
    // Built once, on first use. The keys are views of the table's names, and emplace keeps the
    // first index if a name repeats.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> map;
        const auto table = OptionTable();
        for (std::size_t i = 0; i < table.size(); ++i) map.emplace(table[i].name, static_cast<int>(i));
        return map;
    }();
    return index;
}

}  // namespace

std::int64_t ParseDecimalWide(std::string_view text, bool* digits, std::size_t* end) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Far beyond any width; growth stops there so nothing overflows.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    const std::size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Past 2^40 further digits are still consumed, so `end` lands after all of them, but they
        // no longer change the value. The largest magnitude is below 2^44, which fits easily.
        if (magnitude <= kCap) magnitude = magnitude * 10 + (text[i] - '0');
    }
    // With no digit, as in "-" or " x", the result is 0 and `end` stops after any blanks and sign.
    if (digits) *digits = i > first;
    if (end) *end = i;
    return negative ? -magnitude : magnitude;
}

std::int32_t ParseDecimal(std::string_view text) {
    const std::int64_t value = ParseDecimalWide(text);
    // Clamps like strtol: "4294967295" becomes INT32_MAX and "-99999999999" becomes INT32_MIN.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

AbstractValueList::AbstractValueList(SettingsImage& image) : table_(OptionTable()), image_(image) {}

char* AbstractValueList::Place(const OptionRecord& record) { return reinterpret_cast<char*>(&image_) + record.offset; }

const char* AbstractValueList::Place(const OptionRecord& record) const {
    return reinterpret_cast<const char*>(&image_) + record.offset;
}

int AbstractValueList::FindIndex(std::string_view name) const {
    const auto& index = NameIndex();
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

void AbstractValueList::StoreNumber(const OptionRecord& record, std::int32_t value) {
    char* place = Place(record);
    // Converting through uint32 keeps the two's-complement bits, and narrowing keeps the low
    // bytes. For a 1-byte field, -1 stores 0xFF and 300 stores 44.
    const auto bits = static_cast<std::uint32_t>(value);
    switch (record.size) {
        case 1: {
            const auto v = static_cast<std::uint8_t>(bits);
            std::memcpy(place, &v, 1);
            break;
        }
        case 2: {
            const auto v = static_cast<std::uint16_t>(bits);
            std::memcpy(place, &v, 2);
            break;
        }
        default: std::memcpy(place, &bits, 4); break;
    }
}

std::int32_t AbstractValueList::NumberValue(int index) const {
    const OptionRecord& record = Record(index);
    const char* place = Place(record);
    // Reads back as signed, so a 1-byte field holding 0xFF yields -1, even when 255 was written.
    switch (record.size) {
        case 1: {
            std::int8_t v;
            std::memcpy(&v, place, 1);
            return v;
        }
        case 2: {
            std::int16_t v;
            std::memcpy(&v, place, 2);
            return v;
        }
        default: {
            std::int32_t v;
            std::memcpy(&v, place, 4);
            return v;
        }
    }
}

std::string_view AbstractValueList::TextValue(int index) const {
    const OptionRecord& record = Record(index);
    return BoundedText(Place(record), static_cast<std::size_t>(record.size));
}

bool AbstractValueList::SetFromText(int index, std::string_view text) {
    // Record does no bounds check, so the index must be validated here first.
    if (index < 0 || index >= Count()) return false;
    const OptionRecord& record = Record(index);
    if (record.type == OptionType::Number) {
        // A 32-bit variable's unsigned reading (as the code list prints the
        // defaults: MessageMask 4176482051) is the same 32 bits; beyond it
        // the value saturates as strtol does.
        const std::int64_t wide = ParseDecimalWide(text);
        // "4176482051" into a 4-byte variable is stored as its bits. The same text into a 2-byte
        // variable goes through ParseDecimal, which saturates to 0x7FFFFFFF, so 0xFFFF is stored
        // and reads back as -1.
        if (record.size == 4 && wide > INT32_MAX && wide <= std::int64_t{UINT32_MAX}) {
            StoreNumber(record, static_cast<std::int32_t>(static_cast<std::uint32_t>(wide)));
        } else {
            StoreNumber(record, ParseDecimal(text));
        }
    } else {
        StoreText(Place(record), static_cast<std::size_t>(record.size), text);
    }
    return true;
}

bool AbstractValueList::GetLine(int index, std::string& line) const {
    line.clear();
    if (index < 0 || index >= Count()) return false;
    const OptionRecord& record = Record(index);
    if (record.type == OptionType::Number) {
        const std::int32_t value = NumberValue(index);
        line.append(record.name).append("=").append(std::to_string(value));
        // The default flag is set only for number variables, by comparing the signed stored value
        // with defValue.
        return value == record.defValue;
    }
    const std::string_view text = TextValue(index);
    // An empty text variable leaves `line` empty and returns false.
    if (!text.empty()) line.append(record.name).append("=").append(text);
    return false;
}

int AbstractValueList::LineIndex(std::string_view line) const {
    // The name is everything before the first '=' with no trimming, so " Name=1" names no
    // variable. An '=' past character 50 gives -1.
    const std::size_t eq = line.substr(0, kNameSearchLimit).find('=');
    if (eq == std::string_view::npos) return -1;
    return FindIndex(line.substr(0, eq));
}

bool AbstractValueList::ParseLine(std::string_view line) {
    const int index = LineIndex(line);
    if (index < 0) return false;
    // This find returns the same '=' that LineIndex found, since it is the first one.
    return SetFromText(index, line.substr(line.find('=') + 1));
}

bool AbstractValueList::ParseText(std::string_view text) {
    bool anyToken = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsTokenSeparator(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !IsTokenSeparator(text[end])) ++end;
        anyToken = true;
        // ParseLine's result is ignored: unknown names are skipped, yet the token still makes
        // anyToken true. A value cannot carry ',' or ';' through this path.
        ParseLine(text.substr(pos, end - pos));
        pos = end;
    }
    return anyToken;
}

void AbstractValueList::ResetDefaults() {
    for (const OptionRecord& record : table_) {
        if (record.type == OptionType::Number) {
            // Defaults go through StoreNumber, so they are cut to width exactly as parsed values
            // are.
            StoreNumber(record, record.defValue);
        } else {
            StoreText(Place(record), static_cast<std::size_t>(record.size), {});
        }
    }
}

// With three variables, successive calls return 3, 2, 1 and then 0. Once at the end, the cursor
// stays at Count() and GetLine yields an empty line and false.
int AbstractValueList::NextLine(std::string& line, bool& isDefault) {
    const int remaining = Count() - cursor_;
    isDefault = GetLine(cursor_, line);
    if (remaining > 0) ++cursor_;
    return remaining > 0 ? remaining : 0;
}

}  // namespace z51::settings
