#pragma once
// What storing a value text into a variable changes, so that an import can
// name every value it does not store as written: a number that is no number
// (read as its leading digits, or 0), one that does not fit its width (cut
// or saturated), one outside its variable's limit (kept, but named), and a
// text cut to its field.

#include "settings/OptionTable.h"
#include "settings/SettingsImage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace z51::settings {

// Why `text` is not stored into `record` as written, or none (UTF-8).
std::optional<std::string> StoreNote(const OptionRecord& record, std::string_view text);

// The image's values that lie outside what their variables accept, each as
// "<name>=<value>: <why>" (UTF-8), in table order.
std::vector<std::string> ValuesOutsideLimits(SettingsImage& image);

}  // namespace z51::settings
