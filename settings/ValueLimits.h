#pragma once
// The values each settings variable accepts, from its record in the option
// table: the window's pages, the import's warnings and `z51ctl settings
// check` all ask here.
//
// A number variable takes every value of its width, in its signed and its
// unsigned reading (a 2-byte variable -32768 ... 65535: -1 and 65535 are the
// same bits). Some variables have a narrower limit of their own that the
// tracker works within (speaker volume 0 ... 100 %, microphone 0 ... 15,
// thresholds in millivolts 0 ... 65535, filters 0 ... 255). A text variable
// can hold its field's width less one; the server port is a number written
// as text.

#include "settings/OptionTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace z51::settings {

// Every value a number of `size` bytes carries, signed or unsigned.
NumberLimit WidthLimit(std::int32_t size);
// The signed range of `size` bytes (a field shown signed).
NumberLimit SignedLimit(std::int32_t size);

// The variable's own limit, narrower than its width, if it has one.
std::optional<NumberLimit> OwnLimit(std::string_view name);
// What the variable accepts: its own limit, else its width.
NumberLimit LimitOf(const OptionRecord& record);
// The limit of the variable named so (which must be in the option table).
NumberLimit LimitOf(std::string_view name);

// The server port: a text holding a number 1 ... 65535 (empty: not set).
inline constexpr NumberLimit kServerPortLimit{1, 65535};

// Why a stored value lies outside what its variable accepts, or none: a
// number outside its limit, a server port that is no port number. UTF-8.
std::optional<std::string> ValueOutsideLimit(const OptionRecord& record, std::int64_t number, std::string_view text);

}  // namespace z51::settings
