#pragma once
// One tracker on the production line, from plug to "unplug me": its id and
// version read, its settings kept as a backup, its firmware updated when
// older than the carried image (when asked), the fleet's settings written and
// read back. The station in z51ctl and the window's serial setup run this
// one workflow; what they show and how they watch the port is theirs.

#include "device/Clock.h"
#include "device/DeviceInterface.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsImage.h"
#include "tools/FirmwareImage.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

struct ProvisioningPlan {
    settings::SettingsImage settings = settings::ZeroImage();  // what every tracker gets
    const FirmwareImage* firmware = nullptr;                   // update older trackers to it; none: keep
    std::filesystem::path backupFolder;
    std::int64_t utcSeconds = 0;  // names the backup
    device::Clock* clock = &device::SystemClock();
    std::chrono::seconds restartWait{30};
};

class ProvisioningFrontEnd {
public:
    virtual ~ProvisioningFrontEnd() = default;
    // The step now under way, UTF-8 ("Запись настроек", ...).
    virtual void Step(const std::string& text) = 0;
    // The firmware transfer's progress.
    virtual void Fragments(std::size_t /*sent*/, std::size_t /*total*/) {}
    // Whether the tracker's port has gone (unplugged): a failed exchange then
    // ends the tracker as lost rather than as silent.
    virtual bool PortGone(const std::string& port) = 0;
    // The tracker is about to restart after its update (it may leave its port).
    virtual void Restarting(std::uint32_t /*trackerId*/) {}
    // Where the tracker may be after its restart when it left its port (see
    // FirmwareUpdateFrontEnd::PortsAfterRestart); none by default.
    virtual std::vector<std::string> PortsAfterRestart(std::uint32_t /*trackerId*/, const std::string& /*previous*/) {
        return {};
    }
    // Asked between steps and fragments: true stops before the next one.
    virtual bool StopRequested() { return false; }
};

enum class ProvisioningEnd {
    Done,            // written and read back the same
    NoAnswer,        // an exchange failed before anything was written
    BackupFailed,    // the backup could not be kept: nothing was written
    FirmwareFailed,  // the update did not end with the tracker back on its new version
    WriteFailed,     // the settings write was not acknowledged
    Unverified,      // written, not read back
    Mismatch,        // read back with differences
    PortLost,        // the port went during an exchange
    Stopped,
};

struct ProvisioningOutcome {
    ProvisioningEnd end = ProvisioningEnd::NoAnswer;
    std::string message;  // what the station says of it, UTF-8
    std::optional<std::uint32_t> trackerId;
    std::string port;           // where the tracker was last (it may move when it restarts)
    std::string versionBefore;  // UTF-8; empty when not read
    std::string versionAfter;   // after an update, otherwise the same as before
    bool firmwareUpdated = false;
    std::filesystem::path backup;
    std::vector<settings::VariableDifference> differences;

    bool Ok() const { return end == ProvisioningEnd::Done; }
};

ProvisioningOutcome ProvisionTracker(device::DeviceInterface& device, const ProvisioningPlan& plan,
                                     ProvisioningFrontEnd& frontEnd);

// "Готово: отключите трекер 51000001".
std::string DoneText(std::uint32_t trackerId);

}  // namespace z51::tools
