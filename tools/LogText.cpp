/*
 * Reads a saved log text back into entries. ReadLogText reads the file line by line, converts each
 * line from code page 1251 to UTF-8 and passes it to ParseLogLine. ParseLogLine either splits a
 * numbered line "index,  time, KIND, rest" and reads the fields for that kind, or hands a line
 * starting "type=" to ParseDump. Pieces, Number, Named, DumpField and Integer cut out and convert
 * the fields, and Number also accepts decimal commas. ReadLogText keeps every line it reads,
 * collects the track points, and uses gaps in the numbering to number unnumbered dump entries and
 * to count records that left no line.
 */
#include "tools/LogText.h"

#include "settings/Cp1251.h"
#include "settings/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace z51::tools {

namespace {

// "a, b, c" split at ", ": a decimal comma has no blank after it.
std::vector<std::string> Pieces(std::string_view text) {
    // For example, "55,75, 37,61, SC=7" gives "55,75", "37,61" and "SC=7". An empty text gives one
    // empty piece, and a trailing ", " gives an empty last piece.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(", ", start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 2;
    }
    return pieces;
}

// Commas become points and trailing blanks are dropped, then strtod must consume the whole text.
// So "55,751 " gives 55.751, while "12abc" and an all-blank text give nothing.
std::optional<double> Number(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// The value of "NAME=value" when the piece starts with NAME=.
std::optional<std::string> Named(const std::string& piece, std::string_view name) {
    // The piece must be longer than NAME. So a bare "Lat" is no match, and "Lat=" yields an empty
    // value, which Number then rejects.
    if (piece.size() <= name.size() || piece.compare(0, name.size(), name) != 0 || piece[name.size()] != '=') {
        return std::nullopt;
    }
    return piece.substr(name.size() + 1);
}

void Position(LogEntry& e, double lat, double lon) {
    e.hasPosition = true;
    e.lat = lat;
    e.lon = lon;
    // Both coordinates must be non-zero, so a position with latitude 0 and any longitude is not
    // counted as a fix.
    e.validFix = lat != 0 && lon != 0;
    e.motionUnknown = true;  // the GPS and FULL lines write no speed, heading or height
}

// The value of "name=value" in a dump's body: after "{name=" or ", name=",
// up to the next ", " or "}" (a decimal comma has no blank after it).
std::optional<std::string> DumpField(std::string_view dump, std::string_view name) {
    // "{name=" is tried before ", name=", and the first key found wins. Matching a separator
    // before the name keeps "lat" from matching inside a longer field name that ends in "lat". For
    // example, in "{lat=55,7, lon=37,6}" the field "lat" gives "55,7".
    for (const char* before : {"{", ", "}) {
        const std::string key = std::string(before) + std::string(name) + "=";
        const std::size_t at = dump.find(key);
        if (at == std::string_view::npos) continue;
        const std::size_t from = at + key.size();
        // When only one of the two ends is found, min picks it, because npos is the largest
        // size_t. When neither is found, the value runs to the end of the dump.
        std::size_t end = std::min(dump.find(", ", from), dump.find('}', from));
        if (end == std::string_view::npos) end = dump.size();
        std::string value(dump.substr(from, end - from));
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        return value;
    }
    return std::nullopt;
}

// The whole text must be an integer, so blanks, a '+' sign or trailing characters give nothing. A
// missing field stays nothing.
std::optional<long long> Integer(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || ptr != text->data() + text->size()) return std::nullopt;
    return value;
}

