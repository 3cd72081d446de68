#pragma once
// Starts z51-sim on a fresh link path for one test and stops it afterwards.

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace z51::testing {

class SimProcess {
public:
    explicit SimProcess(const QStringList& extraArgs = {}) {
        static int counter = 0;
        link_ = (std::filesystem::temp_directory_path() /
                 ("z51-sim-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tty"))
                    .string();
        QStringList args{"--link", QString::fromStdString(link_)};
        args += extraArgs;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(Z51_SIM_PATH), args);
        // The simulator prints its link path once the port is ready.
        while (process_.waitForReadyRead(-1)) {
            if (process_.readAllStandardOutput().contains(QByteArray::fromStdString(link_))) {
                ready_ = true;
                break;
            }
        }
    }
    ~SimProcess() {
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
    }
    bool ready() const { return ready_; }
    const std::string& link() const { return link_; }
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
    std::string link_;
    bool ready_ = false;
};

}  // namespace z51::testing
