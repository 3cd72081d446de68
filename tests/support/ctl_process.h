#pragma once
// Runs z51ctl as a process for a test and gives its exit status and output.

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <string>

namespace z51::testing {

struct CtlRun {
    int status;
    std::string out, err;
};

// A path as z51ctl's command line takes it.
inline QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Waits for z51ctl to end, however long it takes (ctest's time-out ends a hang).
inline CtlRun Ctl(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(Z51_CTL_PATH), args);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace z51::testing
