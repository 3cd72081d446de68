// The track points of log records, and the GPX and CSV documents built from
// them, against small golden texts; GPX read back by GPSBabel where it is
// installed.

#include "device/LogMessages.h"
#include "device/StateMessages.h"
#include "rules/Catalogue.h"
#include "settings/temp_dir.h"
#include "support/log_records.h"
#include "tools/LogExports.h"
#include "tools/TrackExport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace z51::tools {
namespace {

namespace m = ortex::tlm::messages;

using testing::kTime;

using testing::Record;

m::LogRecord GpsRecord(std::uint32_t index, std::int32_t time, double lat, double lon) {
    m::CurrentGPSDataMessage::Fields g;
    g.observationTime = time;
    g.valid = true;
    g.lat = lat;
    g.lon = lon;
    g.speed = 36;
    g.heading = 90.5f;
    g.altitude = 150.25f;
    return Record(index, m::CurrentGPSDataMessage(g));
}

m::LogRecord FullRecord(std::uint32_t index, std::int16_t event) {
    m::StateZ46FullInfoMessage::Fields f;
    f.observationTime = kTime + 60;
    f.valid = true;
    f.lat = -33.8688197;
    f.lon = 151.2093;
    f.speed = 72;
    f.heading = 180;
    f.altitude = 20;
    f.satCount = 9;
    f.eventType = static_cast<std::uint16_t>(event);
    return Record(index, m::StateZ46FullInfoMessage(f));
}

// The same records the KML export takes: GPS and FULL with a time and with
// neither coordinate 0 at five decimals; nothing else.
TEST(TrackPoints, SameSelectionAsTheKmlExport) {
    const struct {
        const char* what;
        m::LogRecord record;
        bool point;
    } cases[] = {
        {"GPS", GpsRecord(1, kTime, 55.751234, 37.612346), true},
        {"FULL", FullRecord(2, 5), true},
        {"no time", GpsRecord(3, 0, 55.7, 37.6), false},
        {"latitude 0 at five decimals", GpsRecord(4, kTime, 0.000004, 37.6), false},
        {"longitude 0", GpsRecord(5, kTime, 55.7, 0), false},
        {"an event has no position", Record(6, m::EventMessage(kTime, 5)), false},
    };
    for (const auto& c : cases) EXPECT_EQ(TrackPointOf(c.record).has_value(), c.point) << c.what;
}

std::vector<TrackPoint> KnownPoints(std::int16_t event) {
    return {*TrackPointOf(GpsRecord(7, kTime, 55.751234, 37.612346)), *TrackPointOf(FullRecord(8, event))};
}

// The log page picks the track's format by the file name the user gave.
TEST(TrackExport, FormatByExtension) {
    const std::pair<const char*, TrackFormat> cases[] = {
        {"a.gpx", TrackFormat::Gpx}, {"a.GPX", TrackFormat::Gpx}, {"a.Csv", TrackFormat::Csv},
        {"a.kml", TrackFormat::Kml}, {"a", TrackFormat::Kml},     {"a.gpx.txt", TrackFormat::Kml},
    };
    for (const auto& [name, format] : cases) EXPECT_EQ(TrackFormatOf(name), format) << name;
}

TEST(TrackExport, GpxOfKnownPoints) {
    EXPECT_EQ(BuildGpx(KnownPoints(-1)),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<gpx version=\"1.1\" creator=\"z51-configurator\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
              "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v2\">\r\n"
              "<trk><name>Трек</name><trkseg>\r\n"
              "<trkpt lat=\"55.7512340\" lon=\"37.6123460\"><ele>150.2</ele><time>2024-05-01T08:00:00Z</time>"
              "<extensions><gpxtpx:TrackPointExtension><gpxtpx:speed>10.00</gpxtpx:speed><gpxtpx:course>90.5"
              "</gpxtpx:course></gpxtpx:TrackPointExtension></extensions></trkpt>\r\n"
              "<trkpt lat=\"-33.8688197\" lon=\"151.2092999\"><ele>20.0</ele><time>2024-05-01T08:01:00Z</time>"
              "<sat>9</sat><extensions><gpxtpx:TrackPointExtension><gpxtpx:speed>20.00</gpxtpx:speed>"
              "<gpxtpx:course>180.0</gpxtpx:course></gpxtpx:TrackPointExtension></extensions></trkpt>\r\n"
              "</trkseg></trk>\r\n</gpx>\r\n");
}

TEST(TrackExport, CsvOfKnownPoints) {
    const std::int16_t timer0 = rules::Events().FindCode("TIMER0");
    ASSERT_GE(timer0, 0);
    EXPECT_EQ(BuildCsv(KnownPoints(timer0)),
              "time,latitude,longitude,speed_kmh,heading,altitude_m,satellites,event,event_description\r\n"
              "2024-05-01T08:00:00Z,55.7512340,37.6123460,36.0,90.5,150.2,,,\r\n"
              "2024-05-01T08:01:00Z,-33.8688197,151.2092999,72.0,180.0,20.0,9,TIMER0,"
              "Сработал циклический таймер 0\r\n");
    // A FULL record whose event has no catalogue entry leaves both columns empty.
    const std::string unknown = BuildCsv(KnownPoints(-2));
    EXPECT_NE(unknown.find(",9,,\r\n"), std::string::npos) << unknown;
}

// GPSBabel reads the GPX back with the same points, coordinates equal to six
// decimals.
TEST(TrackExport, GpxReadsBackInGpsBabel) {
#ifdef _WIN32
    GTEST_SKIP() << "runs gpsbabel through a POSIX shell";
#endif
    if (std::system("command -v gpsbabel > /dev/null 2>&1") != 0) GTEST_SKIP() << "gpsbabel is not installed";
    z51::testing::TempDir dir;
    z51::testing::WriteBytes(dir / "t.gpx", BuildGpx(KnownPoints(-1)));
    const std::string command =
        "gpsbabel -t -i gpx -f '" + (dir / "t.gpx").string() + "' -o unicsv -F '" + (dir / "t.csv").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string back = z51::testing::ReadBytes(dir / "t.csv");
    EXPECT_NE(back.find("55.751234,37.612346"), std::string::npos) << back;
    EXPECT_NE(back.find("-33.868820,151.209300"), std::string::npos) << back;
    EXPECT_EQ(std::count(back.begin(), back.end(), '\n'), 3) << back;  // header and two points
}

}  // namespace
}  // namespace z51::tools
