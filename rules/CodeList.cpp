/*
 * Builds the code list as UTF-8 lines: a title with the firmware version, then the event listing
 * and the action listing from the catalogues. After those comes one line per settings variable,
 * giving its name, type, size and default. WriteCodeList converts each line to code page 1251,
 * ends it with CR LF, and hands the whole text to WriteFileReplacing.
 */
#include "rules/CodeList.h"

#include "rules/Catalogue.h"
#include "settings/Cp1251.h"
#include "settings/OptionTable.h"

namespace z51::rules {

using settings::FileError;
using settings::OptionRecord;
using settings::OptionTable;
using settings::OptionType;
using settings::Utf8ToCp1251;
using settings::WriteFileReplacing;

namespace {

// The default as an unsigned number of the variable's width; texts have none.
std::string DefaultColumn(const OptionRecord& r) {
    // The default is masked to the variable's width, so a value whose bits are all ones shows as
    // 255 at size 1 and 65535 at size 2.
    const auto bits = static_cast<std::uint32_t>(r.defValue);
    switch (r.size) {
        case 1: return std::to_string(bits & 0xFFu);
        case 2: return std::to_string(bits & 0xFFFFu);
        case 4: return std::to_string(bits);
        // Any size other than 1, 2 or 4 is treated as a text variable.
        default: return "пустая строка";
    }
}

}  // namespace

std::vector<std::string> CodeListLines(const std::string& firmwareVersion) {
    std::vector<std::string> lines;
    lines.push_back("Список кодов событий и действий версии: " + firmwareVersion);
    lines.emplace_back();
    lines.push_back("------------- События --------------------");
    rules::Events().ExportList(lines);
    lines.emplace_back();
    lines.push_back("------------- Действия --------------------");
    rules::Actions().ExportList(lines);
    lines.emplace_back();
    lines.push_back("------------- Переменные --------------------");
    lines.push_back("Имя переменной      Тип       Размер    Значение по умолчанию");
    // Name, type, size and default start at columns 0, 20, 30 and 40.
    for (const OptionRecord& r : OptionTable()) {
        std::string line = r.name;
        settings::PadToWidth(line, 20);
        line += r.type == OptionType::String ? "строка" : "число";
        settings::PadToWidth(line, 30);
        line += std::to_string(r.size);
        settings::PadToWidth(line, 40);
        lines.push_back(line + DefaultColumn(r));
    }
    return lines;
}

std::optional<FileError> WriteCodeList(const std::filesystem::path& path, const std::string& firmwareVersion) {
    std::string bytes;
    for (const std::string& line : CodeListLines(firmwareVersion)) bytes += Utf8ToCp1251(line) + "\r\n";
    return WriteFileReplacing(path, bytes);
}

}  // namespace z51::rules
