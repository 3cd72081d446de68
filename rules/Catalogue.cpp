/*
 * Holds the catalogue logic shared by events and actions. ExpandRuns unfolds runs into entries,
 * and lookups scan the entries in order by code or by name. LoadTree and ExportList walk the
 * groups in their own order, placing each group's entries under it in entry order. The subclass's
 * Suffix adds the settings parameter to tree nodes.
 */
#include "rules/Catalogue.h"

#include "settings/Cp1251.h"
#include "settings/UserText.h"

namespace z51::rules {

namespace {

// Only the first "%n" is replaced; text without one comes back unchanged.
std::string ReplaceNumber(std::string text, int number) {
    const auto at = text.find("%n");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace

std::vector<CatalogueEntry> ExpandRuns(const std::vector<CatalogueRun>& runs) {
    std::vector<CatalogueEntry> entries;
    for (const CatalogueRun& run : runs) {
        for (int k = 0; k < run.count; ++k) {
            // Example: Speed_Hi%n has firstNumber 10 and step 10, so k = 2 gives number 30 and
            // code 0x412.
            const int number = run.firstNumber + k * run.step;
            entries.push_back({run.group, static_cast<std::int16_t>(run.firstCode + k), ReplaceNumber(run.name, number),
                               ReplaceNumber(run.description, number)});
        }
    }
    return entries;
}

// A linear scan; the first entry carrying the code wins.
const CatalogueEntry* Catalogue::Find(std::int16_t code) const {
    for (const CatalogueEntry& e : entries_) {
        if (e.code == code) return &e;
    }
    return nullptr;
}

std::string Catalogue::FindName(std::int16_t code) const {
    const CatalogueEntry* e = Find(code);
    return e ? e->name : std::string();
}

std::string Catalogue::FindDescription(std::int16_t code) const {
    const CatalogueEntry* e = Find(code);
    return e ? e->description : std::string();
}

std::int16_t Catalogue::FindCode(std::string_view name) const {
    for (const CatalogueEntry& e : entries_) {
        if (e.name == name) return e.code;
    }
    return -1;
}

int Catalogue::GroupOf(std::int16_t code) const {
    const CatalogueEntry* e = Find(code);
    return e ? e->group : 0;
}

std::string Catalogue::NodeText(std::int16_t code, const settings::SettingsImage& settings) const {
    const CatalogueEntry* e = Find(code);
    return e ? e->name + Suffix(code, settings) : std::string();
}

// Each group rescans every entry, so a group with no entries still gets its node with no children.
void Catalogue::LoadTree(TreeSink& parent, const settings::SettingsImage& settings) const {
    for (const CatalogueGroup& group : groups_) {
        auto node = parent.AddChild(group.name);
        for (const CatalogueEntry& e : entries_) {
            if (e.group == group.index) node->AddChild(NodeText(e.code, settings));
        }
    }
}

int Catalogue::ExportList(std::vector<std::string>& lines) const {
    for (const CatalogueGroup& group : groups_) {
        // Each group opens with a blank line, its heading and the column header.
        lines.emplace_back();
        lines.push_back("Группа : " + group.name);
        lines.push_back("Код    Имя               Описание");
        for (const CatalogueEntry& e : entries_) {
            if (e.group != group.index) continue;
            std::string line = std::to_string(e.code);
            // The decimal code and the name are padded to columns 7 and 25, so the description
            // starts at the same place on every line.
            settings::PadToWidth(line, 7);
            line += e.name;
            settings::PadToWidth(line, 25);
            lines.push_back(line + e.description);
        }
    }
    return GroupCount();
}

std::string Catalogue::TextSuffix(std::string_view cp1251) {
    // The placeholder text passes through the "rules" translation context; a filled text is
    // converted from code page 1251 and quoted.
    if (cp1251.empty()) return std::string(" ").append(Z51_TR("rules", "(не задано)"));
    return " (\"" + settings::Cp1251ToUtf8(cp1251) + "\")";
}

std::string Catalogue::NumberSuffix(unsigned long long value, const char* unit) {
    // The bracket stays open for the unit to close: 500 with " mV)" gives " (500 mV)".
    return " (" + std::to_string(value) + unit;
}

}  // namespace z51::rules
