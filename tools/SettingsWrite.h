#pragma once
// The safe settings write after its backup step (tools/TrackerBackup): the
// settings text sent, the tracker's settings read back, and what the
// tracker holds differently from what was sent. One implementation for the
// window and z51ctl; each says the outcome in its own way.

#include "device/DeviceInterface.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsImage.h"
#include "tools/JournalRecord.h"

#include <vector>

namespace z51::tools {

struct SettingsWriteOutcome {
    device::Result written = device::Result::Stopped;       // the write itself
    device::Result readBack = device::Result::Stopped;      // the read-back (Stopped: not asked for)
    std::vector<settings::VariableDifference> differences;  // sent -> held, when read back

    bool Verified() const { return device::Succeeded(readBack) && differences.empty(); }
};

// Writes the settings text of `sent`; when `verify`, reads the settings back
// and compares them with what was sent.
SettingsWriteOutcome WriteSettingsAndVerify(device::DeviceInterface& device, settings::SettingsImage& sent,
                                            bool verify = true);

// The journal's record of a write that was sent: its result and the
// differences the check found; time, station, user, port, file and
// duration are the caller's.
JournalRecord SettingsWriteRecord(const SettingsWriteOutcome& outcome, bool verify);

}  // namespace z51::tools
