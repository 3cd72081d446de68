// One tracker on the production line, against the simulated tracker on a
// driven clock: where the workflow ends for each kind of tracker and fault,
// what it says, and that nothing is written once a step before the write
// failed.

#include "tools/Provisioning.h"
#include "device/Z51Device.h"
#include "settings/SettingsText.h"
#include "settings/temp_dir.h"
#include "support/simulated_link.h"
#include "tools/FirmwareImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace z51::testing {
namespace {

using StationEnd = tools::ProvisioningEnd;

// Records each step's text. PortGone answers with gone, which turns a silent port into a lost one.
struct StationFrontEnd final : tools::ProvisioningFrontEnd {
    std::string steps;
    bool gone = false;
    void Step(const std::string& text) override { steps += text + "; "; }
    bool PortGone(const std::string&) override { return gone; }
};

TEST(Provisioning, EachTrackerEndsWhereItsFaultStopsIt) {
    const auto image = tools::FirmwareImage::FromResource(tools::MakeCarriedImage());
    ASSERT_TRUE(image);
    struct Case {
        const char* name;
        std::function<void(sim::TrackerConfig&, sim::FaultPlan&, StationFrontEnd&, tools::ProvisioningPlan&)> setUp;
        StationEnd end;
        const char* message;
        const char* versionAfter;
        bool written;  // the fleet's settings reached the tracker
    };
    // Every plan writes AccesPointName=fleet and ServerPort=7000. Each case first changes the
    // tracker, the faults, the front-end or the plan.
    const Case cases[] = {
        {"an older tracker is updated, then written", [](auto&, auto&, auto&, auto&) {}, StationEnd::Done,
         "Готово: отключите трекер 51000001", "000.009", true},
        {"a current tracker keeps its firmware", [](auto& config, auto&, auto&, auto&) { config.version = "000.009"; },
         StationEnd::Done, "Готово: отключите трекер 51000001", "000.009", true},
        {"without firmware nothing is updated", [](auto&, auto&, auto&, auto& plan) { plan.firmware = nullptr; },
         StationEnd::Done, "Готово: отключите трекер 51000001", "000.008", true},
        {"a tracker that stores a value its own way",
         [](auto& config, auto&, auto&, auto&) { config.alter = "ServerPort=9000"; }, StationEnd::Mismatch,
         "Трекер хранит не то, что записано (1)", "000.009", true},
        {"a silent tracker", [](auto&, auto& faults, auto&, auto&) { faults.kind = sim::FaultPlan::Kind::Silence; },
         StationEnd::NoAnswer, "", "", false},
        {"an unplugged tracker",
         [](auto&, auto& faults, auto& frontEnd, auto&) {
             // Silence alone ends at NoAnswer. With the front-end reporting the port gone, it ends
             // at PortLost with the port's failure text.
             faults.kind = sim::FaultPlan::Kind::Silence;
             frontEnd.gone = true;
         },
         StationEnd::PortLost, "Связь с трекером потеряна: порт sim исчез", "", false},
        {"no backup, no write",
         [](auto&, auto&, auto&, auto& plan) { plan.backupFolder = "/proc/z51-no-such/backups"; },
         StationEnd::BackupFailed, "", "", false},
        {"a tracker that never comes back after its restart",
         [](auto& config, auto&, auto&, auto&) { config.bootSilence = 1000; }, StationEnd::FirmwareFailed,
         "Прошивка загружена, но трекер не ответил после перезагрузки", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        sim::TrackerConfig config;
        sim::FaultPlan faults;
        StationFrontEnd frontEnd;
        tools::ProvisioningPlan plan;
        plan.settings = settings::ImageFromSettingsText("AccesPointName=fleet\nServerPort=7000\n");
        plan.firmware = &*image;
        plan.backupFolder = dir / "backups";
        device::ManualClock clock;
        plan.clock = &clock;
        c.setUp(config, faults, frontEnd, plan);
        // Model and line are built after setUp, so its changes to config and faults take effect.
        sim::TrackerModel model(config);
        sim::TrackerLine line(model, faults, 0);
        device::DeviceTimings timings;
        timings.clock = &clock;
        device::MemoryPortStore store{"sim"};
        device::Z51_Device device(std::make_unique<SimulatedLink>(line, clock), &store, nullptr, timings);

        const tools::ProvisioningOutcome outcome = tools::ProvisionTracker(device, plan, frontEnd);
        EXPECT_EQ(outcome.end, c.end);
        // An empty expected message means only its form is checked: one line, not empty.
        if (*c.message) {
            EXPECT_EQ(outcome.message, c.message);
        }
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos) << "one line a tracker: " << outcome.message;
        if (*c.versionAfter) {
            EXPECT_EQ(outcome.versionAfter, c.versionAfter);
        }
        // Judged by the fleet's APN in the model's stored settings. A Mismatch still counts as
        // written, and each ending before the write counts as not written.
        const bool written = model.SettingsText().find("AccesPointName=fleet") != std::string::npos;
        EXPECT_EQ(written, c.written) << model.SettingsText();
        // The id is known in every ending except the two where the tracker never answered.
        if (c.end != StationEnd::NoAnswer && c.end != StationEnd::PortLost) {
            EXPECT_EQ(outcome.trackerId, 51000001u);
        }
        // A finished tracker's outcome names a backup file that exists.
        if (c.end == StationEnd::Done) {
            EXPECT_TRUE(std::filesystem::exists(outcome.backup)) << "the backup is linked";
        }
    }
}

}  // namespace
}  // namespace z51::testing
