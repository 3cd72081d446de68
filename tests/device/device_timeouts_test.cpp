// The device object's time-outs on a clock the test drives: a silent
// tracker costs the right wait, checked in an instant of real time.

#include "device/Clock.h"
#include "device/Z51Device.h"
#include "support/memory_streams.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using namespace std::chrono;

// A link to a tracker that never answers; its bytes arrive by the clock.
class SilentLink final : public device::SerialLink {
public:
    explicit SilentLink(device::Clock& clock) : in_(clock) {}
    void SetName(const std::string& name) override { name_ = name; }
    std::string Name() const override { return name_; }
    bool Open() override { return true; }
    void Close() override {}
    ortex::io::InputStream& Input() override { return in_; }
    ortex::io::OutputStream& Output() override { return out_; }

private:
    ScheduledInputStream in_;
    MemoryOutputStream out_;
    std::string name_ = "memory";
};

// The preparing tracker gets 10 seconds; the next operation 4 again. Each
// wait also allows for its request's time on the 9600-baud line.
TEST(DeviceTimeouts, FirmwareBeginWaitsTenSecondsThenFourAgain) {
    device::ManualClock clock;
    device::DeviceTimings timings;
    timings.clock = &clock;
    device::Z51_Device device(std::make_unique<SilentLink>(clock), nullptr, nullptr, timings);

    auto start = clock.Now();
    EXPECT_EQ(device.BeginFirmwareUpdate(), device::Result::Timeout);
    const auto begin = duration_cast<milliseconds>(clock.Now() - start);
    EXPECT_GE(begin, milliseconds(10000));
    EXPECT_LT(begin, milliseconds(10050));

    std::uint32_t id = 5;
    start = clock.Now();
    EXPECT_EQ(device.ReadId(id), device::Result::Timeout);
    const auto read = duration_cast<milliseconds>(clock.Now() - start);
    EXPECT_GE(read, milliseconds(4000));
    EXPECT_LT(read, milliseconds(4050));
    EXPECT_EQ(id, 5u);
}

}  // namespace
}  // namespace z51::testing