// The dump text a state record (type 96), or an event without a time,
// writes in place of a line: it has no index, and its own field names.
std::optional<LogEntry> ParseDump(std::string_view line) {
    // The entry keeps the whole line as its rest, with no index. ReadLogText may assign an index
    // later from the numbering gap the dump falls in.
    LogEntry e;
    e.indexUnknown = true;
    e.rest = std::string(line);
    if (line.starts_with("type=MSG_TYPE_STATE_FULL_INFO,")) {
        const auto observed = Integer(DumpField(line, "observationTime"));
        const auto valid = DumpField(line, "valid");
        const auto lat = Number(DumpField(line, "lat").value_or(""));
        const auto lon = Number(DumpField(line, "lon").value_or(""));
        const auto speed = Number(DumpField(line, "speed").value_or(""));
        const auto heading = Number(DumpField(line, "heading").value_or(""));
        const auto altitude = Number(DumpField(line, "altitude").value_or(""));
        const auto satellites = Integer(DumpField(line, "satCount"));
        const auto event = Integer(DumpField(line, "eventType"));
        // A state dump is accepted only when all nine fields are present and readable. A single
        // missing or malformed field drops the whole line.
        if (!observed || !valid || !lat || !lon || !speed || !heading || !altitude || !satellites || !event) {
            return std::nullopt;
        }
        e.kind = LogKind::StateDump;
        // A zero or negative observation time is stored as 0.
        e.utcSeconds = *observed > 0 ? *observed : 0;
        e.hasPosition = true;
        e.lat = *lat;
        e.lon = *lon;
        // The fix flag comes from IsFix, using the dump's own valid flag together with both
        // coordinates.
        e.validFix = IsFix(*valid == "true", *lat, *lon);
        e.speedKmh = *speed;
        e.heading = *heading;
        e.altitude = *altitude;
        e.satellites = static_cast<int>(*satellites);
        SetEvent(e, static_cast<std::int16_t>(*event));
        return e;
    }
    if (line.starts_with("type=MSG_TYPE_EVENT,")) {
        // An event dump needs only its time and its event type.
        const auto occurred = Integer(DumpField(line, "occurenceTime"));
        const auto event = Integer(DumpField(line, "eventType"));
        if (!occurred || !event) return std::nullopt;
        e.kind = LogKind::Event;
        e.utcSeconds = *occurred > 0 ? *occurred : 0;
        SetEvent(e, static_cast<std::int16_t>(*event));
        return e;
    }
    return std::nullopt;
}

}  // namespace

// The index is the digits before the first ",  " (a comma and two blanks). It must be non-empty,
// fit a uint32 and use up all the text before the separator, otherwise the line is no record.
std::optional<LogEntry> ParseLogLine(std::string_view line, const TimeParser& time) {
    if (line.starts_with("type=")) return ParseDump(line);
    // "index,  time, KIND, rest"
    const std::size_t indexEnd = line.find(",  ");
    if (indexEnd == std::string_view::npos || indexEnd == 0) return std::nullopt;
    std::uint32_t index = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + indexEnd, index);
    if (ec != std::errc() || ptr != line.data() + indexEnd) return std::nullopt;
    LogEntry e;
    e.index = index;
    std::string_view rest = line.substr(indexEnd + 3);
    const char* kinds[] = {"GPS", "FULL", "SENSORS", "EVENT"};
    std::size_t kindAt = std::string_view::npos;
    const char* kind = nullptr;
    // The earliest ", KIND, " wins, so a kind name appearing later in the line, for example inside
    // an event description, does not decide the kind.
    for (const char* k : kinds) {
        const std::size_t at = rest.find(std::string(", ") + k + ", ");
        if (at != std::string_view::npos && at < kindAt) {
            kindAt = at;
            kind = k;
        }
    }
    if (!kind) return std::nullopt;
    // Everything between the index and the kind is the time. A time the TimeParser rejects drops
    // the line.
    const auto parsed = time.Parse(std::string(rest.substr(0, kindAt)));
    if (!parsed) return std::nullopt;
    e.utcSeconds = *parsed;
    // The rest starts after ", KIND, ", that is, the kind's length plus four separator characters.
    // With "7,  T, GPS, 55,75, 37,61", indexEnd is 1 and rest is "T, GPS, 55,75, 37,61". Then
    // kindAt is 1, so the rest starts at 1+3+4=8, giving "55,75, 37,61".
    e.rest = std::string(rest.substr(kindAt + std::string_view(kind).size() + 4));
    const std::vector<std::string> pieces = Pieces(e.rest);
    const std::string_view k(kind);
    if (k == "GPS") {
        e.kind = LogKind::Gps;
        // A GPS line needs at least two pieces: latitude first, then longitude.
        const auto lat = pieces.size() >= 2 ? Number(pieces[0]) : std::nullopt;
        const auto lon = pieces.size() >= 2 ? Number(pieces[1]) : std::nullopt;
        if (!lat || !lon) return std::nullopt;
        Position(e, *lat, *lon);
    } else if (k == "FULL") {
        e.kind = LogKind::Full;
        std::optional<double> lat, lon;
        std::size_t used = 0;
        // Named pieces are read in any order. A piece with '=' and another name is skipped but
        // still counted. The first piece without '=' starts the event name. used adds each piece
        // plus its ", ". For "Lat=55,7, Lon=37,6, SC=9, Alarm", used reaches 8+2+8+2+4+2=26, so
        // the event name is "Alarm".
        for (const std::string& piece : pieces) {
            if (auto v = Named(piece, "Lat"))
                lat = Number(*v);
            else if (auto v = Named(piece, "Lon"))
                lon = Number(*v);
            else if (auto v = Named(piece, "SC"))
                e.satellites = static_cast<int>(Number(*v).value_or(0));
            else if (piece.size() > 1 && piece[0] == 'A' && piece.find('=') != std::string::npos) {
                // An analogue piece is any piece starting with 'A' that holds '='. An unreadable
                // value, like an unreadable SC, becomes 0.
                e.analog.push_back(static_cast<std::uint16_t>(Number(piece.substr(piece.find('=') + 1)).value_or(0)));
            } else if (piece.find('=') == std::string::npos) {
                break;  // the event's description: the rest of the line
            }
            used += piece.size() + 2;
        }
        if (!lat || !lon) return std::nullopt;
        Position(e, *lat, *lon);
        // When every piece held '=', used ends two past the rest's size, so no event name is set.
        if (used < e.rest.size()) e.eventName = e.rest.substr(used);
    } else if (k == "SENSORS") {
        e.kind = LogKind::Sensors;
        // "D0=1 D1=0 D2=0 A0=12000 A1=501 ": the analogue values.
        for (std::size_t at = e.rest.find(" A"); at != std::string::npos; at = e.rest.find(" A", at + 1)) {
            const std::size_t eq = e.rest.find('=', at);
            if (eq == std::string::npos) break;
            const std::size_t end = e.rest.find(' ', eq);
            const std::string value =
                e.rest.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
            e.analog.push_back(static_cast<std::uint16_t>(std::strtoul(value.c_str(), nullptr, 10)));
        }
    } else {
        // An event line has no position: its whole rest is the event name.
        e.kind = LogKind::Event;
        e.eventName = e.rest;
    }
    return e;
}

