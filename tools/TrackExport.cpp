#include "tools/TrackExport.h"

#include "device/CivilTime.h"
#include "rules/Catalogue.h"

#include <cstdio>

namespace z51::tools {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A CSV field: quoted when it holds a comma, a quote or a line break, with
// its quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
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

std::string IsoUtc(std::int64_t utcSeconds) {
    const device::CivilTime t = device::CivilFromSeconds(utcSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(t.year), t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string BuildGpx(const std::vector<TrackPoint>& points) {
    std::string gpx;
    gpx.reserve(200 + points.size() * 260);
    gpx += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<gpx version=\"1.1\" creator=\"z51-configurator\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
           "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v2\">\r\n"
           "<trk><name>" + XmlEscaped("Трек") + "</name><trkseg>\r\n";
    for (const TrackPoint& p : points) {
        gpx += "<trkpt lat=\"" + Fixed(p.lat, 7) + "\" lon=\"" + Fixed(p.lon, 7) + "\">";
        gpx += "<ele>" + Fixed(p.altitude, 1) + "</ele><time>" + IsoUtc(p.utcSeconds) + "</time>";
        if (p.satellites) gpx += "<sat>" + std::to_string(*p.satellites < 0 ? 0 : *p.satellites) + "</sat>";
        gpx += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:speed>" + Fixed(p.speedKmh / 3.6, 2) +
               "</gpxtpx:speed><gpxtpx:course>" + Fixed(p.heading, 1) +
               "</gpxtpx:course></gpxtpx:TrackPointExtension></extensions></trkpt>\r\n";
    }
    gpx += "</trkseg></trk>\r\n</gpx>\r\n";
    return gpx;
}

std::string BuildCsv(const std::vector<TrackPoint>& points) {
    std::string csv = "time,latitude,longitude,speed_kmh,heading,altitude_m,satellites,event,event_description\r\n";
    csv.reserve(csv.size() + points.size() * 90);
    for (const TrackPoint& p : points) {
        csv += IsoUtc(p.utcSeconds);
        csv += ',' + Fixed(p.lat, 7) + ',' + Fixed(p.lon, 7) + ',' + Fixed(p.speedKmh, 1) + ',' + Fixed(p.heading, 1) +
               ',' + Fixed(p.altitude, 1) + ',';
        if (p.satellites) csv += std::to_string(*p.satellites);
        csv += ',';
        if (p.event) {
            csv += CsvField(rules::Events().FindName(*p.event)) + ',' +
                   CsvField(rules::Events().FindDescription(*p.event));
        } else {
            csv += ',';
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace z51::tools
