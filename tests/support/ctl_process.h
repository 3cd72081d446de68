#pragma once
// Runs z51ctl as a process for a test and gives its exit status and output.

#include <QProcess>
#include <QStringList>

#include <string>

namespace z51::testing {

struct CtlRun {
    int status;
    std::string out, err;
};

inline CtlRun Ctl(const QStringList& args, int timeoutMs = -1) {
    QProcess process;
    process.start(QStringLiteral(Z51_CTL_PATH), args);
    process.closeWriteChannel();
    process.waitForFinished(timeoutMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace z51::testing
