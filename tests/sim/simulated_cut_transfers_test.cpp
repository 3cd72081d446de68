// Firmware transfers cut at every fragment, by a line that drops or a
// fragment the tracker never acknowledges, on a clock the test drives: the
// transfer ends with its failure and no commit, the tracker keeps its old
// firmware, and an immediate second update succeeds. z51ctl over a real
// pseudo-terminal is checked on two such cuts by the e2e tests.

#include "device/Z51Device.h"
#include "support/simulated_link.h"
#include "tools/FirmwareImage.h"
#include "tools/FirmwareTransfer.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using namespace std::chrono;

// Begin, every fragment, commit: the first failure's result, or Ok.
device::Result Update(device::Z51_Device& d, const tools::FirmwareImage& image, std::size_t& fragments) {
    if (const device::Result r = d.BeginFirmwareUpdate(); r != device::Result::Ok) return r;
    tools::FirmwareTransfer transfer(image);
    while (!transfer.AllSent()) {
        if (const device::Result r = transfer.SendNext(d); r != device::Result::Ok) {
            fragments = transfer.FragmentsSent();
            return r;
        }
    }
    fragments = transfer.FragmentsSent();
    return transfer.Commit(d);
}

TEST(SimulatedCutTransfers, EveryCutUpdateCanBeRepeated) {
    const auto image = tools::FirmwareImage::FromResource(tools::MakeCarriedImage());
    ASSERT_TRUE(image);
    const int total = static_cast<int>(tools::FirmwareTransfer(*image).ProgressMaximum());
    for (const bool hangUp : {true, false}) {
        for (int fragment = 1; fragment <= total; ++fragment) {
            SCOPED_TRACE(std::string(hangUp ? "line dropped" : "fragment unanswered") + " at fragment " +
                         std::to_string(fragment));
            sim::TrackerConfig config;
            sim::FaultPlan faults;
            (hangUp ? faults.hangupFragment : config.dropFragment) = fragment;
            sim::TrackerModel model(config);
            sim::TrackerLine tracker(model, faults, 0);
            device::ManualClock clock;
            device::DeviceTimings timings;
            timings.clock = &clock;
            device::MemoryPortStore store("sim");
            auto link = std::make_unique<SimulatedLink>(tracker, clock);
            const SimulatedLink& line = *link;
            device::Z51_Device d(std::move(link), &store, nullptr, timings);

            std::size_t sent = 0;
            EXPECT_EQ(Update(d, *image, sent), device::Result::Timeout);
            EXPECT_EQ(sent, static_cast<std::size_t>(fragment - 1)) << "the cut fragment was not counted as sent";
            EXPECT_EQ(line.Drops(), hangUp ? 1 : 0);
            std::string version;
            ASSERT_EQ(d.ReadVersion(version), hangUp ? device::Result::PortClosed : device::Result::Ok)
                << "a dropped line is back only after a moment";
            if (!hangUp) {
                EXPECT_EQ(version, "ORTEX Z51\n000.008\nsim") << "nothing was committed";
            }

            clock.Advance(milliseconds(100));
            EXPECT_EQ(Update(d, *image, sent), device::Result::Ok);
            EXPECT_EQ(sent, static_cast<std::size_t>(total));
            ASSERT_EQ(d.Restart(), device::Result::Ok);
            ASSERT_EQ(d.ReadVersion(version), device::Result::Ok);
            EXPECT_EQ(version, "ORTEX Z51\n000.009\nsim");
        }
    }
}

}  // namespace
}  // namespace z51::testing
