/*
 * Runs the backup step before a settings write or firmware update and turns its outcome into an
 * exit code. ReadAndKeepBackup runs KeepTrackerBackup and passes the result to ReportBackup, which
 * other workflows also call with a backup they ran themselves.
 */
#include "cli/TrackerBackupStep.h"

#include "platform/BackupFolder.h"
#include "settings/UserText.h"
#include "tools/TrackerBackup.h"

#include <ctime>
#include <ostream>

namespace z51::cli {

int ReadAndKeepBackup(Cli& cli, settings::SettingsImage* held, bool keep) {
    tools::TrackerBackup backup =
        tools::KeepTrackerBackup(cli.Device(), tools::BackupFolder(), std::time(nullptr), keep);
    // held is written only when the read succeeded, so a failed read leaves the caller's image
    // untouched.
    if (backup.Read() && held) *held = backup.held;
    return ReportBackup(cli, backup, keep);
}

int ReportBackup(Cli& cli, const tools::TrackerBackup& backup, bool keep) {
    // The id is noted before the read check, so it is kept even when the read then failed.
    if (backup.trackerId) cli.trackerId = backup.trackerId;
    if (!backup.Read()) return cli.DeviceFailed(backup.result);
    if (!keep) return kExitOk;
    if (backup.error)
        return cli.Failed(Z51_TR("z51ctl", "Резервная копия не сохранена:") + " " + backup.error->Message());
    cli.backupPath = backup.path;
    cli.Err() << Z51_TR("z51ctl", "Резервная копия настроек трекера:") << " " << backup.path.string() << "\n";
    return kExitOk;
}

}  // namespace z51::cli
