/*
 * Formats each log record as one view line: a head of index, local time and kind, then fields that
 * depend on the message type. FormatLogRecord decodes the record and dispatches on its type; the
 * local helpers build the pieces, and FormatDecimal writes every fractional number. Times go
 * through the caller's TimeFormatter. LogEntryOf finds a line's rest by this head, so the two must
 * keep the same layout.
 */
#include "tools/LogLines.h"

#include "device/CivilTime.h"
#include "device/MessageDump.h"
#include "device/MessageFactory.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"
#include "rules/Catalogue.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace z51::tools {

namespace m = ortex::tlm::messages;

namespace {

std::string Padded(long long value, int digits) {
    char text[32];
    // The sign is written apart from the zero-padded magnitude, so the width excludes it:
    // Padded(42, 5) is "00042", Padded(-7, 2) is "-07".
    std::snprintf(text, sizeof text, "%s%0*lld", value < 0 ? "-" : "", digits, value < 0 ? -value : value);
    return text;
}

std::string Hex2(std::uint8_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::string EventDescription(std::uint16_t eventType) {
    return rules::Events().FindDescription(static_cast<std::int16_t>(eventType));
}

void Append(std::string& line, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) line.append(piece);
}

// "D<k>=<0|1> " for every input, then "A<k>=<value> " for every channel.
template <typename Inputs, typename Channels>
void AppendSensors(std::string& line, const Inputs& inputs, const Channels& channels) {
    // Two inputs and two channels give "D0=1 D1=0 A0=512 A1=0 ", trailing blank included.
    for (std::size_t k = 0; k < inputs.size(); ++k) Append(line, {"D", std::to_string(k), inputs[k] ? "=1 " : "=0 "});
    for (std::size_t k = 0; k < channels.size(); ++k)
        Append(line, {"A", std::to_string(k), "=", std::to_string(channels[k]), " "});
}

std::string Head(const std::string& index, std::int32_t time, const TimeFormatter& format, const char* kind) {
    std::string head = index;
    // Two blanks follow the index, and the head ends in ", ", as in "12,  <time>, GPS, ".
    Append(head, {",  ", format.Format(time), ", ", kind, ", "});
    return head;
}

}  // namespace

std::string FormatDecimal(double value, int minIntegerDigits, int decimals) {
    char text[400];
    // Only the magnitude is formatted, so padding zeros can go between the sign and the digits.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value));
    std::string digits = text;
    const auto point = digits.find('.');
    const auto integerDigits = static_cast<int>(point == std::string::npos ? digits.size() : point);
    // 55.123456 with 3 and 5 becomes "55.12346", then "055.12346"; -37.5 with 1 and 5 gives
    // "-37.50000".
    if (integerDigits < minIntegerDigits)
        digits.insert(0, static_cast<std::size_t>(minIntegerDigits - integerDigits), '0');
    // A negative value that rounds to zero is written without its sign.
    const bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
    // -0.000001 with 5 decimals formats as "0.00000", which holds no other digit, so no sign is
    // written.
    return negative ? "-" + digits : digits;
}

std::string FixedZoneFormatter::Format(std::int64_t utcSeconds) const {
    // The offset is added before the civil conversion, so day and hour are local.
    const device::CivilTime t = device::CivilFromSeconds(utcSeconds + offset_);
    char text[64];
    const auto year = static_cast<long long>(t.year);
    if (t.hour == 0 && t.minute == 0 && t.second == 0) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04lld", t.day, t.month, year);
    } else {
        std::snprintf(text, sizeof text, "%02d.%02d.%04lld %02d:%02d:%02d", t.day, t.month, year, t.hour, t.minute,
                      t.second);
    }
    return text;
}

std::optional<std::string> FormatLogRecord(const m::LogRecord& record, const TimeFormatter& time) {
    const auto message = m::DecodeLogRecord(record);
    if (!message) return std::nullopt;
    const std::string index = std::to_string(record.index);
    switch (message->GetType()) {
        case m::MSG_TYPE_CURRENT_GPS_DATA: {
            const auto& g = static_cast<const m::CurrentGPSDataMessage&>(*message).Get();
            if (g.observationTime <= 0) return std::nullopt;
            // The GPS head uses the plain index while FULL pads it to five digits; each coordinate
            // gets at least one integer digit and five decimals.
            return Head(index, g.observationTime, time, "GPS") + FormatDecimal(g.lat, 1, 5) + ", " +
                   FormatDecimal(g.lon, 1, 5);
        }
        case m::MSG_TYPE_STATE_FULL_INFO_Z46: {
            const auto& z = static_cast<const m::StateZ46FullInfoMessage&>(*message);
            const auto& f = z.Get();
            if (f.observationTime <= 0) return std::nullopt;
            std::string line = Head(Padded(record.index, 5), f.observationTime, time, "FULL");
            Append(line, {"Lat=", FormatDecimal(f.lat, 3, 5), ", Lon=", FormatDecimal(f.lon, 3, 5)});
            Append(line, {", TC=", Padded(static_cast<std::int32_t>(f.metersTraveled), 6)});
            Append(line, {", SQ=", Padded(static_cast<std::int8_t>(f.gsmSignalQuality), 2)});
            Append(line, {", SC=", Padded(static_cast<std::int8_t>(f.satCount), 2)});
            Append(line, {", DI=", Hex2(f.dinp), ", DO=", Hex2(f.dout), ", "});
            // The same eight channel numbers, in the same order, that LogEntryOf stores in the
            // entry's analog inputs.
            for (int k : {0, 1, 2, 3, 12, 13, 14, 15})
                Append(line, {"A", std::to_string(k), "=", std::to_string(z.Ai(k)), ", "});
            for (int k : {0, 1}) Append(line, {"C", std::to_string(k), "=", std::to_string(z.C(k)), ", "});
            return line + EventDescription(f.eventType);
        }
        case m::MSG_TYPE_SENSORS_STATE_Z42: {
            const auto& f = static_cast<const m::SensorsStateMessageZ42&>(*message).Get();
            if (f.observationTime <= 0) return std::nullopt;
            std::string line = Head(index, f.observationTime, time, "SENSORS");
            AppendSensors(line, f.DI, f.AI);
            return line;
        }
        case m::MSG_TYPE_SENSORS_STATE_Z42_4: {
            const auto& f = static_cast<const m::SensorsStateMessageZ42_4&>(*message).Get();
            if (f.observationTime <= 0) return std::nullopt;
            std::string line = Head(index, f.observationTime, time, "SENSORS");
            AppendSensors(line, f.DI, f.AI);
            return line;
        }
        case m::MSG_TYPE_EVENT: {
            const auto& e = static_cast<const m::EventMessage&>(*message);
            // An event whose time is below 1 gives its dump text instead of a headed line.
            if (e.GetOccurenceTime() < 1) return m::DumpMessage(e);
            return Head(index, e.GetOccurenceTime(), time, "EVENT") + EventDescription(e.GetEventType());
        }
        // State records always give their dump text, whatever their time.
        case m::MSG_TYPE_STATE_FULL_INFO: return m::DumpMessage(*message);
        default: return std::nullopt;
    }
}

}  // namespace z51::tools
