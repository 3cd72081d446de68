/*
 * Turns the value list into the settings text and back. NonDefaultLines walks the list once,
 * BuildSettingsText splits those lines into the text to send and the long ones it omits, and
 * UncarriedValues and UncarriedRefusal report the omitted ones before a write. Reading resets to
 * defaults before parsing, so a variable the text leaves out ends at its default.
 */
#include "settings/SettingsText.h"

#include "settings/UserText.h"

namespace z51::settings {

std::vector<std::string> NonDefaultLines(AbstractValueList& values) {
    std::vector<std::string> lines;
    std::string line;
    bool isDefault = false;
    // Starts the walk from the first variable; the loop stops once NextLine returns zero or less.
    values.Rewind();
    while (values.NextLine(line, isDefault) > 0) {
        if (!line.empty() && !isDefault) lines.push_back(line);
    }
    return lines;
}

SettingsImage ImageFromSettingsText(std::string_view text) {
    SettingsImage image = ZeroImage();
    PC_OptionManager manager(image);
    ReadSettingsText(manager.ValueList(), text);
    return image;
}

SettingsText BuildSettingsText(AbstractValueList& values) {
    SettingsText result;
    for (std::string& line : NonDefaultLines(values)) {
        // Strictly under the limit: a 49-character line is sent, a 50-character one is omitted.
        if (line.size() < kSettingsTextLineLimit) {
            result.text.append(line).push_back('\n');
        } else {
            result.omitted.push_back(std::move(line));
        }
    }
    return result;
}

std::size_t LongestSendable(const std::string& name) {
    const std::size_t taken = name.size() + 1;  // "name="
    // Example: ServerIP gives taken 9 and 50 - 1 - 9 = 40, so "ServerIP=" plus 40 characters makes
    // 49; a name of 48 or more yields 0 instead of wrapping below zero.
    return taken + 1 < kSettingsTextLineLimit ? kSettingsTextLineLimit - 1 - taken : 0;
}

std::vector<UncarriedValue> UncarriedValues(SettingsImage& image) {
    PC_OptionManager manager(image);
    std::vector<UncarriedValue> values;
    for (const std::string& line : BuildSettingsText(manager.ValueList()).omitted) {
        const std::size_t eq = line.find('=');
        const std::string name = line.substr(0, eq);
        values.push_back({name, line.size() - eq - 1, LongestSendable(name)});
    }
    return values;
}

std::string UncarriedRefusal(const std::vector<UncarriedValue>& values) {
    std::string text = Z51_TR("settings",
                              "Запись не начата: строка текста настроек несёт не больше 49 символов, а эти значения "
                              "длиннее. Трекер получил бы их пустыми. Сократите:");
    for (const UncarriedValue& v : values) {
        text += "\n  ";
        text += Fill(Z51_TR("settings", "%1: %2 симв., помещается не больше %3"),
                     {v.name, std::to_string(v.length), std::to_string(v.longest)});
    }
    return text;
}

bool ReadSettingsText(AbstractValueList& values, std::string_view text) {
    values.ResetDefaults();
    return values.ParseText(text);
}

}  // namespace z51::settings
