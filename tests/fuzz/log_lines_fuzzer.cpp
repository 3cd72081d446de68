// libFuzzer target: any bytes as lines of the log view (the KML export reads
// its fields back) and as log records (lines and track points, then GPX and
// CSV). Nothing may crash; a KML that is built ends with its closing line.

#include "tools/KmlExport.h"
#include "tools/LogLines.h"
#include "tools/TrackExport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace z51::tools;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines{"header"};
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    const KmlResult kml = BuildKml(lines);
    if (kml.error.empty() && kml.document.find("</kml>\r\n") == std::string::npos) __builtin_trap();
    for (const std::string& line : lines) TakeField(line);

    // The same bytes as one log record.
    static const FixedZoneFormatter time(3 * 3600);
    ortex::tlm::messages::LogRecord record{7, std::vector<std::uint8_t>(data, data + size)};
    FormatLogRecord(record, time);
    std::vector<TrackPoint> points;
    if (auto point = TrackPointOf(record)) points.push_back(*point);
    BuildGpx(points);
    BuildCsv(points);
    return 0;
}
