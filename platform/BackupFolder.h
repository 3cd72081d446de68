#pragma once
// Where the settings backups live: the user's data folder, the same for the
// window and z51ctl (on Linux ~/.local/share/z51-configurator/backups).

#include <filesystem>

namespace z51::tools {

std::filesystem::path BackupFolder();

}  // namespace z51::tools
