/*
 * Checks the exact text DumpMessage produces for messages that have been serialized and then
 * decoded again by CreateMessage, which is what a receiver would print. A table of cases covers
 * body-less messages, simple bodies, sensor bit strings, nested log records and the full state
 * with tagged parameters. A separate test covers the multi-line diagnostic layout, and another
 * checks that AsctimeUtc formats times in the same way as the C library's asctime.
 */
#include "device/MessageDump.h"
#include "device/MessageFactory.h"
#include "device/device_samples.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using m::DumpMessage;

// Dump of the message as the receiver sees it (encoded, then decoded).
std::string DumpDecoded(const m::Message& message) {
    // The type is read little-endian from the first two bytes, and the body begins after the
    // four-byte header. For example, the frame 0A 00 00 00 gives type 0x000A and a body of 0
    // bytes.
    const auto frame = message.Serialize();
    const auto decoded =
        m::CreateMessage(static_cast<std::uint16_t>(frame[0] | frame[1] << 8), frame.data() + 4, frame.size() - 4);
    // A frame that fails to decode yields a marker string instead of a null dereference, so the
    // case fails with readable text.
    return decoded ? DumpMessage(*decoded) : "<does not decode>";
}

// The expected texts show that a body-less message ends without a newline, while a message with a
// body ends with "}\n".
TEST(DumpMessage, ExactTexts) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<m::Message>()> make;
        std::string text;
    };
    // The body sizes can be worked out from the texts: "ab" needs 4 bytes because 2 of them hold
    // the length, and "TrackMode=3\n" needs 13 bytes for its 12 characters plus a terminating
    // byte.
    const Case cases[] = {
        {"body-less", [] { return std::make_unique<m::ReqIdInfoMessage>(); },
         "type=MSG_TYPE_REQUEST_TRACKER_ID, alarm=false, bodySize=0"},
        {"id", [] { return std::make_unique<m::IdInfoMessage>(7u); },
         "type=MSG_TYPE_TRACKER_ID, alarm=false, bodySize=4, body={id=7}\n"},
        {"commit has no body part of its own", [] { return std::make_unique<m::CommitFirmwareUpdateMessage>(); },
         "type=MSG_TYPE_COMMIT_FIRMWARE_UPDATE, alarm=false, bodySize=8, body={}\n"},
        {"text with alarm",
         [] {
             auto t = std::make_unique<m::TextMessage>("ab");
             t->SetAlarm(true);
             return t;
         },
         "type=MSG_TYPE_TEXT, alarm=true, bodySize=4, body={length=2, text=ab}\n"},
        {"settings", [] { return std::make_unique<m::SettingsMessage>("TrackMode=3\n"); },
         "type=MSG_TYPE_SETTINGS, alarm=false, bodySize=13, body={\nTrackMode=3\n}\n"},
        {"password",
         [] {
             auto p = std::make_unique<m::PasswordMessage>();
             p->SetPassword("secret");
             return p;
         },
         "type=MSG_TYPE_PASSWORD, alarm=false, bodySize=8, body={password='secret'}\n"},
        {"sensors request", [] { return std::make_unique<m::ReqSensorsStateMessage>(5, 0x80000001u); },
         "type=MSG_TYPE_REQUEST_SENSORS_STATE, alarm=false, bodySize=6, body={analogMask=0x0005, "
         "counterMask=0x80000001}\n"},
        {"sensors with input bit 0", [] { return std::make_unique<m::SensorsStateMessage>(100, 1u, 0); },
         "type=MSG_TYPE_SENSORS_STATE, alarm=false, bodySize=16, body={observationTime=100, "
         "discreteInputs=0000 0000 0000 0000 0000 0000 0000 0001 b, discreteOutputs=0000 0000 0000 0000 b, {}, {}}\n"},
        {"sensors with channels and counters",
         [] {
             // The bit strings print the most significant bit first in groups of four. 0x80000000
             // therefore starts with a 1, and the outputs 0x8001 give 1000 0000 0000 0001 b.
             auto s = std::make_unique<m::SensorsStateMessage>(1, 0x80000000u, 0x8001);
             s->SetAnalog(0, 100);
             s->SetAnalog(2, 300);
             s->SetCounter(31, 99);
             return s;
         },
         "type=MSG_TYPE_SENSORS_STATE, alarm=false, bodySize=24, body={observationTime=1, "
         "discreteInputs=1000 0000 0000 0000 0000 0000 0000 0000 b, discreteOutputs=1000 0000 0000 0001 b, "
         "{AI0=100, AI2=300}, {C31=99}}\n"},
        {"Z42",
         [] {
             m::SensorsStateMessageZ42::Fields f;
             f.observationTime = 1700000000;
             f.DI = {true, false, true};
             f.DO = true;
             f.AI = {1000, 2000};
             f.C = {1, 2, 3};
             return std::make_unique<m::SensorsStateMessageZ42>(f);
         },
         "type=MSG_TYPE_SENSORS_STATE_Z42, alarm=false, bodySize=21, body={observationTime=1700000000, DI[0]=1, "
         "DI[1]=0, DI[2]=1, DO=1, AI[0]=1000, AI[1]=2000, C[0]=1, C[1]=2, C[2]=3}\n"},
        {"event with time 0", [] { return std::make_unique<m::EventMessage>(0, 516); },
         "type=MSG_TYPE_EVENT, alarm=false, bodySize=6, body={occurenceTime=0, eventType=516}\n"},
        {"calibration", [] { return std::make_unique<m::StartCalibrationMessage>(12500, 4500); },
         "type=MSG_TYPE_START_CALIBRATION, alarm=false, bodySize=4, body={AI_Voltage=12500, BatteryVoltage=4500}\n"},
        {"two log records",
         [] {
             // Each event frame has 10 bytes, a 4-byte header and a 6-byte body. The log body is
             // then a 2-byte count plus two records of a 4-byte index and a frame each: 2 + 2 × (4
             // + 10) = 30.
             auto log = std::make_unique<m::LogRecordsMessage>(4096);
             for (std::uint32_t i : {10u, 11u}) {
                 const auto frame = m::EventMessage(static_cast<std::int32_t>(i), 516).Serialize();
                 log->AddRecord(i, frame.data(), static_cast<std::uint16_t>(frame.size()));
             }
             return log;
         },
         "type=MSG_TYPE_LOG_RECORDS, alarm=false, bodySize=30, maxBodySize=30, body={recordsCount=2, records={"
         "\n{index=10, len=10, body={type=MSG_TYPE_EVENT, alarm=false, bodySize=6, body={occurenceTime=10, "
         "eventType=516}\n},"
         "\n{index=11, len=10, body={type=MSG_TYPE_EVENT, alarm=false, bodySize=6, body={occurenceTime=11, "
         "eventType=516}\n} }}\n"},
        {"full state",
         [] {
             // Because auto drops the reference, f is a copy of the fields, and it stays valid
             // after the temporary sample is destroyed at the end of this statement.
             auto f = dynamic_cast<m::StateFullInfoMessage&>(*SampleStateFull()).Get();
             f.lat = 0;
             f.lon = 0;
             return std::make_unique<m::StateFullInfoMessage>(f);
         },
         "type=MSG_TYPE_STATE_FULL_INFO, alarm=false, bodySize=97, body={observationTime=1700000000, valid= true, "
         "lat=0.00000000, lon=0.00000000, speed=61.00, heading=123.40, altitude=150.00, hdop=1.2, satCount=9, "
         "eventType=512, Mask=f8800181, gsmSignalQuality=21, metersTraveled=123456, IdentificationCode=abcdef, "
         "DigitalInputs=105, DigitalOutputs=3, AIN(0)=12000, AIN(15)=65535, C(0)=7, C(7)=-294967296, "
         "Tag1(char)=ffffff80, Tag2(short)=1234, Tag3(int)=fffffffe, Tag4(long long)=807060504030201, "
         "Tag5(float)=1.500000e+00, Tag6(double)=2.500000e+00, Tag7(string)=driver, }\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a fresh message, so no case depends on state left behind by another.
        const auto message = c.make();
        // The log-records case reports the decoded maximum (the frame's size).
        EXPECT_EQ(DumpDecoded(*message), c.text);
    }
}

