#pragma once
// The value list turns variables of the settings image into name=value lines
// and applies such lines back. It lives for one operation, owned by an option
// manager, and works on the one settings image it was given.

#include "settings/OptionTable.h"
#include "settings/SettingsImage.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace z51::settings {

class AbstractValueList {
public:
    explicit AbstractValueList(SettingsImage& image);

    int Count() const { return static_cast<int>(table_.size()); }
    const OptionRecord& Record(int index) const { return table_[static_cast<std::size_t>(index)]; }

    // Index of the variable with exactly this name, or -1.
    int FindIndex(std::string_view name) const;

    // Stores text into the variable: numbers are read like strtol (base 10,
    // saturating at the 32-bit range, except that a 32-bit variable takes its
    // unsigned reading 2147483648 ... 4294967295 as the same bits) and cut to
    // their width; texts are cut to width - 1 bytes. False when index is out
    // of range.
    bool SetFromText(int index, std::string_view text);

    // The variable's line "name=value" into `line`; empty for a string variable
    // with an empty text and for an index out of range. True only for a number
    // variable at its default.
    bool GetLine(int index, std::string& line) const;

    // Applies one "name=value" line. The first "=" must lie within the first
    // 50 characters. False when the line has no such "=" or names no variable.
    bool ParseLine(std::string_view line);
    // The variable a "name=value" line names, or -1.
    int LineIndex(std::string_view line) const;

    // Applies every token of a settings text; tokens end at ",", ";" and line
    // feeds. False when the text holds no token at all.
    bool ParseText(std::string_view text);

    // Every number to its default, every text empty. RuleCount and the mode
    // names are not variables of the table and keep their values.
    void ResetDefaults();

    void Rewind() { cursor_ = 0; }

    // GetLine for the variable under the cursor, then advances the cursor.
    // Returns how many variables were at or behind the cursor before the call
    // (1 on the last variable, 0 once the walk is over).
    int NextLine(std::string& line, bool& isDefault);

    // The stored value of a number variable, sign-extended from its width.
    std::int32_t NumberValue(int index) const;
    std::string_view TextValue(int index) const;

private:
    std::span<const OptionRecord> table_;
    SettingsImage& image_;
    int cursor_ = 0;

    char* Place(const OptionRecord& record);
    const char* Place(const OptionRecord& record) const;
    void StoreNumber(const OptionRecord& record, std::int32_t value);
};

// The owner of one value list for the span of one operation.
class AbstractOptionManager {
public:
    virtual ~AbstractOptionManager() = default;
    virtual AbstractValueList& ValueList() = 0;
};

class PC_OptionManager final : public AbstractOptionManager {
public:
    explicit PC_OptionManager(SettingsImage& image) : list_(image) {}
    AbstractValueList& ValueList() override { return list_; }

private:
    AbstractValueList list_;
};

// strtol with base 10 over a byte range: leading white space, optional sign,
// digits up to the first other byte; 0 without digits; saturates at the
// 32-bit range.
std::int32_t ParseDecimal(std::string_view text);

// The same reading without the 32-bit saturation (values far beyond any
// width stop growing at 2^40). `digits` tells whether any digit was read,
// `end` where the reading stopped.
std::int64_t ParseDecimalWide(std::string_view text, bool* digits = nullptr, std::size_t* end = nullptr);

}  // namespace z51::settings
