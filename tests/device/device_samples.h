/*
 * Holds factory functions that each build one fully populated message, so the codec, dump and seed
 * tests all work from the same values. SampleStateFull, SampleZ46, SampleLogRecords and
 * SampleDiagnostic handle the larger types. SamplesWithBody lists one callable per type that has a
 * body, mixing these factories with inline lambdas. Every call returns a fresh message owned by
 * the caller through std::unique_ptr, so a test may change or consume it without affecting the
 * next test.
 */
#pragma once
// One filled-in message of every type that has a body, shared by the codec,
// dump and fuzzer-seed tests.

#include "device/FirmwareMessages.h"
#include "device/IdentityMessages.h"
#include "device/LogMessages.h"
#include "device/SensorMessages.h"
#include "device/SimpleMessage.h"
#include "device/StateMessages.h"

#include <functional>
#include <memory>
#include <vector>

namespace z51::testing {

namespace m = ortex::tlm::messages;

// Each optional field set below has its presence bit set in Mask: the GSM, meters, identification
// and digital bits, analog channels 0 and 15, and counters 0 and 7.
inline std::unique_ptr<m::Message> SampleStateFull() {
    m::StateFullInfoMessage::Fields f;
    f.observationTime = 1700000000;
    f.valid = true;
    f.lat = 55.75;
    f.lon = 37.62;
    f.speed = 61;
    f.heading = 123.4f;
    f.altitude = 150;
    f.hdop = 1.2f;
    f.satCount = 9;
    f.eventType = 512;
    f.Mask = m::StateFullInfoMessage::kGsmSignalQualityBit | m::StateFullInfoMessage::kMetersTraveledBit |
             m::StateFullInfoMessage::kIdentificationCodeBit | m::StateFullInfoMessage::kDigitalInputsBit |
             m::StateFullInfoMessage::kDigitalOutputsBit | m::StateFullInfoMessage::AinBit(0) |
             m::StateFullInfoMessage::AinBit(15) | m::StateFullInfoMessage::CounterBit(0) |
             m::StateFullInfoMessage::CounterBit(7);
    f.gsmSignalQuality = 21;
    f.metersTraveled = 123456;
    f.IdentificationCode = 0xABCDEF;
    f.DigitalInputs = 0x0105;
    f.DigitalOutputs = 0x03;
    f.AIN[0] = 12000;
    f.AIN[15] = 65535;
    f.C[0] = 7;
    // This value is above the signed 32-bit maximum, and the dump prints it as 4000000000 −
    // 4294967296 = -294967296.
    f.C[7] = 4000000000u;
    // There is one parameter of each kind, each with its own tag 1 to 7. The raw bytes are
    // little-endian: {0x34, 0x12} dumps as 1234, 0x80 as a char dumps sign-extended to ffffff80,
    // and bytes 1 to 8 dump as 807060504030201.
    f.params.push_back(m::MessageParam(1, m::MessageParam::Char, {0x80}));
    f.params.push_back(m::MessageParam(2, m::MessageParam::Short, {0x34, 0x12}));
    f.params.push_back(m::MessageParam::OfInt(3, -2));
    f.params.push_back(m::MessageParam(4, m::MessageParam::LongLong, {1, 2, 3, 4, 5, 6, 7, 8}));
    f.params.push_back(m::MessageParam(5, m::MessageParam::Float, {0, 0, 0xC0, 0x3F}));  // 1.5f
    f.params.push_back(m::MessageParam::OfDouble(6, 2.5));
    f.params.push_back(m::MessageParam::OfString(7, "driver"));
    return std::make_unique<m::StateFullInfoMessage>(f);
}

// This sample uses a southern, eastern position with a negative altitude, an event type with all
// of 0xFFFF set, and eight analog and three counter values.
inline std::unique_ptr<m::Message> SampleZ46() {
    m::StateZ46FullInfoMessage::Fields f;
    f.observationTime = 1700000100;
    f.valid = true;
    f.lat = -33.5;
    f.lon = 151.25;
    f.speed = 80;
    f.heading = 270.5f;
    f.altitude = -12;
    f.hdop = 0.9f;
    f.satCount = 11;
    f.gsmSignalQuality = 25;
    f.eventType = 0xFFFF;
    f.metersTraveled = 5000;
    f.dinp = 0xC8;
    f.dout = 5;
    f.ai = {1, 2, 3, 4, 12, 13, 14, 15};
    f.c = {10, 20, 30};
    return std::make_unique<m::StateZ46FullInfoMessage>(f);
}

// Each record holds the complete serialized frame of another message, stored under an index of 10
// or 11. AddRecord takes the frame length cast to 16 bits.
inline std::unique_ptr<m::Message> SampleLogRecords() {
    auto log = std::make_unique<m::LogRecordsMessage>(4096);
    const m::EventMessage event(1700000200, 516);
    const auto eventFrame = event.Serialize();
    log->AddRecord(10, eventFrame.data(), static_cast<std::uint16_t>(eventFrame.size()));
    m::CurrentGPSDataMessage::Fields g;
    g.observationTime = 1700000300;
    g.valid = true;
    g.lat = 55.751234;
    g.lon = 37.612346;
    g.speed = 12.5f;
    const auto gpsFrame = m::CurrentGPSDataMessage(g).Serialize();
    log->AddRecord(11, gpsFrame.data(), static_cast<std::uint16_t>(gpsFrame.size()));
    return log;
}

// The view is packed into a value-initialized block, so every field the view leaves unset reaches
// the decoder as zero. That is why the dump shows zero rows for the other analog inputs.
inline std::unique_ptr<m::Message> SampleDiagnostic() {
    m::DiagnosticView v;
    v.gpsTime = 1700000000;
    v.lat = 55.5;
    v.lon = 37.25;
    v.speed = 42.5f;
    v.heading = 180;
    v.altitude = 155.5f;
    v.hdop = 1.25f;
    v.satellites = 8;
    v.valid = true;
    // The dump prints these two values divided by a thousand: 12345 becomes TimeToClose=12 and
    // 600000 becomes TimeToReset=600.
    v.timeToClose = 12345;
    v.timeToReset = 600000;
    v.modemIdle = true;
    v.inque = 3;
    v.imei = "356938035643809";
    v.imsi = "250011234567890";
    v.atState = "READY";
    v.ipAddress = "10.0.0.1";
    // 0x25 is binary 100101, which the dump shows as DI0:1, DI2:1 and DI5:1.
    v.discreteInputs = 0x25;
    // The aggregate order is input, output, time and calibration, as the dump row "AI00  12000
    // 10     11950      1.500000" shows.
    v.ai[0] = {12000, 11950, 10, 1.5f};
    v.ai[13] = {500, 499, 3, 0.25f};
    v.counters = {1, 2, 3, 4000000000u};
    v.rtcTime = 0;
    v.identificationCode = 0xBEEF;
    m::DiagnosticBlock block{};
    v.WriteTo(block);
    return std::make_unique<m::DiagnosticMessage>(block);
}

// Every type with a body, filled in.
inline std::vector<std::function<std::unique_ptr<m::Message>()>> SamplesWithBody() {
    using std::make_unique;
    // The function names in this list decay to pointers, so every entry is a callable that builds
    // a new message each time it is invoked.
    return {
        [] { return make_unique<m::IdInfoMessage>(305419896u); },
        [] { return make_unique<m::ExtendedIdInfoMessage>(7u, "250011234567890", "356938035643809", "pw"); },
        [] { return make_unique<m::IdSetMessage>(42u); },
        [] { return make_unique<m::StartCalibrationMessage>(12500, 4500); },
        [] {
            auto p = make_unique<m::PasswordMessage>();
            p->SetPassword("secret");
            return p;
        },
        SampleZ46,
        SampleStateFull,
        [] {
            m::CurrentGPSDataMessage::Fields g;
            g.observationTime = 1;
            g.valid = true;
            // The position sits at the latitude and longitude bounds.
            g.lat = 90;
            g.lon = -180;
            g.speed = 12.5f;
            g.heading = 90.25f;
            g.altitude = -1.5f;
            return make_unique<m::CurrentGPSDataMessage>(g);
        },
        [] { return make_unique<m::ReqSensorsStateMessage>(0x0005, 0x80000001u); },
        [] {
            // The arguments are the observation time, the discrete inputs and the discrete
            // outputs. SetAnalog and SetCounter add channels 0 and 2 and counter 31, which the
            // dump lists as {AI0=100, AI2=300}, {C31=99}.
            auto s = make_unique<m::SensorsStateMessage>(1700000000, 0x00000001u, 0x8001);
            s->SetAnalog(0, 100);
            s->SetAnalog(2, 300);
            s->SetCounter(31, 99);
            return s;
        },
        [] {
            m::SensorsStateMessageZ42::Fields f;
            f.observationTime = 1700000000;
            f.DI = {true, false, true};
            f.DO = true;
            f.AI = {1000, 2000};
            f.C = {1, 2, 3};
            return make_unique<m::SensorsStateMessageZ42>(f);
        },
        [] {
            m::SensorsStateMessageZ42_4::Fields f;
            f.observationTime = 1700000000;
            f.DI = {true, false, false, false, false, false, true};
            f.DO = {false, true, false, false, false, false, false};
            f.AI = {1, 2, 3, 4};
            f.C = {5, 6};
            return make_unique<m::SensorsStateMessageZ42_4>(f);
        },
        SampleDiagnostic,
        [] { return make_unique<m::LastLogIndexMessage>(1234u); },
        [] { return make_unique<m::ReqLogRecordsMessage>(100u, 4096); },
        SampleLogRecords,
        [] { return make_unique<m::EventMessage>(1700000000, 512); },
        [] { return make_unique<m::TextMessage>("ORTEX Z51\n000.009\nrest"); },
        [] { return make_unique<m::SetTrackerModeMessage>(2); },
        [] { return make_unique<m::GPRSCommandMessage>(5); },
        [] {
            auto c = make_unique<m::CommitFirmwareUpdateMessage>();
            c->SetLength(131084);
            c->SetCrc(0xCA6598D0u);
            return c;
        },
        [] {
            const std::uint8_t data[] = {1, 2, 3, 4, 5};
            return make_unique<m::FirmwareFragmentMessage>(2048u, data, 5);
        },
        [] { return make_unique<m::SettingsMessage>("TrackMode=3\nEvent0=512\n"); },
    };
}

}  // namespace z51::testing
