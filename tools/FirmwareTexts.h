#pragma once
// What the firmware update says, in one place for the window's firmware
// page and z51ctl (UTF-8; each front-end puts them in its own way: message
// view and boxes, or the terminal).

#include "settings/UserText.h"

namespace z51::tools::firmware_texts {

inline constexpr const char* kPreparing = Z51_TEXT("firmware_texts", "Подготовка к обновлению, ждите ...");
inline constexpr const char* kLoading = Z51_TEXT("firmware_texts", "Загрузка новой версии программы ...");
inline constexpr const char* kTransferFailed = Z51_TEXT("firmware_texts", "Ошибка при передачи данных");
inline constexpr const char* kNoCrcConfirmation = Z51_TEXT("firmware_texts", "Нет подтвеждения CRC");
inline constexpr const char* kCancelled = Z51_TEXT("firmware_texts", "Обновление отменено.");
inline constexpr const char* kLoaded = Z51_TEXT("firmware_texts", "Загрузка закончена.");
inline constexpr const char* kBackupSaved = Z51_TEXT("firmware_texts", "Настройки трекера сохранены в файл: ");
inline constexpr const char* kBackupFailed =
    Z51_TEXT("firmware_texts", "Не удалось сохранить резервную копию настроек трекера.");
inline constexpr const char* kRestarting = Z51_TEXT("firmware_texts", "Перезагрузка, ожидание трекера ...");
inline constexpr const char* kTrackerBack = Z51_TEXT("firmware_texts", "Трекер перезагружен, версия прошивки: ");
inline constexpr const char* kWaitStopped = Z51_TEXT("firmware_texts", "Ожидание трекера прервано.");
inline constexpr const char* kTrackerSilent = Z51_TEXT(
    "firmware_texts",
    "Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала и проверьте версию кнопкой "
    "\"Версия ПО\".");

// What the tracker holds after a transfer broke off before the commit: the
// new image is only accepted together with its checksum, so the old firmware
// stays and the update can simply be started again.
inline constexpr const char* kTransferBrokenOff =
    Z51_TEXT("firmware_texts",
             "Команда завершения не отправлена: в трекере осталась прежняя прошивка. Обновление можно начать заново.");
// The commit was sent but not acknowledged: the tracker may or may not have
// taken the image; repeating the update is safe either way.
inline constexpr const char* kCommitUnconfirmed = Z51_TEXT(
    "firmware_texts",
    "Трекер не подтвердил контрольную сумму: новая прошивка могла не принята. Проверьте версию после перезагрузки "
    "или начните обновление заново.");

}  // namespace z51::tools::firmware_texts
