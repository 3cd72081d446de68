#pragma once
// The log's records as structured entries, beside their text lines: what
// the table, the map and the charts of the log page show, and what the
// log's summary counts. Plain data; the text view keeps its own lines.

#include "device/LogMessages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

enum class LogKind : std::uint8_t { Gps, Full, Sensors, Event, StateDump };

// "GPS", "FULL", "SENSORS", "EVENT", "STATE" as the lines and the table say it.
const char* LogKindName(LogKind kind);

// The analogue inputs of one record (a FULL record carries 8, a sensor
// record 2 or 4), kept inside the entry: a log holds tens of thousands of
// entries, and a vector would add a block and its header to each.
class AnalogInputs {
public:
    static constexpr std::size_t kMax = 8;
    void push_back(std::uint16_t value) {
        if (count_ < kMax) values_[count_++] = value;
    }
    template <typename It>
    void assign(It first, It last) {
        count_ = 0;
        for (; first != last; ++first) push_back(*first);
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::uint16_t operator[](std::size_t i) const { return values_[i]; }
    std::uint16_t front() const { return values_[0]; }
    const std::uint16_t* begin() const { return values_.data(); }
    const std::uint16_t* end() const { return values_.data() + count_; }
    bool operator==(const AnalogInputs& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<std::uint16_t, kMax> values_{};
    std::uint8_t count_ = 0;
};

// Fields ordered so that the small ones share words.
struct LogEntry {
    std::uint32_t index = 0;
    LogKind kind = LogKind::Gps;
    bool hasPosition = false;     // a GPS, FULL or state record: the fields below are its own
    bool validFix = false;        // the receiver had a fix (and the position is not 0, 0)
    bool indexUnknown = false;    // a dump read back from a saved text, which writes no index
    bool motionUnknown = false;   // speed, heading and height: a saved text's GPS and FULL lines carry none
    std::int64_t utcSeconds = 0;  // 0: the record has no time (a state dump, an early event)
    double lat = 0, lon = 0;      // degrees
    double speedKmh = 0, heading = 0, altitude = 0;
    std::optional<int> satellites;
    std::optional<std::int16_t> eventCode;
    AnalogInputs analog;    // the analogue inputs the record carries, in channel order
    std::string eventName;  // the event's description, UTF-8; empty when none
    std::string rest;       // the line's text after its kind (UTF-8), or the dump text
};

// Whether a receiver's position is a fix: its flag, and not the 0, 0 a
// tracker without a fix writes.
bool IsFix(bool valid, double lat, double lon);

// The record's event: its code and the catalogue's description of it.
void SetEvent(LogEntry& entry, std::int16_t code);

// The entry of a record, with `line` (the record's text line, UTF-8, when it
// has one) for its rest; nothing for a record that does not decode or whose
// kind the log does not show.
std::optional<LogEntry> LogEntryOf(const ortex::tlm::messages::LogRecord& record, const std::string& line);

// What a log came to, for "log stats" and the page's summary. The kinds
// add up to the records: `other` are the records that give no line (other
// types, no time yet, not decodable).
struct LogStats {
    std::size_t records = 0;
    std::size_t gps = 0, full = 0, sensors = 0, events = 0, states = 0, other = 0;
    std::optional<std::int64_t> firstTime, lastTime;  // UTC seconds of the timed records
    std::size_t fixes = 0;                            // positions with a valid fix
    double distanceKm = 0;                            // along the valid fixes in time order (great circle)
    std::int64_t longestGapWithoutFix = 0;            // seconds between two valid fixes, the longest
    std::optional<std::int64_t> gapFrom;              // when that gap began (the last fix before it)
    // The highest speed among the fixes and when; none when there is no
    // fix, or when a fix's speed is unknown (then speedUnknown).
    std::optional<double> maxSpeedKmh;
    std::optional<std::int64_t> maxSpeedAt;
    bool speedUnknown = false;
};

// `records` is how many records the entries came from: those without an
// entry count as `other`. Fewer than the entries means one record each.
LogStats ComputeLogStats(const std::vector<LogEntry>& entries, std::size_t records = 0);

// The same over any records that carry LogEntry's figures under its names
// (kind, utcSeconds, hasPosition, validFix, motionUnknown, lat, lon,
// speedKmh): the log page keeps its records packed, not as entries.
template <typename Records>
LogStats ComputeLogStatsOf(const Records& entries, std::size_t records = 0);

// The great-circle distance between two points in kilometres (mean Earth
// radius 6371.0088 km).
double GreatCircleKm(double lat1, double lon1, double lat2, double lon2);

template <typename Records>
LogStats ComputeLogStatsOf(const Records& entries, std::size_t records) {
    LogStats s;
    struct Fix {
        std::int64_t time;
        double lat, lon;
    };
    std::vector<Fix> fixes;
    for (const auto& e : entries) {
        ++s.records;
        switch (e.kind) {
            case LogKind::Gps: ++s.gps; break;
            case LogKind::Full: ++s.full; break;
            case LogKind::Sensors: ++s.sensors; break;
            case LogKind::Event: ++s.events; break;
            case LogKind::StateDump: ++s.states; break;
        }
        if (e.utcSeconds > 0) {
            s.firstTime = s.firstTime ? std::min(*s.firstTime, e.utcSeconds) : e.utcSeconds;
            s.lastTime = s.lastTime ? std::max(*s.lastTime, e.utcSeconds) : e.utcSeconds;
        }
        if (e.hasPosition && e.validFix && e.utcSeconds > 0) {
            fixes.push_back({e.utcSeconds, e.lat, e.lon});
            if (e.motionUnknown) {
                s.speedUnknown = true;
            } else if (!s.maxSpeedKmh || e.speedKmh > *s.maxSpeedKmh) {
                s.maxSpeedKmh = e.speedKmh;
                s.maxSpeedAt = e.utcSeconds;
            }
        }
    }
    // A highest among some of the fixes is not the log's highest.
    if (s.speedUnknown) {
        s.maxSpeedKmh.reset();
        s.maxSpeedAt.reset();
    }
    s.other = records > s.records ? records - s.records : 0;
    s.records += s.other;
    // In time order: a log is written in order, but a clock set while
    // logging may put a record out of it.
    std::stable_sort(fixes.begin(), fixes.end(), [](const Fix& a, const Fix& b) { return a.time < b.time; });
    s.fixes = fixes.size();
    for (std::size_t i = 1; i < fixes.size(); ++i) {
        const Fix& a = fixes[i - 1];
        const Fix& b = fixes[i];
        s.distanceKm += GreatCircleKm(a.lat, a.lon, b.lat, b.lon);
        if (b.time - a.time > s.longestGapWithoutFix) {
            s.longestGapWithoutFix = b.time - a.time;
            s.gapFrom = a.time;
        }
    }
    return s;
}

}  // namespace z51::tools
