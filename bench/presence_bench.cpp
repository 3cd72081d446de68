// From a tracker's port appearing to the window's status bar naming it: the
// window with its port watcher as it runs (a look every 500 ms), a
// simulated tracker linked into a folder of ports (Z51_PORTS_DIR) ten times
// over, unplugged in between. Prints the median and the longest.
//
//   QT_QPA_PLATFORM=offscreen z51_presence_bench PATH-TO-z51-sim

#include "app/MainWindow.h"
#include "app/TrackerPresence.h"
#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "ui/DeviceThread.h"
#include "ui/StderrDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: z51_presence_bench PATH-TO-z51-sim\n");
        return 2;
    }
    QTemporaryDir ports;
    // The variable is set before the window and the watcher are made, so they look for ports in
    // the empty temporary folder.
    setenv("Z51_PORTS_DIR", ports.path().toLocal8Bit().constData(), 1);
    z51::app::StderrDialogs dialogs;
    z51::device::MemoryPortStore store{""};
    z51::app::DeviceThread device([&store](z51::device::Reporter& reporter) {
        return std::make_unique<z51::device::Z51_Device>(std::make_unique<z51::serial::VcomLink>(), &store, &reporter);
    });
    z51::settings::SettingsImage settings = z51::settings::ZeroImage();
    z51::app::MainWindow window(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")});
    z51::app::TrackerPresence presence(window, device, dialogs, store, "");
    auto* label = window.findChild<QLabel*>(QStringLiteral("trackerLabel"));
    const QString link = ports.filePath(QStringLiteral("ttyACM0"));
    const QString shown = QStringLiteral("Трекер 51000001 на ") + link;
    std::vector<double> ms;
    for (int run = 0; run < 10; ++run) {
        QProcess sim;
        sim.start(argv[1], {QStringLiteral("--link"), link});
        // This waits until the simulator prints the link path, that is, until the port exists. It
        // gives up after 5 s without output.
        while (sim.waitForReadyRead(5000) && !sim.readAllStandardOutput().contains(link.toLocal8Bit())) {
        }
        // The clock starts once the port exists, so each sample runs from the port appearing to
        // the label naming the tracker.
        QElapsedTimer timer;
        timer.start();
        // Polling with a short event pass and a 200 µs sleep gives a resolution well under the
        // watcher's 500 ms. A run that never shows the tracker is recorded at about 10 s.
        while (label->text() != shown && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::usleep(200);
        }
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        sim.terminate();
        sim.waitForFinished(3000);
        // The next plug waits for the label to report no tracker, so every run starts from an
        // empty folder. The same clock is used, so this wait ends at 20 s overall.
        while (label->text() != QStringLiteral("Трекер не подключён") && timer.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::usleep(200);
        }
    }
    std::sort(ms.begin(), ms.end());
    // With ten sorted samples, the median is the mean of the 5th and 6th.
    std::printf(
        "port appearing to the tracker in the status bar: median %.0f ms, longest %.0f ms (10 plugs, a look "
        "every 500 ms)\n",
        (ms[4] + ms[5]) / 2, ms.back());
    // The device thread finishes its work before the locals are destroyed.
    device.WaitIdle();
    return 0;
}