// Only analog rows 00–03 and 12–15 appear, the counter above the 32-bit signed range prints as
// -294967296, and an RTC time of 0 prints as the epoch.
TEST(DumpMessage, DiagnosticBlock) {
    const std::string expected =
        "type=MSG_TYPE_DIAGNOSTIC_STATE_Z51, alarm=false, bodySize=432, body={\n"
        "RTC time: Thu Jan  1 00:00:00 1970\n"
        "IdentificationCode: 0xbeef\n"
        "---------- Discrete inputs--------------------------\n"
        "DI0:1  DI1:0  DI2:1  DI3:0  DI4:0  DI5:1\n"
        "C0:1           C1:2           C2:3           C3:-294967296\n"
        "---------- Analog Inputs ---------------------------\n"
        " #      in   time       out      calibration\n"
        "AI00  12000    10     11950      1.500000\n"
        "AI01      0     0         0      0.000000\n"
        "AI02      0     0         0      0.000000\n"
        "AI03      0     0         0      0.000000\n"
        "AI12      0     0         0      0.000000\n"
        "AI13    500     3       499      0.250000\n"
        "AI14      0     0         0      0.000000\n"
        "AI15      0     0         0      0.000000\n"
        "----------- GPS ------------------------------------\n"
        "ObservationTime: Tue Nov 14 22:13:20 2023\n"
        "valid:  TRUE, lat: 55.50000, lon: 37.25000,\n"
        "speed: 42.50, heading: 180.00, altitude: 155.50\n"
        "Sattelites: 08, HDOP: 1.25\n"
        "----------- Modem ----------------------------------\n"
        "AT_State: READY             IP_address: 10.0.0.1             \n"
        "IMEI: 356938035643809       IMSI: 250011234567890     \n"
        "Idle=true   OpenDemand=false\n"
        "TimeToClose=12       TimeToReset=600     Inque=3\n"
        "}\n";
    EXPECT_EQ(DumpDecoded(*SampleDiagnostic()), expected);
}

// The cases cover zero, one second before zero, a leap-day timestamp and both signed 32-bit
// limits. Each expected text keeps asctime's space-padded day and its trailing newline.
TEST(AsctimeUtc, MatchesTheCLibraryFormat) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Thu Jan  1 00:00:00 1970\n"},
        {-1, "Wed Dec 31 23:59:59 1969\n"},
        {951782400, "Tue Feb 29 00:00:00 2000\n"},
        {2147483647, "Tue Jan 19 03:14:07 2038\n"},
        {-2147483648LL, "Fri Dec 13 20:45:52 1901\n"},
    };
    // Streaming the seconds value into the failure message shows which input produced the
    // mismatch.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(m::AsctimeUtc(seconds), text) << seconds;
}

}  // namespace
}  // namespace z51::testing
