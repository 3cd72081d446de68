/*
 * Lists the serial ports present and polls them on a background thread. PresentPorts reads either
 * the system list or a folder named by an environment variable, and ComparePorts diffs two sorted
 * lists. PortWatcher's thread lists, diffs against its previous look and reports, then sleeps on a
 * condition variable that the destructor can wake.
 */
#include "serial/PortWatcher.h"

#include "serial/VcomLink.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <utility>

namespace z51::serial {

namespace fs = std::filesystem;

std::vector<std::string> PresentPorts() {
    std::vector<std::string> ports;
    const char* folder = std::getenv("Z51_PORTS_DIR");
    if (folder && *folder) {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            // exists() follows the link: a link left behind by a port that
            // went is not a port.
            if (fs::exists(entry.path(), ec)) ports.push_back(entry.path().string());
        }
    } else {
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            ports.push_back(info.systemLocation().toStdString());
        }
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

std::vector<std::string> TrackerPortsNow() {
    std::vector<std::string> ports = PresentPorts();
    const char* folder = std::getenv("Z51_PORTS_DIR");
    // A folder of links is taken whole, since its names need not look like USB ports.
    if (!(folder && *folder)) std::erase_if(ports, [](const std::string& p) { return !IsUsbSerialPort(p); });
    return ports;
}

bool PortPresent(const std::string& port) {
#ifdef _WIN32
    // Windows port names are not file paths, so presence is judged from the system's list.
    const auto ports = PresentPorts();
    return std::find(ports.begin(), ports.end(), port) != ports.end();
#else
    std::error_code ec;
    return fs::exists(port, ec);
#endif
}

PortChanges ComparePorts(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    PortChanges changes;
    // Both inputs must be sorted. For before {A, B} and now {B, C}, appeared is {C} and gone is
    // {A}.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(changes.appeared));
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(changes.gone));
    return changes;
}

PortWatcher::PortWatcher(Changed changed, std::chrono::milliseconds interval, Listing list)
    : changed_(std::move(changed)), interval_(interval), list_(std::move(list)), thread_([this] { Run(); }) {}

PortWatcher::~PortWatcher() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PortWatcher::Run() {
    std::vector<std::string> known;
    bool first = true;
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // The lock is released while listing and reporting, so the destructor can set stop_
        // without waiting for a slow listing or callback.
        lock.unlock();
        std::vector<std::string> now = list_();
        const PortChanges changes = ComparePorts(known, now);
        if (!changes.Empty() || std::exchange(first, false)) changed_(changes);
        known = std::move(now);
        lock.lock();
        // With the predicate, a notify from the destructor ends the wait at once, and any other
        // wakeup waits out the interval.
        wake_.wait_for(lock, interval_, [this] { return stop_; });
    }
}

}  // namespace z51::serial
