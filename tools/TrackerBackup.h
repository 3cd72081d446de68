#pragma once
// The first step of every workflow that overwrites something in the tracker
// (a settings write, a firmware update): read its id and settings and keep
// them as a backup file. One implementation for the window and z51ctl, so
// both keep the same backup before the same operations.

#include "device/DeviceInterface.h"
#include "settings/SettingsImage.h"
#include "settings/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace z51::tools {

struct TrackerBackup {
    device::Result result = device::Result::Stopped;       // Ok once id and settings were read
    std::optional<std::uint32_t> trackerId;                // once read
    settings::SettingsImage held = settings::ZeroImage();  // what the tracker holds
    std::filesystem::path path;                            // the backup written; empty: none
    std::optional<settings::FileError> error;              // why it was not written

    bool Read() const { return device::Succeeded(result); }
    bool Kept() const { return !path.empty(); }
};

// Reads the tracker's id and settings; when `write`, keeps them in `folder`
// (named by the id and `utcSeconds`). Stops at the first failed exchange.
TrackerBackup KeepTrackerBackup(device::DeviceInterface& device, const std::filesystem::path& folder,
                                std::int64_t utcSeconds, bool write = true);

}  // namespace z51::tools
