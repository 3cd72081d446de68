#include "tools/TrackPoints.h"

#include <cmath>

namespace z51::tools {

namespace m = ortex::tlm::messages;

namespace {

// The KML export leaves out a line whose latitude or longitude reads back as
// 0; the lines carry five decimals.
bool ZeroAtFiveDecimals(double degrees) { return std::llround(degrees * 1e5) == 0; }

}  // namespace

std::optional<TrackPoint> TrackPointOf(const LogEntry& e) {
    if (e.kind != LogKind::Gps && e.kind != LogKind::Full) return std::nullopt;
    if (e.utcSeconds <= 0 || ZeroAtFiveDecimals(e.lat) || ZeroAtFiveDecimals(e.lon)) return std::nullopt;
    TrackPoint p;
    p.index = e.index;
    p.utcSeconds = e.utcSeconds;
    p.lat = e.lat;
    p.lon = e.lon;
    p.speedKmh = e.speedKmh;
    p.heading = e.heading;
    p.altitude = e.altitude;
    p.motionUnknown = e.motionUnknown;
    p.satellites = e.satellites;
    p.event = e.eventCode;
    return p;
}

std::optional<TrackPoint> TrackPointOf(const m::LogRecord& record) {
    const auto entry = LogEntryOf(record, std::string());
    return entry ? TrackPointOf(*entry) : std::nullopt;
}

}  // namespace z51::tools
