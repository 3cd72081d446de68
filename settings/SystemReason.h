#pragma once
// The system's reasons for a failed file or port operation, in Russian like
// every other text of the program: "Нет такого файла или каталога", not
// "No such file or directory". Reasons the table does not know stay as the
// system gave them.

#include <string>
#include <string_view>
#include <system_error>

namespace z51::settings {

// The reason for an errno value.
std::string SystemReason(int errorNumber);
// The reason for an error code of the generic or system category.
std::string SystemReason(const std::error_code& error);
// A reason the system (or Qt, which passes the C library's text on) gave as
// text: the Russian form when the text is a known one.
std::string TranslateReason(std::string_view reason);

}  // namespace z51::settings
