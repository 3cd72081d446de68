#include "settings/SystemReason.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace z51::settings {

namespace {

// The reasons users meet with files and serial ports.
const std::array<std::pair<int, const char*>, 18> kReasons = {{
    {ENOENT, "Нет такого файла или каталога"},
    {EISDIR, "Это каталог"},
    {ENOTDIR, "Это не каталог"},
    {ENOTTY, "Неподходящий ioctl для устройства"},
    {EACCES, "Отказано в доступе"},
    {EPERM, "Операция не позволена"},
    {EEXIST, "Файл уже существует"},
    {ENOSPC, "На устройстве не осталось свободного места"},
    {EROFS, "Файловая система доступна только для чтения"},
    {EBUSY, "Устройство или ресурс занято"},
    {EIO, "Ошибка ввода/вывода"},
    {ENXIO, "Нет такого устройства или адреса"},
    {ENODEV, "Нет такого устройства"},
    {EFBIG, "Файл слишком велик"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {EINVAL, "Недопустимый аргумент"},
    {EMFILE, "Слишком много открытых файлов"},
    {EAGAIN, "Ресурс временно недоступен"},
}};

}  // namespace

std::string SystemReason(int errorNumber) {
    for (const auto& [number, text] : kReasons) {
        if (number == errorNumber) return text;
    }
    return std::strerror(errorNumber);
}

std::string SystemReason(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
#ifdef _WIN32
        if (error.category() == std::system_category()) return error.message();
#endif
        return SystemReason(error.value());
    }
    return error.message();
}

std::string TranslateReason(std::string_view reason) {
    for (const auto& [number, text] : kReasons) {
        if (reason == std::strerror(number)) return text;
    }
    return std::string(reason);
}

}  // namespace z51::settings
