/*
 * Turns a Result into text for logs; the stream form adds its number, e.g. "Timeout (-2)".
 */
#include "device/Result.h"

#include <ostream>

namespace z51::device {

const char* ResultName(Result r) {
    switch (r) {
        case Result::Ok: return "Ok";
        case Result::Stopped: return "Stopped";
        case Result::PortClosed: return "PortClosed";
        case Result::Timeout: return "Timeout";
        case Result::Invalid: return "Invalid";
    }
    // Reached for an int cast to Result outside the five named values.
    return "unknown result";
}

std::ostream& operator<<(std::ostream& out, Result r) {
    return out << ResultName(r) << " (" << static_cast<int>(r) << ")";
}

}  // namespace z51::device
