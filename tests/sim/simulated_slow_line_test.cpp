// Whole transfers at 9600 baud on a clock the test drives: the full settings
// text, the whole log and the whole carried image take their minutes on the
// simulated line, and the reply waits allow for every byte of it. Over a real
// pseudo-terminal the e2e tests send short ones on the same path.

#include "device/Z51Device.h"
#include "settings/SettingsText.h"
#include "settings/test_images.h"
#include "support/simulated_link.h"
#include "tools/FirmwareImage.h"
#include "tools/FirmwareTransfer.h"
#include "tools/LogReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace z51::testing {
namespace {

using namespace std::chrono;

// The device object on the simulated tracker at 9600 baud, both ways.
struct SlowRig {
    explicit SlowRig(sim::TrackerConfig config = {}) : model(std::move(config)), tracker(model, {}, 9600) {
        timings.clock = &clock;
    }
    device::Z51_Device& Device() {
        if (!device) {
            device = std::make_unique<device::Z51_Device>(std::make_unique<SimulatedLink>(tracker, clock), &store,
                                                          nullptr, timings);
        }
        return *device;
    }
    seconds Elapsed() const { return duration_cast<seconds>(clock.Now() - device::Clock::TimePoint{}); }

    sim::TrackerModel model;
    sim::TrackerLine tracker;
    device::ManualClock clock;
    device::DeviceTimings timings;
    device::MemoryPortStore store{"sim"};
    std::unique_ptr<device::Z51_Device> device;
};

TEST(SimulatedSlowLine, WholeLogReadsAt9600) {
    sim::TrackerConfig config;
    config.logRecords = 300;
    SlowRig rig(config);
    const tools::FixedZoneFormatter time(0);
    tools::LogReader reader(rig.Device(), time);
    std::vector<std::string> lines;
    ASSERT_EQ(reader.Start(lines), device::Result::Ok);
    while (!reader.Done()) ASSERT_EQ(reader.Step(lines), device::Result::Ok) << "at record " << reader.Cursor();
    EXPECT_EQ(reader.RecordsRead(), 300u);
    EXPECT_GT(rig.Elapsed(), seconds(4)) << "some replies took longer on the wire than the plain time-out";
}

// The whole read as the log page and z51ctl run it: every reply handed over
// in order, the same lines as the stepper gives; a stop after the first
// reply keeps what came and sends no further request.
TEST(SimulatedSlowLine, WholeLogWorkflowHandsOverEachReply) {
    struct Gathered final : tools::LogReadFrontEnd {
        std::vector<std::string> lines;
        std::uint32_t expected = 0, read = 0;
        int batches = 0, stopAfter = 0;
        void Started(std::uint32_t n, std::vector<std::string> header) override {
            expected = n;
            lines = std::move(header);
        }
        void Batch(tools::LogBatch batch, std::uint32_t recordsRead, std::uint32_t) override {
            lines.insert(lines.end(), batch.lines.begin(), batch.lines.end());
            read = recordsRead;
            ++batches;
        }
        bool StopRequested() override { return stopAfter > 0 && batches >= stopAfter; }
    };
    const tools::FixedZoneFormatter time(0);
    std::vector<std::string> stepped;
    {
        SlowRig rig;
        tools::LogReader reader(rig.Device(), time);
        ASSERT_EQ(reader.Start(stepped), device::Result::Ok);
        while (!reader.Done()) ASSERT_EQ(reader.Step(stepped), device::Result::Ok);
    }
    {
        SlowRig rig;
        Gathered whole;
        EXPECT_EQ(tools::ReadWholeLog(rig.Device(), time, whole), device::Result::Ok);
        EXPECT_EQ(whole.expected, 300u);
        EXPECT_EQ(whole.read, 300u);
        EXPECT_GT(whole.batches, 1);
        EXPECT_EQ(whole.lines, stepped);
    }
    {
        SlowRig rig;
        Gathered first;
        first.stopAfter = 1;
        EXPECT_EQ(tools::ReadWholeLog(rig.Device(), time, first), device::Result::Stopped);
        EXPECT_EQ(first.batches, 1);
        EXPECT_LT(first.read, 300u);
        EXPECT_EQ(first.lines, std::vector<std::string>(stepped.begin(), stepped.begin() + first.lines.size()));
    }
}

// A text of every variable off its default (several kilobytes: seconds each
// way at 9600 baud) writes, reads back and gives the same image.
TEST(SimulatedSlowLine, FullSettingsWriteAndReadBackAt9600) {
    SlowRig rig;
    settings::SettingsImage sent = settings::testing::PopulatedImage(false);
    settings::PC_OptionManager sentManager(sent);
    const settings::SettingsText text = settings::BuildSettingsText(sentManager.ValueList());
    ASSERT_GT(text.text.size(), 4000u) << "longer on the wire than the 4-second time-out";
    ASSERT_EQ(rig.Device().WriteSettings(text.text), device::Result::Ok);

    std::string back;
    ASSERT_EQ(rig.Device().ReadSettings(back), device::Result::Ok);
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
    // Out, echoed back, and back again: three times the text on the wire.
    EXPECT_GE(rig.Elapsed(), seconds(3 * text.text.size() / 960));
}

// The whole carried image, 129 fragments, crosses at 9600 baud (about 140 s
// on the line) and commits; the new version shows after the restart.
TEST(SimulatedSlowLine, WholeFirmwareUpdateAt9600) {
    SlowRig rig;
    const auto image = tools::FirmwareImage::FromResource(tools::MakeCarriedImage());
    ASSERT_TRUE(image);
    device::Z51_Device& d = rig.Device();
    ASSERT_EQ(d.BeginFirmwareUpdate(), device::Result::Ok);
    tools::FirmwareTransfer transfer(*image);
    while (!transfer.AllSent()) ASSERT_EQ(transfer.SendNext(d), device::Result::Ok) << transfer.FragmentsSent();
    EXPECT_EQ(transfer.FragmentsSent(), 129u);
    ASSERT_EQ(transfer.Commit(d), device::Result::Ok);
    ASSERT_EQ(d.Restart(), device::Result::Ok);
    std::string version;
    ASSERT_EQ(d.ReadVersion(version), device::Result::Ok);
    EXPECT_EQ(version, "ORTEX Z51\n000.009\nsim");
    EXPECT_GE(rig.Elapsed(), seconds(image->Length() / 960));
}

}  // namespace
}  // namespace z51::testing
