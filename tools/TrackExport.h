#pragma once
// The track as GPX 1.1 and as CSV, for map programs and spreadsheets.

#include "tools/TrackPoints.h"

#include <string>
#include <vector>

namespace z51::tools {

// GPX 1.1: one track with one segment, a point per position with its UTC
// time, height, satellites where known, and speed (m/s) and course in the
// Garmin track point extension that map programs and GPSBabel read. UTF-8.
std::string BuildGpx(const std::vector<TrackPoint>& points);

// CSV (RFC 4180: comma-separated, CR LF, fields quoted where needed), UTF-8,
// a header row, then one row per point: time (ISO 8601, UTC), latitude,
// longitude, speed, heading, altitude, satellites, and the event's name and
// description where the record has one.
std::string BuildCsv(const std::vector<TrackPoint>& points);

// A CSV field: quoted when it holds a comma, a quote or a line break, with
// its quotes doubled.
std::string CsvField(const std::string& text);

// "2026-05-01T08:00:00Z".
std::string IsoUtc(std::int64_t utcSeconds);

}  // namespace z51::tools
