// firmware info | update | save-image.

#include "cli/Cli.h"
#include "cli/TrackerBackupStep.h"
#include "platform/CarriedImage.h"
#include "settings/Cp1251.h"
#include "tools/FirmwareTexts.h"
#include "tools/FirmwareTransfer.h"

#include <cstdio>
#include <iostream>

namespace z51::cli {

namespace {

namespace texts = tools::firmware_texts;

int InfoCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage("firmware info");
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08X", image.Crc());
    cli.Out() << "Тип: " << settings::Cp1251ToUtf8(image.DeviceType())
              << "\nВерсия: " << settings::Cp1251ToUtf8(image.Version()) << "\nДлина: " << image.Length()
              << "\nCRC: " << crc << "\n";
    return kExitOk;
}

int UpdateCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    const Args& args = command.operands;
    const bool yes = command.yes;
    if (!args.empty()) return cli.Usage("firmware update [--yes] [--no-backup]");
    // The update replaces the tracker's firmware: asked before anything is
    // sent, on a terminal; without one only --yes starts it.
    if (!yes &&
        !cli.Confirm("После обновления возможно произойдет сброс настроек. Начать обновление прошивки трекера?")) {
        cli.Err() << "Обновление не начато (без вопроса: --yes).\n";
        return kExitFailure;
    }
    device::Z51_Device& d = cli.Device();

    std::string versionText;
    if (const device::Result r = d.ReadVersion(versionText); device::Failed(r)) return cli.DeviceFailed(r);
    device::VersionRecord record;
    d.SplitVersionText(record, versionText);
    const std::string trackerVersion = device::RecordText(record.version, sizeof record.version);
    if (tools::TrackerVersionIsCurrent(trackerVersion, image.Version()) && !yes &&
        !cli.Confirm("Устройство уже содержит новейшую или равную версию (" + settings::Cp1251ToUtf8(trackerVersion) +
                     "). Обновлять или нет?")) {
        cli.Err() << texts::kCancelled << "\n";
        return kExitFailure;
    }

    cli.Err() << texts::kPreparing << "\n";
    // An update may reset the settings: they are kept first, as the window
    // keeps them.
    if (!command.noBackup) {
        if (const int code = ReadAndKeepBackup(cli, nullptr, true); code != kExitOk) {
            cli.Err() << "Обновление не начато (без резервной копии: --no-backup).\n";
            return code;
        }
    }
    if (const device::Result r = d.BeginFirmwareUpdate(); device::Failed(r)) {
        cli.Err() << texts::kCancelled << "\n";
        return cli.DeviceFailed(r);
    }
    cli.Err() << texts::kLoading << "\n";
    tools::FirmwareTransfer transfer(image);
    while (!transfer.AllSent()) {
        if (const device::Result r = transfer.SendNext(d); device::Failed(r)) {
            cli.EndProgress();
            cli.Err() << texts::kTransferFailed << "\n"
                      << texts::kCancelled << "\n"
                      << tools::kTransferBrokenOff << "\n";
            return cli.DeviceFailed(r);
        }
        cli.Progress("Фрагменты", transfer.FragmentsSent(), transfer.ProgressMaximum());
    }
    cli.EndProgress();
    if (const device::Result r = transfer.Commit(d); device::Failed(r)) {
        cli.Err() << texts::kNoCrcConfirmation << "\n"
                  << texts::kCancelled << "\n"
                  << tools::kCommitUnconfirmed << "\n";
        return cli.DeviceFailed(r);
    }
    cli.Out() << texts::kLoaded << "\n";
    if (!yes && !cli.Confirm(
                    "Новая версия програмы загружена. Для применения нужна перезагрузка. Перегрузить прибор сейчас?")) {
        return kExitOk;
    }
    if (const device::Result r = d.Restart(); device::Failed(r)) return cli.DeviceFailed(r);
    cli.Out() << "Дождитесь звукового сигнала от трекера.\n";
    return kExitOk;
}

int SaveImageCommand(Cli& cli, const tools::FirmwareImage& image, const CommandArgs& command) {
    const Args& args = command.operands;
#ifndef Z51_SERVICE_BUILD
    (void)image;
    (void)args;
    return cli.Usage("firmware save-image: доступно только в сервисной сборке");
#else
    if (args.size() != 1) return cli.Usage("firmware save-image FILE");
    const auto bytes = image.SavedImageFile();
    return WriteOutput(cli, args[0], std::string(bytes.begin(), bytes.end()));
#endif
}

// The commands that need the carried image load it first.
int WithImage(Cli& cli, const CommandArgs& command, int (*run)(Cli&, const tools::FirmwareImage&, const CommandArgs&)) {
    const auto image = tools::LoadCarriedImage();
    if (!image) return cli.Failed("Встроенный образ прошивки не найден");
    return run(cli, *image, command);
}

}  // namespace

int FirmwareInfoCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, InfoCommand); }
int FirmwareUpdateCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, UpdateCommand); }
int FirmwareSaveImageCommand(Cli& cli, const CommandArgs& command) { return WithImage(cli, command, SaveImageCommand); }

}  // namespace z51::cli
