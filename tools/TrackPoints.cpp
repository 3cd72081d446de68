#include "tools/TrackPoints.h"

#include "device/MessageFactory.h"
#include "device/StateMessages.h"

#include <cmath>

namespace z51::tools {

namespace m = ortex::tlm::messages;

namespace {

// The KML export leaves out a line whose latitude or longitude reads back as
// 0; the lines carry five decimals.
bool ZeroAtFiveDecimals(double degrees) { return std::llround(degrees * 1e5) == 0; }

std::optional<TrackPoint> Point(std::uint32_t index, std::int32_t time, double lat, double lon) {
    if (time <= 0 || ZeroAtFiveDecimals(lat) || ZeroAtFiveDecimals(lon)) return std::nullopt;
    TrackPoint p;
    p.index = index;
    p.utcSeconds = time;
    p.lat = lat;
    p.lon = lon;
    return p;
}

}  // namespace

std::optional<TrackPoint> TrackPointOf(const m::LogRecord& record) {
    const auto message = m::DecodeLogRecord(record);
    if (!message) return std::nullopt;
    if (message->GetType() == m::MSG_TYPE_CURRENT_GPS_DATA) {
        const auto& g = static_cast<const m::CurrentGPSDataMessage&>(*message).Get();
        auto p = Point(record.index, g.observationTime, g.lat, g.lon);
        if (p) {
            p->speedKmh = g.speed;
            p->heading = g.heading;
            p->altitude = g.altitude;
        }
        return p;
    }
    if (message->GetType() == m::MSG_TYPE_STATE_FULL_INFO_Z46) {
        const auto& f = static_cast<const m::StateZ46FullInfoMessage&>(*message).Get();
        auto p = Point(record.index, f.observationTime, f.lat, f.lon);
        if (p) {
            p->speedKmh = f.speed;
            p->heading = f.heading;
            p->altitude = f.altitude;
            p->satellites = static_cast<std::int8_t>(f.satCount);
            p->event = static_cast<std::int16_t>(f.eventType);
        }
        return p;
    }
    return std::nullopt;
}

}  // namespace z51::tools
