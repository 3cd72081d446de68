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
// records. One event record carries time 0. As a real drive does, it loses
// the fix in a tunnel (records 110 to 124: no fix, latitude and longitude 0)
// and pauses (after record 150 the records go on 15 minutes later).
std::vector<ortex::tlm::messages::LogRecord> MakeLog(int count, std::uint32_t firstIndex = 1);

// The records without a fix, and the record after which the log pauses.
inline constexpr int kTunnelFirst = 110, kTunnelLast = 124, kPauseAfter = 150;
inline constexpr std::int64_t kPauseSeconds = std::int64_t{15} * 60;
inline constexpr std::int32_t kLogStartTime = 1714550400;  // 2024-05-01 08:00:00 UTC

}  // namespace z51::sim
