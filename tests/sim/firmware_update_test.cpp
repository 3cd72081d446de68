// The firmware update workflow the window and z51ctl share, against the
// simulated tracker on a driven clock: the whole update with its backup and
// the wait for the tracker's new version, and where each refusal, stop and
// fault ends it, with what the front-end was asked and told on the way.

#include "device/Z51Device.h"
#include "settings/temp_dir.h"
#include "support/simulated_link.h"
#include "tools/FirmwareImage.h"
#include "tools/FirmwareUpdate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace z51::testing {
namespace {

using UpdateEnd = tools::FirmwareUpdateEnd;

// Answers as scripted and writes down every call in one line.
struct ScriptedFrontEnd final : tools::FirmwareUpdateFrontEnd {
    // Scripted answers: sameOrNewer answers UpdateSameOrNewer, backupless lets the update go on
    // when BackupDone finds no backup kept, and restart answers RestartNow.
    bool sameOrNewer = true, backupless = false, restart = true;
    int stopAtFragment = 0;  // StopRequested() says yes once this many were sent
    // StopRequested's answer once Restarting has been called, that is, during the wait for the
    // tracker to come back.
    bool stopWaiting = false;
    // Every question and notice in call order, compared whole by the tests.
    std::string said;
    // Latest count from FragmentSent, read by StopRequested and by the RestartNow log entry.
    std::size_t sent = 0;
    bool restarted = false;

