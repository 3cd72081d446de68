/*
 * Checks FormatLogRecord, which turns one decoded log record into its text line in a fixed time
 * zone or gives no line. Also checks FormatDecimal, which writes the zero-padded coordinates those
 * lines use. Gps and Full build messages with known fields for the cases, and kMoscow puts kTime
 * at 11:00:00 local time. Record types without a line, records without a usable time and bytes
 * that do not decode all give nullopt.
 */
#include "device/IdentityMessages.h"
#include "device/SensorMessages.h"
#include "device/StateMessages.h"
#include "support/log_records.h"
#include "tools/LogLines.h"

#include <gtest/gtest.h>

namespace z51::tools {
namespace {

namespace m = ortex::tlm::messages;

using testing::kTime;
// The offset is UTC+3, 3 * 3600 = 10800 seconds, so kTime, 08:00:00 UTC, is written as 11:00:00.
const FixedZoneFormatter kMoscow(3 * 3600);

using testing::Record;

std::unique_ptr<m::Message> Gps(std::int32_t time, double lat, double lon) {
    m::CurrentGPSDataMessage::Fields g;
    g.observationTime = time;
    g.valid = true;
    g.lat = lat;
    g.lon = lon;
    return std::make_unique<m::CurrentGPSDataMessage>(g);
}

// Every field but the time and the event is fixed. dout 200 appears as DO=C8, in hex.
std::unique_ptr<m::Message> Full(std::int32_t time, std::uint16_t eventType) {
    m::StateZ46FullInfoMessage::Fields f;
    f.observationTime = time;
    f.valid = true;
    f.lat = 5.5;
    f.lon = -37.25;
    f.metersTraveled = 123;
    f.gsmSignalQuality = 7;
    f.satCount = 7;
    f.dinp = 5;
    f.dout = 200;
    f.ai = {1, 2, 3, 4, 12, 13, 14, 15};
    f.c = {10, 20, 30};
    f.eventType = eventType;
    return std::make_unique<m::StateZ46FullInfoMessage>(f);
}

TEST(FormatLogRecord, OneLinePerType) {
    m::SensorsStateMessageZ42::Fields z42;
    z42.observationTime = kTime;
    z42.DI = {true, false, true};
    z42.AI = {1000, 2000};
    m::SensorsStateMessageZ42_4::Fields z42_4;
    z42_4.observationTime = kTime;
    z42_4.DI = {false, true, false, false, false, false, true};
    z42_4.AI = {1, 2, 3, 65535};
    struct Case {
        const char* what;
        m::LogRecord record;
        std::optional<std::string> line;
    };
    // Each case names what it covers, the record, and the expected line or nullopt. At local
    // midnight the time is left out: kTime - 11 h is 00:00:00 on 01.05.2024, so only the date is
    // written. A FULL index under five digits is padded (00042), but 123456 stays whole. Of the
    // three counters only C0 and C1 appear, and an event without a catalogue entry leaves the line
    // ending in ", ". An EVENT without a time and a plain full state fall back to a dump line
    // ending in a line feed.
    const Case cases[] = {
        {"GPS", Record(7, *Gps(kTime, 55.751234, 37.612346)), "7,  01.05.2024 11:00:00, GPS, 55.75123, 37.61235"},
        {"GPS at local midnight", Record(8, *Gps(kTime - 11 * 3600, -1.5, 2)),
         "8,  01.05.2024, GPS, -1.50000, 2.00000"},
        {"FULL", Record(42, *Full(kTime, 0x331)),
         "00042,  01.05.2024 11:00:00, FULL, Lat=005.50000, Lon=-037.25000, TC=000123, SQ=07, SC=07, DI=05, DO=C8, "
         "A0=1, A1=2, A2=3, A3=4, A12=12, A13=13, A14=14, A15=15, C0=10, C1=20, Включение трекера"},
        {"FULL without a catalogue event", Record(123456, *Full(kTime, 0xFFFF)),
         "123456,  01.05.2024 11:00:00, FULL, Lat=005.50000, Lon=-037.25000, TC=000123, SQ=07, SC=07, DI=05, "
         "DO=C8, A0=1, A1=2, A2=3, A3=4, A12=12, A13=13, A14=14, A15=15, C0=10, C1=20, "},
        {"SENSORS Z42", Record(3, m::SensorsStateMessageZ42(z42)),
         "3,  01.05.2024 11:00:00, SENSORS, D0=1 D1=0 D2=1 A0=1000 A1=2000 "},
        {"SENSORS Z42_4", Record(4, m::SensorsStateMessageZ42_4(z42_4)),
         "4,  01.05.2024 11:00:00, SENSORS, D0=0 D1=1 D2=0 D3=0 D4=0 D5=0 D6=1 A0=1 A1=2 A2=3 A3=65535 "},
        {"EVENT", Record(9, m::EventMessage(kTime, 0x200)),
         "9,  01.05.2024 11:00:00, EVENT, Сработал циклический таймер 0"},
        {"EVENT without a time", Record(10, m::EventMessage(0, 0x200)),
         "type=MSG_TYPE_EVENT, alarm=false, bodySize=6, body={occurenceTime=0, eventType=512}\n"},
        {"full state", Record(11, m::StateFullInfoMessage(0u)),
         "type=MSG_TYPE_STATE_FULL_INFO, alarm=false, bodySize=21, body={observationTime=0, valid= false, "
         "lat=0.00000000, lon=0.00000000, speed=0.00, heading=0.00, altitude=0.00, hdop=0.0, satCount=0, "
         "eventType=0, Mask=0, }\n"},
        {"sensors state has no line", Record(12, m::SensorsStateMessage(kTime, 1, 0)), std::nullopt},
        {"GPS at time 0", Record(13, *Gps(0, 55, 37)), std::nullopt},
        {"FULL before 1970", Record(14, *Full(-5, 0)), std::nullopt},
        {"a type without a line", Record(15, m::IdInfoMessage(1)), std::nullopt},
        {"bytes that do not decode", {16, {0x65, 0x00, 0x12}}, std::nullopt},
        {"size beyond the record", {17, {0x65, 0x00, 0x12, 0x00, 1, 2}}, std::nullopt},
        {"no bytes", {18, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatLogRecord(c.record, kMoscow), c.line);
    }
}

// Each case is the value, the minimum integer digits, the decimals and the expected text, or null
// when only the length is checked. The integer part is zero-padded after the sign, and a wider one
// is kept whole. -0.000001 rounds to 000.00000 and loses its sign.
TEST(FormatDecimal, Patterns) {
    const std::tuple<double, int, int, const char*> cases[] = {
        {5.5, 3, 5, "005.50000"},      {-5.5, 3, 5, "-005.50000"},     {123.456789, 3, 5, "123.45679"},
        {1234.5, 3, 5, "1234.50000"},  {-0.000001, 3, 5, "000.00000"}, {0.5, 1, 5, "0.50000"},
        {55.751234, 1, 5, "55.75123"}, {1e300, 1, 0, nullptr},
    };
    for (const auto& [value, digits, decimals, text] : cases) {
        const std::string out = FormatDecimal(value, digits, decimals);
        if (text) {
            EXPECT_EQ(out, text) << value;
        } else {
            // 1e300 with no decimals is written as all 301 of its integer digits.
            EXPECT_EQ(out.size(), 301u);  // huge values are written out, not cut
        }
    }
}

}  // namespace
}  // namespace z51::tools
