/*
 * Runs the search for a tracker when the window first opens. Begin queues a quiet port search on
 * the device thread. Its callback either names the found port in the status bar or, when no port
 * answered, offers the simulator program found by SimulatorProgram. Accepting starts the simulator
 * as the child process held in simulator_, points the device thread at the link path the simulator
 * prints, and puts the window into demonstration mode. Declining leaves a status message that
 * clears when a tracker is first seen. The destructor stops the child process.
 */
#include "app/FirstStart.h"

#include "app/MainWindow.h"
#include "ui/DeviceOperations.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

namespace z51::app {

// A candidate counts only if it is executable, and it is returned as a canonical path. The PATH
// search returns an empty string when nothing is found.
QString SimulatorProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {here.filePath(QStringLiteral("z51-sim")), here.filePath(QStringLiteral("../sim/z51-sim"))}) {
        if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("z51-sim"));
}

FirstStart::FirstStart(MainWindow& window, DeviceThread& device, Dialogs& dialogs, QString simulatorProgram)
    : window_(window), device_(device), dialogs_(dialogs), program_(std::move(simulatorProgram)) {}

// terminate asks the process to end; if it has not exited after 3 seconds it is killed.
FirstStart::~FirstStart() {
    if (simulator_.state() == QProcess::NotRunning) return;
    simulator_.terminate();
    if (!simulator_.waitForFinished(3000)) simulator_.kill();
}

void FirstStart::Begin(std::vector<std::string> candidates) {
    Operation search = PortSearchOperation(std::move(candidates), [this](device::Result result, const QString& port) {
        // A search the user stopped neither reports nor offers the simulator. Finished is emitted
        // in every case, after any offer has been answered, because OfferDemo asks synchronously.
        if (device::Succeeded(result)) {
            window_.statusBar()->showMessage(tr("Трекер найден: порт %1").arg(port), 10000);
        } else if (result != device::Result::Stopped) {
            OfferDemo();
        }
        emit Finished();
    });
    search.status = tr("Поиск трекера...");
    // No message boxes during the search: a failure leads to the offer instead.
    search.quietReports = true;
    device_.Start(std::move(search));
}

void FirstStart::SayNotFound() {
    window_.statusBar()->showMessage(tr("Трекер не найден."));
    // Said until a tracker is seen: then the tracker's label says where it is.
    connect(
        &device_, &DeviceThread::TrackerSeen, this,
        [this, said = window_.statusBar()->currentMessage()] {
            // The message is captured when the connection is made and cleared only if it is still
            // the one shown, so a newer message stays. The single-shot connection drops after the
            // first TrackerSeen.
            if (window_.statusBar()->currentMessage() == said) window_.statusBar()->clearMessage();
        },
        Qt::SingleShotConnection);
}

void FirstStart::OfferDemo() {
    // Without a simulator program there is nothing to offer, so only the status message remains.
    if (program_.isEmpty()) {
        SayNotFound();
        return;
    }
    if (!dialogs_.Ask(tr("Трекер не найден"),
                      tr("Трекер не найден: ни один порт не ответил.\n\n"
                         "Запустить встроенный симулятор трекера (демонстрационный режим)? "
                         "В нём можно посмотреть все страницы программы без трекера; "
                         "настройки записываются только в симулятор."),
                      Buttons::YesNo)) {
        SayNotFound();
        return;
    }
    QString error;
    const QString link = StartSimulator(error);
    // A failed start shows the error and leaves the window as it was, without the not-found
    // message.
    if (link.isEmpty()) {
        dialogs_.Error(tr("Симулятор не запустился: ") + error);
        return;
    }
    // The device thread now talks to the simulator's link. EnterDemoMode then starts a load from
    // it.
    device_.SetPortName(link.toStdString());
    window_.EnterDemoMode();
}

QString FirstStart::StartSimulator(QString& error) {
    // The process id in the name keeps two running copies of the program from sharing one link
    // path.
    QString link =
        QDir(QDir::tempPath()).filePath(QStringLiteral("z51-demo-%1.tty").arg(QCoreApplication::applicationPid()));
    simulator_.setProgram(program_);
    simulator_.setArguments({QStringLiteral("--link"), link});
    simulator_.setProcessChannelMode(QProcess::SeparateChannels);
    simulator_.start();
    if (!simulator_.waitForStarted(5000)) {
        error = program_ + QStringLiteral(": ") + simulator_.errorString();
        return {};
    }
    // The simulator prints its link's path once the port is ready.
    QByteArray said;
    // Output is gathered across reads, since the path may arrive in pieces. The loop ends when 5
    // seconds pass with no new output or the wait fails.
    while (simulator_.waitForReadyRead(5000)) {
        said += simulator_.readAllStandardOutput();
        if (said.contains(link.toUtf8())) return link;
    }
    // Without the path, standard error explains the failure. When that is empty the text ends in
    // ": " and "нет ответа" is added, so "/opt/z51-sim" with silent standard error gives
    // "/opt/z51-sim: нет ответа".
    error = program_ + QStringLiteral(": ") + QString::fromLocal8Bit(simulator_.readAllStandardError()).trimmed();
    if (error.endsWith(QStringLiteral(": "))) error += tr("нет ответа");
    simulator_.kill();
    simulator_.waitForFinished(3000);
    return {};
}

}  // namespace z51::app
