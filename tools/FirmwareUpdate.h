#pragma once
// The firmware update from start to end, for the window's firmware page and
// z51ctl alike: the tracker's version, a backup of its settings, the begin
// request, the fragments, the commit, the restart and the wait for the
// tracker to answer with its new version. What to ask the user, what to
// show and whether to stop are left to a front-end, so each program keeps
// its own way of asking while the exchanges happen in one place.

#include "device/Clock.h"
#include "device/DeviceInterface.h"
#include "tools/FirmwareImage.h"
#include "tools/JournalRecord.h"
#include "tools/TrackerBackup.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

// How the update talks to whoever runs it. Every call comes from the thread
// that runs the update, in the order of the steps.
class FirmwareUpdateFrontEnd {
public:
    virtual ~FirmwareUpdateFrontEnd() = default;
    // The tracker already runs the carried version or a text-greater one
    // (`trackerVersion`, code page 1251): update all the same?
    virtual bool UpdateSameOrNewer(const std::string& trackerVersion) = 0;
    // The update begins (after the version check): "Подготовка..." and the like.
    virtual void Preparing() = 0;
    // The backup step ended; true goes on. `backup.Kept()` says whether a
    // copy exists; otherwise the front-end decides (asks, or refuses).
    virtual bool BackupDone(const TrackerBackup& backup) = 0;
    // The tracker accepted the begin request: `fragments` follow.
    virtual void TransferStarted(std::size_t fragments) = 0;
    virtual void FragmentSent(std::size_t sent, std::size_t fragments) = 0;
    // Asked before each fragment and each wait after the restart: true stops
    // the update there (no commit is sent, the old firmware stays).
    virtual bool StopRequested() = 0;
    // The image is in and its checksum confirmed: restart the tracker now?
    virtual bool RestartNow() = 0;
    // The restart is about to be sent; the wait for the tracker follows.
    virtual void Restarting() = 0;
    // A tracker on USB leaves the bus when it restarts and may come back
    // under another port name: the ports, other than the one it was on,
    // where it may now be (asked only when `FollowsAcrossPorts`; then the
    // tracker's id is read before the restart if the backup did not read
    // it). The wait asks them for the tracker's id and
    // follows it to the port that answers with it. None by default.
    virtual bool FollowsAcrossPorts() const { return false; }
    virtual std::vector<std::string> PortsAfterRestart(const std::string& /*previousPort*/) { return {}; }
    // The wait found the tracker on `port`.
    virtual void TrackerMoved(const std::string& /*port*/) {}
};

// Where the update ended.
enum class FirmwareUpdateEnd {
    VersionUnread,      // the version request failed: nothing was sent after it
    KeptCurrent,        // the tracker had the same or a newer version and the user kept it
    BackupRefused,      // no backup, and the front-end would not go on without one
    BeginFailed,        // the tracker did not accept the begin request
    Stopped,            // stopped between fragments: no commit sent, the old firmware stays
    FragmentFailed,     // a fragment was not acknowledged: no commit sent
    CommitUnconfirmed,  // the commit was sent and not acknowledged
    Loaded,             // in and confirmed, no restart (the user chose later)
    RestartFailed,      // the restart request failed
    TrackerBack,        // restarted, and the tracker answers with `versionAfter`
    WaitStopped,        // restarted, the wait was stopped
    TrackerSilent,      // restarted, no answer within the wait
};

struct FirmwareUpdateOutcome {
    FirmwareUpdateEnd end = FirmwareUpdateEnd::VersionUnread;
    device::Result result = device::Result::Ok;  // of the exchange that ended it
    std::string trackerVersion;                  // before the update (code page 1251)
    std::string versionAfter;                    // after the restart (code page 1251)
    std::optional<std::uint32_t> trackerId;      // read before the restart, to follow the tracker
    std::string portAfter;                       // where the tracker answered after the restart
    TrackerBackup backup;                        // the backup step, when it ran

    // The new image is in the tracker and its checksum was confirmed.
    bool Loaded() const { return end >= FirmwareUpdateEnd::Loaded; }
};

struct FirmwareUpdateOptions {
    bool keepBackup = true;
    std::filesystem::path backupFolder;
    std::int64_t utcSeconds = 0;  // names the backup
    // The wait after the restart: one version request per interval until
    // one is answered or `wait` has passed, on `clock`.
    device::Clock* clock = &device::SystemClock();
    std::chrono::seconds wait{30};
    std::chrono::seconds interval{1};
    // The tracker's id when the caller has read it (no backup step here).
    std::optional<std::uint32_t> trackerId;
};

FirmwareUpdateOutcome RunFirmwareUpdate(device::DeviceInterface& device, const FirmwareImage& image,
                                        FirmwareUpdateFrontEnd& frontEnd, const FirmwareUpdateOptions& options);

// The journal's record of an update that sent anything to the tracker
// (ended at BeginFailed or later): what the caller has not (time, station,
// user, duration) is left empty.
JournalRecord FirmwareUpdateRecord(const FirmwareUpdateOutcome& outcome);
// Whether an update that ended so is journaled: it sent the tracker something.
inline bool Journaled(const FirmwareUpdateOutcome& outcome) { return outcome.end >= FirmwareUpdateEnd::BeginFailed; }

// The version field of the tracker's version text (its second line), in code page 1251.
std::string TrackerVersionField(device::DeviceInterface& device, const std::string& versionText);

}  // namespace z51::tools
