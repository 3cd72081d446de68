/*
 * Checks the KML track export over log text lines. TakeField cuts a line at its first comma and
 * trims both parts. BuildKml turns GPS and FULL lines into lon,lat,0 coordinates of one LineString
 * and counts them. A coordinate that does not parse as a finite decimal stops the build with an
 * error naming that text and an empty document, and ExportTrack then writes no file.
 */
#include "settings/temp_dir.h"
#include "tools/KmlExport.h"
#include "tools/LogExports.h"

#include <gtest/gtest.h>

namespace z51::tools {
namespace {

TEST(TakeField, Splits) {
    // Each case is the input, the expected field and the expected rest. Spaces, tabs and a
    // trailing CR LF are trimmed, and text without a comma is all field with an empty rest.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"7,  01.05.2024 11:00:00, GPS, 55.7", "7", "01.05.2024 11:00:00, GPS, 55.7"},
        {"  a \t, b ", "a", "b"},
        {"no comma", "no comma", ""},
        {",", "", ""},
        {"", "", ""},
        {"x,\r\n", "x", ""},
    };
    for (const auto& [text, field, rest] : cases) {
        const Field f = TakeField(text);
        EXPECT_EQ(f.field, field) << text;
        EXPECT_EQ(f.rest, rest) << text;
    }
}

const char* const kHeader = "Журнал";

// The expected document around the given coordinate lines. With no coordinates it is exactly eight
// CR LF lines, as the header-only test counts.
std::string Document(const std::string& coordinates) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
           "<Document><name>Маршрут.kml</name><Folder>\r\n"
           "<name>Маршрут</name><Placemark><name>Трек</name>\r\n"
           "<LineString><coordinates>\r\n"
           "\r\n" +
           coordinates +
           "\r\n"
           "</coordinates></LineString></Placemark></Folder></Document></kml>\r\n";
}

// Only the first two lines give points. A GPS line whose latitude or longitude is 0.00000 is
// dropped, and event, index, dump, empty and sensor lines are skipped.
TEST(BuildKml, PointsFromGpsAndFullLinesOnly) {
    const std::vector<std::string> view = {
        kHeader,
        "7,  01.05.2024 11:00:00, GPS, 55.75123, 37.61235",
        "00042,  01.05.2024 11:00:30, FULL, Lat=005.50000, Lon=-037.25000, TC=000123, SQ=07",
        "9,  01.05.2024 11:01:00, EVENT, Сработал циклический таймер 0",
        "10,  01.05.2024 11:01:30, GPS, 0.00000, 37.61235",
        "11,  01.05.2024 11:02:00, GPS, 55.75123, 0.00000",
        "Первый индекс: 1",
        "type=MSG_TYPE_STATE_FULL_INFO, alarm=false, bodySize=21, body={}",
        "",
        "12,  01.05.2024 11:02:30, SENSORS, D0=1 ",
    };
    const KmlResult kml = BuildKml(view);
    EXPECT_EQ(kml.error, "");
    EXPECT_EQ(kml.points, 2u);
    // Coordinates are written longitude first and in shortest form, so Lat=005.50000,
    // Lon=-037.25000 becomes -37.25,5.5,0.
    EXPECT_EQ(kml.document, Document("37.61235,55.75123,0\r\n-37.25,5.5,0\r\n"));
}

TEST(BuildKml, HeaderOnlyGivesTheEightFixedLines) {
    const KmlResult kml = BuildKml({kHeader});
    EXPECT_EQ(kml.document, Document(""));
    EXPECT_EQ(std::count(kml.document.begin(), kml.document.end(), '\n'), 8);
}

// Each case pairs a line with the error it must give, and the error quotes the text that failed.
// That text is empty for a missing longitude, and overflow, inf and hex are refused like plain
// junk.
TEST(BuildKml, ACoordinateThatIsNotANumberStopsTheExport) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,  t, GPS, 55.7x, 37.6", "'55.7x' is not a valid floating point value"},
        {"1,  t, GPS, abc, 37.6", "'abc' is not a valid floating point value"},
        {"1,  t, GPS, , 37.6", "'' is not a valid floating point value"},
        {"1,  t, GPS, 55.7", "'' is not a valid floating point value"},
        {"1,  t, FULL, Lat=1e999, Lon=2", "'1e999' is not a valid floating point value"},
        {"1,  t, GPS, inf, 2", "'inf' is not a valid floating point value"},
        {"1,  t, GPS, 0x10, 2", "'0x10' is not a valid floating point value"},
    };
    for (const auto& [line, error] : cases) {
        const KmlResult kml = BuildKml({kHeader, line});
        EXPECT_EQ(kml.error, error) << line;
        EXPECT_EQ(kml.document, "");
    }
    z51::testing::TempDir dir;
    // The same failure through ExportTrack returns a message and leaves no file behind.
    const auto message = ExportTrack(dir / "track.kml", {kHeader, "1,  t, GPS, abc, 37.6"}, {});
    ASSERT_TRUE(message.has_value());
    EXPECT_FALSE(std::filesystem::exists(dir / "track.kml"));
}

TEST(BuildKml, LargeViewAndHugeNumbers) {
    std::vector<std::string> view = {kHeader};
    for (int i = 0; i < 200000; ++i) {
        view.push_back(std::to_string(i) + ",  01.05.2024 11:00:00, GPS, " + std::to_string(55 + i * 1e-5) + ", 37.5");
    }
    // The index field here is not a number, yet the line still gives a point, because only the
    // kind and the coordinates decide.
    view.push_back("x,  t, GPS, 1e300, -1e-300");
    const KmlResult kml = BuildKml(view);
    EXPECT_EQ(kml.error, "");
    EXPECT_EQ(kml.points, 200001u);
    // Extreme values keep exponent form, so 1e300 comes out as 1e+300.
    EXPECT_NE(kml.document.find("-1e-300,1e+300,0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace z51::tools
