#pragma once
// Why the port failed, in words a user can act on. The serial port records
// the reason; the window and z51ctl show the same text built here.

#include "device/Result.h"

#include <string>
#include <vector>

namespace z51::device {

enum class PortProblem {
    None,
    NotFound,          // no such path or port
    NotSerial,         // a directory, a regular file, /dev/null: no line state to read
    Busy,              // another program holds the port
    PermissionDenied,  // the user may not read and write the device
    LineSettings,      // the port opened but refused the line settings
    LinkLost,          // the line failed in the middle of an exchange
    PortGone,          // the port itself went in the middle of an exchange (unplugged)
    Other,
};

struct PortFailure {
    PortProblem problem = PortProblem::None;
    std::string port;    // the name or path as the user gave it
    std::string detail;  // the system's own reason, when it adds something
    // For a busy port: the programs that hold it open, where the system
    // tells ("ModemManager (PID 812)").
    std::vector<std::string> holders{};
};

// One sentence naming the port and the reason ("Порт /dev/ttyACM9 не
// существует."); empty for PortProblem::None.
std::string DescribePortFailure(const PortFailure& failure);

// The message for a failed device operation: the common failure text, then
// what went wrong on which port. `result` is the operation's negative result.
std::string DeviceFailureText(Result result, const PortFailure& failure, const std::string& port);

// "Связь с трекером потеряна: порт /dev/ttyACM0 исчез": a port the tracker
// answered on went (unplugged), which is no port that was never there.
std::string PortLostText(const std::string& port);
// "Устройство не подключено или занято": what every failed exchange says first.
std::string DeviceFailureCaption();

}  // namespace z51::device
