/*
 * Runs the firmware update as a fixed sequence of tracker exchanges, asking the front-end before
 * and reporting after each step. The returned outcome names in `end` the step where it stopped and
 * carries the result of the exchange that ended it, plus what was gathered before. After the
 * restart, WaitForTracker polls the version and FollowTracker may move the device to another port;
 * FirmwareUpdateRecord turns the outcome into a journal entry.
 */
#include "tools/FirmwareUpdate.h"

#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"
#include "tools/FirmwareTexts.h"
#include "tools/FirmwareTransfer.h"

namespace z51::tools {

namespace {

using End = FirmwareUpdateEnd;

// Takes the outcome by value and returns it with end and result set, so each early return keeps
// the fields filled before it.
FirmwareUpdateOutcome Ended(FirmwareUpdateOutcome outcome, End end, device::Result result) {
    outcome.end = end;
    outcome.result = result;
    return outcome;
}

// Looks for the tracker with `id` on the ports the front-end names; true
// with the device on that port, false with it back on its own.
bool FollowTracker(device::DeviceInterface& device, FirmwareUpdateFrontEnd& frontEnd, std::uint32_t id) {
    const std::string previous = device.PortName();
    for (const std::string& port : frontEnd.PortsAfterRestart(previous)) {
        // The previous port is skipped, as the version request there has just gone unanswered.
        if (port == previous) continue;
        device.SetPortName(port);
        std::uint32_t answered = 0;
        // The first port answering with the same id wins and the device stays on it; another id is
        // passed over.
        if (device::Succeeded(device.ReadId(answered)) && answered == id) return true;
    }
    // No match: the device returns to its port, so the next version request asks there again.
    device.SetPortName(previous);
    return false;
}

// The tracker is back once it answers again: one version request per
// interval until the wait has passed.
FirmwareUpdateOutcome WaitForTracker(device::DeviceInterface& device, FirmwareUpdateFrontEnd& frontEnd,
                                     const FirmwareUpdateOptions& options, FirmwareUpdateOutcome outcome) {
    device::Clock& clock = *options.clock;
    // The deadline is taken once and checked only at the top of each round, so reads and the port
    // search can carry the last round past it.
    const auto until = clock.Now() + options.wait;
    while (clock.Now() < until) {
        // Sleeps before each request; with the default 30 s and 1 s that is about 30 requests.
        clock.SleepFor(options.interval);
        if (frontEnd.StopRequested()) return Ended(std::move(outcome), End::WaitStopped, device::Result::Stopped);
        std::string text;
        const device::Result answered = device.ReadVersion(text);
        if (device::Succeeded(answered)) {
            outcome.versionAfter = TrackerVersionField(device, text);
            outcome.portAfter = device.PortName();
            return Ended(std::move(outcome), End::TrackerBack, answered);
        }
        // Following needs a known id; without one the wait keeps asking the same port.
        if (outcome.trackerId && frontEnd.FollowsAcrossPorts() && FollowTracker(device, frontEnd, *outcome.trackerId)) {
            frontEnd.TrackerMoved(device.PortName());
        }
    }
    return Ended(std::move(outcome), End::TrackerSilent, device::Result::Timeout);
}

}  // namespace

namespace {

// VersionUnread, KeptCurrent and BackupRefused get the empty text; they end before anything is
// sent and are not journaled.
std::string EndText(FirmwareUpdateEnd end) {
    using End = FirmwareUpdateEnd;
    switch (end) {
        case End::BeginFailed: return Z51_TR("tools", "Трекер не начал обновление");
        case End::Stopped: return Z51_TR("tools", "Обновление остановлено, прежняя прошивка сохранена");
        case End::FragmentFailed: return settings::Tr("firmware_texts", firmware_texts::kTransferFailed);
        case End::CommitUnconfirmed: return settings::Tr("firmware_texts", firmware_texts::kNoCrcConfirmation);
        case End::Loaded: return settings::Tr("firmware_texts", firmware_texts::kLoaded);
        case End::RestartFailed: return Z51_TR("tools", "Прошивка загружена, перезагрузка не удалась");
        case End::TrackerBack: return Z51_TR("tools", "Трекер перезагружен с новой прошивкой");
        case End::WaitStopped:
        case End::TrackerSilent: return Z51_TR("tools", "Прошивка загружена, трекер не ответил после перезагрузки");
        default: return "";
    }
}

}  // namespace

JournalRecord FirmwareUpdateRecord(const FirmwareUpdateOutcome& outcome) {
    JournalRecord record;
    record.operation = JournalOperation::FirmwareUpdate;
    record.trackerId = outcome.backup.trackerId ? outcome.backup.trackerId : outcome.trackerId;
    record.port = outcome.portAfter;
    record.versionBefore = settings::Cp1251ToUtf8(outcome.trackerVersion);
    record.versionAfter = settings::Cp1251ToUtf8(outcome.versionAfter);
    // True for Loaded, TrackerBack, WaitStopped and TrackerSilent: the image was confirmed and no
    // restart request failed.
    record.ok = outcome.Loaded() && outcome.end != FirmwareUpdateEnd::RestartFailed;
    record.result = EndText(outcome.end);
    if (outcome.backup.Kept()) record.backupPath = settings::PathText(outcome.backup.path);
    return record;
}

std::string TrackerVersionField(device::DeviceInterface& device, const std::string& versionText) {
    device::VersionRecord record;
    device.SplitVersionText(record, versionText);
    return device::RecordText(record.version, sizeof record.version);
}

FirmwareUpdateOutcome RunFirmwareUpdate(device::DeviceInterface& device, const FirmwareImage& image,
                                        FirmwareUpdateFrontEnd& frontEnd, const FirmwareUpdateOptions& options) {
    FirmwareUpdateOutcome outcome;
    std::string versionText;
    // Nothing has been sent before this read, so a failure leaves the tracker untouched.
    if (const device::Result r = device.ReadVersion(versionText); device::Failed(r)) {
        return Ended(std::move(outcome), End::VersionUnread, r);
    }
    outcome.trackerVersion = TrackerVersionField(device, versionText);
    // By text, not by number, as the tracker's versions are compared.
    if (TrackerVersionIsCurrent(outcome.trackerVersion, image.Version()) &&
        !frontEnd.UpdateSameOrNewer(outcome.trackerVersion)) {
        // Keeping a current tracker ends with Ok: it is not a failure.
        return Ended(std::move(outcome), End::KeptCurrent, device::Result::Ok);
    }
    frontEnd.Preparing();

    // An update may reset the settings: they are kept first.
    if (options.keepBackup) {
        outcome.backup = KeepTrackerBackup(device, options.backupFolder, options.utcSeconds);
        if (!frontEnd.BackupDone(outcome.backup)) {
            // The backup's own result becomes the outcome's, so the reason the front-end refused
            // is kept.
            const device::Result read = outcome.backup.result;
            return Ended(std::move(outcome), End::BackupRefused, read);
        }
    }

    // Sent only after the backup, since from here on the settings may be reset.
    if (const device::Result r = device.BeginFirmwareUpdate(); device::Failed(r)) {
        return Ended(std::move(outcome), End::BeginFailed, r);
    }
    FirmwareTransfer transfer(image);
    // This count goes to TransferStarted and every FragmentSent; for L = 131084 it is 129,
    // matching 128 full fragments and a last one of 20 bytes.
    const std::size_t fragments = transfer.ProgressMaximum();
    frontEnd.TransferStarted(fragments);
    while (!transfer.AllSent()) {
        // Stopped before the next fragment: no commit follows, the old firmware stays.
        if (frontEnd.StopRequested()) return Ended(std::move(outcome), End::Stopped, device::Result::Stopped);
        if (const device::Result r = transfer.SendNext(device); device::Failed(r)) {
            return Ended(std::move(outcome), End::FragmentFailed, r);
        }
        frontEnd.FragmentSent(transfer.FragmentsSent(), fragments);
    }
    if (const device::Result r = transfer.Commit(device); device::Failed(r)) {
        return Ended(std::move(outcome), End::CommitUnconfirmed, r);
    }

    // Restarting later still ends with Ok: the image is in and confirmed.
    if (!frontEnd.RestartNow()) return Ended(std::move(outcome), End::Loaded, device::Result::Ok);
    // The id follows the tracker should it come back under another port
    // name; the backup has read it, otherwise it is read now.
    outcome.trackerId = outcome.backup.trackerId ? outcome.backup.trackerId : options.trackerId;
    // Read before the restart, while the tracker is still on the known port.
    if (!outcome.trackerId && frontEnd.FollowsAcrossPorts()) {
        std::uint32_t id = 0;
        if (device::Succeeded(device.ReadId(id))) outcome.trackerId = id;
    }
    frontEnd.Restarting();
    if (const device::Result r = device.Restart(); device::Failed(r)) {
        return Ended(std::move(outcome), End::RestartFailed, r);
    }
    // The wait sets the final end: TrackerBack, WaitStopped or TrackerSilent.
    return WaitForTracker(device, frontEnd, options, std::move(outcome));
}

}  // namespace z51::tools
