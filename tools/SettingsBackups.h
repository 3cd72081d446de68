#pragma once
// Backups of the tracker's settings, taken before every write: settings
// files in one folder named with the tracker's id and the UTC time
// ("z51-51000001-20261212-203403Z.txt"), the newest 50 kept per tracker.

#include "settings/SettingsImage.h"
#include "settings/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

using settings::FileError;
using settings::SettingsImage;

inline constexpr std::size_t kBackupsKept = 50;

struct Backup {
    std::uint32_t trackerId = 0;
    std::string utcTime;  // "20261212-203403Z", sorts by time
    std::filesystem::path path;
};

// The file name of a backup.
std::string BackupFileName(std::uint32_t trackerId, std::int64_t utcSeconds);

// Writes the backup through the safe writer (the folder is made when
// missing), then removes the oldest of the tracker's backups beyond 50.
// The path written, or the error.
std::optional<FileError> WriteBackup(const std::filesystem::path& folder, std::uint32_t trackerId,
                                     std::int64_t utcSeconds, SettingsImage& image, std::filesystem::path* written);

// The backups in the folder, newest first.
std::vector<Backup> ListBackups(const std::filesystem::path& folder);

}  // namespace z51::tools
