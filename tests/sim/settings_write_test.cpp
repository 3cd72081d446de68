// The safe write's write-and-check step against the simulated tracker: a
// tracker that keeps what it is sent is verified; one that stores a value
// differently shows that difference; a write without check asks nothing
// back; a silent tracker fails the write itself.

#include "device/Z51Device.h"
#include "settings/SettingsText.h"
#include "support/simulated_link.h"
#include "tools/SettingsWrite.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

struct WriteRig {
    WriteRig(sim::TrackerConfig config, sim::FaultPlan faults) : model(std::move(config)), tracker(model, faults, 0) {}
    // Each Write builds a new device on the rig's shared tracker and clock. Passing verify as
    // false skips the read-back.
    tools::SettingsWriteOutcome Write(settings::SettingsImage& sent, bool verify = true) {
        device::DeviceTimings timings;
        timings.clock = &clock;
        device::Z51_Device d(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
        return tools::WriteSettingsAndVerify(d, sent, verify);
    }
    sim::TrackerModel model;
    sim::TrackerLine tracker;
    device::ManualClock clock;
    device::MemoryPortStore store{"sim"};
};

TEST(SettingsWrite, WrittenReadBackAndCompared) {
    // Three values, one text and two numbers, are each compared after the read-back.
    settings::SettingsImage sent =
        settings::ImageFromSettingsText("AccesPointName=internet.mts.ru\nServerPort=8000\nTimerPeriod1=300000\n");
    {
        SCOPED_TRACE("a tracker that keeps what it is sent");
        WriteRig rig({}, {});
        const auto outcome = rig.Write(sent);
        EXPECT_EQ(outcome.written, device::Result::Ok);
        EXPECT_EQ(outcome.readBack, device::Result::Ok);
        EXPECT_TRUE(outcome.Verified());
    }
    {
        SCOPED_TRACE("a tracker that stores the APN differently");
        sim::TrackerConfig config;
        // The model stores this APN instead of the one sent, so exactly one difference shows.
        config.alter = "AccesPointName=other";
        WriteRig rig(config, {});
        const auto outcome = rig.Write(sent);
        EXPECT_EQ(outcome.readBack, device::Result::Ok);
        ASSERT_EQ(outcome.differences.size(), 1u);
        EXPECT_NE(outcome.differences[0].Line().find("AccesPointName"), std::string::npos);
        EXPECT_FALSE(outcome.Verified());
    }
    {
        SCOPED_TRACE("no check asked for");
        WriteRig rig({}, {});
        const auto outcome = rig.Write(sent, false);
        EXPECT_EQ(outcome.written, device::Result::Ok);
        // Stopped in readBack marks a read-back that was never tried. Verified needs both results
        // Ok and no differences.
        EXPECT_EQ(outcome.readBack, device::Result::Stopped);
        EXPECT_FALSE(outcome.Verified());
    }
    {
        SCOPED_TRACE("a silent tracker");
        sim::FaultPlan silence;
        silence.kind = sim::FaultPlan::Kind::Silence;
        WriteRig rig({}, silence);
        const auto outcome = rig.Write(sent);
        // Silence fails the write itself with Timeout.
        EXPECT_EQ(outcome.written, device::Result::Timeout);
        EXPECT_EQ(outcome.readBack, device::Result::Stopped) << "nothing read back after a failed write";
    }
}

}  // namespace
}  // namespace z51::testing
