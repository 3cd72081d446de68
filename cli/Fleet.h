#pragma once
// One command on many trackers at once: a thread per port, each with its own
// session, then one table of results.

#include "cli/Cli.h"

#include <string>
#include <vector>

namespace z51::cli {

// What one tracker's run came to.
struct FleetResult {
    std::string port;
    std::optional<std::uint32_t> trackerId;
    int exitCode = kExitOk;
    std::string message;  // the run's last line of output or error, UTF-8
    double seconds = 0;
    std::string errors;  // everything the run said on its error stream
};

// Runs `run` on every port in parallel; a failing tracker never stops the
// others. The sessions are quiet and never ask questions.
std::vector<FleetResult> RunOnPorts(const std::vector<std::string>& ports, Command run, const CommandArgs& args,
                                    device::TraceSink* trace = nullptr,
                                    const std::optional<std::string>& journalServer = std::nullopt);

// The table (port, tracker id, result, time), or the same as JSON.
void PrintFleetResults(std::ostream& out, const std::vector<FleetResult>& results, bool json);

// 0 when every tracker succeeded; otherwise the status every failure shares,
// or 1 when they differ.
int FleetExitCode(const std::vector<FleetResult>& results);

}  // namespace z51::cli
