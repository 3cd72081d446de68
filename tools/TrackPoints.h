#pragma once
// The positions of the log as points of a track: the records that give GPS
// and FULL lines, at a position the KML export would take (neither
// coordinate 0 at the lines' five decimals). GPX and CSV exports start from
// these, with the record's time, speed, course and height that the lines do
// not carry.

#include "device/LogMessages.h"
#include "tools/LogEntries.h"

#include <cstdint>
#include <optional>
#include <string>

namespace z51::tools {

struct TrackPoint {
    std::uint32_t index = 0;
    std::int64_t utcSeconds = 0;
    double lat = 0, lon = 0;            // degrees
    double speedKmh = 0;                // km/h
    double heading = 0;                 // degrees from north
    double altitude = 0;                // metres
    bool motionUnknown = false;         // speed, heading and height: read back from a text that has none
    std::optional<int> satellites;      // FULL records only
    std::optional<std::int16_t> event;  // FULL records only: the event code
};

// The point of a record, or none (another kind, no time, no position).
std::optional<TrackPoint> TrackPointOf(const ortex::tlm::messages::LogRecord& record);
// The same from the record's entry, when the entry is already made.
std::optional<TrackPoint> TrackPointOf(const LogEntry& entry);

}  // namespace z51::tools
