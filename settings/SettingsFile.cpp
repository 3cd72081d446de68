#include "settings/SettingsFile.h"

#include "settings/SettingsText.h"
#include "settings/ValueList.h"

namespace z51::settings {

std::string SettingsFileBytes(SettingsImage& image) {
    PC_OptionManager manager(image);
    std::string bytes;
    for (const std::string& line : NonDefaultLines(manager.ValueList())) bytes.append(line).append("\r\n");
    return bytes;
}

std::optional<FileError> WriteSettingsFile(const std::filesystem::path& path, SettingsImage& image) {
    return WriteFileReplacing(path, SettingsFileBytes(image));
}

std::optional<FileError> ReadSettingsFile(const std::filesystem::path& path, SettingsImage& image) {
    // Work on a copy so a read that fails halfway leaves the image untouched.
    SettingsImage scratch = image;
    PC_OptionManager manager(scratch);
    AbstractValueList& values = manager.ValueList();
    values.ResetDefaults();
    auto error = ReadLines(path, kSettingsFileMaxLine, [&](std::string_view line, bool tooLong) {
        if (!tooLong) values.ParseLine(line);
    });
    if (error) return error;
    image = scratch;
    return std::nullopt;
}

}  // namespace z51::settings
