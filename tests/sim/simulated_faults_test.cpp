// Each fault the simulator injects, met by the real device object on a clock
// the test drives: the result code, the caller's variable left alone, and
// exactly how long the wait took. The same faults over a real
// pseudo-terminal are in the e2e tests.

#include "device/Z51Device.h"
#include "support/simulated_link.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using namespace std::chrono;

struct FaultCase {
    const char* what;
    sim::FaultPlan faults;
    device::Result result;
    milliseconds ends;  // on the driven clock, from the request
};

TEST(SimulatedFaults, EachGivesItsResultAtItsTime) {
    using Kind = sim::FaultPlan::Kind;
    const milliseconds timeout(1000);
    const FaultCase cases[] = {
        {"no fault", Fault(Kind::None), device::Result::Ok, milliseconds(0)},
        {"silence: the whole time-out", Fault(Kind::Silence), device::Result::Timeout, timeout},
        {"wrong type: at once", Fault(Kind::WrongType), device::Result::Invalid, milliseconds(0)},
        {"undecodable: at once", Fault(Kind::Undecodable), device::Result::Invalid, milliseconds(0)},
        {"oversize header: the frame is abandoned, the time-out runs out", Fault(Kind::Oversize),
         device::Result::Timeout, timeout},
        {"missing trailer: the time-out", Fault(Kind::NoTrailer), device::Result::Timeout, timeout},
        {"garbage before the reply: at once", Fault(Kind::Garbage), device::Result::Invalid, milliseconds(0)},
        {"hang-up mid-reply: the lost link ends the wait", Fault(Kind::Hangup), device::Result::Timeout,
         milliseconds(0)},
        {"delay within the time-out", Fault(Kind::None, 300), device::Result::Ok, milliseconds(300)},
        {"delay beyond the time-out", Fault(Kind::None, 1500), device::Result::Timeout, timeout},
        {"slow drip: complete with its twelfth byte", Fault(Kind::Drip), device::Result::Ok, milliseconds(33)},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        sim::TrackerModel model({});
        sim::TrackerLine tracker(model, c.faults, 0);
        device::ManualClock clock;
        device::DeviceTimings timings{timeout, timeout, milliseconds(2000)};
        timings.lineBytesPerSecond = 0;
        timings.clock = &clock;
        device::MemoryPortStore store("sim");
        device::Z51_Device device(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
        std::uint32_t id = 12345;
        const auto start = clock.Now();
        EXPECT_EQ(device.ReadId(id), c.result);
        const auto elapsed = duration_cast<milliseconds>(clock.Now() - start);
        EXPECT_GE(elapsed, c.ends);
        EXPECT_LE(elapsed, c.ends + milliseconds(1));
        EXPECT_EQ(id, c.result == device::Result::Ok ? 51000001u : 12345u);
    }
}

// Leftovers of an earlier exchange must not pass for the next reply.
TEST(SimulatedFaults, StaleFramesAreDiscardedBeforeEachRequest) {
    sim::TrackerModel model({});
    sim::TrackerLine tracker(model, Fault(sim::FaultPlan::Kind::Stale), 0);
    device::ManualClock clock;
    device::DeviceTimings timings;
    timings.clock = &clock;
    device::MemoryPortStore store("sim");
    device::Z51_Device device(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
    std::string version;
    ASSERT_EQ(device.ReadVersion(version), device::Result::Ok);
    for (int i = 0; i < 3; ++i) {
        std::uint32_t id = 0;
        ASSERT_EQ(device.ReadId(id), device::Result::Ok);
        EXPECT_EQ(id, 51000001u);
    }
}

}  // namespace
}  // namespace z51::testing
