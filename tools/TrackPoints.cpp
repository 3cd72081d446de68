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

// The point of a GPS or FULL record's fields (their names are the same).
template <typename Fields>
std::optional<TrackPoint> Point(std::uint32_t index, const Fields& f) {
    if (f.observationTime <= 0 || ZeroAtFiveDecimals(f.lat) || ZeroAtFiveDecimals(f.lon)) return std::nullopt;
    TrackPoint p;
    p.index = index;
    p.utcSeconds = f.observationTime;
    p.lat = f.lat;
    p.lon = f.lon;
    p.speedKmh = f.speed;
    p.heading = f.heading;
    p.altitude = f.altitude;
    return p;
}

}  // namespace

std::optional<TrackPoint> TrackPointOf(const m::LogRecord& record) {
    const auto message = m::DecodeLogRecord(record);
    if (!message) return std::nullopt;
    if (message->GetType() == m::MSG_TYPE_CURRENT_GPS_DATA) {
        return Point(record.index, static_cast<const m::CurrentGPSDataMessage&>(*message).Get());
    }
    if (message->GetType() == m::MSG_TYPE_STATE_FULL_INFO_Z46) {
        const auto& f = static_cast<const m::StateZ46FullInfoMessage&>(*message).Get();
        auto p = Point(record.index, f);
        if (p) {
            p->satellites = static_cast<std::int8_t>(f.satCount);
            p->event = static_cast<std::int16_t>(f.eventType);
        }
        return p;
    }
    return std::nullopt;
}

}  // namespace z51::tools
