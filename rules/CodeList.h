#pragma once
// The code list: a reference of every event code, action code and settings
// variable, for people who configure trackers by SMS or by hand.

#include "settings/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::rules {

// The lines of the list (UTF-8), for the firmware version given.
std::vector<std::string> CodeListLines(const std::string& firmwareVersion);

// Writes the list in code page 1251 with CR LF after every line.
std::optional<settings::FileError> WriteCodeList(const std::filesystem::path& path, const std::string& firmwareVersion);

}  // namespace z51::rules
