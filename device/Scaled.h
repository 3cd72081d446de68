#pragma once
// Conversions between in-memory values and the scaled integers of message
// bodies. Encoding truncates toward zero; values beyond the field's range are
// held at its limits instead of wrapping (or, for doubles, being undefined).

#include <cmath>
#include <cstdint>
#include <limits>

namespace ortex::tlm::messages {

template <typename Int>
Int TruncateTo(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// Latitude and longitude travel as signed 32-bit raw values:
// degrees = raw * 180 / 2147483647.
inline constexpr double kRawPerHalfTurn = 2147483647.0;

inline double RawToDegrees(std::int32_t raw) { return raw * 180.0 / kRawPerHalfTurn; }
inline std::int32_t DegreesToRaw(double degrees) { return TruncateTo<std::int32_t>(degrees / 180.0 * kRawPerHalfTurn); }

}  // namespace ortex::tlm::messages