std::optional<LogText> ReadLogText(const std::filesystem::path& file, const TimeParser& time, std::string& error) {
    LogText text;
    // The tracker numbers its records one after another, and the lines keep
    // its order: a gap between two numbered lines holds the dumps written
    // there (which carry no number) and records that gave no line.
    std::optional<std::uint32_t> lastIndex;
    std::vector<std::size_t> dumps;  // the entries since the last numbered line
    std::size_t withoutLine = 0;
    const auto numbered = [&](LogEntry& entry) {
        if (lastIndex && entry.index > *lastIndex) {
            const std::size_t gap = entry.index - *lastIndex - 1;
            if (gap == dumps.size()) {
                // Each dump fills its own place: their numbers are certain.
                for (std::size_t k = 0; k < dumps.size(); ++k) {
                    LogEntry& dump = text.entries[dumps[k]];
                    dump.index = *lastIndex + 1 + static_cast<std::uint32_t>(k);
                    dump.indexUnknown = false;
                }
            } else if (gap > dumps.size()) {
                withoutLine += gap - dumps.size();
            }
        }
        lastIndex = entry.index;
        dumps.clear();
    };
    if (auto failure = settings::ReadLines(file, 1 << 16, [&](std::string_view line, bool tooLong) {
            // Lines flagged too long are dropped entirely and are not kept among the lines either.
            if (tooLong) return;
            std::string utf8 = settings::Cp1251ToUtf8(std::string(line));
            if (auto entry = ParseLogLine(utf8, time)) {
                // The position stored is the one the entry is about to take in entries, so it must
                // be recorded before the push below.
                if (entry->indexUnknown)
                    dumps.push_back(text.entries.size());
                else
                    numbered(*entry);
                if (auto point = TrackPointOf(*entry)) text.points.push_back(*point);
                text.entries.push_back(std::move(*entry));
            }
            // Every line is kept for the text view, including those that gave no entry.
            text.lines.push_back(std::move(utf8));
        })) {
        error = failure->Message();
        return std::nullopt;
    }
    // Records are the entries plus the records inferred from numbering gaps.
    text.records = text.entries.size() + withoutLine;
    return text;
}

}  // namespace z51::tools
