#pragma once
// The window's named operations on the tracker, as the device thread runs
// them: each keeps the order of its exchanges and reports its outcome to a
// handler on the window's thread.

#include "ui/DeviceThread.h"

#include <string>
#include <vector>

namespace z51::app {

// Reads the settings text. `done` gets it on success.
Operation LoadSettingsOperation(
    std::function<void(device::Result result, const QString& failure, const std::string& text)> done);

// Tries the ports in order for a tracker ("Поиск порта X..." for each, with
// progress); the device reports what it found. Stopping it ends the scan
// before the next port. Result: Ok found, Timeout none answered, Stopped.
Operation PortSearchOperation(std::vector<std::string> candidates,
                              std::function<void(device::Result result, const QString& port)> done);

}  // namespace z51::app
