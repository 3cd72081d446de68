#pragma once
// Settings images shared by the settings tests.

#include "settings/OptionTable.h"
#include "settings/SettingsImage.h"
#include "settings/ValueList.h"

#include <string>

namespace z51::settings::testing {

inline SettingsImage DefaultImage() {
    SettingsImage image = ZeroImage();
    PC_OptionManager(image).ValueList().ResetDefaults();
    return image;
}

// A text of `length` bytes that mixes Latin letters, digits, code page 1251
// Cyrillic and punctuation (commas and semicolons only when `withSeparators`).
inline std::string FillerText(std::size_t length, int seed, bool withSeparators) {
    static const std::string plain = "Az09 \xC0\xE1\xFF\xA8\xB8-=+_.:/";
    static const std::string separators = ",;";
    const std::string alphabet = withSeparators ? plain + separators : plain;
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[(i * 7 + static_cast<std::size_t>(seed)) % alphabet.size()]);
    return text;
}

// Every variable off its default and every text at its full width.
inline SettingsImage PopulatedImage(bool withSeparators) {
    SettingsImage image = DefaultImage();
    PC_OptionManager manager(image);
    AbstractValueList& values = manager.ValueList();
    for (int i = 0; i < values.Count(); ++i) {
        const OptionRecord& r = values.Record(i);
        if (r.type == OptionType::String) {
            values.SetFromText(i, FillerText(static_cast<std::size_t>(r.size) - 1, i, withSeparators));
        } else {
            // A value that needs every byte of the field, negative for odd indexes.
            const std::int32_t full = r.size == 1 ? 0x5A : r.size == 2 ? 0x5A5A : 0x5A5A5A5A;
            const std::int32_t value = (i % 2 ? -full : full) + i;
            values.SetFromText(i, std::to_string(value));
        }
    }
    image.RuleCount = 17;
    SetFieldText(image.ModeName[2], "Город");
    return image;
}

// Field-by-field equality: every variable of the table plus the fields
// outside it. (A byte comparison would also compare the struct's padding.)
inline bool SameImage(SettingsImage& a, SettingsImage& b) {
    AbstractValueList la(a), lb(b);
    for (int i = 0; i < la.Count(); ++i) {
        const bool numbers = la.Record(i).type == OptionType::Number;
        if (numbers ? la.NumberValue(i) != lb.NumberValue(i) : la.TextValue(i) != lb.TextValue(i)) return false;
    }
    if (a.RuleCount != b.RuleCount) return false;
    for (int k = 0; k < kModeCount; ++k) {
        if (FieldText(a.ModeName[k]) != FieldText(b.ModeName[k])) return false;
    }
    return true;
}

}  // namespace z51::settings::testing
