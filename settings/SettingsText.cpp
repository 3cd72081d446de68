#include "settings/SettingsText.h"

namespace z51::settings {

std::vector<std::string> NonDefaultLines(AbstractValueList& values) {
    std::vector<std::string> lines;
    std::string line;
    bool isDefault = false;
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
        if (line.size() < kSettingsTextLineLimit) {
            result.text.append(line).push_back('\n');
        } else {
            result.omitted.push_back(std::move(line));
        }
    }
    return result;
}

bool ReadSettingsText(AbstractValueList& values, std::string_view text) {
    values.ResetDefaults();
    return values.ParseText(text);
}

}  // namespace z51::settings
