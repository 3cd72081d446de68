/*
 * Turns track points into GPX 1.1 and CSV text, each built in one growing string. Both write times
 * through a zero-padded formatter and coordinates with seven fixed decimals; GPX escapes its text
 * for XML, while CSV quotes fields that need it and caches the catalogue's name and description
 * per event code.
 */
#include "tools/TrackExport.h"

#include "device/CivilTime.h"
#include "rules/Catalogue.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace z51::tools {

namespace {

// Appends a number with a fixed count of decimals (as "%.*f").
void AppendFixed(std::string& out, double value, int decimals) {
    // On a to_chars error nothing is appended, because the end pointer then falls back to the
    // start of the buffer.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    out.append(text, ec == std::errc() ? end : text);
}

// Writes only the last two digits of value: 7 gives "07" and 2026 gives "26".
void AppendTwo(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void AppendIsoUtc(std::string& out, std::int64_t utcSeconds) {
    const device::CivilTime t = device::CivilFromSeconds(utcSeconds);
    // Four-digit years are written digit by digit; any other year goes through IsoUtc's snprintf
    // path. For 2026, 2026/100=20 and 2026%100=26 give "2026".
    if (t.year < 0 || t.year > 9999) {
        out += IsoUtc(utcSeconds);
        return;
    }
    const int year = static_cast<int>(t.year);
    AppendTwo(out, year / 100);
    AppendTwo(out, year % 100);
    out.push_back('-');
    AppendTwo(out, t.month);
    out.push_back('-');
    AppendTwo(out, t.day);
    out.push_back('T');
    AppendTwo(out, t.hour);
    out.push_back(':');
    AppendTwo(out, t.minute);
    out.push_back(':');
    AppendTwo(out, t.second);
    out.push_back('Z');
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string CsvField(const std::string& text) {
    // A field with no comma, quote, CR or LF is returned as is; otherwise a"b becomes "a""b", with
    // each quote doubled inside the surrounding quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string IsoUtc(std::int64_t utcSeconds) {
    const device::CivilTime t = device::CivilFromSeconds(utcSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(t.year), t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string BuildGpx(const std::vector<TrackPoint>& points) {
    std::string gpx;
    // About 280 bytes per point plus the header, as an estimate; longer output just grows the
    // string.
    gpx.reserve(300 + points.size() * 280);
    gpx +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<gpx version=\"1.1\" creator=\"z51-configurator\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v2\">\r\n"
        "<trk><name>";
    gpx += XmlEscaped("Трек");
    gpx += "</name><trkseg>\r\n";
    for (const TrackPoint& p : points) {
        gpx += "<trkpt lat=\"";
        AppendFixed(gpx, p.lat, 7);
        gpx += "\" lon=\"";
        AppendFixed(gpx, p.lon, 7);
        gpx += "\">";
        // Speed, course and height that are not known are left out, not written as 0.
        if (!p.motionUnknown) {
            gpx += "<ele>";
            AppendFixed(gpx, p.altitude, 1);
            gpx += "</ele>";
        }
        gpx += "<time>";
        AppendIsoUtc(gpx, p.utcSeconds);
        gpx += "</time>";
        // A negative satellite count is written as 0 here.
        if (p.satellites) {
            gpx += "<sat>";
            gpx += std::to_string(*p.satellites < 0 ? 0 : *p.satellites);
            gpx += "</sat>";
        }
        if (!p.motionUnknown) {
            gpx += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:speed>";
            // 36 km/h gives 10.00 m/s.
            AppendFixed(gpx, p.speedKmh / 3.6, 2);  // m/s
            gpx += "</gpxtpx:speed><gpxtpx:course>";
            AppendFixed(gpx, p.heading, 1);
            gpx += "</gpxtpx:course></gpxtpx:TrackPointExtension></extensions>";
        }
        gpx += "</trkpt>\r\n";
    }
    gpx += "</trkseg></trk>\r\n</gpx>\r\n";
    return gpx;
}

std::string BuildCsv(const std::vector<TrackPoint>& points) {
    std::string csv = "time,latitude,longitude,speed_kmh,heading,altitude_m,satellites,event,event_description\r\n";
    csv.reserve(csv.size() + points.size() * 100);
    // The catalogue's texts, looked up once per event code.
    std::map<std::int16_t, std::string> eventColumns;
    for (const TrackPoint& p : points) {
        AppendIsoUtc(csv, p.utcSeconds);
        csv += ',';
        AppendFixed(csv, p.lat, 7);
        csv += ',';
        AppendFixed(csv, p.lon, 7);
        csv += ',';
        // Empty when not known (a log read back from its text).
        if (!p.motionUnknown) AppendFixed(csv, p.speedKmh, 1);
        csv += ',';
        if (!p.motionUnknown) AppendFixed(csv, p.heading, 1);
        csv += ',';
        if (!p.motionUnknown) AppendFixed(csv, p.altitude, 1);
        csv += ',';
        // Written as read, without the clamp used in GPX.
        if (p.satellites) csv += std::to_string(*p.satellites);
        csv += ',';
        if (p.event) {
            // try_emplace adds an empty entry for a new code, so the catalogue is asked only at
            // the first point with that code; later points reuse the joined "name,description".
            auto [it, added] = eventColumns.try_emplace(*p.event);
            if (added) {
                it->second = CsvField(rules::Events().FindName(*p.event)) + ',' +
                             CsvField(rules::Events().FindDescription(*p.event));
            }
            csv += it->second;
        } else {
            // A point without an event still needs one comma to keep nine columns, leaving name
            // and description empty.
            csv += ',';
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace z51::tools
