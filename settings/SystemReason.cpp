/*
 * Turns errno values, error codes and the C library's reason texts into the program's own texts.
 * Each lookup is a linear search of one table of 18 entries, translated through Tr when found;
 * anything not in the table falls back to the system's text unchanged.
 */
#include "settings/SystemReason.h"

#include "settings/UserText.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace z51::settings {

namespace {

// The reasons users meet with files and serial ports.
const std::array<std::pair<int, const char*>, 18> kReasons = {{
    {ENOENT, Z51_TEXT("system_reason", "Нет такого файла или каталога")},
    {EISDIR, Z51_TEXT("system_reason", "Это каталог")},
    {ENOTDIR, Z51_TEXT("system_reason", "Это не каталог")},
    {ENOTTY, Z51_TEXT("system_reason", "Неподходящий ioctl для устройства")},
    {EACCES, Z51_TEXT("system_reason", "Отказано в доступе")},
    {EPERM, Z51_TEXT("system_reason", "Операция не позволена")},
    {EEXIST, Z51_TEXT("system_reason", "Файл уже существует")},
    {ENOSPC, Z51_TEXT("system_reason", "На устройстве не осталось свободного места")},
    {EROFS, Z51_TEXT("system_reason", "Файловая система доступна только для чтения")},
    {EBUSY, Z51_TEXT("system_reason", "Устройство или ресурс занято")},
    {EIO, Z51_TEXT("system_reason", "Ошибка ввода/вывода")},
    {ENXIO, Z51_TEXT("system_reason", "Нет такого устройства или адреса")},
    {ENODEV, Z51_TEXT("system_reason", "Нет такого устройства")},
    {EFBIG, Z51_TEXT("system_reason", "Файл слишком велик")},
    {ENAMETOOLONG, Z51_TEXT("system_reason", "Слишком длинное имя файла")},
    {EINVAL, Z51_TEXT("system_reason", "Недопустимый аргумент")},
    {EMFILE, Z51_TEXT("system_reason", "Слишком много открытых файлов")},
    {EAGAIN, Z51_TEXT("system_reason", "Ресурс временно недоступен")},
}};

}  // namespace

std::string SystemReason(int errorNumber) {
    for (const auto& [number, text] : kReasons) {
        if (number == errorNumber) return Tr("system_reason", text);
    }
    // Unknown numbers keep the C library's own text, so the reason is still shown, only
    // untranslated.
    return std::strerror(errorNumber);
}

std::string SystemReason(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
#ifdef _WIN32
        // On Windows the system category carries Windows error codes, not errno values, so its own
        // message is used.
        if (error.category() == std::system_category()) return error.message();
#endif
        return SystemReason(error.value());
    }
    return error.message();
}

std::string TranslateReason(std::string_view reason) {
    for (const auto& [number, text] : kReasons) {
        // Matches only the exact text strerror gives now, so a reason worded in another locale or
        // by another library passes through unchanged.
        if (reason == std::strerror(number)) return Tr("system_reason", text);
    }
    return std::string(reason);
}

}  // namespace z51::settings
