#pragma once
// Tells why a serial port did not open, from what the system says about its
// path: missing, not a serial device, no permission, or held by another
// program. Qt's own error codes cannot tell these apart on Linux (a busy port
// and a forbidden one both come back as a permission error).

#include "device/PortFailure.h"

#include <string>

namespace z51::serial {

// `name` as the user gave it; `path` the device path Qt resolved it to;
// `qtReason` Qt's error text, kept when nothing better is known.
device::PortFailure ClassifyOpenFailure(const std::string& name, const std::string& path, bool qtSaysNotFound,
                                        const std::string& qtReason);

}  // namespace z51::serial
