/*
 * Takes one tracker through a fixed order of steps: back up its settings, read its version, update
 * the firmware if needed, then write the settings and check them by reading them back. Each step
 * is reported through the ProvisioningFrontEnd. StationUpdateFrontEnd adapts that front end to the
 * firmware update, answering the update's questions without asking anyone. Failed exchanges go
 * through the failed lambda. It reports PortLost when the front end says the port is gone,
 * otherwise Stopped, otherwise the step's own end, and it flattens the message to one line. A stop
 * request is checked before the update and again before the write.
 */
#include "tools/Provisioning.h"

#include "device/PortFailure.h"
#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"
#include "tools/FirmwareUpdate.h"
#include "tools/SettingsWrite.h"
#include "tools/TrackerBackup.h"

namespace z51::tools {

namespace {

// The firmware update as the station runs it: no questions (the station
// was told to update older trackers), the backup already kept, and the
// tracker followed across port names after its restart.
class StationUpdateFrontEnd final : public FirmwareUpdateFrontEnd {
public:
    // The update is never run on a same or newer version, the backup counts as done, and the
    // restart is taken at once. Steps, progress, stop checks and port searches are all passed on
    // to the station for this tracker id.
    StationUpdateFrontEnd(ProvisioningFrontEnd& station, std::uint32_t id) : station_(station), id_(id) {}
    bool UpdateSameOrNewer(const std::string&) override { return false; }
    void Preparing() override { station_.Step(Z51_TR("tools", "Обновление прошивки")); }
    bool BackupDone(const TrackerBackup&) override { return true; }
    void TransferStarted(std::size_t fragments) override { station_.Fragments(0, fragments); }
    void FragmentSent(std::size_t sent, std::size_t fragments) override { station_.Fragments(sent, fragments); }
    bool StopRequested() override { return station_.StopRequested(); }
    bool RestartNow() override { return true; }
    void Restarting() override {
        station_.Step(Z51_TR("tools", "Перезагрузка трекера"));
        station_.Restarting(id_);
    }
    bool FollowsAcrossPorts() const override { return true; }
    std::vector<std::string> PortsAfterRestart(const std::string& previous) override {
        return station_.PortsAfterRestart(id_, previous);
    }

private:
    ProvisioningFrontEnd& station_;
    std::uint32_t id_;
};

// A silent tracker and an unconfirmed checksum get fixed texts. Every other end uses the device's
// failure text for the update's result.
std::string FirmwareFailure(const FirmwareUpdateOutcome& update, device::DeviceInterface& device) {
    using U = FirmwareUpdateEnd;
    switch (update.end) {
        case U::TrackerSilent: return Z51_TR("tools", "Прошивка загружена, но трекер не ответил после перезагрузки");
        case U::CommitUnconfirmed:
            return Z51_TR("tools", "Прошивка не обновлена: трекер не подтвердил контрольную сумму");
        default: return Z51_TR("tools", "Прошивка не обновлена:") + " " + device.FailureText(update.result);
    }
}

}  // namespace

std::string DoneText(std::uint32_t trackerId) {
    // The tracker id is filled in as a decimal number.
    return settings::Fill(Z51_TR("tools", "Готово: отключите трекер %1"), {std::to_string(trackerId)});
}

ProvisioningOutcome ProvisionTracker(device::DeviceInterface& device, const ProvisioningPlan& plan,
                                     ProvisioningFrontEnd& frontEnd) {
    ProvisioningOutcome outcome;
    outcome.port = device.PortName();
    // Every failed exchange ends the tracker; an unplugged one is said so.
    const auto failed = [&](ProvisioningEnd end, device::Result result, std::string message) {
        // The port is read again, since the tracker may have moved after a restart. PortGone is
        // checked first, so an unplugged tracker is reported as lost even when the exchange had
        // stopped.
        outcome.port = device.PortName();
        if (frontEnd.PortGone(outcome.port)) {
            outcome.end = ProvisioningEnd::PortLost;
            outcome.message = device::PortLostText(outcome.port);
        } else if (result == device::Result::Stopped) {
            outcome.end = ProvisioningEnd::Stopped;
            outcome.message = Z51_TR("tools", "Остановлено");
        } else {
            outcome.end = end;
            outcome.message = std::move(message);
        }
        // One line a tracker: the failure text's lines joined.
        for (std::size_t at = outcome.message.find('\n'); at != std::string::npos;
             at = outcome.message.find('\n', at)) {
            outcome.message.replace(at, 1, ": ");
        }
        return outcome;
    };

    frontEnd.Step(Z51_TR("tools", "Резервная копия настроек"));
    TrackerBackup backup = KeepTrackerBackup(device, plan.backupFolder, plan.utcSeconds);
    outcome.trackerId = backup.trackerId;
    // A backup that could not be read means the tracker gave no answer.
    if (!backup.Read()) return failed(ProvisioningEnd::NoAnswer, backup.result, device.FailureText(backup.result));
    // A backup that was read but could not be saved ends the run before anything is written. This
    // path does not go through failed, so the port is not checked.
    if (!backup.Kept()) {
        outcome.end = ProvisioningEnd::BackupFailed;
        outcome.message = Z51_TR("tools", "Резервная копия не сохранена, трекер не изменён:") + " " +
                          (backup.error ? backup.error->Message() : std::string());
        return outcome;
    }
    outcome.backup = backup.path;
    std::string versionText;
    if (const device::Result r = device.ReadVersion(versionText); device::Failed(r)) {
        return failed(ProvisioningEnd::NoAnswer, r, device.FailureText(r));
    }
    outcome.versionBefore = settings::Cp1251ToUtf8(TrackerVersionField(device, versionText));
    // The version after stays the version before unless an update succeeds.
    outcome.versionAfter = outcome.versionBefore;

    // The firmware is updated only when an image is given and the tracker's version is not current
    // against it.
    if (plan.firmware && !TrackerVersionIsCurrent(TrackerVersionField(device, versionText), plan.firmware->Version())) {
        if (frontEnd.StopRequested()) return failed(ProvisioningEnd::Stopped, device::Result::Stopped, "");
        StationUpdateFrontEnd updateFrontEnd(frontEnd, *backup.trackerId);
        FirmwareUpdateOptions options;
        // The backup was already saved in the first step.
        options.keepBackup = false;  // kept above
        options.clock = plan.clock;
        options.wait = plan.restartWait;
        options.trackerId = backup.trackerId;
        FirmwareUpdateOutcome update = RunFirmwareUpdate(device, *plan.firmware, updateFrontEnd, options);
        // This path bypasses failed, so a port that vanished with the restart is not reported as
        // PortLost.
        if (update.end == FirmwareUpdateEnd::TrackerSilent) {
            // Its port may have gone with the restart: that is no unplug.
            outcome.end = ProvisioningEnd::FirmwareFailed;
            outcome.message = FirmwareFailure(update, device);
            return outcome;
        }
        if (update.end != FirmwareUpdateEnd::TrackerBack) {
            return failed(ProvisioningEnd::FirmwareFailed, update.result, FirmwareFailure(update, device));
        }
        outcome.firmwareUpdated = true;
        outcome.versionAfter = settings::Cp1251ToUtf8(update.versionAfter);
        // The port is read again because the restart may have moved the tracker.
        outcome.port = device.PortName();
    }

    if (frontEnd.StopRequested()) return failed(ProvisioningEnd::Stopped, device::Result::Stopped, "");
    frontEnd.Step(Z51_TR("tools", "Запись настроек"));
    settings::SettingsImage sent = plan.settings;
    const SettingsWriteOutcome written = WriteSettingsAndVerify(device, sent, true);
    // A failed write gives WriteFailed, and a failed read-back gives Unverified. Both go through
    // failed, so an unplug is still reported as lost.
    if (device::Failed(written.written)) {
        return failed(ProvisioningEnd::WriteFailed, written.written,
                      Z51_TR("tools", "Настройки не записаны:") + " " + device.FailureText(written.written));
    }
    if (device::Failed(written.readBack)) {
        return failed(ProvisioningEnd::Unverified, written.readBack,
                      Z51_TR("tools", "Настройки записаны, но не проверены: трекер не отдал их обратно."));
    }
    outcome.differences = written.differences;
    // Read-back differences give Mismatch, with their count filled into the message. Only a clean
    // read-back reaches Done.
    if (!written.differences.empty()) {
        outcome.end = ProvisioningEnd::Mismatch;
        outcome.message = settings::Fill(Z51_TR("tools", "Трекер хранит не то, что записано (%1)"),
                                         {std::to_string(written.differences.size())});
        return outcome;
    }
    outcome.end = ProvisioningEnd::Done;
    outcome.message = DoneText(*outcome.trackerId);
    return outcome;
}

}  // namespace z51::tools
