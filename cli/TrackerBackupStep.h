#pragma once
// z51ctl's side of the backup kept before a settings write or a firmware
// update: the shared step, its failure turned into an exit code, and the
// backup's path said.

#include "cli/Cli.h"
#include "settings/SettingsImage.h"
#include "tools/TrackerBackup.h"

namespace z51::cli {

// Reads the tracker's id and settings (into `held` when given) and, when
// `keep`, keeps them as a backup. kExitOk, or the exit code with the reason
// printed.
int ReadAndKeepBackup(Cli& cli, settings::SettingsImage* held, bool keep);
// The same for a backup step another workflow ran: the tracker's id noted,
// the backup's path said, or the exit code with the reason printed.
int ReportBackup(Cli& cli, const tools::TrackerBackup& backup, bool keep);

}  // namespace z51::cli
