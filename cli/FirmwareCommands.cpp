// firmware info | update | save-image.

#include "cli/Cli.h"
#include "settings/Cp1251.h"
#include "tools/CarriedImage.h"
#include "tools/FirmwareTransfer.h"

#include <cstdio>
#include <iostream>

namespace z51::cli {

namespace {

int InfoCommand(Cli& cli, const tools::FirmwareImage& image, const Args& args) {
    if (!args.empty()) return cli.Usage("firmware info");
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08X", image.Crc());
    std::cout << "Тип: " << settings::Cp1251ToUtf8(image.DeviceType())
              << "\nВерсия: " << settings::Cp1251ToUtf8(image.Version()) << "\nДлина: " << image.Length()
              << "\nCRC: " << crc << "\n";
    return kExitOk;
}

int UpdateCommand(Cli& cli, const tools::FirmwareImage& image, Args args) {
    const bool yes = TakeFlag(args, "--yes");
    if (!args.empty()) return cli.Usage("firmware update [--yes]");
    device::Z51_Device& d = cli.Device();

    std::string versionText;
    if (const int r = d.ReadVersion(versionText); r < 0) return cli.DeviceFailed(r);
    device::VersionRecord record;
    d.SplitVersionText(record, versionText);
    const std::string trackerVersion = device::RecordText(record.version, sizeof record.version);
    if (tools::TrackerVersionIsCurrent(trackerVersion, image.Version()) && !yes &&
        !cli.Confirm("Устройство уже содержит новейшую или равную версию (" + settings::Cp1251ToUtf8(trackerVersion) +
                     "). Обновлять или нет?")) {
        std::cerr << "Обновление отменено.\n";
        return kExitFailure;
    }

    std::cerr << "Подготовка к обновлению, ждите ...\n";
    if (const int r = d.BeginFirmwareUpdate(); r < 0) {
        std::cerr << "Обновление отменено.\n";
        return cli.DeviceFailed(r);
    }
    std::cerr << "Загрузка новой версии программы ...\n";
    tools::FirmwareTransfer transfer(image);
    while (!transfer.AllSent()) {
        if (const int r = transfer.SendNext(d); r < 0) {
            cli.EndProgress();
            std::cerr << "Ошибка при передачи данных\nОбновление отменено.\n" << tools::kTransferBrokenOff << "\n";
            return cli.DeviceFailed(r);
        }
        cli.Progress("Фрагменты", transfer.FragmentsSent(), transfer.ProgressMaximum());
    }
    cli.EndProgress();
    if (const int r = transfer.Commit(d); r < 0) {
        std::cerr << "Нет подтвеждения CRC\nОбновление отменено.\n" << tools::kCommitUnconfirmed << "\n";
        return cli.DeviceFailed(r);
    }
    std::cout << "Загрузка закончена.\n";
    if (!yes && !cli.Confirm("Новая версия програмы загружена. Для применения нужна перезагрузка. Перегрузить прибор сейчас?")) {
        return kExitOk;
    }
    if (const int r = d.Restart(); r < 0) return cli.DeviceFailed(r);
    std::cout << "Дождитесь звукового сигнала от трекера.\n";
    return kExitOk;
}

int SaveImageCommand(Cli& cli, const tools::FirmwareImage& image, const Args& args) {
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

}  // namespace

int FirmwareCommand(Cli& cli, const Args& args) {
    if (args.empty()) return cli.Usage("firmware info|update|save-image ...");
    const auto image = tools::LoadCarriedImage();
    if (!image) return cli.Failed("Встроенный образ прошивки не найден");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "info") return InfoCommand(cli, *image, rest);
    if (args[0] == "update") return UpdateCommand(cli, *image, rest);
    if (args[0] == "save-image") return SaveImageCommand(cli, *image, rest);
    return cli.Usage("firmware: неизвестная команда " + args[0]);
}

}  // namespace z51::cli
