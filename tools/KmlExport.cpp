#include "tools/KmlExport.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace z51::tools {

namespace {

bool IsTrimmed(unsigned char c) { return c <= ' '; }

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsTrimmed(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsTrimmed(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

// A decimal number with a point: optional sign, digits, optional fraction
// and exponent, nothing else. Infinities, NaN and out-of-range values are not
// numbers here.
bool ParseNumber(const std::string& text, double& value) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t digits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        digits += i - fractionStart;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == exponentStart) return false;
    }
    if (i != text.size()) return false;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Shortest(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

const char* const kHead[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
    "<Document><name>Маршрут.kml</name><Folder>",
    "<name>Маршрут</name><Placemark><name>Трек</name>",
    "<LineString><coordinates>",
    "",
};
const char* const kTail[] = {"", "</coordinates></LineString></Placemark></Folder></Document></kml>"};

}  // namespace

Field TakeField(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return {Trim(text), {}};
    return {Trim(text.substr(0, comma)), Trim(text.substr(comma + 1))};
}

KmlResult BuildKml(const std::vector<std::string>& viewLines) {
    KmlResult result;
    std::string& out = result.document;
    for (const char* line : kHead) out.append(line).append("\r\n");
    for (std::size_t i = 1; i < viewLines.size(); ++i) {
        Field f = TakeField(viewLines[i]);  // record number
        f = TakeField(f.rest);              // time
        f = TakeField(f.rest);              // kind
        const std::string kind = f.field;
        if (kind != "GPS" && kind != "FULL") continue;
        Field lat = TakeField(f.rest);
        Field lon = TakeField(lat.rest);
        if (kind == "FULL") {  // "Lat=" and "Lon=" labels
            lat.field.erase(0, 4);
            lon.field.erase(0, 4);
        }
        double latitude = 0, longitude = 0;
        for (const auto& [text, value] : {std::pair{&lat.field, &latitude}, std::pair{&lon.field, &longitude}}) {
            if (!ParseNumber(*text, *value)) {
                result.error = "'" + *text + "' is not a valid floating point value";
                result.document.clear();
                result.points = 0;
                return result;
            }
        }
        if (latitude == 0 || longitude == 0) continue;
        out += Shortest(longitude) + "," + Shortest(latitude) + ",0\r\n";
        ++result.points;
    }
    for (const char* line : kTail) out.append(line).append("\r\n");
    return result;
}

std::optional<std::string> ExportKml(const std::filesystem::path& path, const std::vector<std::string>& viewLines) {
    const KmlResult kml = BuildKml(viewLines);
    if (!kml.error.empty()) return kml.error;
    if (auto error = settings::WriteFileReplacing(path, kml.document)) return error->Message();
    return std::nullopt;
}

}  // namespace z51::tools
