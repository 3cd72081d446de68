#pragma once
// What every z51ctl command shares: the parsed global options, the device
// session, exit codes and the small output helpers.

#include "serial/VcomLink.h"
#include "device/Z51Device.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace z51::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,   // a file that cannot be read or written, a refused input
    kExitUsage = 2,
    kExitNoPort = 3,    // the port did not open
    kExitTimeout = 4,   // no complete reply in time
    kExitBadReply = 5,  // the reply did not decode or had another type
};


// Prints device reports (the port's failure messages, the scan's result) as
// single lines on standard error.
class StderrReporter final : public device::Reporter {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override;
    std::string lastText;  // the scan's report, kept for "find"
};

class Cli {
public:
    Cli(std::optional<std::string> port, bool quiet) : port_(std::move(port)), quiet_(quiet) {}

    // The device object on the port given with --port, or the remembered one.
    device::Z51_Device& Device();
    StderrReporter& Reporter() { return reporter_; }
    serial::SettingsPortStore& PortStore() { return store_; }

    // Prints the failure of a device operation and gives its exit code.
    int DeviceFailed(int result) const;
    int Usage(const std::string& message) const;
    int Failed(const std::string& message) const;

    // Progress on standard error when it is a terminal, unless --quiet.
    void Progress(const std::string& what, std::size_t done, std::size_t total) const;
    void EndProgress() const;
    // A yes/no question on the terminal; no when standard input is not one.
    bool Confirm(const std::string& question) const;

private:
    std::optional<std::string> port_;
    bool quiet_;
    StderrReporter reporter_;
    serial::SettingsPortStore store_;
    std::unique_ptr<device::Z51_Device> device_;
};

using Args = std::vector<std::string>;
using Command = int (*)(Cli& cli, const Args& args);

int PortsCommand(Cli& cli, const Args& args);
int FindCommand(Cli& cli, const Args& args);
int IdCommand(Cli& cli, const Args& args);
int SetIdCommand(Cli& cli, const Args& args);
int VersionCommand(Cli& cli, const Args& args);
int RestartCommand(Cli& cli, const Args& args);
int DiagCommand(Cli& cli, const Args& args);
int CalibrateCommand(Cli& cli, const Args& args);
int SettingsCommand(Cli& cli, const Args& args);
int CodesCommand(Cli& cli, const Args& args);
int LogCommand(Cli& cli, const Args& args);
int FirmwareCommand(Cli& cli, const Args& args);

// What the bytes of an output are: code page 1251 text goes to a terminal
// as UTF-8 (files and pipes keep the bytes as they are).
enum class OutputText { Bytes, Cp1251 };

// Writes bytes to a file (replacing it safely) or, for no path, to standard
// output.
int WriteOutput(Cli& cli, const std::optional<std::string>& path, const std::string& bytes,
                OutputText kind = OutputText::Bytes);

// Pulls "-o FILE"-style options out of args; false on a missing value.
bool TakeOption(Args& args, const std::string& name, std::optional<std::string>& value);
bool TakeFlag(Args& args, const std::string& name);

}  // namespace z51::cli
