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

}  // namespace z51::tools::firmware_texts
