// The backup step every overwriting workflow starts with, against the
// simulated tracker: kept with the tracker's id in its name; a failed
// exchange stops it before anything is written; a folder that cannot be
// made is said, with what was read still given.

#include "device/Z51Device.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsFile.h"
#include "settings/temp_dir.h"
#include "support/simulated_link.h"
#include "tools/SettingsBackups.h"
#include "tools/TrackerBackup.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

// Each Keep call builds a new device object over the same simulated tracker and passes a fixed
// time, so the file name is known in advance.
struct BackupRig {
    explicit BackupRig(sim::FaultPlan faults = {}) : tracker(model, faults, 0) { timings.clock = &clock; }
    tools::TrackerBackup Keep(const std::filesystem::path& folder) {
        device::Z51_Device d(std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, timings);
        return tools::KeepTrackerBackup(d, folder, 1765657200);  // 2025-12-13 20:20:00 UTC
    }
    sim::TrackerModel model{{}};
    sim::TrackerLine tracker;
    device::ManualClock clock;
    device::DeviceTimings timings;
    device::MemoryPortStore store{"sim"};
};

// The name joins the tracker's id and the time in UTC. Reading the file back and diffing it
// against held shows the file holds exactly what was read, and ListBackups must count it as one
// backup.
TEST(TrackerBackup, KeptUnderTheTrackersIdAndTime) {
    TempDir dir;
    BackupRig rig;
    const tools::TrackerBackup backup = rig.Keep(dir / "backups");
    ASSERT_TRUE(backup.Kept());
    EXPECT_EQ(backup.trackerId, 51000001u);
    EXPECT_EQ(backup.path, dir / "backups" / "z51-51000001-20251213-202000Z.txt");
    settings::SettingsImage read = settings::ZeroImage();
    ASSERT_FALSE(settings::ReadSettingsFile(backup.path, read));
    settings::SettingsImage held = backup.held;
    EXPECT_EQ(settings::DiffImages(held, read).size(), 0u) << "the file holds what was read";
    EXPECT_EQ(tools::ListBackups(dir / "backups").size(), 1u);
}

// Two places to stop. In the first, the exchange times out, so no id is known and the folder is
// never made. In the second, the read succeeds but the folder cannot be made under a plain file.
TEST(TrackerBackup, FailuresSayWhereTheyStopped) {
    TempDir dir;
    {
        SCOPED_TRACE("a silent tracker: nothing read, nothing written");
        sim::FaultPlan silence;
        silence.kind = sim::FaultPlan::Kind::Silence;
        BackupRig rig(silence);
        const tools::TrackerBackup backup = rig.Keep(dir / "backups");
        EXPECT_EQ(backup.result, device::Result::Timeout);
        // trackerId tests false here: no id is reported when the first exchange fails.
        EXPECT_FALSE(backup.trackerId);
        EXPECT_FALSE(backup.Kept());
        EXPECT_FALSE(std::filesystem::exists(dir / "backups"));
    }
    {
        SCOPED_TRACE("a folder that cannot be made: read, not kept, the reason given");
        WriteBytes(dir / "a-file", "");
        BackupRig rig;
        const tools::TrackerBackup backup = rig.Keep(dir / "a-file" / "backups");
        EXPECT_TRUE(backup.Read());
        EXPECT_FALSE(backup.Kept());
        ASSERT_TRUE(backup.error);
        EXPECT_NE(backup.error->Message().find("a-file"), std::string::npos) << backup.error->Message();
        // When nothing was kept, the path stays empty, and the error is the only pointer to where
        // it stopped.
        EXPECT_TRUE(backup.path.empty());
    }
}

}  // namespace
}  // namespace z51::testing
