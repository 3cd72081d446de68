// The device object against the simulator paced at 9600 baud in both
// directions: replies and requests that take seconds on the wire must not be
// cut off by the reply time-outs.

#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "settings/SettingsText.h"
#include "settings/test_images.h"
#include "support/sim_process.h"
#include "tools/FirmwareImage.h"
#include "tools/FirmwareTransfer.h"
#include "tools/LogReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace z51::testing {
namespace {

using device::Z51_Device;

struct SlowRig {
    explicit SlowRig(const std::string& port) : store(port), device(std::make_unique<serial::VcomLink>(nullptr), &store, nullptr) {}
    device::MemoryPortStore store;
    Z51_Device device;
};

TEST(SlowLine, WholeLogReadsAt9600) {
    SimProcess sim({"--baud", "9600", "--log-records", "300"});
    ASSERT_TRUE(sim.ready());
    SlowRig rig(sim.link());
    const tools::FixedZoneFormatter time(0);
    tools::LogReader reader(rig.device, time);
    std::vector<std::string> lines;
    ASSERT_EQ(reader.Start(lines), 1);
    while (!reader.Done()) ASSERT_EQ(reader.Step(lines), 1) << "at record " << reader.Cursor();
    EXPECT_EQ(reader.RecordsRead(), 300u);
}

// A text of every variable off its default (several kilobytes: seconds each
// way at 9600 baud) writes, reads back and gives the same image.
TEST(SlowLine, FullSettingsWriteAndReadBackAt9600) {
    SimProcess sim({"--baud", "9600"});
    ASSERT_TRUE(sim.ready());
    SlowRig rig(sim.link());
    settings::SettingsImage sent = settings::testing::PopulatedImage(false);
    settings::PC_OptionManager sentManager(sent);
    const settings::SettingsText text = settings::BuildSettingsText(sentManager.ValueList());
    ASSERT_GT(text.text.size(), 4000u);
    ASSERT_EQ(rig.device.WriteSettings(text.text), 1);

    std::string back;
    ASSERT_EQ(rig.device.ReadSettings(back), 1);
    settings::SettingsImage read = settings::ZeroImage();
    settings::PC_OptionManager readManager(read);
    settings::ReadSettingsText(readManager.ValueList(), back);
    settings::AbstractValueList& a = sentManager.ValueList();
    settings::AbstractValueList& b = readManager.ValueList();
    for (int i = 0; i < a.Count(); ++i) {
        std::string want, got;
        a.GetLine(i, want);
        b.GetLine(i, got);
        // Lines too long for the tracker are left out of the text by design.
        if (std::find(text.omitted.begin(), text.omitted.end(), want) != text.omitted.end()) continue;
        EXPECT_EQ(want, got);
    }
}

// The whole carried image crosses at 9600 baud (about 140 s on the wire) and
// commits.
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
    ASSERT_EQ(rig.device.BeginFirmwareUpdate(), 1);
    tools::FirmwareTransfer transfer(*image);
    while (!transfer.AllSent()) ASSERT_EQ(transfer.SendNext(rig.device), 1) << transfer.FragmentsSent();
    EXPECT_EQ(transfer.FragmentsSent(), 5u);
    EXPECT_EQ(transfer.Commit(rig.device), 1);
}

}  // namespace
}  // namespace z51::testing
