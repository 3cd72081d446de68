#pragma once
// The settings a station run writes, read once when it starts: the records
// of the run name the bytes that were read, not what the file holds later.

#include "settings/SettingsFile.h"
#include "station/Station.h"

#include <optional>

namespace z51::station {

// Reads options.settingsFile into options.plan.settings and the SHA-256 of
// those very bytes into options.settingsSha256. A file that changes while
// it is read is refused (read it again), as is one that does not read.
std::optional<settings::FileError> LoadStationSettings(
    StationOptions& options, settings::SettingsFileNotes* notes = nullptr,
    settings::TextEncoding encoding = settings::TextEncoding::Detect);

}  // namespace z51::station
