#pragma once
// What the window does when it opens without a port named on the command
// line: it looks for a tracker in the background and, when none answers,
// offers the built-in simulator (demonstration mode), so a new user can look
// at every page without a tracker.

#include <QObject>
#include <QProcess>
#include <QString>

#include <string>
#include <vector>

namespace z51::app {

class DeviceThread;
class Dialogs;
class MainWindow;

// The simulator program: beside this program (installed), in the build
// tree's sim/ folder, or on the PATH. Empty when there is none.
QString SimulatorProgram();

class FirstStart final : public QObject {
    Q_OBJECT
public:
    FirstStart(MainWindow& window, DeviceThread& device, Dialogs& dialogs, QString simulatorProgram);
    // Stops the simulator, if it runs.
    ~FirstStart() override;

    // Tries `candidates` (the remembered port first) on the device thread,
    // without message boxes; offers the simulator when none answers.
    void Begin(std::vector<std::string> candidates);
    bool DemoRunning() const { return simulator_.state() == QProcess::Running; }

signals:
    void Finished();

private:
    MainWindow& window_;
    DeviceThread& device_;
    Dialogs& dialogs_;
    QString program_;
    QProcess simulator_;

    void OfferDemo();
    // "Трекер не найден." in the status bar, until a tracker is seen.
    void SayNotFound();
    // Starts the simulator on a pseudo-terminal of its own; the link's path,
    // or an empty string with `error` set.
    QString StartSimulator(QString& error);
};

}  // namespace z51::app
