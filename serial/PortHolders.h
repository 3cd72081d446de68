#pragma once
// Which programs hold a serial port open, where the system tells: on Linux
// every process's open files under /proc that are the same device. A user
// may read only his own processes' files (and root all), so the list can
// be short; it never names this process itself. Empty on Windows.

#include <string>
#include <vector>

namespace z51::serial {

// "ModemManager (PID 812)", in the order of their process ids.
std::vector<std::string> PortHolders(const std::string& devicePath, const std::string& procRoot = "/proc");

}  // namespace z51::serial
