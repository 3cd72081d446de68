/*
 * Names, lists and writes settings backup files in one folder. A name holds the tracker id and the
 * UTC time, with "-n" inserted before ".txt" when the name is already taken. ListBackups
 * recognizes only that pattern and sorts the backups newest first. WriteBackup relies on that
 * order to remove a tracker's backups beyond kBackupsKept.
 */
#include "tools/SettingsBackups.h"
#include "settings/SystemReason.h"

#include "device/CivilTime.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <regex>

namespace z51::tools {

std::string BackupFileName(std::uint32_t trackerId, std::int64_t utcSeconds) {
    const device::CivilTime t = device::CivilFromSeconds(utcSeconds);
    char name[64];
    // The year has four digits and the other fields two, zero-padded, so the time part of names
    // compares as text in time order.
    std::snprintf(name, sizeof name, "z51-%u-%04lld%02d%02d-%02d%02d%02dZ.txt", trackerId,
                  static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second);
    return name;
}

std::vector<Backup> ListBackups(const std::filesystem::path& folder) {
    // Group 1 is the id, group 2 the time, and group 3 the optional "-n" suffix. The suffix is
    // kept with the time, so a same-second copy with a suffix sorts as newer than the one without.
    static const std::regex pattern(R"(z51-(\d+)-(\d{8}-\d{6}Z)(-\d+)?\.txt)");
    std::vector<Backup> backups;
    std::error_code ec;
    // Any iteration error ends the listing quietly, and a missing folder gives an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // UTF-8, so a stranger's file with any name in the folder is simply
        // not a backup (on Windows a narrow name could not hold it).
        const std::string name = settings::PathText(it->path().filename());
        std::smatch m;
        if (!std::regex_match(name, m, pattern)) continue;
        std::uint32_t id = 0;
        const std::string digits = m[1].str();
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        // An id that does not fit a uint32 is skipped.
        if (error != std::errc() || last != digits.data() + digits.size()) continue;  // no tracker id this long
        backups.push_back({id, m[2].str() + m[3].str(), it->path()});
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        // Newest first, with equal times ordered by path, descending.
        return a.utcTime != b.utcTime ? a.utcTime > b.utcTime : a.path > b.path;
    });
    return backups;
}

std::optional<FileError> WriteBackup(const std::filesystem::path& folder, std::uint32_t trackerId,
                                     std::int64_t utcSeconds, SettingsImage& image, std::filesystem::path* written) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return FileError{settings::PathText(folder), settings::SystemReason(ec), true};
    // Two writes in one second keep both backups.
    std::filesystem::path path = folder / BackupFileName(trackerId, utcSeconds);
    // Names ending "-2", "-3" and so on are tried until one is free. The suffix goes in before
    // ".txt".
    for (int n = 2; std::filesystem::exists(path, ec); ++n) {
        std::string name = BackupFileName(trackerId, utcSeconds);
        std::string suffix(1, '-');
        suffix.append(std::to_string(n));
        name.insert(name.size() - 4, suffix);
        path = folder / name;
    }
    // A failed write returns before any old backup is removed.
    if (auto error = settings::WriteSettingsFile(path, image)) return error;
    if (written) *written = path;
    std::size_t kept = 0;
    // The list is newest first, so this tracker's first kBackupsKept backups stay and older ones
    // are removed. Removal errors are ignored.
    for (const Backup& b : ListBackups(folder)) {
        if (b.trackerId != trackerId) continue;
        if (++kept > kBackupsKept) std::filesystem::remove(b.path, ec);
    }
    return std::nullopt;
}

}  // namespace z51::tools
