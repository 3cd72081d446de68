/*
 * Explains, as translated messages, where a value text or a stored value differs from what its
 * variable accepts. StoreNote forecasts what SetFromText will do with one text. It checks, in
 * order, a text cut to its field, a number with stray characters, a number beyond its width, and
 * then the variable's own limit. ValuesOutsideLimits walks a whole image through a value list and
 * collects each value outside its limit.
 */
#include "settings/ValueNotes.h"

#include "settings/Cp1251.h"
#include "settings/UserText.h"
#include "settings/ValueLimits.h"
#include "settings/ValueList.h"

namespace z51::settings {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<std::string> StoreNote(const OptionRecord& record, std::string_view text) {
    if (record.type == OptionType::String) {
        // The field keeps size - 1 bytes plus a terminator. With size 16, a 15-byte text fits and
        // a 16-byte one draws the note. Length is counted in bytes.
        if (text.size() + 1 > static_cast<std::size_t>(record.size)) {
            return Fill(Z51_TR("settings", "обрезано до %1 символов"), {std::to_string(record.size - 1)});
        }
        return ValueOutsideLimit(record, 0, text);
    }
    bool digits = false;
    std::size_t end = 0;
    const std::int64_t value = ParseDecimalWide(text, &digits, &end);
    while (end < text.size() && IsBlank(text[end])) ++end;
    if (!digits) return Z51_TR("settings", "не число");
    if (end < text.size()) return Fill(Z51_TR("settings", "не число: прочитано %1"), {std::to_string(value)});
    // The width range spans both readings, so 65535 fits a 2-byte field and 65536 does not. A
    // value capped past 2^40 also fails here.
    if (!WidthLimit(record.size).Holds(value)) {
        return Fill(Z51_TR("settings", "не помещается в %1 бит"), {std::to_string(record.size * 8)});
    }
    return ValueOutsideLimit(record, value, text);
}

std::vector<std::string> ValuesOutsideLimits(SettingsImage& image) {
    std::vector<std::string> found;
    PC_OptionManager manager(image);
    const AbstractValueList& values = manager.ValueList();
    for (int i = 0; i < values.Count(); ++i) {
        const OptionRecord& record = values.Record(i);
        const bool number = record.type == OptionType::Number;
        // A 16-bit threshold shown unsigned is checked in that reading.
        std::int64_t value = number ? values.NumberValue(i) : 0;
        // A 2-byte field holding 0xFFFF reads as -1. When the own limit's minimum is not negative,
        // 65536 is added, so it is checked as 65535.
        if (number && value < 0 && LimitOf(record).min >= 0) value += std::int64_t{1} << (record.size * 8);
        const std::string_view text = number ? std::string_view() : values.TextValue(i);
        if (auto why = ValueOutsideLimit(record, value, text)) {
            // The stored text is converted from CP1251 so the whole line is UTF-8.
            found.push_back(record.name + "=" + (number ? std::to_string(values.NumberValue(i)) : Cp1251ToUtf8(text)) +
                            ": " + *why);
        }
    }
    return found;
}

}  // namespace z51::settings
