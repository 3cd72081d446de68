// The device object against the simulator paced at 9600 baud in both
// directions, over a real pseudo-terminal: replies and requests that take
// longer on the wire than the reply time-out must not be cut off by it. A
// short time-out lets short transfers show it; the whole settings text, log
// and image at 9600 baud run on a driven clock in the simulated tracker's
// tests, and bench/link.sh times the whole image on a real line.

#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "settings/SettingsText.h"
#include "settings/test_images.h"
#include "support/sim_process.h"
#include "tools/FirmwareImage.h"
#include "tools/FirmwareTransfer.h"
#include "tools/LogReader.h"

#include <gtest/gtest.h>

#include <chrono>

namespace z51::testing {
namespace {

using device::Z51_Device;

// Half a second: less than any transfer below takes on the wire.
constexpr std::chrono::milliseconds kShortTimeout(500);

struct SlowRig {
    explicit SlowRig(const std::string& port)
        : store(port),
          device(std::make_unique<serial::VcomLink>(), &store, nullptr,
                 device::DeviceTimings{kShortTimeout, kShortTimeout, std::chrono::milliseconds(5000)}) {}
    device::MemoryPortStore store;
    Z51_Device device;
};

// 40 records: about 1.5 s on the wire in one reply.
TEST(SlowLine, WholeLogReadsAt9600) {
    SimProcess sim({"--baud", "9600", "--log-records", "40"});
    ASSERT_TRUE(sim.ready());
    SlowRig rig(sim.link());
    const tools::FixedZoneFormatter time(0);
    tools::LogReader reader(rig.device, time);
    std::vector<std::string> lines;
    ASSERT_EQ(reader.Start(lines), device::Result::Ok);
    while (!reader.Done()) ASSERT_EQ(reader.Step(lines), device::Result::Ok) << "at record " << reader.Cursor();
    EXPECT_EQ(reader.RecordsRead(), 40u);
}

// About a kilobyte of settings text (a second each way) writes and reads
// back the same.
TEST(SlowLine, SettingsWriteAndReadBackAt9600) {
    SimProcess sim({"--baud", "9600"});
    ASSERT_TRUE(sim.ready());
    SlowRig rig(sim.link());
    settings::SettingsImage image = settings::testing::PopulatedImage(false);
    settings::PC_OptionManager manager(image);
    const std::string whole = settings::BuildSettingsText(manager.ValueList()).text;
    const std::string text = whole.substr(0, whole.find('\n', 1000) + 1);
    ASSERT_GT(text.size(), 1000u);
    ASSERT_EQ(rig.device.WriteSettings(text), device::Result::Ok);
    std::string back;
    ASSERT_EQ(rig.device.ReadSettings(back), device::Result::Ok);
    EXPECT_EQ(back, text);
}

// Firmware fragments of a kilobyte (about 1.1 s each on the wire) cross and
// commit.
TEST(SlowLine, FirmwareUpdateAt9600) {
    SimProcess sim({"--baud", "9600"});
    ASSERT_TRUE(sim.ready());
    SlowRig rig(sim.link());
    // A short image on the same path: four whole fragments of 1024 bytes and
    // a short last one (the 8 leading bytes and the image's 4116). The whole
    // 131 084-byte transfer at 9600 baud (about 140 s) is timed in bench/link.sh.
    const auto image = tools::FirmwareImage::FromResource(
        tools::MakeCarriedImage("ORTEX Z51", "000.009", tools::FirmwareImage::kHeaderSize + 4116));
    ASSERT_TRUE(image);
    ASSERT_EQ(rig.device.BeginFirmwareUpdate(), device::Result::Ok);
    tools::FirmwareTransfer transfer(*image);
    while (!transfer.AllSent())
        ASSERT_EQ(transfer.SendNext(rig.device), device::Result::Ok) << transfer.FragmentsSent();
    EXPECT_EQ(transfer.FragmentsSent(), 5u);
    EXPECT_EQ(transfer.Commit(rig.device), device::Result::Ok);
}

}  // namespace
}  // namespace z51::testing
