#pragma once
// The simulator's log: records of every logged type along a deterministic
// drive through Moscow, so log pages and KML exports have a real track.

#include "device/LogMessages.h"

#include <cstdint>
#include <vector>

namespace z51::sim {

// A point of the simulated drive at a given second.
struct RoutePoint {
    double lat, lon;  // degrees
    float speed;      // km/h
    float heading;    // degrees
};

RoutePoint RouteAt(std::int64_t secondsFromStart);

// `count` records with indexes 1 ... count, one every 30 seconds from
// 2024-05-01 08:00 UTC, cycling through GPS, FULL, sensors, events and state
// records. One event record carries time 0.
std::vector<ortex::tlm::messages::LogRecord> MakeLog(int count, std::uint32_t firstIndex = 1);

inline constexpr std::int32_t kLogStartTime = 1714550400;  // 2024-05-01 08:00:00 UTC

}  // namespace z51::sim
