/*
 * Reads the tracker's id and then its settings, stopping at the first failed exchange with its
 * result kept, and writes them as a backup file only when asked.
 */
#include "tools/TrackerBackup.h"

#include "settings/SettingsText.h"
#include "tools/SettingsBackups.h"

#include <string>

namespace z51::tools {

TrackerBackup KeepTrackerBackup(device::DeviceInterface& device, const std::filesystem::path& folder,
                                std::int64_t utcSeconds, bool write) {
    TrackerBackup backup;
    std::uint32_t id = 0;
    backup.result = device.ReadId(id);
    if (device::Failed(backup.result)) return backup;
    backup.trackerId = id;
    std::string text;
    backup.result = device.ReadSettings(text);
    if (device::Failed(backup.result)) return backup;
    backup.held = settings::ImageFromSettingsText(text);
    if (!write) return backup;
    backup.error = WriteBackup(folder, id, utcSeconds, backup.held, &backup.path);
    // A failed write leaves no path, so Kept() is false.
    if (backup.error) backup.path.clear();
    return backup;
}

}  // namespace z51::tools
