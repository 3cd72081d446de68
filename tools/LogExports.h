#pragma once
// The files a read log is kept as: its text in code page 1251, and its track
// as KML (from the view's lines, as map programs have long read it), GPX or
// CSV (from the records' positions). One place for the log page and z51ctl.

#include "tools/TrackPoints.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

enum class TrackFormat { Kml, Gpx, Csv };

// By the file's extension (".gpx", ".csv", in any case); anything else is KML.
TrackFormat TrackFormatOf(const std::filesystem::path& path);

struct TrackDocument {
    std::string document;
    std::string error;  // a KML coordinate that is not a number; the document is then empty
    std::size_t points = 0;
};

TrackDocument BuildTrack(TrackFormat format, const std::vector<std::string>& viewLines,
                         const std::vector<TrackPoint>& points);

// Builds the track in the format its path names and writes it; nothing is
// written when it cannot be built (the reason is returned) or the file
// cannot be written (its error message). A log without positions gives the
// format's document with an empty track. `written`, when given, receives the
// number of points in the file.
std::optional<std::string> ExportTrack(const std::filesystem::path& path, const std::vector<std::string>& viewLines,
                                       const std::vector<TrackPoint>& points, std::size_t* written = nullptr);

// The view's lines as the log text file: code page 1251, CR LF after each.
std::string LogTextFile(const std::vector<std::string>& viewLines);

}  // namespace z51::tools
