#pragma once
// What every z51ctl command shares: the parsed global options, the device
// session, exit codes and the small output helpers.

#include "device/Z51Device.h"
#include "journal/Journal.h"
#include "serial/VcomLink.h"
#include "settings/SettingsFile.h"
#include "tools/JournalRecord.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace z51::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,   // a file that cannot be read or written, a refused input
    kExitUsage = 2,     // a wrong command line; also a question no one can answer without --yes,
                        // and the trouble of the comparing commands (diff, check), as diff(1)
    kExitNoPort = 3,    // the port did not open
    kExitTimeout = 4,   // no complete reply in time
    kExitBadReply = 5,  // the reply did not decode or had another type
};

// Prints device reports (the port's failure messages, the scan's result) as
// single lines on the session's error stream.
class StderrReporter final : public device::Reporter {
public:
    explicit StderrReporter(std::ostream& err) : err_(err) {}
    void ShowMessage(const std::string& caption, const std::string& text) override;
    std::string lastText;  // the scan's report, kept for "find"
    bool quiet = false;    // keep the reports without printing them ("find" prints its own result)

private:
    std::ostream& err_;
};

// How a session talks: where its output and its messages go (standard
// output and error, or a tracker's own buffers when several run at once),
// whether progress is shown and whether results are JSON.
struct SessionOutput {
    std::ostream* out;
    std::ostream* err;
    bool quiet = false;
    bool json = false;
    bool interactive = true;             // may ask questions on the terminal
    device::TraceSink* trace = nullptr;  // --trace: every frame sent and received
    // --journal: the shared journal server; nothing: the remembered one.
    std::optional<std::string> journalServer;
    bool alone = true;  // not one of a fleet's sessions
};

// One z51ctl session on one port (or the remembered one).
class Cli {
public:
    Cli(std::optional<std::string> port, SessionOutput output);

    // The device object on the port given with --port, or the remembered one.
    device::Z51_Device& Device();
    StderrReporter& Reporter() { return reporter_; }
    serial::SettingsPortStore& PortStore() { return store_; }

    // Prints the failure of a device operation and gives its exit code.
    int DeviceFailed(device::Result result) const;
    int Usage(const std::string& message) const;
    // Prints the message and gives `status` (the comparing commands give
    // kExitUsage for trouble, as diff(1)).
    int Failed(const std::string& message, int status = kExitFailure) const;
    // A question can be asked: standard input is a terminal of an
    // interactive session.
    bool CanAsk() const;

    // Progress on standard error when it is a terminal, unless --quiet.
    void Progress(const std::string& what, std::size_t done, std::size_t total) const;
    void EndProgress() const;
    // A yes/no question on the terminal; no when standard input is not one.
    bool Confirm(const std::string& question) const;

    std::ostream& Out() const { return *output_.out; }
    std::ostream& Err() const { return *output_.err; }
    bool Json() const { return output_.json; }
    bool Quiet() const { return output_.quiet; }
    bool Alone() const { return output_.alone; }
    // The tracker's id once a command has read it (a fleet run's table shows it).
    std::optional<std::uint32_t> trackerId;
    // The settings backup this command kept, if any (the journal links it).
    std::filesystem::path backupPath;

    // The provisioning journal, opened on first use; null when it cannot be
    // (the reason is said on the error stream).
    journal::Journal* Journal();
    // Keeps a record of an operation that changed the tracker: station,
    // user and port are filled in. The journal's trouble is said on the
    // error stream and never fails the operation.
    void Record(tools::JournalRecord record);
    const std::optional<std::string>& JournalServer() const { return output_.journalServer; }

private:
    std::optional<std::string> port_;
    SessionOutput output_;
    StderrReporter reporter_;
    serial::SettingsPortStore store_;
    std::unique_ptr<device::Z51_Device> device_;
    std::unique_ptr<journal::Journal> journal_;
    bool journalTried_ = false;
};

using Args = std::vector<std::string>;

// What the command line gave a command: its operands and the options of
// every command (each command is given only its own by the parser).
struct CommandArgs {
    Args operands;
    std::optional<std::string> output, kml, gpx, csv;
    bool watch = false;
    bool yes = false;
    bool noVerify = false;
    bool noBackup = false;
    bool merge = false;    // settings write: only the file's variables change
    bool verbose = false;  // settings write: list what the write changes
    // --encoding: how settings files are read (told by their bytes without it)
    settings::TextEncoding encoding = settings::TextEncoding::Detect;
    // station
    std::optional<std::string> settingsFile;
    bool firmware = false;
    std::optional<std::string> portPattern;
    std::optional<std::size_t> count;
    // journal
    std::optional<std::uint32_t> trackerIdFilter;
    std::optional<std::string> since;
    bool csvList = false;
};
using Command = int (*)(Cli& cli, const CommandArgs& args);

int PortsCommand(Cli& cli, const CommandArgs& args);
int FindCommand(Cli& cli, const CommandArgs& args);
int IdCommand(Cli& cli, const CommandArgs& args);
int SetIdCommand(Cli& cli, const CommandArgs& args);
int VersionCommand(Cli& cli, const CommandArgs& args);
int RestartCommand(Cli& cli, const CommandArgs& args);
int DiagCommand(Cli& cli, const CommandArgs& args);
int CalibrateCommand(Cli& cli, const CommandArgs& args);
int CodesCommand(Cli& cli, const CommandArgs& args);
int SettingsReadCommand(Cli& cli, const CommandArgs& args);
int SettingsWriteCommand(Cli& cli, const CommandArgs& args);
int SettingsTextCommand(Cli& cli, const CommandArgs& args);
int SettingsCheckCommand(Cli& cli, const CommandArgs& args);
int SettingsDiffCommand(Cli& cli, const CommandArgs& args);
int SettingsBackupsCommand(Cli& cli, const CommandArgs& args);
int LogBoundsCommand(Cli& cli, const CommandArgs& args);
int LogReadCommand(Cli& cli, const CommandArgs& args);
int LogClearCommand(Cli& cli, const CommandArgs& args);
int LogStatsCommand(Cli& cli, const CommandArgs& args);
// settings read for a folder: the file is named by the tracker's id
// ("<id>.txt" in the folder given with -o, made when missing).
int SettingsReadIntoFolderCommand(Cli& cli, const CommandArgs& args);
int FirmwareInfoCommand(Cli& cli, const CommandArgs& args);
int FirmwareUpdateCommand(Cli& cli, const CommandArgs& args);
int FirmwareSaveImageCommand(Cli& cli, const CommandArgs& args);
int StationCommand(Cli& cli, const CommandArgs& args);
int JournalListCommand(Cli& cli, const CommandArgs& args);
int JournalPushCommand(Cli& cli, const CommandArgs& args);

// What the bytes of an output are: code page 1251 text goes to a terminal
// as UTF-8 (files and pipes keep the bytes as they are).
enum class OutputText { Bytes, Cp1251 };

// Writes bytes to a file (replacing it safely) or, for no path, to standard
// output.
int WriteOutput(Cli& cli, const std::optional<std::string>& path, const std::string& bytes,
                OutputText kind = OutputText::Bytes);

}  // namespace z51::cli
