/*
 * Turns decoded log records into LogEntry values for the table, map and charts, and supplies the
 * helpers those entries and the summary rely on. LogEntryOf decodes a record once, picks its kind
 * by message type, fills time, position, event and analogue inputs through the local Position and
 * Event helpers, and keeps the rest of the record's view line. It finds that rest by the ", KIND,
 * " marker that LogLines writes into every head.
 */
#include "tools/LogEntries.h"

#include "device/MessageDump.h"
#include "device/MessageFactory.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"
#include "rules/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace z51::tools {

namespace m = ortex::tlm::messages;

namespace {

// A position the receiver vouches for: its fix flag, and not the 0, 0 a
// tracker without a fix writes.
template <typename Fields>
void Position(LogEntry& e, const Fields& f) {
    // Set for every positioned kind even when the fix is invalid: hasPosition says the coordinates
    // came from the record, validFix whether to trust them.
    e.hasPosition = true;
    e.lat = f.lat;
    e.lon = f.lon;
    e.speedKmh = f.speed;
    e.heading = f.heading;
    e.altitude = f.altitude;
    e.validFix = IsFix(f.valid, f.lat, f.lon);
}

// The code is read as int16, so a value above 32767 becomes negative; 65535 gives -1.
void Event(LogEntry& e, std::uint16_t code) { SetEvent(e, static_cast<std::int16_t>(code)); }

// The line after "index,  time, KIND, ".
std::string RestOf(const std::string& line, const char* kind) {
    // For kind "GPS" and the line "7,  <time>, GPS, 55.12345, 37.50000" the result is "55.12345,
    // 37.50000"; a line without the marker, such as an empty one, is returned whole.
    const std::string marker = std::string(", ") + kind + ", ";
    const auto at = line.find(marker);
    return at == std::string::npos ? line : line.substr(at + marker.size());
}

}  // namespace

// Both coordinates must be within 1e-9 of zero to be rejected: (true, 0, 37.5) is still a fix, and
// (false, 55, 37) never is.
bool IsFix(bool valid, double lat, double lon) { return valid && !(std::fabs(lat) < 1e-9 && std::fabs(lon) < 1e-9); }

void SetEvent(LogEntry& entry, std::int16_t code) {
    entry.eventCode = code;
    entry.eventName = rules::Events().FindDescription(code);
}

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Gps: return "GPS";
        case LogKind::Full: return "FULL";
        case LogKind::Sensors: return "SENSORS";
        case LogKind::Event: return "EVENT";
        case LogKind::StateDump: return "STATE";
    }
    return "";
}

std::optional<LogEntry> LogEntryOf(const m::LogRecord& record, const std::string& line) {
    const auto message = m::DecodeLogRecord(record);
    if (!message) return std::nullopt;
    LogEntry e;
    e.index = record.index;
    switch (message->GetType()) {
        case m::MSG_TYPE_CURRENT_GPS_DATA: {
            const auto& g = static_cast<const m::CurrentGPSDataMessage&>(*message).Get();
            // A record without a positive time gives no entry, matching FormatLogRecord, which
            // writes no line for it either.
            if (g.observationTime <= 0) return std::nullopt;
            e.kind = LogKind::Gps;
            e.utcSeconds = g.observationTime;
            Position(e, g);
            break;
        }
        case m::MSG_TYPE_STATE_FULL_INFO_Z46: {
            const auto& z = static_cast<const m::StateZ46FullInfoMessage&>(*message);
            const auto& f = z.Get();
            if (f.observationTime <= 0) return std::nullopt;
            e.kind = LogKind::Full;
            e.utcSeconds = f.observationTime;
            Position(e, f);
            // Read through int8, the same cast as the line's SC field, so the table and the text
            // agree.
            e.satellites = static_cast<std::int8_t>(f.satCount);
            Event(e, f.eventType);
            for (int k : {0, 1, 2, 3, 12, 13, 14, 15}) e.analog.push_back(z.Ai(k));
            break;
        }
        case m::MSG_TYPE_SENSORS_STATE_Z42: {
            const auto& f = static_cast<const m::SensorsStateMessageZ42&>(*message).Get();
            if (f.observationTime <= 0) return std::nullopt;
            e.kind = LogKind::Sensors;
            e.utcSeconds = f.observationTime;
            // AnalogInputs holds at most eight values; channels past that are dropped.
            e.analog.assign(f.AI.begin(), f.AI.end());
            break;
        }
        case m::MSG_TYPE_SENSORS_STATE_Z42_4: {
            const auto& f = static_cast<const m::SensorsStateMessageZ42_4&>(*message).Get();
            if (f.observationTime <= 0) return std::nullopt;
            e.kind = LogKind::Sensors;
            e.utcSeconds = f.observationTime;
            e.analog.assign(f.AI.begin(), f.AI.end());
            break;
        }
        case m::MSG_TYPE_EVENT: {
            const auto& v = static_cast<const m::EventMessage&>(*message);
            e.kind = LogKind::Event;
            // Events and state dumps keep an entry without a time; utcSeconds 0 keeps them out of
            // the summary's time range and its fixes.
            e.utcSeconds = v.GetOccurenceTime() > 0 ? v.GetOccurenceTime() : 0;
            Event(e, v.GetEventType());
            break;
        }
        case m::MSG_TYPE_STATE_FULL_INFO: {
            const auto& f = static_cast<const m::StateFullInfoMessage&>(*message).Get();
            e.kind = LogKind::StateDump;
            e.utcSeconds = f.observationTime > 0 ? f.observationTime : 0;
            Position(e, f);
            e.satellites = f.satCount;
            Event(e, f.eventType);
            // A state record's line is its whole dump text, so it is kept entire and RestOf is
            // skipped.
            e.rest = line;
            return e;
        }
        default: return std::nullopt;
    }
    e.rest = RestOf(line, LogKindName(e.kind));
    return e;
}

double GreatCircleKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadiusKm = 6371.0088;
    constexpr double kRad = std::numbers::pi / 180;
    const double dLat = (lat2 - lat1) * kRad, dLon = (lon2 - lon1) * kRad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Haversine; the min stops rounding from pushing asin past 1. One degree of latitude gives a ≈
    // 7.6152e-5 and about 111.19 km.
    return 2 * kRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

LogStats ComputeLogStats(const std::vector<LogEntry>& entries, std::size_t records) {
    return ComputeLogStatsOf(entries, records);
}

}  // namespace z51::tools
