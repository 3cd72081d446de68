#pragma once
// What the firmware update says, in one place for the window's firmware
// page and z51ctl (UTF-8; each front-end puts them in its own way: message
// view and boxes, or the terminal).

namespace z51::tools::firmware_texts {

inline constexpr const char* kPreparing = "Подготовка к обновлению, ждите ...";
inline constexpr const char* kLoading = "Загрузка новой версии программы ...";
inline constexpr const char* kTransferFailed = "Ошибка при передачи данных";
inline constexpr const char* kNoCrcConfirmation = "Нет подтвеждения CRC";
inline constexpr const char* kCancelled = "Обновление отменено.";
inline constexpr const char* kLoaded = "Загрузка закончена.";
inline constexpr const char* kBackupSaved = "Настройки трекера сохранены в файл: ";
inline constexpr const char* kBackupFailed = "Не удалось сохранить резервную копию настроек трекера.";
inline constexpr const char* kRestarting = "Перезагрузка, ожидание трекера ...";
inline constexpr const char* kTrackerBack = "Трекер перезагружен, версия прошивки: ";
inline constexpr const char* kWaitStopped = "Ожидание трекера прервано.";
inline constexpr const char* kTrackerSilent =
    "Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала и проверьте версию кнопкой "
    "\"Версия ПО\".";

// What the tracker holds after a transfer broke off before the commit: the
// new image is only accepted together with its checksum, so the old firmware
// stays and the update can simply be started again.
inline constexpr const char* kTransferBrokenOff =
    "Команда завершения не отправлена: в трекере осталась прежняя прошивка. Обновление можно начать заново.";
// The commit was sent but not acknowledged: the tracker may or may not have
// taken the image; repeating the update is safe either way.
inline constexpr const char* kCommitUnconfirmed =
    "Трекер не подтвердил контрольную сумму: новая прошивка могла не принята. Проверьте версию после перезагрузки "
    "или начните обновление заново.";

}  // namespace z51::tools::firmware_texts
