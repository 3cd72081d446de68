#include "settings/SettingsFile.h"
#include "settings/UserText.h"

#include "settings/Cp1251.h"
#include "settings/SettingsText.h"
#include "settings/ValueList.h"
#include "settings/ValueNotes.h"

#include <set>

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

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Whether the file is to be read as UTF-8: every line that fits is valid
// UTF-8 and at least one holds a non-ASCII byte (or the file starts with the
// UTF-8 byte order mark). Code page 1251 Cyrillic is practically never valid
// UTF-8, so such files keep reading as before.
std::optional<FileError> DetectUtf8(const std::filesystem::path& path, bool& utf8) {
    bool valid = true, nonAscii = false, first = true, bom = false;
    auto error = ReadLines(path, kSettingsFileMaxLine, [&](std::string_view line, bool tooLong) {
        if (first && line.substr(0, kUtf8Bom.size()) == kUtf8Bom) bom = true;
        first = false;
        if (tooLong || !valid) return;
        valid = IsValidUtf8(line);
        for (char c : line) nonAscii = nonAscii || static_cast<unsigned char>(c) >= 0x80;
    });
    utf8 = valid && (nonAscii || bom);
    return error;
}

std::string LineLabel(std::size_t number) { return Fill(Z51_TR("files", "строка %1"), {std::to_string(number)}); }

}  // namespace

std::optional<FileError> ReadSettingsFile(const std::filesystem::path& path, SettingsImage& image,
                                          SettingsFileNotes* notes, FileReading reading) {
    SettingsFileNotes local;
    SettingsFileNotes& found = notes ? *notes : local;
    found = {};
    if (auto error = DetectUtf8(path, found.readAsUtf8)) return error;

    // Work on a copy so a read that fails halfway leaves the image untouched.
    SettingsImage scratch = image;
    PC_OptionManager manager(scratch);
    AbstractValueList& values = manager.ValueList();
    if (reading == FileReading::Replace) values.ResetDefaults();
    std::set<int> namedIndexes;
    std::size_t number = 0, named = 0;
    std::optional<std::string> refused;
    auto error = ReadLines(path, kSettingsFileMaxLine, [&](std::string_view raw, bool tooLong) {
        ++number;
        if (refused) return;
        if (tooLong) {
            found.longLines.push_back(Fill(Z51_TR("files", "%1: длиннее %2 символов"),
                                           {LineLabel(number), std::to_string(kSettingsFileMaxLine)}));
            return;
        }
        if (number == 1 && raw.substr(0, kUtf8Bom.size()) == kUtf8Bom) raw.remove_prefix(kUtf8Bom.size());
        if (IsBlank(raw)) return;
        std::string line(raw);
        if (found.readAsUtf8) {
            auto converted = Utf8ToCp1251Exact(raw);
            if (!converted) {
                refused =
                    Fill(Z51_TR("files", "%1: символ, которого нет в кодовой странице 1251"), {LineLabel(number)});
                return;
            }
            line = std::move(*converted);
        }
        if (const int index = values.LineIndex(line); index >= 0) {
            ++named;
            namedIndexes.insert(index);
            const std::string_view given = std::string_view(line).substr(line.find('=') + 1);
            const auto why = StoreNote(values.Record(index), given);
            values.ParseLine(line);
            if (why) {
                std::string stored;
                values.GetLine(index, stored);
                if (stored.empty()) stored = values.Record(index).name + "=";
                found.changedValues.push_back(LineLabel(number) + ": " + Cp1251ToUtf8(line) + " → " +
                                              Cp1251ToUtf8(stored) + " (" + *why + ")");
            }
        } else {
            found.unknownLines.push_back(LineLabel(number) + ": " +
                                         (found.readAsUtf8 ? std::string(raw) : Cp1251ToUtf8(raw)));
        }
    });
    if (error) return error;
    if (refused) return FileError{PathText(path), *refused, false};
    if (named == 0 && found.Skipped() > 0) {
        return FileError{PathText(path),
                         Z51_TR("files", "не является файлом настроек: ни одна строка не задаёт переменную"), false};
    }
    found.namedVariables = namedIndexes.size();
    image = scratch;
    return std::nullopt;
}

}  // namespace z51::settings
