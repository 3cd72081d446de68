/*
 * Compares settings images by rendering each through an AbstractValueList and comparing the value
 * text of each row in table order, naming differing rows from the option table. VerifyWrite parses
 * the tracker's reply into an image, diffs it with the sent image, then rebuilds the sent settings
 * text to find the lines it omitted and gives those differences a reason.
 */
#include "settings/SettingsDiff.h"

#include "settings/Cp1251.h"
#include "settings/OptionTable.h"
#include "settings/UserText.h"
#include "settings/ValueList.h"

#include <algorithm>
#include <cctype>

namespace z51::settings {

namespace {

std::string Value(AbstractValueList& values, int index) {
    std::string line;
    values.GetLine(index, line);
    // Everything after the first '=' is the value; a line without '=' counts as an empty value.
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string Quoted(const std::string& cp1251) {
    // Appended piece by piece: g++ 12 at -O2 warns of a false overlap in
    // "literal" + std::string.
    std::string quoted(1, '"');
    quoted.append(Cp1251ToUtf8(cp1251));
    quoted.push_back('"');
    return quoted;
}

}  // namespace

std::string VariableDescription(const std::string& name) {
    const OptionRecord* record = FindOption(name);
    return record ? DescriptionOf(*record) : std::string();
}

std::string VariableDifference::Line() const {
    std::string line = name;
    if (!description.empty()) line += " (" + description + ")";
    line += ": " + Quoted(first) + " -> " + Quoted(second);
    if (!reason.empty()) line += ": " + reason;
    return line;
}

std::vector<VariableDifference> DiffImages(SettingsImage& first, SettingsImage& second) {
    AbstractValueList a(first), b(second);
    std::vector<VariableDifference> differences;
    for (int i = 0; i < a.Count(); ++i) {
        const std::string va = Value(a, i), vb = Value(b, i);
        // Values are compared as text, so numbers and strings differ only when their rendered
        // forms differ.
        if (va == vb) continue;
        const std::string& name = a.Record(i).name;
        differences.push_back({name, VariableDescription(name), va, vb, {}});
    }
    return differences;
}

std::vector<VariableDifference> VerifyWrite(SettingsImage& sent, const std::string& readBack) {
    SettingsImage held = ImageFromSettingsText(readBack);
    // The lines the settings text left out: the tracker never got them.
    PC_OptionManager sentManager(sent);
    const SettingsText text = BuildSettingsText(sentManager.ValueList());
    std::vector<VariableDifference> differences = DiffImages(sent, held);
    for (VariableDifference& d : differences) {
        for (const std::string& omitted : text.omitted) {
            // Matching the name with its '=' keeps "Command1" from matching an omitted
            // "Command10=" line.
            if (omitted.rfind(d.name + "=", 0) == 0)
                d.reason = Z51_TR("settings", "строка длиннее 49 символов не помещается в текст настроек");
        }
    }
    return differences;
}

}  // namespace z51::settings
