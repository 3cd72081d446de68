#include "app/TrackerPresence.h"

#include "app/MainWindow.h"
#include "app/StationDialog.h"
#include "serial/PortWatcher.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"
#include "ui/TextCodec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>

namespace z51::app {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TrackerPresence::TrackerPresence(MainWindow& window, DeviceThread& device, Dialogs& dialogs,
                                 device::PortNameStore& store, std::string port, std::chrono::milliseconds interval)
    : window_(window),
      device_(device),
      dialogs_(dialogs),
      store_(store),
      port_(std::move(port)),
      chosen_(!port_.empty()) {
    connect(
        &device_, &DeviceThread::TrackerSeen, this,
        [this](const QString& seenPort, qint64 id, const QString&, const QString&) { OnTrackerSeen(seenPort, id); });
    window_.ShowTrackerAbsent();
    // The watcher calls from its own thread: the news is handed to the
    // window's thread, where everything else happens.
    watcher_ = std::make_unique<serial::PortWatcher>(
        [this](const serial::PortChanges& changes) {
            QMetaObject::invokeMethod(
                this, [this, changes] { OnPortsChanged(changes.appeared, changes.gone); }, Qt::QueuedConnection);
        },
        interval);
}

// The watcher stops (and its thread ends) before anything it could call goes.
TrackerPresence::~TrackerPresence() { watcher_.reset(); }

void TrackerPresence::OnTrackerSeen(const QString& port, qint64 id) {
    if (id < 0) return;
    port_ = port.toStdString();
    chosen_ = true;
}

void TrackerPresence::OnPortsChanged(const std::vector<std::string>& appeared, const std::vector<std::string>& gone) {
    const bool first = std::exchange(firstLook_, false);
    if (!port_.empty() && Contains(gone, port_)) {
        window_.ShowTrackerAbsent();
        // The exchange under way fails on its own at once, saying so; a
        // stop here could turn that failure into a silent stop.
        if (device_.Busy()) window_.statusBar()->showMessage(FromUtf8(device::PortLostText(port_)), 15000);
    }
    // The serial setup serves the ports itself: the window sends nothing.
    if (qobject_cast<StationDialog*>(QApplication::activeModalWidget())) {
        emit PortsHandled();
        return;
    }
    if (!port_.empty() && Contains(appeared, port_)) {
        Identify(port_, false);  // the tracker is back (or was there at start)
    } else if (!chosen_ && !first) {
        // Exactly one new port where a tracker plugs in: that is the tracker,
        // when it answers. Ports present at start are the search's business.
        std::vector<std::string> usb;
        const auto trackerPorts = serial::TrackerPortsNow();
        for (const std::string& port : appeared) {
            if (Contains(trackerPorts, port)) usb.push_back(port);
        }
        if (usb.size() == 1) Identify(usb.front(), true);
    }
    emit PortsHandled();
}

void TrackerPresence::Identify(const std::string& port, bool take) {
    Operation op;
    op.status = tr("Проверка трекера на порту %1...").arg(FromUtf8(port));
    op.quietReports = true;
    op.work = [port, take](device::Z51_Device& d, OperationControl&) {
        const std::string previous = d.PortName();
        if (take) d.SetPortName(port);
        std::uint32_t id = 0;
        const device::Result result = d.ReadId(id);
        if (take && device::Failed(result)) d.SetPortName(previous);
        return result;
    };
    QPointer<TrackerPresence> self(this);
    op.done = [self, port, take](device::Result result, const QString&) {
        if (!self || !take || device::Failed(result)) return;
        self->port_ = port;
        self->chosen_ = true;
        const bool remember = self->dialogs_.Ask(
            tr("Трекер подключён"),
            tr("Трекер отвечает на порту %1.\n\nЗапомнить этот порт для следующих запусков?").arg(FromUtf8(port)),
            Buttons::YesNo);
        if (!remember) return;
        Operation save;
        save.status = tr("Запоминание порта...");
        device::PortNameStore* store = &self->store_;
        // The store belongs to the device thread.
        save.work = [store, port](device::Z51_Device&, OperationControl&) {
            store->Save(port);
            return device::Result::Ok;
        };
        save.done = [](device::Result, const QString&) {};
        self->device_.Start(std::move(save));
    };
    device_.Start(std::move(op));
}

}  // namespace z51::app