    bool UpdateSameOrNewer(const std::string& version) override {
        said += "same-or-newer(" + version + ")? ";
        return sameOrNewer;
    }
    void Preparing() override { said += "preparing "; }
    bool BackupDone(const tools::TrackerBackup& backup) override {
        said += backup.Kept() ? "backup-kept " : "backup-missing ";
        return backup.Kept() || backupless;
    }
    void TransferStarted(std::size_t fragments) override { said += "fragments(" + std::to_string(fragments) + ") "; }
    void FragmentSent(std::size_t n, std::size_t) override { sent = n; }
    bool StopRequested() override {
        // Before the restart, a stop is asked for only when stopAtFragment is set and that many
        // fragments have gone. For example, 5 stops the transfer after the fifth fragment, so
        // RestartNow is never reached.
        return restarted ? stopWaiting : stopAtFragment > 0 && sent >= static_cast<std::size_t>(stopAtFragment);
    }
    bool RestartNow() override {
        said += "sent(" + std::to_string(sent) + ") restart? ";
        return restart;
    }
    void Restarting() override {
        said += "restarting";
        restarted = true;
    }
};

// One simulated tracker and one manual clock are shared by every device object the rig builds, so
// what Run commits is still there when VersionNow asks.
struct UpdateRig {
    UpdateRig(sim::TrackerConfig config, sim::FaultPlan faults) : model(std::move(config)), tracker(model, faults, 0) {
        // Device waits and the update's own waits both run on the manual clock, so time passes
        // only as the code under test advances it.
        timings.clock = &clock;
    }
    tools::FirmwareUpdateOutcome Run(ScriptedFrontEnd& frontEnd, tools::FirmwareUpdateOptions options) {
        options.clock = &clock;
        device::Z51_Device d(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
        return tools::RunFirmwareUpdate(d, *image, frontEnd, options);
    }
    std::string VersionNow() {
        device::Z51_Device d(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
        // Restarts first, so that the tracker runs whatever firmware was committed before its
        // version is read.
        d.Restart();
        std::string text;
        d.ReadVersion(text);
        return text;
    }

    const std::optional<tools::FirmwareImage> image = tools::FirmwareImage::FromResource(tools::MakeCarriedImage());
    sim::TrackerModel model;
    sim::TrackerLine tracker;
    device::ManualClock clock;
    device::DeviceTimings timings;
    device::MemoryPortStore store{"sim"};
};

TEST(FirmwareUpdate, WholeUpdateKeepsABackupAndWaitsForTheNewVersion) {
    TempDir dir;
    UpdateRig rig({}, {});
    ScriptedFrontEnd frontEnd;
    tools::FirmwareUpdateOptions options;
    options.backupFolder = dir / "backups";
    options.utcSeconds = 1765657200;
    const auto start = rig.clock.Now();
    const tools::FirmwareUpdateOutcome outcome = rig.Run(frontEnd, options);
    // The tracker reports 000.008 and the image carries 000.009, so UpdateSameOrNewer is never
    // asked and the log starts at "preparing". All 129 fragments go out, then the restart is
    // accepted.
    EXPECT_EQ(outcome.end, UpdateEnd::TrackerBack);
    EXPECT_EQ(outcome.result, device::Result::Ok);
    EXPECT_EQ(outcome.trackerVersion, "000.008");
    EXPECT_EQ(outcome.versionAfter, "000.009");
    EXPECT_EQ(frontEnd.said, "preparing backup-kept fragments(129) sent(129) restart? restarting");
    // The backup file name carries the tracker id and the time given in utcSeconds.
    EXPECT_EQ(outcome.backup.path, dir / "backups" / "z51-51000001-20251213-202000Z.txt");
    EXPECT_TRUE(std::filesystem::exists(outcome.backup.path));
    EXPECT_GE(rig.clock.Now() - start, options.interval) << "one interval passes before the first question";
}

// Each way the update ends, with what was said on the way and what the
// tracker runs afterwards.
TEST(FirmwareUpdate, EachEndingSaysWhereItStopped) {
    // One ending: setUp changes the tracker, faults, front-end or options from their defaults. A
    // null versionAfter skips the version check afterwards.
    struct Case {
        const char* name;
        std::function<void(sim::TrackerConfig&, sim::FaultPlan&, ScriptedFrontEnd&, tools::FirmwareUpdateOptions&)>
            setUp;
        UpdateEnd end;
        device::Result result;
        const char* said;
        const char* versionAfter;  // what the tracker reports after a restart
    };
    // A folder under /proc cannot be created, so the backup step finds nothing kept.
    const auto unwritable = [](tools::FirmwareUpdateOptions& o) { o.backupFolder = "/proc/z51-no-such/backups"; };
    const Case cases[] = {
        {"silent tracker: nothing but the version request",
         [](auto&, auto& faults, auto&, auto&) { faults.kind = sim::FaultPlan::Kind::Silence; },
         UpdateEnd::VersionUnread, device::Result::Timeout, "", "000.008"},
        {"same version kept: no backup read, nothing sent",
         [](auto& config, auto&, auto& f, auto&) {
             config.version = "000.009";
             f.sameOrNewer = false;
         },
         UpdateEnd::KeptCurrent, device::Result::Ok, "same-or-newer(000.009)? ", "000.009"},
        {"a text-greater version is asked about too",
         [](auto& config, auto&, auto&, auto& o) {
             // As text, "1" sorts after "000.009", so the tracker looks same-or-newer and the
             // front-end is asked. Its default yes lets the update go on.
             config.version = "1";
             o.keepBackup = false;
         },
         UpdateEnd::TrackerBack, device::Result::Ok,
         "same-or-newer(1)? preparing fragments(129) sent(129) restart? restarting", "000.009"},
        {"no backup and no going on without: no begin request", [&](auto&, auto&, auto&, auto& o) { unwritable(o); },
         UpdateEnd::BackupRefused, device::Result::Ok, "preparing backup-missing ", "000.008"},
        {"no backup, going on all the same",
         [&](auto&, auto&, auto& f, auto& o) {
             unwritable(o);
             f.backupless = true;
             f.restart = false;
         },
         UpdateEnd::Loaded, device::Result::Ok, "preparing backup-missing fragments(129) sent(129) restart? ",
         "000.009"},
        {"without a backup step",
         [](auto&, auto&, auto& f, auto& o) {
             o.keepBackup = false;
             f.restart = false;
         },
         UpdateEnd::Loaded, device::Result::Ok, "preparing fragments(129) sent(129) restart? ", "000.009"},
        {"stopped between fragments: no commit",
         [](auto&, auto&, auto& f, auto& o) {
             o.keepBackup = false;
             // The stop comes after the fifth fragment. The log ends at fragments(129) because
             // RestartNow is never reached, and nothing is committed.
             f.stopAtFragment = 5;
         },
         UpdateEnd::Stopped, device::Result::Stopped, "preparing fragments(129) ", "000.008"},
        {"a fragment unanswered: no commit",
         [](auto& config, auto&, auto&, auto& o) {
             config.dropFragment = 3;
             o.keepBackup = false;
         },
         UpdateEnd::FragmentFailed, device::Result::Timeout, "preparing fragments(129) ", "000.008"},
        {"the commit unanswered",
         [](auto& config, auto&, auto&, auto& o) {
             config.noCommitAck = true;
             o.keepBackup = false;
         },
         UpdateEnd::CommitUnconfirmed, device::Result::Timeout, "preparing fragments(129) ", "000.008"},
        {"silent after the restart: the wait ends",
         [](auto& config, auto&, auto&, auto& o) {
             // Silent for far more requests after the restart than the wait allows, unlike the
             // case with three silent requests below.
             config.bootSilence = 1000;
             o.keepBackup = false;
         },
         UpdateEnd::TrackerSilent, device::Result::Timeout, "preparing fragments(129) sent(129) restart? restarting",
         nullptr},
        {"the wait stopped",
         [](auto& config, auto&, auto& f, auto& o) {
             config.bootSilence = 1000;
             f.stopWaiting = true;
             o.keepBackup = false;
         },
         UpdateEnd::WaitStopped, device::Result::Stopped, "preparing fragments(129) sent(129) restart? restarting",
         nullptr},
        {"answering again after a few silent requests",
         [](auto& config, auto&, auto&, auto& o) {
             config.bootSilence = 3;
             o.keepBackup = false;
         },
         UpdateEnd::TrackerBack, device::Result::Ok, "preparing fragments(129) sent(129) restart? restarting", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        sim::TrackerConfig config;
        sim::FaultPlan faults;
        ScriptedFrontEnd frontEnd;
        tools::FirmwareUpdateOptions options;
        options.backupFolder = dir / "backups";
        c.setUp(config, faults, frontEnd, options);
        UpdateRig rig(config, faults);
        const auto start = rig.clock.Now();
        const tools::FirmwareUpdateOutcome outcome = rig.Run(frontEnd, options);
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(frontEnd.said, c.said);
        // Loaded() holds exactly for endings at or after Loaded in the enum's order, so the order
        // of UpdateEnd's members matters here.
        EXPECT_EQ(outcome.Loaded(), c.end >= UpdateEnd::Loaded);
        // The new version is reported only when the tracker came back.
        EXPECT_EQ(outcome.versionAfter, c.end == UpdateEnd::TrackerBack ? "000.009" : "");
        if (c.end == UpdateEnd::TrackerSilent) {
            EXPECT_GE(rig.clock.Now() - start, options.wait);
        }
        // Skipped where the tracker would stay silent: under the Silence fault, and in the
        // boot-silence cases marked null.
        if (c.versionAfter && faults.kind == sim::FaultPlan::Kind::None) {
            EXPECT_EQ(rig.VersionNow(), std::string("ORTEX Z51\n") + c.versionAfter + "\nsim");
        }
    }
}

}  // namespace
}  // namespace z51::testing
