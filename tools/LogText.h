#pragma once
// A log text saved by the log page (this program's or the original's, which
// are the same) read back into entries, so a log sent by a colleague shows
// in the table, map and charts and has its summary. The lines carry less
// than the records: GPS and FULL lines no speed, heading or height, and a
// position on them counts as a fix when neither coordinate is 0, as the KML
// export takes it. State records and events without a time are read from
// their dump text; records that gave no line are counted from the gaps in
// the numbering (those before the first line or after the last cannot be).

#include "tools/LogEntries.h"
#include "tools/TrackPoints.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace z51::tools {

// Reads the time field of a line back into UTC seconds.
class TimeParser {
public:
    virtual ~TimeParser() = default;
    virtual std::optional<std::int64_t> Parse(const std::string& text) const = 0;
};

// The entry of one line (UTF-8), or nothing for the header, the index range
// lines and anything else that is no record line. A dump line's entry has
// no index (indexUnknown). Decimal commas (a Russian system's) are read as
// well as points.
std::optional<LogEntry> ParseLogLine(std::string_view line, const TimeParser& time);

struct LogText {
    std::vector<std::string> lines;  // UTF-8, as the text view shows them
    std::vector<LogEntry> entries;
    std::vector<TrackPoint> points;  // the fixes, for the GPX and CSV exports
    std::size_t records = 0;         // the entries and the records without a line between them
};

// A saved log text (code page 1251). Nothing, with `error` naming the file
// and the reason, when it cannot be read.
std::optional<LogText> ReadLogText(const std::filesystem::path& file, const TimeParser& time, std::string& error);

}  // namespace z51::tools
