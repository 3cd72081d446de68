/*
 * Chooses a track format from a file's extension, builds the document and writes it, and makes the
 * log's text file. KML comes from the view lines and can fail on a coordinate; GPX and CSV come
 * from the track points and never report an error.
 */
#include "tools/LogExports.h"

#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "tools/KmlExport.h"
#include "tools/TrackExport.h"

#include <algorithm>
#include <cctype>

namespace z51::tools {

TrackFormat TrackFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The unsigned char cast keeps tolower defined for bytes above 127; "Track.GPX" gives Gpx, a
    // path without an extension Kml.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".gpx") return TrackFormat::Gpx;
    if (extension == ".csv") return TrackFormat::Csv;
    return TrackFormat::Kml;
}

TrackDocument BuildTrack(TrackFormat format, const std::vector<std::string>& viewLines,
                         const std::vector<TrackPoint>& points) {
    switch (format) {
        case TrackFormat::Gpx: return {BuildGpx(points), {}, points.size()};
        case TrackFormat::Csv: return {BuildCsv(points), {}, points.size()};
        case TrackFormat::Kml: break;
    }
    KmlResult kml = BuildKml(viewLines);
    return {std::move(kml.document), std::move(kml.error), kml.points};
}

std::optional<std::string> ExportTrack(const std::filesystem::path& path, const std::vector<std::string>& viewLines,
                                       const std::vector<TrackPoint>& points, std::size_t* written) {
    const TrackDocument track = BuildTrack(TrackFormatOf(path), viewLines, points);
    if (!track.error.empty()) return track.error;
    // Set before the write, so it holds the count even when the write then fails.
    if (written) *written = track.points;
    if (auto error = settings::WriteFileReplacing(path, track.document)) return error->Message();
    return std::nullopt;
}

std::string LogTextFile(const std::vector<std::string>& viewLines) {
    std::string bytes;
    // Every line, the last included, ends in CR LF; an empty view gives an empty file.
    for (const std::string& line : viewLines) bytes += settings::Utf8ToCp1251(line) + "\r\n";
    return bytes;
}

}  // namespace z51::tools
