// The KML export of 100 000 GPS and FULL log lines, timed against GPSBabel
// converting the same track from CSV, measured side by side in one run; the
// GPX and CSV exports of as many points timed beside them.
// Start it through bench/kml.sh.

#include "tools/KmlExport.h"
#include "tools/LogExports.h"
#include "tools/LogLines.h"
#include "tools/TrackExport.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Wall time of one call of f in seconds, on the steady clock, so every figure below includes all
// the lambda does, error printing included.
double Seconds(const std::function<void()>& f) {
    const auto start = steady_clock::now();
    f();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // The first argument sets the number of lines and points, 100 000 when none is given; atoi
    // turns text that is not a number into 0.
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "z51-kml-bench";
    std::filesystem::create_directories(dir);

    // The heading line comes first, so view holds count + 1 lines.
    std::vector<std::string> view = {"Журнал трекера"};
    std::ofstream csv(dir / "trk.csv");
    csv << "lat,lon\n";
    for (int i = 0; i < count; ++i) {
        // A slow wobble plus a longitude drift of 1e-6 a point keeps neighbours apart: i = 1000
        // gives lat ≈ 55.759093, lon ≈ 37.612419.
        const double lat = 55.75 + 0.01 * std::sin(i / 500.0);
        const double lon = 37.61 + 0.01 * std::cos(i / 700.0) + i * 1e-6;
        // Odd and even lines get different second arguments; the same texts go to the CSV, so both
        // tools read identical coordinates.
        const std::string latText = z51::tools::FormatDecimal(lat, i % 2 ? 3 : 1, 5);
        const std::string lonText = z51::tools::FormatDecimal(lon, i % 2 ? 3 : 1, 5);
        // Odd indexes become FULL lines and even ones GPS lines, half of each.
        if (i % 2) {
            view.push_back(std::to_string(i) + ",  01.05.2024 11:00:00, FULL, Lat=" + latText + ", Lon=" + lonText +
                           ", TC=000123, SQ=07, SC=07, DI=05, DO=C8, A0=1, C0=10, C1=20, ");
        } else {
            view.push_back(std::to_string(i) + ",  01.05.2024 11:00:00, GPS, " + latText + ", " + lonText);
        }
        csv << latText << "," << lonText << "\n";
    }
    // Closing flushes the CSV before gpsbabel reads it.
    csv.close();

    const double ours = Seconds([&] {
        if (auto error = z51::tools::ExportTrack(dir / "ours.kml", view, {}))
            std::fprintf(stderr, "%s\n", error->c_str());
    });
    std::size_t points = 0;
    // The document is built again on its own, so ours minus build is the write; points shows how
    // many lines became placemarks.
    const double build = Seconds([&] { points = z51::tools::BuildKml(view).points; });
    std::printf(
        "KML export of %d log lines: %.3f s (building the document alone %.3f s, %zu points; the rest is the\n"
        "safe write: a new file flushed to disk, then renamed)\n",
        count, ours, build, points);

    const std::string command = "gpsbabel -t -i unicsv -f " + (dir / "trk.csv").string() +
                                " -x transform,trk=wpt,del -o kml,points=0 -F " + (dir / "babel.kml").string();
    // A missing gpsbabel ends the run with status 0 and no comparison, so the GPX and CSV timings
    // are skipped as well.
    if (std::system("command -v gpsbabel > /dev/null 2>&1") != 0) {
        std::printf("gpsbabel is not installed: no comparison\n");
        return 0;
    }
    int status = 0;
    const double babel = Seconds([&] { status = std::system(command.c_str()); });
    if (status != 0) {
        std::printf("gpsbabel failed (status %d)\n", status);
        return 1;
    }
    std::printf("gpsbabel, same track from CSV: %.3f s\n", babel);
    // Below 1 means ours is faster: ours 0.4 s against gpsbabel 2.5 s gives 0.16, within the
    // target.
    std::printf("ratio ours / gpsbabel: %.3f (target <= 0.2)\n", ours / babel);

    // GPX and CSV of the same positions, as the log page and z51ctl write them.
    std::vector<z51::tools::TrackPoint> track(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& p = track[static_cast<std::size_t>(i)];
        p.index = static_cast<std::uint32_t>(i);
        // Points are one second apart, with the same positions as the log lines above.
        p.utcSeconds = 1714550400 + i;
        p.lat = 55.75 + 0.01 * std::sin(i / 500.0);
        p.lon = 37.61 + 0.01 * std::cos(i / 700.0) + i * 1e-6;
        p.speedKmh = 40;
        p.heading = 90;
        p.altitude = 150;
        // Odd points carry satellites and an event, as the FULL lines do; even points keep the
        // defaults.
        if (i % 2) {
            p.satellites = 7;
            p.event = 1;
        }
    }
    // Each timing covers both building the text and the replacing write; a failed write is
    // printed, and the time is still reported.
    const double gpx = Seconds([&] {
        if (auto e = z51::settings::WriteFileReplacing(dir / "ours.gpx", z51::tools::BuildGpx(track))) {
            std::fprintf(stderr, "%s\n", e->Message().c_str());
        }
    });
    const double csvTime = Seconds([&] {
        if (auto e = z51::settings::WriteFileReplacing(dir / "ours.csv", z51::tools::BuildCsv(track))) {
            std::fprintf(stderr, "%s\n", e->Message().c_str());
        }
    });
    std::printf("GPX export of the same %d points: %.3f s (%.3f of gpsbabel's KML time)\n", count, gpx, gpx / babel);
    std::printf("CSV export of the same %d points: %.3f s (%.3f of gpsbabel's KML time)\n", count, csvTime,
                csvTime / babel);
    return 0;
}
