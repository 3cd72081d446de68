#pragma once
// The window's knowledge of trackers coming and going. A port watcher (off
// the window's thread) reports serial ports as they appear and go; the
// status bar then says "Трекер 51000001 на /dev/ttyACM0" or "Трекер не
// подключён". When no port is chosen and exactly one new USB serial port
// appears and answers the id request, the window takes it as the tracker,
// and remembers it only when the user says so. A tracker whose port goes
// during an exchange ends that exchange.

#include "device/SerialLink.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace z51::serial {
class PortWatcher;
struct PortChanges;
}  // namespace z51::serial

namespace z51::app {

class DeviceThread;
class Dialogs;
class MainWindow;

class TrackerPresence final : public QObject {
    Q_OBJECT
public:
    // `port`: the port named or remembered ("" when none is chosen).
    TrackerPresence(MainWindow& window, DeviceThread& device, Dialogs& dialogs, device::PortNameStore& store,
                    std::string port, std::chrono::milliseconds interval = std::chrono::milliseconds(500));
    ~TrackerPresence() override;

    // The port the window takes as the tracker's.
    const std::string& Port() const { return port_; }

signals:
    // The ports changed and what follows from it was done (tests wait on it).
    void PortsHandled();

private:
    MainWindow& window_;
    DeviceThread& device_;
    Dialogs& dialogs_;
    device::PortNameStore& store_;
    std::string port_;
    bool chosen_;
    bool firstLook_ = true;
    std::unique_ptr<serial::PortWatcher> watcher_;

    void OnPortsChanged(const std::vector<std::string>& appeared, const std::vector<std::string>& gone);
    void OnTrackerSeen(const QString& port, qint64 id);
    // Asks the tracker on `port` for its id; `take`: the device moves there
    // when it answers (and back when not).
    void Identify(const std::string& port, bool take);
};

}  // namespace z51::app
