// The log's records as entries (kind, time, position and whether the fix is
// valid, event name, analogue inputs) and the summary over them: distance
// along the valid fixes only, the longest time without one, the highest
// speed, and records of each kind.

#include "device/LogMessages.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"
#include "support/log_records.h"
#include "tools/LogEntries.h"

#include <gtest/gtest.h>

namespace z51::tools {
namespace {

namespace m = ortex::tlm::messages;

using testing::kTime;

using testing::Record;

m::LogRecord Gps(std::uint32_t index, std::int32_t time, double lat, double lon, bool valid = true, float speed = 36) {
    m::CurrentGPSDataMessage::Fields g;
    g.observationTime = time;
    g.valid = valid;
    g.lat = lat;
    g.lon = lon;
    g.speed = speed;
    return Record(index, m::CurrentGPSDataMessage(g));
}

TEST(LogEntries, EachKindOfRecordBecomesItsEntry) {
    m::StateZ46FullInfoMessage::Fields f;
    f.observationTime = kTime;
    f.valid = true;
    f.lat = 55.75;
    f.lon = 37.61;
    f.satCount = 9;
    f.eventType = 0xFFFF;
    f.ai = {12000, 11900, 500, 0, 0, 0, 0, 3300};
    m::SensorsStateMessageZ42::Fields s;
    s.observationTime = kTime;
    s.AI = {12000, 501};

    const auto full = LogEntryOf(Record(42, m::StateZ46FullInfoMessage(f)), "00042,  t, FULL, Lat=055.75000");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->kind, LogKind::Full);
    EXPECT_TRUE(full->validFix);
    EXPECT_EQ(full->satellites, 9);
    EXPECT_EQ(std::vector<std::uint16_t>(full->analog.begin(), full->analog.end()),
              (std::vector<std::uint16_t>{12000, 11900, 500, 0, 0, 0, 0, 3300}));
    EXPECT_EQ(full->rest, "Lat=055.75000");

    const auto sensors = LogEntryOf(Record(3, m::SensorsStateMessageZ42(s)), "3,  t, SENSORS, D0=0 ");
    ASSERT_TRUE(sensors);
    EXPECT_EQ(sensors->kind, LogKind::Sensors);
    EXPECT_FALSE(sensors->hasPosition);
    EXPECT_EQ(std::vector<std::uint16_t>(sensors->analog.begin(), sensors->analog.end()),
              (std::vector<std::uint16_t>{12000, 501}));

    const auto lost = LogEntryOf(Gps(5, kTime, 0, 0, false), "5,  t, GPS, 0.00000, 0.00000");
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->hasPosition);
    EXPECT_FALSE(lost->validFix) << "no fix";
    EXPECT_FALSE(LogEntryOf(Gps(6, kTime, 55.7, 37.6, false), "")->validFix) << "a position the receiver disowns";
    EXPECT_FALSE(LogEntryOf(Gps(7, kTime, 0, 0, true), "")->validFix) << "0, 0 is no place a tracker is";

    const auto early = LogEntryOf(Record(8, m::EventMessage(0, 512)), "dump text");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->kind, LogKind::Event);
    EXPECT_EQ(early->utcSeconds, 0) << "no time yet";
    EXPECT_EQ(early->eventCode, 512);
    EXPECT_FALSE(early->eventName.empty());
    EXPECT_EQ(early->rest, "dump text");

    EXPECT_FALSE(LogEntryOf(Gps(9, 0, 55.7, 37.6), "")) << "a position without time has no line either";
    EXPECT_FALSE(LogEntryOf({10, {0x01, 0x02}}, "")) << "a record that does not decode";
}

TEST(LogStats, CountsAlongTheValidFixesOnly) {
    // Northwards along a meridian, 0.01 degree (1.11195 km) a minute; a
    // tunnel of 12 minutes without a fix, whose 0, 0 must not add 6000 km.
    std::vector<LogEntry> entries;
    const auto add = [&](const m::LogRecord& record) { entries.push_back(*LogEntryOf(record, "")); };
    add(Gps(1, kTime, 55.00, 37.0));
    add(Gps(2, kTime + 60, 55.01, 37.0, true, 80));
    add(Gps(3, kTime + 120, 0, 0, false, 0));
    add(Gps(4, kTime + 840, 55.02, 37.0));
    add(Record(5, m::EventMessage(kTime + 900, 512)));
    add(Record(6, m::EventMessage(0, 513)));

    const LogStats s = ComputeLogStats(entries);
    EXPECT_EQ(s.records, 6u);
    EXPECT_EQ(s.gps, 4u);
    EXPECT_EQ(s.events, 2u);
    EXPECT_EQ(s.fixes, 3u);
    EXPECT_NEAR(s.distanceKm, 2 * 1.11195, 0.0005);
    EXPECT_EQ(s.longestGapWithoutFix, 780);
    EXPECT_EQ(s.gapFrom, kTime + 60);
    EXPECT_EQ(s.maxSpeedKmh, 80);
    EXPECT_EQ(s.maxSpeedAt, kTime + 60);
    EXPECT_EQ(s.firstTime, kTime);
    EXPECT_EQ(s.lastTime, kTime + 900);

    const LogStats none = ComputeLogStats({});
    EXPECT_EQ(none.records, 0u);
    EXPECT_FALSE(none.firstTime);
    EXPECT_EQ(none.distanceKm, 0);
}

TEST(LogStats, KindsAddUpToTheRecordsAndAnUnknownSpeedIsNoHighest) {
    std::vector<LogEntry> entries{*LogEntryOf(Gps(1, kTime, 55.00, 37.0, true, 50), ""),
                                  *LogEntryOf(Gps(2, kTime + 60, 55.01, 37.0, true, 0), "")};
    // Two records of ten gave entries: the other eight gave no line.
    const LogStats s = ComputeLogStats(entries, 10);
    EXPECT_EQ(s.records, 10u);
    EXPECT_EQ(s.gps, 2u);
    EXPECT_EQ(s.other, 8u);
    EXPECT_EQ(s.maxSpeedKmh, 50);
    EXPECT_FALSE(s.speedUnknown);
    EXPECT_EQ(ComputeLogStats(entries, 1).records, 2u) << "never fewer records than entries";

    // A fix read back from a text has no speed: a highest over the rest
    // would be a guess, so there is none.
    entries[1].motionUnknown = true;
    entries[1].speedKmh = 0;
    const LogStats unknown = ComputeLogStats(entries);
    EXPECT_TRUE(unknown.speedUnknown);
    EXPECT_FALSE(unknown.maxSpeedKmh);
    EXPECT_FALSE(unknown.maxSpeedAt);
    EXPECT_EQ(unknown.fixes, 2u) << "the position still counts";

    // Standing still all along is a known highest of 0.
    entries[1].motionUnknown = false;
    entries[0].speedKmh = 0;
    EXPECT_EQ(ComputeLogStats(entries).maxSpeedKmh, 0);
}

TEST(LogStats, GreatCircleAgreesWithKnownDistances) {
    EXPECT_NEAR(GreatCircleKm(10, 20, 11, 20), 111.195, 0.001);  // a degree of a meridian: 2 pi R / 360
    EXPECT_NEAR(GreatCircleKm(0, 0, 0, 180), 20015.115, 0.001);  // half the equator: pi R
    EXPECT_NEAR(GreatCircleKm(60, 0, 60, 1), 55.597, 0.001) << "a degree of the parallel at 60 degrees is half";
    EXPECT_EQ(GreatCircleKm(10, 10, 10, 10), 0);
}

}  // namespace
}  // namespace z51::tools
