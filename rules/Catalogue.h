#pragma once
// The fixed vocabularies of the tracker's rules: event codes and action
// codes, each with its group, short name and Russian description (UTF-8).
// The two catalogues are separate code spaces that overlap in value.

#include "settings/SettingsImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace z51::rules {

struct CatalogueGroup {
    std::int8_t index;
    std::string name;
};

struct CatalogueEntry {
    std::int8_t group;
    std::int16_t code;
    std::string name;
    std::string description;
};

// Where LoadTree puts its nodes: the GUI wraps a Qt tree, tests record.
class TreeSink {
public:
    virtual ~TreeSink() = default;
    virtual std::unique_ptr<TreeSink> AddChild(const std::string& text) = 0;
};

class Catalogue {
public:
    virtual ~Catalogue() = default;

    unsigned Count() const { return static_cast<unsigned>(entries_.size()); }
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& GroupName(int index) const { return groups_.at(static_cast<std::size_t>(index)).name; }
    const std::vector<CatalogueEntry>& Entries() const { return entries_; }

    // Empty when no entry carries the code.
    std::string FindName(std::int16_t code) const;
    std::string FindDescription(std::int16_t code) const;
    // Exact, case-sensitive match of the whole name; -1 when none.
    std::int16_t FindCode(std::string_view name) const;
    // 0 when no entry carries the code (the empty code -1 included).
    int GroupOf(std::int16_t code) const;
    // The entry's name with its parameter from the settings; empty when no
    // entry carries the code.
    std::string NodeText(std::int16_t code, const settings::SettingsImage& settings) const;
    // One node per group, and under it one node per entry of the group.
    void LoadTree(TreeSink& parent, const settings::SettingsImage& settings) const;
    // Appends the code listing and returns the number of groups.
    int ExportList(std::vector<std::string>& lines) const;

protected:
    Catalogue(std::vector<CatalogueGroup> groups, std::vector<CatalogueEntry> entries)
        : groups_(std::move(groups)), entries_(std::move(entries)) {}
    // The parameter shown after an entry's name, or nothing.
    virtual std::string Suffix(std::int16_t code, const settings::SettingsImage& settings) const = 0;

    // " (\"text\")" or " (не задано)" for an empty text (code page 1251 in).
    static std::string TextSuffix(std::string_view cp1251);
    static std::string NumberSuffix(unsigned long long value, const char* unit);
    // Whether code lies in [first, first + count); n is then its offset,
    // the index of the settings variable the entry refers to.
    static bool InRange(std::int16_t code, int first, int count, int& n) {
        n = code - first;
        return n >= 0 && n < count;
    }

private:
    std::vector<CatalogueGroup> groups_;
    std::vector<CatalogueEntry> entries_;

    const CatalogueEntry* Find(std::int16_t code) const;
};

class Ortex_EventsContainer final : public Catalogue {
public:
    Ortex_EventsContainer();

protected:
    std::string Suffix(std::int16_t code, const settings::SettingsImage& settings) const override;
};

class Ortex_ActionContainer final : public Catalogue {
public:
    Ortex_ActionContainer();

protected:
    std::string Suffix(std::int16_t code, const settings::SettingsImage& settings) const override;
};

// The program-wide instances: constant for the whole run.
const Ortex_EventsContainer& Events();
const Ortex_ActionContainer& Actions();

// A run of entries whose names, codes and description numbers step together:
// member k has number first + k * step, code firstCode + k, and "%n" in the
// name and description replaced by that number.
struct CatalogueRun {
    std::int8_t group;
    std::int16_t firstCode;
    const char* name;
    const char* description;
    int count = 1;
    int firstNumber = 0;
    int step = 1;
};

std::vector<CatalogueEntry> ExpandRuns(const std::vector<CatalogueRun>& runs);

}  // namespace z51::rules
