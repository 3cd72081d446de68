#include "tools/LogLines.h"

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
    for (std::size_t k = 0; k < inputs.size(); ++k) Append(line, {"D", std::to_string(k), inputs[k] ? "=1 " : "=0 "});
    for (std::size_t k = 0; k < channels.size(); ++k) Append(line, {"A", std::to_string(k), "=", std::to_string(channels[k]), " "});
}

std::string Head(const std::string& index, std::int32_t time, const TimeFormatter& format, const char* kind) {
    std::string head = index;
    Append(head, {",  ", format.Format(time), ", ", kind, ", "});
    return head;
}

}  // namespace

std::string FormatDecimal(double value, int minIntegerDigits, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value));
    std::string digits = text;
    const auto point = digits.find('.');
    const auto integerDigits = static_cast<int>(point == std::string::npos ? digits.size() : point);
    if (integerDigits < minIntegerDigits) digits.insert(0, static_cast<std::size_t>(minIntegerDigits - integerDigits), '0');
    // A negative value that rounds to zero is written without its sign.
    const bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + digits : digits;
}

std::string FixedZoneFormatter::Format(std::int64_t utcSeconds) const {
    const std::int64_t local = utcSeconds + offset_;
    std::int64_t days = local / 86400;
    std::int64_t rest = local % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    if (rest == 0) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04lld", day, month, year);
    } else {
        std::snprintf(text, sizeof text, "%02d.%02d.%04lld %02d:%02d:%02d", day, month, year,
                      static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60));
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
            for (int k : {0, 1, 2, 3, 12, 13, 14, 15}) Append(line, {"A", std::to_string(k), "=", std::to_string(z.Ai(k)), ", "});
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
            if (e.GetOccurenceTime() < 1) return m::DumpMessage(e);
            return Head(index, e.GetOccurenceTime(), time, "EVENT") + EventDescription(e.GetEventType());
        }
        case m::MSG_TYPE_STATE_FULL_INFO:
            return m::DumpMessage(*message);
        default:
            return std::nullopt;
    }
}

}  // namespace z51::tools
