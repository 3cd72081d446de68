/*
 * Turns a decoded message into one line of readable text. DumpMessage always writes the type name,
 * the alarm flag and the body size. When the body is not empty it hands off to DumpBody, which
 * picks a formatter by type code and checks the object's real class with As, then closes the text
 * with "}\n". A log-records message decodes each stored record and calls DumpMessage again for it,
 * so the output nests. All text goes through Appendf, and AsctimeUtc formats the timestamps in the
 * diagnostic block.
 */
#include "device/MessageDump.h"

#include "device/CivilTime.h"
#include "device/FirmwareMessages.h"
#include "device/IdentityMessages.h"
#include "device/LogMessages.h"
#include "device/MessageFactory.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ortex::tlm::messages {
namespace {

// Appends printf-style text to out, and the format attribute lets the compiler check the arguments
// against the format. It first formats into a 512-byte stack buffer, and vsnprintf returns the
// full length it needed. If that length fits, the text is appended directly. Otherwise the text is
// formatted a second time into a heap string of exactly that size. For example, a 600-character
// result gives n=600, so big holds 601 bytes and 600 are appended. A negative n, which means a
// formatting error, appends nothing.
__attribute__((format(printf, 2, 3))) void Appendf(std::string& out, const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy of the list; reusing
    // args would be undefined.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, static_cast<std::size_t>(n));
    } else if (n > 0) {
        // The extra byte is for the terminating zero, which vsnprintf always writes and which is
        // left out of the append.
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, again);
        out.append(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
}

// Texts are printed with %s, so they end at their first zero byte.
const char* CText(const std::string& text) { return text.c_str(); }

const char* TrueFalse(bool b) { return b ? "true" : "false"; }

// dynamic_cast gives null when the message's real class is not T, and DumpBody then falls back to
// an empty body.
template <typename T>
const T* As(const Message& m) {
    return dynamic_cast<const T*>(&m);
}

// Each narrow field is cast to its signed width before %d promotes it to int. So a stored satCount
// of 200 prints as -56, and metersTraveled prints as a signed 32-bit value.
void DumpZ46(std::string& out, const StateZ46FullInfoMessage& m) {
    const auto& f = m.Get();
    Appendf(out,
            ", body={observationTime=%d, valid= %s, lat=%.8f, lon=%.8f, speed=%.2f, heading=%.2f, altitude=%.2f, "
            "hdop=%.1f, satCount=%d, gsmSignalQuality=%d, eventType=%d, metersTraveled=%d, dinp=%d, dout=%d",
            f.observationTime, TrueFalse(f.valid), f.lat, f.lon, static_cast<double>(f.speed),
            static_cast<double>(f.heading), static_cast<double>(f.altitude), static_cast<double>(f.hdop),
            static_cast<std::int8_t>(f.satCount), static_cast<std::int8_t>(f.gsmSignalQuality),
            static_cast<std::int16_t>(f.eventType), static_cast<std::int32_t>(f.metersTraveled),
            static_cast<std::int8_t>(f.dinp), static_cast<std::int8_t>(f.dout));
    // Only analog channels 0 to 3 and 12 to 15 are printed, the same eight channels the diagnostic
    // table lists.
    for (int k : {0, 1, 2, 3, 12, 13, 14, 15}) Appendf(out, ", ai[%d]=%d", k, m.Ai(k));
    for (int k = 0; k < 3; ++k) Appendf(out, ", c[%d]=%d", k, static_cast<std::int32_t>(m.C(k)));
}

// Appends one parameter as "TagN(type)=value, ", reading the value bytes through a ByteBuffer
// according to the declared type. Every entry ends with ", ", so a list of parameters leaves a
// trailing separator.
void DumpParam(std::string& out, const MessageParam& p) {
    const auto& v = p.Value();
    ortex::util::ByteBuffer in(v.data(), v.size());
    const int tag = p.Tag();
    switch (p.ValueType()) {
        case MessageParam::Char:
            // The byte is sign-extended to int before %x, so a char of 0xFF prints as ffffffff. A
            // short of 0x8000 likewise prints as ffff8000.
            Appendf(out, "Tag%d(char)=%x, ", tag,
                    static_cast<unsigned>(static_cast<int>(static_cast<std::int8_t>(in.GetU8()))));
            return;
        case MessageParam::Short:
            Appendf(out, "Tag%d(short)=%x, ", tag,
                    static_cast<unsigned>(static_cast<int>(static_cast<std::int16_t>(in.GetU16()))));
            return;
        case MessageParam::Int: Appendf(out, "Tag%d(int)=%x, ", tag, in.GetU32()); return;
        case MessageParam::LongLong:
            Appendf(out, "Tag%d(long long)=%llx, ", tag, static_cast<unsigned long long>(in.GetU64()));
            return;
        case MessageParam::Float: {
            const std::uint32_t bits = in.GetU32();
            float f;
            // The 32 bits are reinterpreted as a float with memcpy rather than converted, so the
            // stored pattern for 1.0f prints as 1.000000e+00.
            std::memcpy(&f, &bits, 4);
            Appendf(out, "Tag%d(float)=%e, ", tag, static_cast<double>(f));
            return;
        }
        case MessageParam::Double: {
            const std::uint64_t bits = in.GetU64();
            double d;
            std::memcpy(&d, &bits, 8);
            Appendf(out, "Tag%d(double)=%e, ", tag, d);
            return;
        }
        case MessageParam::String:
            Appendf(out, "Tag%d(string)=%s, ", tag, reinterpret_cast<const char*>(v.data()));
            return;
        // For an unrecognized value type only the tag is printed, with no value.
        default: Appendf(out, "Tag%d(unknown type), ", tag);
    }
}

// Prints the fixed position fields and the mask in hex. After that, only the optional fields whose
// bit is set in Mask are printed, then every attached parameter. For example, a mask with only the
// GSM bit set adds just "gsmSignalQuality=..., ".
void DumpStateFull(std::string& out, const StateFullInfoMessage& m) {
    const auto& f = m.Get();
    Appendf(out,
            ", body={observationTime=%d, valid= %s, lat=%.8f, lon=%.8f, speed=%.2f, heading=%.2f, altitude=%.2f, "
            "hdop=%.1f, satCount=%d, eventType=%d, Mask=%x, ",
            f.observationTime, TrueFalse(f.valid), f.lat, f.lon, static_cast<double>(f.speed),
            static_cast<double>(f.heading), static_cast<double>(f.altitude), static_cast<double>(f.hdop),
            static_cast<std::int8_t>(f.satCount), static_cast<std::int16_t>(f.eventType), f.Mask);
    const std::uint32_t mask = f.Mask;
    using S = StateFullInfoMessage;
    if (mask & S::kGsmSignalQualityBit)
        Appendf(out, "gsmSignalQuality=%d, ", static_cast<std::int8_t>(f.gsmSignalQuality));
    if (mask & S::kMetersTraveledBit) Appendf(out, "metersTraveled=%d, ", static_cast<std::int32_t>(f.metersTraveled));
    if (mask & S::kIdentificationCodeBit) Appendf(out, "IdentificationCode=%x, ", f.IdentificationCode);
    if (mask & S::kDigitalInputsBit) Appendf(out, "DigitalInputs=%x, ", static_cast<unsigned>(f.DigitalInputs));
    if (mask & S::kDigitalOutputsBit) Appendf(out, "DigitalOutputs=%x, ", static_cast<unsigned>(f.DigitalOutputs));
    for (int i = 0; i < S::kAnalogCount; ++i) {
        // The index i picks both the mask bit through AinBit(i) and the array slot, so channels
        // with a clear bit are skipped without gaps in the numbering.
        if (mask & S::AinBit(i)) Appendf(out, "AIN(%d)=%d, ", i, f.AIN[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < S::kCounterCount; ++i) {
        if (mask & S::CounterBit(i))
            Appendf(out, "C(%d)=%d, ", i, static_cast<std::int32_t>(f.C[static_cast<std::size_t>(i)]));
    }
    for (const MessageParam& p : f.params) DumpParam(out, p);
}

// Bits from the highest down, a blank after every bit whose number is a
// multiple of 4, so the digits come in groups of four.
void AppendBits(std::string& out, std::uint32_t value, int count) {
    // For example, count 16 with value 5 gives "0000 0000 0000 0101 ", including the blank after
    // bit 0.
    for (int bit = count - 1; bit >= 0; --bit) Appendf(out, "%d%s", (value >> bit) & 1, bit % 4 == 0 ? " " : "");
}

// Prints the 32 discrete inputs and the 16 discrete outputs as grouped bit strings, then the
// analog and counter maps as "{AI<channel>=value, ...}". An empty map prints "{}".
void DumpSensors(std::string& out, const SensorsStateMessage& m) {
    Appendf(out, ", body={observationTime=%d, discreteInputs=", m.GetObservationTime());
    AppendBits(out, m.GetDiscreteInputs(), 32);
    out += "b, discreteOutputs=";
    AppendBits(out, m.GetDiscreteOutputs(), 16);
    out += "b, {";
    std::size_t left = m.Analogs().size();
    // left counts down to zero on the last entry, so the separator goes only between entries. With
    // three entries it goes 2, 1, 0, giving two commas.
    for (const auto& [channel, value] : m.Analogs()) Appendf(out, "AI%d=%u%s", channel, value, --left ? ", " : "");
    out += "}, {";
    left = m.Counters().size();
    for (const auto& [counter, value] : m.Counters()) Appendf(out, "C%d=%u%s", counter, value, --left ? ", " : "");
    out += "}";
}

// This layout has three inputs, one output, two analog values and three counters. Booleans print
// as 1 or 0.
void DumpZ42(std::string& out, const SensorsStateMessageZ42& m) {
    const auto& f = m.Get();
    Appendf(out, ", body={observationTime=%d", f.observationTime);
    for (int k = 0; k < 3; ++k) Appendf(out, ", DI[%d]=%d", k, f.DI[static_cast<std::size_t>(k)] ? 1 : 0);
    out += ", DO=";
    Appendf(out, "%d", f.DO ? 1 : 0);
    for (int k = 0; k < 2; ++k) Appendf(out, ", AI[%d]=%u", k, f.AI[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 3; ++k) Appendf(out, ", C[%d]=%u", k, f.C[static_cast<std::size_t>(k)]);
}

// This layout has seven inputs, seven outputs, four analog values and two counters, each printed
// by index.
void DumpZ42_4(std::string& out, const SensorsStateMessageZ42_4& m) {
    const auto& f = m.Get();
    Appendf(out, ", body={observationTime=%d", f.observationTime);
    for (int k = 0; k < 7; ++k) Appendf(out, ", DI[%d]=%d", k, f.DI[static_cast<std::size_t>(k)] ? 1 : 0);
    for (int k = 0; k < 7; ++k) Appendf(out, ", DO[%d]=%d", k, f.DO[static_cast<std::size_t>(k)] ? 1 : 0);
    for (int k = 0; k < 4; ++k) Appendf(out, ", AI[%d]=%u", k, f.AI[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 2; ++k) Appendf(out, ", C[%d]=%u", k, f.C[static_cast<std::size_t>(k)]);
}

// Each record starts on a new line with its index and length. Its bytes are decoded as a frame and
// dumped in full by a recursive DumpMessage, whose own text ends in "}\n". A record that does not
// decode gets an empty "body={}".
void DumpLogRecords(std::string& out, const LogRecordsMessage& m) {
    Appendf(out, ", maxBodySize=%u, body={recordsCount=%u, records={", m.GetMaxBodySize(),
            static_cast<unsigned>(m.RecordCount()));
    for (std::size_t i = 0; i < m.RecordCount(); ++i) {
        const LogRecord& r = m.Record(i);
        Appendf(out, "\n{index=%u, len=%u, body={", r.index, r.Length());
        if (const auto inner = DecodeLogRecord(r)) out += DumpMessage(*inner);
        out += "}";
        // The comma goes only between records, never after the last one.
        if (i + 1 < m.RecordCount()) out += ",";
    }
    out += " }";
}

void DumpDiagnostic(std::string& out, const DiagnosticMessage& m) {
    const DiagnosticView d = DiagnosticView::Read(m.GetBlock());
    // AsctimeUtc's text ends with a newline, so the next label starts on its own line.
    Appendf(out, ", body={\nRTC time: %s", AsctimeUtc(d.rtcTime).c_str());
    Appendf(out, "IdentificationCode: %#x\n", d.identificationCode);
    out += "---------- Discrete inputs--------------------------\n";
    // Six input bits taken from the low bits of discreteInputs. Only the last one ends the line.
    for (int k = 0; k < 6; ++k) Appendf(out, k < 5 ? "DI%d:%d  " : "DI%d:%d\n", k, (d.discreteInputs >> k) & 1);
    for (int k = 0; k < 4; ++k) {
        // Counters are left-aligned in ten columns, so the four columns line up across rows.
        Appendf(out, k < 3 ? "C%d:%-10d  " : "C%d:%-10d\n", k,
                static_cast<std::int32_t>(d.counters[static_cast<std::size_t>(k)]));
    }
    out += "---------- Analog Inputs ---------------------------\n";
    out += " #      in   time       out      calibration\n";
    for (int k : {0, 1, 2, 3, 12, 13, 14, 15}) {
        const auto& e = d.ai[static_cast<std::size_t>(k)];
        Appendf(out, "AI%02d  %5d   %3d     %5d      %f\n", k, e.in, e.time, e.out, static_cast<double>(e.calibration));
    }
    out += "----------- GPS ------------------------------------\n";
    // The GPS time text ends with a newline, so "valid:" starts the next line. " TRUE" is padded
    // to the width of "FALSE".
    Appendf(out,
            "ObservationTime: %svalid: %s, lat: %.5f, lon: %.5f,\nspeed: %.2f, heading: %.2f, altitude: %.2f\n"
            "Sattelites: %02d, HDOP: %.2f\n",
            AsctimeUtc(d.gpsTime).c_str(), d.valid ? " TRUE" : "FALSE", d.lat, d.lon, static_cast<double>(d.speed),
            static_cast<double>(d.heading), static_cast<double>(d.altitude), d.satellites, static_cast<double>(d.hdop));
    out += "----------- Modem ----------------------------------\n";
    // Both times are divided by 1000 with integer division, so 2500 prints as 2. "true " is padded
    // to five characters like "false".
    Appendf(out,
            "AT_State: %-17s IP_address: %-20s \nIMEI: %-17s     IMSI: %-20s\nIdle=%s  OpenDemand=%s\n"
            "TimeToClose=%-8d TimeToReset=%-8dInque=%d\n",
            CText(d.atState), CText(d.ipAddress), CText(d.imei), CText(d.imsi), d.modemIdle ? "true " : "false",
            d.modemOpenDemand ? "true " : "false", d.timeToClose / 1000, d.timeToReset / 1000, d.inque);
}

// The body part of a message, without the closing "}\n".
void DumpBody(std::string& out, const Message& message) {
    // Each case first checks the type code and then confirms the object's class with As. When the
    // class does not match, the case breaks to the bare ", body={" at the end, so DumpMessage's
    // closing brace always has an opening one.
    switch (message.GetType()) {
        case MSG_TYPE_TRACKER_ID:
            // Returning Appendf's void result ends DumpBody right after this type's fields.
            if (auto m = As<IdInfoMessage>(message)) return Appendf(out, ", body={id=%u", m->GetId());
            break;
        case MSG_TYPE_SET_TRACKER_ID:
            if (auto m = As<IdSetMessage>(message)) return Appendf(out, ", body={id=%u", m->GetId());
            break;
        case MSG_TYPE_TRACKER_ID_EXT:
            if (auto m = As<ExtendedIdInfoMessage>(message)) {
                return Appendf(out, ", body={id=%u, imsi=%s, imei=%s, password=%s", m->GetId(), CText(m->GetImsi()),
                               CText(m->GetImei()), CText(m->GetPassword()));
            }
            break;
        case MSG_TYPE_PASSWORD:
            if (auto m = As<PasswordMessage>(message)) {
                return Appendf(out, ", body={password='%s'", CText(m->GetPassword()));
            }
            break;
        case MSG_TYPE_STATE_FULL_INFO_Z46:
            if (auto m = As<StateZ46FullInfoMessage>(message)) return DumpZ46(out, *m);
            break;
        case MSG_TYPE_STATE_FULL_INFO:
            if (auto m = As<StateFullInfoMessage>(message)) return DumpStateFull(out, *m);
            break;
        case MSG_TYPE_CURRENT_GPS_DATA:
            if (auto m = As<CurrentGPSDataMessage>(message)) {
                const auto& f = m->Get();
                return Appendf(out,
                               ", body={observationTime=%d, valid= %s, lat=%.8f, lon=%.8f, speed=%.2f, heading=%.2f, "
                               "altitude=%.2f",
                               f.observationTime, TrueFalse(f.valid), f.lat, f.lon, static_cast<double>(f.speed),
                               static_cast<double>(f.heading), static_cast<double>(f.altitude));
            }
            break;
        case MSG_TYPE_REQUEST_SENSORS_STATE:
            if (auto m = As<ReqSensorsStateMessage>(message)) {
                return Appendf(out, ", body={analogMask=0x%04X, counterMask=0x%08X", m->GetAnalogMask(),
                               m->GetCounterMask());
            }
            break;
        case MSG_TYPE_SENSORS_STATE:
            if (auto m = As<SensorsStateMessage>(message)) return DumpSensors(out, *m);
            break;
        case MSG_TYPE_SENSORS_STATE_Z42:
            if (auto m = As<SensorsStateMessageZ42>(message)) return DumpZ42(out, *m);
            break;
        case MSG_TYPE_SENSORS_STATE_Z42_4:
            if (auto m = As<SensorsStateMessageZ42_4>(message)) return DumpZ42_4(out, *m);
            break;
        case MSG_TYPE_DIAGNOSTIC_STATE_Z51:
            if (auto m = As<DiagnosticMessage>(message)) return DumpDiagnostic(out, *m);
            break;
        case MSG_TYPE_LAST_LOG_INDEX:
            if (auto m = As<LastLogIndexMessage>(message))
                return Appendf(out, ", body={lastIndex=%u", m->GetLastIndex());
            break;
        case MSG_TYPE_REQUEST_LOG_RECORDS:
            if (auto m = As<ReqLogRecordsMessage>(message)) {
                return Appendf(out, ", body={fromIndex=%u, maxBodySize=%u", m->GetFromIndex(), m->GetMaxBodySize());
            }
            break;
        case MSG_TYPE_LOG_RECORDS:
            if (auto m = As<LogRecordsMessage>(message)) return DumpLogRecords(out, *m);
            break;
        case MSG_TYPE_EVENT:
            if (auto m = As<EventMessage>(message)) {
                return Appendf(out, ", body={occurenceTime=%d, eventType=%d", m->GetOccurenceTime(), m->GetEventType());
            }
            break;
        case MSG_TYPE_TEXT:
            if (auto m = As<TextMessage>(message)) {
                return Appendf(out, ", body={length=%u, text=%s", static_cast<unsigned>(m->GetText().size()),
                               CText(m->GetText()));
            }
            break;
        case MSG_TYPE_SET_TRACKER_MODE:
            if (auto m = As<SetTrackerModeMessage>(message)) return Appendf(out, ", body={mode=%d", m->GetMode());
            break;
        case MSG_TYPE_GPRS_COMMAND:
            if (auto m = As<GPRSCommandMessage>(message))
                return Appendf(out, ", body={commandId=%d", m->GetCommandId());
            break;
        case MSG_TYPE_START_CALIBRATION:
            if (auto m = As<StartCalibrationMessage>(message)) {
                return Appendf(out, ", body={AI_Voltage=%d, BatteryVoltage=%d", m->GetAI_Voltage(),
                               m->GetBatteryVoltage());
            }
            break;
        case MSG_TYPE_SETTINGS:
            // The settings text starts on a new line and is printed whole, up to its first zero
            // byte.
            if (auto m = As<SettingsMessage>(message)) {
                out += ", body={\n";
                out += CText(m->GetText());
                return;
            }
            break;
        default: break;
    }
    // This is reached for any type code without a case, and for any code whose object has an
    // unexpected class.
    out += ", body={";
}

}  // namespace

// Builds the C library's asctime layout from CivilFromSeconds. The weekday is an index from Sunday
// as 0, and the month counts from 1. The day is right-aligned in three columns, so a one-digit day
// gets two spaces, and %.2d pads the time parts with zeros. For example, 86400 gives "Fri Jan  2
// 00:00:00 1970\n".
std::string AsctimeUtc(std::int64_t seconds) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const z51::device::CivilTime t = z51::device::CivilFromSeconds(seconds);
    std::string text;
    Appendf(text, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld\n", kDays[t.weekday], kMonths[t.month - 1], t.day, t.hour, t.minute,
            t.second, static_cast<long long>(t.year));
    return text;
}

std::string DumpMessage(const Message& message) {
    std::string out;
    Appendf(out, "type=%s, alarm=%s, bodySize=%u", MessageTypeName(message.GetType()).c_str(),
            TrueFalse(message.IsAlarm()), static_cast<unsigned>(message.GetBodySize()));
    // A message with no body ends after the header, with no braces and no trailing newline. An
    // unknown type code prints as "type=," because MessageTypeName returns empty text.
    if (message.GetBodySize() == 0) return out;
    DumpBody(out, message);
    out += "}\n";
    return out;
}

}  // namespace ortex::tlm::messages
