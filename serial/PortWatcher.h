#pragma once
// Which serial ports are present, and a watcher that notices them come and
// go. The watcher polls: the system's list every half second costs little,
// works the same on Linux and Windows (where Qt asks the system's device
// list), and the folder of links that tests use fits the same loop, where
// an event source such as udev would serve Linux only and list no
// pseudo-terminals.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace z51::serial {

// The serial ports present now, sorted: the system's list, or, when the
// environment's Z51_PORTS_DIR names a folder, the links and device nodes in
// it that lead to something (pseudo-terminals are never in the system's list).
std::vector<std::string> PresentPorts();

// The ports a tracker may be on now: the USB serial ports present, or every
// port of a Z51_PORTS_DIR folder.
std::vector<std::string> TrackerPortsNow();

// Whether `port` is still there (a link whose target went counts as gone).
bool PortPresent(const std::string& port);

struct PortChanges {
    std::vector<std::string> appeared;
    std::vector<std::string> gone;
    bool Empty() const { return appeared.empty() && gone.empty(); }
};

// What differs between two sorted lists of ports.
PortChanges ComparePorts(const std::vector<std::string>& before, const std::vector<std::string>& now);

// Polls `list` on a thread of its own every `interval` and calls `changed`
// there with what differs from the previous look. The first look is always
// reported, with every port present as appeared (none, when there are none).
// Stops and joins when destroyed.
class PortWatcher {
public:
    using Listing = std::function<std::vector<std::string>()>;
    using Changed = std::function<void(const PortChanges&)>;

    explicit PortWatcher(Changed changed, std::chrono::milliseconds interval = std::chrono::milliseconds(500),
                         Listing list = PresentPorts);
    ~PortWatcher();
    PortWatcher(const PortWatcher&) = delete;
    PortWatcher& operator=(const PortWatcher&) = delete;

private:
    Changed changed_;
    std::chrono::milliseconds interval_;
    Listing list_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;

    void Run();
};

}  // namespace z51::serial
