#pragma once
// z51ctl station as a process of a test, with a folder of ports
// (Z51_PORTS_DIR) in which the test plugs simulated trackers: the test reads
// the station's lines as they come.

#include "settings/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <csignal>
#include <string>
#include <vector>

namespace z51::testing {

class StationProcess {
public:
    // `global`: the options before the command (--journal URL).
    StationProcess(const std::filesystem::path& portsFolder, const QStringList& args, const QStringList& global = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("Z51_PORTS_DIR", QString::fromStdString(portsFolder.string()));
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(Z51_CTL_PATH), global + QStringList{"station"} + args);
        process_.closeWriteChannel();
    }
    ~StationProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(-1);
        }
    }
    // Waits for the next line of standard output ("" once the station ended).
    std::string NextLine() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(-1) && !process_.canReadLine()) return "";
        }
        std::string line = process_.readLine().toStdString();
        lines.push_back(line);
        return line;
    }
    void Interrupt() { ::kill(static_cast<pid_t>(process_.processId()), SIGINT); }
    // Waits for the end: the exit status, the rest of standard output.
    int Finish(std::string* rest = nullptr) {
        process_.waitForFinished(-1);
        if (rest) *rest = process_.readAllStandardOutput().toStdString();
        errors = process_.readAllStandardError().toStdString();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    std::vector<std::string> lines;
    std::string errors;

private:
    QProcess process_;
};

}  // namespace z51::testing
