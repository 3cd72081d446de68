/*
 * Turns record-view lines into a KML track: each line after the first is split at commas into
 * record number, time, kind, latitude and longitude, and only GPS and FULL lines give points.
 * Coordinates are checked strictly before conversion, and one bad coordinate discards the whole
 * document with an error. Points go longitude first with zero altitude, one per CRLF-ended line,
 * between a fixed head and tail.
 */
#include "tools/KmlExport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace z51::tools {

namespace {

// Every byte up to the space counts, controls included; bytes from 0x80 up, as in UTF-8, are kept.
bool IsTrimmed(unsigned char c) { return c <= ' '; }

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsTrimmed(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsTrimmed(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// TakeField without copies: the export splits every line five times.
struct FieldView {
    std::string_view field, rest;
};

// Without a comma the trimmed text is the field and the rest is empty; "1, 12:00 ,GPS" gives "1"
// and "12:00 ,GPS".
FieldView SplitField(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return {Trim(text), {}};
    return {Trim(text.substr(0, comma)), Trim(text.substr(comma + 1))};
}

// A decimal number with a point: optional sign, digits, optional fraction
// and exponent, nothing else. Infinities, NaN and out-of-range values are not
// numbers here.
bool ParseNumber(std::string_view text, double& value) {
    std::size_t i = 0;
    // The grammar is checked first because from_chars alone would also accept "inf" and "nan".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // Digits on both sides of the point count together, so ".5" and "5." pass and "." fails.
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
    // from_chars takes no leading '+', so it is skipped; the text is not empty here, as a digit
    // was found.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // Out-of-range values such as "1e999" fail here.
    return ec == std::errc() && end == text.data() + text.size();
}

// The message for a coordinate that is not a number. Kept out of line: g++ 12
// at -O2 sees a false overlap in the inlined string copies.
[[gnu::noinline]] std::string NotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.push_back('\'');
    message.append(text.data(), text.size());
    message.append("' is not a valid floating point value");
    return message;
}

// The shortest general form with up to 15 significant digits (as "%.15g").
void AppendShortest(std::string& out, double value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    // A failed conversion appends nothing; 55.0 gives "55" and 37.6173 gives "37.6173".
    out.append(text, ec == std::errc() ? end : text);
}

// The empty last entry gives a blank line after the coordinates tag, as kTail's first does before
// the closing tags.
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

// Copies the views of SplitField into strings for callers that keep the parts.
Field TakeField(std::string_view text) {
    const FieldView f = SplitField(text);
    return {std::string(f.field), std::string(f.rest)};
}

KmlResult BuildKml(const std::vector<std::string>& viewLines) {
    KmlResult result;
    std::string& out = result.document;
    out.reserve(512 + viewLines.size() * 40);
    for (const char* line : kHead) out.append(line).append("\r\n");
    // Starts at 1: the first view line is not a record.
    for (std::size_t i = 1; i < viewLines.size(); ++i) {
        FieldView f = SplitField(viewLines[i]);  // record number
        f = SplitField(f.rest);                  // time
        f = SplitField(f.rest);                  // kind
        const std::string_view kind = f.field;
        if (kind != "GPS" && kind != "FULL") continue;
        FieldView lat = SplitField(f.rest);
        FieldView lon = SplitField(lat.rest);
        if (kind == "FULL") {  // "Lat=" and "Lon=" labels
            // Strips four bytes whatever they are, at most the field's length, so a short field
            // becomes empty and fails as not a number.
            lat.field.remove_prefix(std::min<std::size_t>(4, lat.field.size()));
            lon.field.remove_prefix(std::min<std::size_t>(4, lon.field.size()));
        }
        double latitude = 0, longitude = 0;
        for (const auto& [text, value] : {std::pair{lat.field, &latitude}, std::pair{lon.field, &longitude}}) {
            if (!ParseNumber(text, *value)) {
                result.error = NotANumber(text);
                // Points already written are thrown away; the result holds only the error.
                result.document.clear();
                result.points = 0;
                return result;
            }
        }
        // A coordinate of exactly zero drops the line without an error.
        if (latitude == 0 || longitude == 0) continue;
        AppendShortest(out, longitude);
        out += ',';
        AppendShortest(out, latitude);
        // KML order: longitude, latitude, altitude.
        out += ",0\r\n";
        ++result.points;
    }
    for (const char* line : kTail) out.append(line).append("\r\n");
    return result;
}

}  // namespace z51::tools
