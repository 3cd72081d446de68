// firmware info | update | save-image.

#include "cli/Cli.h"
#include "cli/TrackerBackupStep.h"
#include "journal/Journal.h"
#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "serial/PortWatcher.h"
#include "settings/Cp1251.h"
#include "settings/UserText.h"
#include "tools/FirmwareTexts.h"
#include "tools/FirmwareUpdate.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace z51::cli {

namespace {

namespace texts = tools::firmware_texts;

// A firmware text in the user's language.
std::string Said(const char* text) { return settings::Tr("firmware_texts", text); }

int InfoCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage("firmware info");
    char crc[16];
    // The CRC is printed as eight upper-case hex digits with leading zeros, e.g. 0x1A2B becomes
    // 00001A2B. The 16-byte buffer holds that and its terminator.
    std::snprintf(crc, sizeof crc, "%08X", image.Crc());
    // Type and version come from the image in code page 1251 and are converted for the terminal.
    // The length is printed in decimal.
    cli.Out() << settings::Fill(Z51_TR("z51ctl", "Тип: %1\nВерсия: %2\nДлина: %3\nCRC: %4\n"),
                                {settings::Cp1251ToUtf8(image.DeviceType()), settings::Cp1251ToUtf8(image.Version()),
                                 std::to_string(image.Length()), crc});
    return kExitOk;
}

// z51ctl's side of the update: questions on the terminal (or --yes),
// progress and steps on standard error.
class UpdateFrontEnd final : public tools::FirmwareUpdateFrontEnd {
public:
    UpdateFrontEnd(Cli& cli, bool yes) : cli_(cli), yes_(yes) {}

    // --yes answers yes here without asking.
    bool UpdateSameOrNewer(const std::string& trackerVersion) override {
        return yes_ ||
               cli_.Confirm(settings::Fill(
                   Z51_TR("z51ctl", "Устройство уже содержит новейшую или равную версию (%1). Обновлять или нет?"),
                   {settings::Cp1251ToUtf8(trackerVersion)}));
    }
    void Preparing() override { cli_.Err() << Said(texts::kPreparing) << "\n"; }
    bool BackupDone(const tools::TrackerBackup& backup) override {
        // The backup report's exit status is kept so that UpdateCommand can return it when the
        // update ends as BackupRefused. Returning false tells the update not to go on.
        backupExit = ReportBackup(cli_, backup, true);
        return backupExit == kExitOk;
    }
    void TransferStarted(std::size_t) override { cli_.Err() << Said(texts::kLoading) << "\n"; }
    void FragmentSent(std::size_t sent, std::size_t fragments) override {
        cli_.Progress(Z51_TR("z51ctl", "Фрагменты"), sent, fragments);
    }
    // The command line offers no way to stop a transfer midway, so the update is never asked to
    // stop.
    bool StopRequested() override { return false; }
    bool RestartNow() override {
        // Closes the fragment progress display before the loaded message and the restart question
        // are printed.
        cli_.EndProgress();
        cli_.Out() << Said(texts::kLoaded) << "\n";
        return yes_ || cli_.Confirm(Z51_TR("z51ctl",
                                           "Новая версия програмы загружена. Для применения нужна перезагрузка. "
                                           "Перегрузить прибор сейчас?"));
    }
    void Restarting() override {
        cli_.Out() << Z51_TR("z51ctl", "Дождитесь звукового сигнала от трекера.") << "\n";
        cli_.Out().flush();
    }
    // A session of its own follows the tracker to the port it comes back
    // on; one of a fleet stays on its port (the others' ports are theirs).
    bool FollowsAcrossPorts() const override { return cli_.Alone(); }
    // The port argument is ignored; the ports currently seen as trackers are returned.
    std::vector<std::string> PortsAfterRestart(const std::string&) override { return serial::TrackerPortsNow(); }
    void TrackerMoved(const std::string& port) override {
        cli_.Err() << settings::Fill(Z51_TR("z51ctl", "Трекер вернулся на порт %1"), {port}) << "\n";
    }

    // Public and written only by BackupDone; it stays kExitOk until a backup is reported.
    int backupExit = kExitOk;

private:
    Cli& cli_;
    bool yes_;
};

int UpdateCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    using End = tools::FirmwareUpdateEnd;
    const Args& args = command.operands;
    const bool yes = command.yes;
    if (!args.empty()) return cli.Usage("firmware update [--yes] [--no-backup]");
    // The update replaces the tracker's firmware: asked before anything is
    // sent, on a terminal; without one only --yes starts it.
    // Nobody to ask: the same status as "log clear" without --yes.
    if (!yes && !cli.CanAsk()) {
        return cli.Usage(Z51_TR("z51ctl", "firmware update --yes (вопрос задать некому, поэтому нужен --yes)"));
    }
    if (!yes &&
        !cli.Confirm(Z51_TR(
            "z51ctl", "После обновления возможно произойдет сброс настроек. Начать обновление прошивки трекера?"))) {
        // Declining is a plain failure, distinct from the usage status above.
        cli.Err() << Z51_TR("z51ctl", "Обновление не начато.") << "\n";
        return kExitFailure;
    }
    UpdateFrontEnd frontEnd(cli, yes);
    tools::FirmwareUpdateOptions options;
    // --no-backup clears keepBackup. The backup folder and the current time are handed to the
    // update with it.
    options.keepBackup = !command.noBackup;
    options.backupFolder = tools::BackupFolder();
    options.utcSeconds = std::time(nullptr);
    // Wall-clock start time for the journal record, taken before the run. The duration comes from
    // the monotonic steady_clock instead, so clock changes during a long transfer do not distort
    // it.
    const std::string utcTime = journal::UtcNow();
    const auto start = std::chrono::steady_clock::now();
    const tools::FirmwareUpdateOutcome outcome = tools::RunFirmwareUpdate(cli.Device(), image, frontEnd, options);
    // The tracker id read with the backup wins. Otherwise an id already known on the session is
    // kept, and only then is the outcome's id used.
    if (outcome.backup.trackerId) cli.trackerId = outcome.backup.trackerId;
    if (!cli.trackerId) cli.trackerId = outcome.trackerId;
    // An update that sent anything to the tracker is journaled.
    if (tools::Journaled(outcome)) {
        tools::JournalRecord record = tools::FirmwareUpdateRecord(outcome);
        record.utcTime = utcTime;
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cli.Record(std::move(record));
    }
    // Each end maps to its own messages and exit status. Device failures go through DeviceFailed
    // with the result the update returned.
    switch (outcome.end) {
        case End::VersionUnread: return cli.DeviceFailed(outcome.result);
        case End::KeptCurrent: cli.Err() << Said(texts::kCancelled) << "\n"; return kExitFailure;
        case End::BackupRefused:
            // --no-backup is named only where it would help: the tracker
            // answered, but its backup could not be kept.
            cli.Err() << (outcome.backup.Read()
                              ? Z51_TR("z51ctl", "Обновление не начато (без резервной копии: --no-backup).")
                              : Z51_TR("z51ctl", "Обновление не начато."))
                      << "\n";
            // Returns the status recorded by BackupDone, so the exit code is the one the backup
            // report chose.
            return frontEnd.backupExit;
        case End::BeginFailed: cli.Err() << Said(texts::kCancelled) << "\n"; return cli.DeviceFailed(outcome.result);
        case End::Stopped:
            cli.EndProgress();
            cli.Err() << Said(texts::kCancelled) << "\n" << Said(texts::kTransferBrokenOff) << "\n";
            return cli.DeviceFailed(outcome.result);
        case End::FragmentFailed:
            cli.EndProgress();
            cli.Err() << Said(texts::kTransferFailed) << "\n"
                      << Said(texts::kCancelled) << "\n"
                      << Said(texts::kTransferBrokenOff) << "\n";
            return cli.DeviceFailed(outcome.result);
        case End::CommitUnconfirmed:
            cli.EndProgress();
            cli.Err() << Said(texts::kNoCrcConfirmation) << "\n"
                      << Said(texts::kCancelled) << "\n"
                      << Said(texts::kCommitUnconfirmed) << "\n";
            return cli.DeviceFailed(outcome.result);
        // Ends with status 0 and adds no further output here.
        case End::Loaded: return kExitOk;
        case End::RestartFailed: return cli.DeviceFailed(outcome.result);
        case End::TrackerBack:
            cli.Out() << Said(texts::kTrackerBack) << settings::Cp1251ToUtf8(outcome.versionAfter) << "\n";
            return kExitOk;
        case End::WaitStopped:
        case End::TrackerSilent:
            // The image is in and confirmed; only the answer after the
            // restart is missing (a tracker may come back under another port).
            cli.Err() << Z51_TR("z51ctl",
                                "Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала и "
                                "проверьте версию: z51ctl version")
                      << "\n";
            return kExitOk;
    }
    // Reached only for an end value not listed above.
    return kExitFailure;
}

int SaveImageCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    const Args& args = command.operands;
#ifndef Z51_SERVICE_BUILD
    (void)image;
    (void)args;
    return cli.Usage(
        std::string("firmware save-image: ").append(Z51_TR("z51ctl", "доступно только в сервисной сборке")));
#else
    if (args.size() != 1) return cli.Usage("firmware save-image FILE");
    // The image is written in its saved-file form to the given path through WriteOutput.
    const auto bytes = image.SavedImageFile();
    return WriteOutput(cli, args[0], std::string(bytes.begin(), bytes.end()));
#endif
}

// The commands that need the carried image load it first.
int WithImage(Cli& cli, const CommandArgs& command, int (*run)(Cli&, const tools::FirmwareImage&, const CommandArgs&)) {
    // Loaded before the command's own checks. When no image is carried, even a wrong operand count
    // reports the missing image first.
    const auto image = tools::LoadCarriedImage();
    if (!image) return cli.Failed(Z51_TR("z51ctl", "Встроенный образ прошивки не найден"));
    return run(cli, *image, command);
}

}  // namespace

// Each public firmware entry point is the matching private command wrapped by WithImage.
int FirmwareInfoCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, InfoCommand); }
int FirmwareUpdateCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, UpdateCommand); }
int FirmwareSaveImageCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, SaveImageCommand); }

}  // namespace z51::cli
