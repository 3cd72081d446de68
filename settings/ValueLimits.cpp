/*
 * Works out the range each settings variable accepts from its option record. A width range spans
 * both the signed minimum and the unsigned maximum of the field, and an own limit in the record
 * takes its place. ValueOutsideLimit turns a number outside that range, or a server port text that
 * is no port, into a translated message naming the bounds.
 */
#include "settings/ValueLimits.h"

#include "settings/UserText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace z51::settings {

namespace {

// Empty text fails, and so does any sign or space. from_chars alone would accept "-5" as a number.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Any size other than 1 or 2 takes the 4-byte range. Size 2 spans -32768, the signed minimum, up
// to 65535, the unsigned maximum.
NumberLimit WidthLimit(std::int32_t size) {
    switch (size) {
        case 1: return {-128, 255};
        case 2: return {-32768, 65535};
        default: return {-2147483648LL, 4294967295LL};
    }
}

NumberLimit SignedLimit(std::int32_t size) {
    switch (size) {
        case 1: return {-128, 127};
        case 2: return {-32768, 32767};
        default: return {-2147483648LL, 2147483647LL};
    }
}

std::optional<NumberLimit> OwnLimit(std::string_view name) {
    const OptionRecord* record = FindOption(name);
    return record ? record->ownLimit : std::nullopt;
}

NumberLimit LimitOf(const OptionRecord& record) { return record.ownLimit.value_or(WidthLimit(record.size)); }

NumberLimit LimitOf(std::string_view name) {
    if (const OptionRecord* record = FindOption(name)) return LimitOf(*record);
    // An unknown name is a caller error and throws rather than returning a default range.
    throw std::invalid_argument("no settings variable " + std::string(name));
}

std::optional<std::string> ValueOutsideLimit(const OptionRecord& record, std::int64_t number, std::string_view text) {
    if (record.type == OptionType::Number) {
        const NumberLimit limit = LimitOf(record);
        if (limit.Holds(number)) return std::nullopt;
        return Fill(Z51_TR("settings", "вне допустимого диапазона %1 … %2"),
                    {std::to_string(limit.min), std::to_string(limit.max)});
    }
    // ServerPort is the only text variable checked here, and an empty text means not set and
    // passes.
    if (record.name == "ServerPort" && !text.empty()) {
        int port = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
        // "70000" parses but fails Holds, "+80" fails IsDigits, and a very long digit run fails
        // from_chars with result_out_of_range. Each of these gets the port message.
        if (!IsDigits(text) || error != std::errc() || end != text.data() + text.size() ||
            !kServerPortLimit.Holds(port)) {
            return Z51_TR("settings", "не номер порта от 1 до 65535");
        }
    }
    return std::nullopt;
}

}  // namespace z51::settings
