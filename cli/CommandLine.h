#pragma once
// z51ctl's command line: the commands, their options and operands, parsed
// with CLI11, and the usage texts and exit statuses of a wrong line.

namespace z51::cli {

// Parses the line, runs the command (on every given port at once when
// several are given) and gives the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace z51::cli
