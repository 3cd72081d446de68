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

// Whether the file is to be read as UTF-8. Code page 1251 is the format;
// UTF-8 is taken only on evidence no code page 1251 text gives: the byte
// order mark, or a file that is valid UTF-8 and holds a sequence a text in
// code page 1251 does not: two characters of two or more bytes in a row (a
// Cyrillic word; in code page 1251 "Р" or "С" before a sign, twice over), a
// character of three or four bytes (a small letter before two or three
// signs), or byte 0x98, which code page 1251 leaves unused. A lone pair such
// as D0 A8 ("РЁ", or "Ш" in UTF-8) stays code page 1251, so no file written
// by this program is ever misread.
struct Utf8Evidence {
    bool valid = true, bom = false, evidence = false, nonAscii = false;
};

void Weigh(std::string_view line, Utf8Evidence& e) {
    if (!IsValidUtf8(line)) {
        e.valid = false;
        return;
    }
    bool previousMultibyte = false;
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            previousMultibyte = false;
            ++i;
            continue;
        }
        e.nonAscii = true;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (length > 2 || previousMultibyte) e.evidence = true;
        for (std::size_t k = 1; k < length && i + k < line.size(); ++k) {
            if (static_cast<unsigned char>(line[i + k]) == 0x98) e.evidence = true;
        }
        previousMultibyte = true;
        i += length;
    }
}

std::optional<FileError> DetectUtf8(const std::filesystem::path& path, TextEncoding encoding, bool& utf8,
                                    bool& nonAscii) {
    Utf8Evidence e;
    bool first = true;
    auto error = ReadLines(path, kSettingsFileMaxLine, [&](std::string_view line, bool tooLong) {
        if (first && line.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
            e.bom = true;
            line.remove_prefix(kUtf8Bom.size());
        }
        first = false;
        for (char c : line) e.nonAscii = e.nonAscii || static_cast<unsigned char>(c) >= 0x80;
        if (tooLong || !e.valid) return;
        Weigh(line, e);
    });
    nonAscii = e.nonAscii;
    switch (encoding) {
        case TextEncoding::Cp1251: utf8 = false; break;
        case TextEncoding::Utf8: utf8 = true; break;
        case TextEncoding::Detect: utf8 = e.bom || (e.valid && e.evidence); break;
    }
    return error;
}

std::string LineLabel(std::size_t number) { return Fill(Z51_TR("files", "строка %1"), {std::to_string(number)}); }

}  // namespace

std::optional<FileError> ReadSettingsFile(const std::filesystem::path& path, SettingsImage& image,
                                          SettingsFileNotes* notes, FileReading reading, TextEncoding encoding) {
    SettingsFileNotes local;
    SettingsFileNotes& found = notes ? *notes : local;
    found = {};
    if (auto error = DetectUtf8(path, encoding, found.readAsUtf8, found.nonAscii)) return error;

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
                refused = Fill(IsValidUtf8(raw) ? Z51_TR("files", "%1: символ, которого нет в кодовой странице 1251")
                                                : Z51_TR("files", "%1: байты, которых нет в UTF-8"),
                               {LineLabel(number)});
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

std::string SettingsFileNotes::EncodingNote() const {
    if (!nonAscii) return {};
    return readAsUtf8 ? Z51_TR("files", "файл прочитан как UTF-8")
                      : Z51_TR("files", "файл прочитан в кодовой странице 1251 (Windows)");
}

}  // namespace z51::settings
