/*
 * Builds the simulator's log from a drive computed in 10-second steps. MakeLog gives each record
 * number a time and a route point. RecordFor then picks one of eight record layouts from the
 * number's remainder by 8 and serializes it. Position layouts share AtPoint, which leaves the fix
 * empty for the tunnel range. MakeLog keeps one RouteWalk and asks it for ever later times, so
 * each step runs once, while RouteAt builds a fresh walk for each call and starts from zero.
 */
#include "sim/SimulatedLog.h"

#include "device/SensorMessages.h"
#include "device/StateMessages.h"

#include <cmath>
#include <numbers>

namespace z51::sim {

namespace m = ortex::tlm::messages;

namespace {

// Integrates a drive with a slowly turning heading and a stop-and-go speed,
// step by step; asking for later and later times costs only the new steps.
class RouteWalk {
public:
    // Runs every 10-second step whose start time is at or before t. From a fresh walk, At(30) runs
    // the steps at 0, 10, 20 and 30 and leaves next_ at 40. A t earlier than the last call runs
    // nothing and returns the last point.
    RoutePoint At(std::int64_t t) {
        for (; next_ <= t; next_ += kStep) {
            const double phase = static_cast<double>(next_);
            // Speed swings between 0 and 90 km/h with a period of 2π·600 s, about 3770 s. The max
            // keeps rounding from dipping below zero.
            speed_ = static_cast<float>(std::max(0.0, 45 + 45 * std::sin(phase / 600.0)));
            // Heading sways 120 degrees either side of 90. Adding 360 before fmod keeps the result
            // between 0 and 360, so the lowest value, -30, becomes 330.
            heading_ = static_cast<float>(std::fmod(90 + 120 * std::sin(phase / 1800.0) + 360, 360));
            // Each step moves the whole 10 s at the speed and heading of its start time, so at 36
            // km/h a step covers 100 m.
            const double metres = speed_ / 3.6 * kStep;
            const double rad = heading_ * std::numbers::pi / 180;
            // The north part of the step becomes degrees of latitude by dividing by 111320. The
            // east part below divides by the same figure shrunk by the cosine of the latitude.
            lat_ += metres * std::cos(rad) / 111320.0;
            lon_ += metres * std::sin(rad) / (111320.0 * std::cos(lat_ * std::numbers::pi / 180));
        }
        return {lat_, lon_, speed_, heading_};
    }

private:
    static constexpr int kStep = 10;
    // The walk's position at time 0.
    double lat_ = 55.7558, lon_ = 37.6173;
    float speed_ = 0, heading_ = 0;
    // Start time of the next step not yet run.
    std::int64_t next_ = 0;
};

}  // namespace

// Replays the walk from time 0 on every call, so the cost grows with t: t = 3599 runs 360 steps.
RoutePoint RouteAt(std::int64_t t) { return RouteWalk().At(t); }

namespace {

// Adds nothing to Serialize's bytes, so these records carry no 4-byte trailer.
std::vector<std::uint8_t> Frame(const m::Message& message) { return message.Serialize(); }

// The fields every position record shares: a valid fix at the route point,
// or, in the tunnel, no fix and the zeros a tracker then writes.
template <typename Fields>
void AtPoint(Fields& f, std::int32_t time, const RoutePoint& p, int i) {
    f.observationTime = time;
    // Tunnel records, 110 to 124 inclusive, get only their time. Valid, position, speed and
    // heading keep the Fields defaults.
    if (i >= kTunnelFirst && i <= kTunnelLast) return;
    f.valid = true;
    f.lat = p.lat;
    f.lon = p.lon;
    f.speed = p.speed;
    f.heading = p.heading;
}

// Layout by i % 8: 0 and 3 GPS, 1 Z46 full state, 2 and 4 two sensor layouts, 5 an event, 6 masked
// full state, 7 plain sensors. Only layouts 0, 1, 3 and 6 carry a position, so only they show the
// tunnel.
std::vector<std::uint8_t> RecordFor(int i, std::int32_t time, const RoutePoint& p) {
    switch (i % 8) {
        case 0:
        case 3: {
            m::CurrentGPSDataMessage::Fields g;
            AtPoint(g, time, p, i);
            g.altitude = 150.5f;
            return Frame(m::CurrentGPSDataMessage(g));
        }
        case 1: {
            m::StateZ46FullInfoMessage::Fields f;
            AtPoint(f, time, p, i);
            f.altitude = 150;
            f.hdop = 0.9f;
            // Seven to eleven satellites with a fix, none without.
            f.satCount = static_cast<std::uint8_t>(f.valid ? 7 + i % 5 : 0);
            f.gsmSignalQuality = static_cast<std::uint8_t>(18 + i % 10);
            // Event 512 on records 1, 17, 33 and so on, 0xFFFF on the other Z46 records (9, 25 and
            // so on).
            f.eventType = i % 16 == 1 ? 512 : 0xFFFF;
            // Grows 250 per record, so record 9 reports 2250.
            f.metersTraveled = static_cast<std::uint32_t>(i) * 250;
            f.dinp = static_cast<std::uint8_t>(i & 0x3F);
            f.dout = static_cast<std::uint8_t>(i & 0x0F);
            f.ai = {12000, 11900, 500, 0, 0, 0, 0, 3300};
            f.c = {static_cast<std::uint32_t>(i), 2, 3};
            return Frame(m::StateZ46FullInfoMessage(f));
        }
        case 2: {
            m::SensorsStateMessageZ42::Fields f;
            f.observationTime = time;
            f.DI = {true, (i & 2) != 0, false};
            f.DO = (i & 4) != 0;
            f.AI = {12000, static_cast<std::uint16_t>(500 + i)};
            f.C = {static_cast<std::uint32_t>(i), 0, 7};
            return Frame(m::SensorsStateMessageZ42(f));
        }
        case 4: {
            m::SensorsStateMessageZ42_4::Fields f;
            f.observationTime = time;
            f.DI = {true, false, true, false, false, false, (i & 1) != 0};
            f.DO = {false, true, false, false, false, false, false};
            f.AI = {12000, 11800, 0, static_cast<std::uint16_t>(i)};
            f.C = {static_cast<std::uint32_t>(i), 9};
            return Frame(m::SensorsStateMessageZ42_4(f));
        }
        case 5:
            // The tracker logs ignition on and off; the first event has no time yet.
            return Frame(m::EventMessage(i == 5 ? 0 : time, i % 16 == 5 ? 512 : 513));
        case 6: {
            m::StateFullInfoMessage::Fields f;
            AtPoint(f, time, p, i);
            f.altitude = 151;
            f.hdop = 1.1f;
            f.satCount = f.valid ? 9 : 0;
            f.eventType = 516;
            // The mask names the optional fields filled in below: GSM quality, metres, digital
            // inputs, analog input 0 and counter 0.
            f.Mask = m::StateFullInfoMessage::kGsmSignalQualityBit | m::StateFullInfoMessage::kMetersTraveledBit |
                     m::StateFullInfoMessage::kDigitalInputsBit | m::StateFullInfoMessage::AinBit(0) |
                     m::StateFullInfoMessage::CounterBit(0);
            f.gsmSignalQuality = 23;
            f.metersTraveled = static_cast<std::uint32_t>(i) * 250;
            f.DigitalInputs = 0x0005;
            f.AIN[0] = 12050;
            f.C[0] = static_cast<std::uint32_t>(i);
            // Two extra parameters, an integer with id 1 and a string with id 2.
            f.params.push_back(m::MessageParam::OfInt(1, i));
            f.params.push_back(m::MessageParam::OfString(2, "driver-7"));
            return Frame(m::StateFullInfoMessage(f));
        }
        default: {
            m::SensorsStateMessage s(time, 0x00000005u, 0x0001);
            s.SetAnalog(0, 12000);
            s.SetAnalog(1, 500);
            s.SetCounter(0, static_cast<std::uint32_t>(i));
            return Frame(s);
        }
    }
}

}  // namespace

std::vector<m::LogRecord> MakeLog(int count, std::uint32_t firstIndex) {
    std::vector<m::LogRecord> log;
    // A zero or negative count reserves nothing and the loop runs no times, giving an empty log.
    log.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    RouteWalk route;
    for (int i = 1; i <= count; ++i) {
        // Parked through the pause: the drive goes on where it stopped.
        const std::int64_t driven = std::int64_t{i} * 30;
        const std::int64_t seconds = driven + (i > kPauseAfter ? kPauseSeconds : 0);
        // Indexes go up by one from firstIndex in record order, and route.At gets increasing
        // times, so it runs only new steps.
        log.push_back({firstIndex + static_cast<std::uint32_t>(i - 1),
                       RecordFor(i, kLogStartTime + static_cast<std::int32_t>(seconds), route.At(driven))});
    }
    return log;
}

}  // namespace z51::sim
