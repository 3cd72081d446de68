// A saved log text read back: every kind of record line becomes the entry
// the record gave (as far as a line tells), dump texts included, decimal
// commas are read, the header and the index range lines are no entries,
// and the figures over it are the records' own.

#include "device/LogMessages.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"
#include "settings/Cp1251.h"
#include "settings/temp_dir.h"
#include "support/log_records.h"
#include "tools/LogLines.h"
#include "tools/LogText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <tuple>

namespace z51::tools {
namespace {

namespace m = ortex::tlm::messages;

using testing::kTime;
// The offset the lines are written in. Parse subtracts it to get back UTC.
constexpr int kZone = 3 * 3600;

// "dd.MM.yyyy HH:mm:ss" (or the date alone) in UTC+3, as FixedZoneFormatter writes it.
class FixedZoneParser final : public TimeParser {
public:
    std::optional<std::int64_t> Parse(const std::string& text) const override {
        int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
        // sscanf returns how many fields it matched. 3 is a date alone, taken as local midnight,
        // and 6 is date and time. Any other count, such as 0 for "not a time", gives no time.
        const int n = std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d", &d, &mo, &y, &h, &mi, &s);
        if (n != 3 && n != 6) return std::nullopt;
        // Days from 1970-01-01 of a civil date (proleptic Gregorian).
        const int yy = y - (mo <= 2);
        // Integer division truncates toward zero, so a negative year is first lowered by 399 to
        // get the floor.
        const int era = (yy >= 0 ? yy : yy - 399) / 400;
        const int yoe = yy - era * 400;
        const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
        return days * 86400 + h * 3600 + mi * 60 + s - kZone;
    }
};

using testing::Record;

// Each record is formatted as a line. The entry read back from that line must match the entry made
// from the record itself, field by field.
TEST(LogText, RecordLinesReadBackIntoTheirEntries) {
    const FixedZoneFormatter format(kZone);
    const FixedZoneParser parse;
    m::CurrentGPSDataMessage::Fields g;
    g.observationTime = kTime;
    g.valid = true;
    g.lat = 55.751234;
    g.lon = 37.612346;
    m::StateZ46FullInfoMessage::Fields f;
    f.observationTime = kTime + 60;
    f.valid = true;
    f.lat = 5.5;
    f.lon = -37.25;
    f.satCount = 7;
    f.eventType = 512;
    f.ai = {12000, 11900, 500, 0, 0, 0, 0, 3300};
    m::SensorsStateMessageZ42::Fields sensors;
    sensors.observationTime = kTime + 120;
    sensors.AI = {12000, 501};
    const m::LogRecord records[] = {Record(7, m::CurrentGPSDataMessage(g)), Record(42, m::StateZ46FullInfoMessage(f)),
                                    Record(43, m::SensorsStateMessageZ42(sensors)),
                                    Record(44, m::EventMessage(kTime + 180, 513))};
    for (const m::LogRecord& record : records) {
        const auto line = FormatLogRecord(record, format);
        ASSERT_TRUE(line);
        // The entry from the record takes its rest from this same line, so rest can be compared.
        const auto fromRecord = LogEntryOf(record, *line);
        const auto fromLine = ParseLogLine(*line, parse);
        ASSERT_TRUE(fromLine) << *line;
        SCOPED_TRACE(*line);
        EXPECT_EQ(fromLine->index, fromRecord->index);
        EXPECT_EQ(fromLine->utcSeconds, fromRecord->utcSeconds);
        EXPECT_EQ(fromLine->kind, fromRecord->kind);
        EXPECT_EQ(fromLine->hasPosition, fromRecord->hasPosition);
        EXPECT_EQ(fromLine->validFix, fromRecord->validFix);
        // Lines carry five decimals, so a position read back is within half of the last digit,
        // 0.000005.
        EXPECT_NEAR(fromLine->lat, fromRecord->lat, 0.000005);
        EXPECT_NEAR(fromLine->lon, fromRecord->lon, 0.000005);
        EXPECT_EQ(fromLine->satellites, fromRecord->satellites);
        EXPECT_EQ(fromLine->eventName, fromRecord->eventName);
        EXPECT_EQ(fromLine->analog, fromRecord->analog);
        EXPECT_EQ(fromLine->rest, fromRecord->rest);
    }
}

TEST(LogText, DecimalCommasAndLinesThatAreNoRecords) {
    const FixedZoneParser parse;
    // The comma is both the field separator and the decimal mark here, and 55,75123 still reads as
    // 55.75123.
    const auto comma = ParseLogLine("7,  01.05.2024 11:00:00, GPS, 55,75123, 37,61235", parse);
    ASSERT_TRUE(comma);
    EXPECT_DOUBLE_EQ(comma->lat, 55.75123);
    EXPECT_DOUBLE_EQ(comma->lon, 37.61235);
    EXPECT_EQ(comma->utcSeconds, kTime);
    // 0.00000, 0.00000 reads as a position but not as a valid fix, just as it does from a record.
    const auto noFix = ParseLogLine("8,  01.05.2024 11:00:30, GPS, 0.00000, 0.00000", parse);
    ASSERT_TRUE(noFix);
    EXPECT_FALSE(noFix->validFix);
    // Header, first-index, empty and erased-log lines, a bad time, words for coordinates and a
    // state summary all give no entry.
    for (const char* line : {"№, время регистрации, тип,       содержимое сообщения", "Первый индекс:    100", "",
                             "Журнал стерт, последний индекс: 4", "9,  not a time, GPS, 1.0, 2.0",
                             "10,  01.05.2024 11:00:00, GPS, north, east", "Состояние: широта 55.7"}) {
        EXPECT_FALSE(ParseLogLine(line, parse)) << line;
    }
}

TEST(LogText, ReadsASavedFileAndNamesOneItCannot) {
    testing::TempDir dir;
    // The file is saved in CP1251 with CR LF endings and opened in binary mode, so the bytes stay
    // as written.
    std::ofstream(dir / "log.txt", std::ios::binary) << settings::Utf8ToCp1251(
        "№, время регистрации, тип,       содержимое сообщения\r\n"
        "7,  01.05.2024 11:00:00, GPS, 55.75123, 37.61235\r\n"
        "8,  01.05.2024 11:00:30, EVENT, Зажигание включено\r\n");
    std::string error;
    const auto text = ReadLogText(dir / "log.txt", FixedZoneParser(), error);
    ASSERT_TRUE(text) << error;
    // All three lines are kept. The header gives no entry, and only the GPS line is a track point.
    EXPECT_EQ(text->lines.size(), 3u);
    ASSERT_EQ(text->entries.size(), 2u);
    EXPECT_EQ(text->entries[1].eventName, "Зажигание включено");
    EXPECT_EQ(text->points.size(), 1u);
    // A missing file gives no text and an error that names it.
    EXPECT_FALSE(ReadLogText(dir / "none.txt", FixedZoneParser(), error));
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

// A saved log read back gives the figures the tracker's records gave:
// state records and events without a time from their dump text, the
// records that gave no line from the gaps in the numbering.
TEST(LogText, ASavedLogGivesTheSameFiguresAsItsRecords) {
    // Records of every kind, some without a line, are formatted and saved as a file. The figures
    // over the read-back text are then compared with those over the records.
    const FixedZoneFormatter format(kZone);
    m::CurrentGPSDataMessage::Fields g;
    g.valid = true;
    g.lat = 55.75;
    g.lon = 37.61;
    g.speed = 42;
    // g is shared across calls, and each call moves it 0.01 degree north and sets its time.
    const auto gps = [&](std::uint32_t index, std::int32_t time) {
        g.observationTime = time;
        g.lat += 0.01;
        return Record(index, m::CurrentGPSDataMessage(g));
    };
    const auto state = [](std::uint32_t index, std::int32_t time) {
        m::StateFullInfoMessage::Fields f;
        f.observationTime = time;
        f.valid = true;
        f.lat = 55.9;
        f.lon = 37.7;
        f.speed = 88;
        f.satCount = 9;
        f.eventType = 516;
        // This string parameter holds ", ", the same text that separates the line's fields.
        f.params.push_back(m::MessageParam::OfString(2, "driver, 7"));
        return Record(index, m::StateFullInfoMessage(f));
    };
    // A sensors state record gives no line, so record 9 shows only as a gap in the numbering.
    m::SensorsStateMessage noLine(kTime, 5, 1);
    const std::vector<m::LogRecord> records{
        gps(7, kTime),
        state(8, kTime + 30),                 // a dump between 7 and 11 ...
        Record(9, noLine),                    // ... a record without a line ...
        Record(10, m::EventMessage(0, 512)),  // ... and an event dump: which is which is not known
        gps(11, kTime + 60),
        state(12, kTime + 90),  // the only one between 11 and 13: its number is known
        gps(13, kTime + 120),
        {14, {0x01, 0x02}},  // does not decode
        Record(15, m::EventMessage(kTime + 150, 513)),
    };
    std::vector<LogEntry> fromRecords;
    // The header is not passed through Utf8ToCp1251, so here it is written already in the file's
    // encoding.
    std::string file = "\xB9, время регистрации, тип,       содержимое сообщения\r\n";
    for (const m::LogRecord& record : records) {
        const auto line = FormatLogRecord(record, format);
        if (!line) continue;
        std::string text = *line;
        // Dump lines end in a line feed. It is dropped so that the added CR LF does not leave an
        // empty line.
        if (text.ends_with('\n')) text.pop_back();
        file += settings::Utf8ToCp1251(text) + "\r\n";
        // Only records that gave a line give an entry, so records 9 and 14 give none.
        fromRecords.push_back(*LogEntryOf(record, *line));
    }
    testing::TempDir dir;
    std::ofstream(dir / "log.txt", std::ios::binary) << file;
    std::string error;
    const auto text = ReadLogText(dir / "log.txt", FixedZoneParser(), error);
    ASSERT_TRUE(text) << error;
    ASSERT_EQ(text->entries.size(), fromRecords.size());
    // Indices run from 7 to 15, so the text accounts for nine records although it has seven record
    // lines.
    EXPECT_EQ(text->records, records.size());

    // Given the true total, the two records without an entry count as other, as the assertion
    // below shows.
    const LogStats tracker = ComputeLogStats(fromRecords, records.size());
    const LogStats read = ComputeLogStats(text->entries, text->records);
    EXPECT_EQ(read.records, tracker.records);
    EXPECT_EQ(std::tuple(read.gps, read.full, read.sensors, read.events, read.states, read.other),
              std::tuple(tracker.gps, tracker.full, tracker.sensors, tracker.events, tracker.states, tracker.other));
    EXPECT_EQ(tracker.other, 2u);
    EXPECT_EQ(read.fixes, tracker.fixes);
    EXPECT_EQ(read.firstTime, tracker.firstTime);
    EXPECT_EQ(read.lastTime, tracker.lastTime);
    // The distances agree within 1 m, because the lines round coordinates to five decimals.
    EXPECT_NEAR(read.distanceKm, tracker.distanceKm, 0.001);
    // The highest speed from the records is 88, from the state dumps, above the GPS speed of 42.
    // Read back, the GPS lines have no speed, so no highest is given at all.
    EXPECT_EQ(tracker.maxSpeedKmh, 88);
    EXPECT_TRUE(read.speedUnknown) << "the GPS lines carry no speed";
    EXPECT_FALSE(read.maxSpeedKmh);

    // The dumps as the records gave them, numbered where the gap says which.
    const LogEntry& firstState = text->entries[1];
    EXPECT_EQ(firstState.kind, LogKind::StateDump);
    EXPECT_TRUE(firstState.indexUnknown);
    EXPECT_EQ(firstState.utcSeconds, kTime + 30);
    EXPECT_DOUBLE_EQ(firstState.lat, 55.9);
    EXPECT_FALSE(firstState.motionUnknown);
    EXPECT_DOUBLE_EQ(firstState.speedKmh, 88);
    EXPECT_EQ(firstState.satellites, 9);
    EXPECT_EQ(firstState.eventCode, 516);
    const LogEntry& event = text->entries[2];
    EXPECT_EQ(event.kind, LogKind::Event);
    EXPECT_EQ(event.eventName, fromRecords[2].eventName);
    EXPECT_FALSE(event.eventName.empty());
    EXPECT_TRUE(event.indexUnknown);
    // Entry 4 is the dump of record 12. It is the only line between 11 and 13, so its number is
    // 12.
    EXPECT_FALSE(text->entries[4].indexUnknown);
    EXPECT_EQ(text->entries[4].index, 12u);
    // The GPS line has no speed, so both its entry and its track point are marked motion unknown.
    EXPECT_TRUE(text->entries[0].motionUnknown);
    EXPECT_TRUE(text->points[0].motionUnknown);
}

}  // namespace
}  // namespace z51::tools
