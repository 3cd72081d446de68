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
    explicit SimProcess(const QStringList& extraArgs = {}) : SimProcess(FreshLink(), extraArgs) {}
    // A simulator whose port is linked at `link` (in a folder of ports, say).
    SimProcess(std::string link, const QStringList& extraArgs) : link_(std::move(link)) {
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
    // The tracker is unplugged: the simulator ends and its link goes.
    void Unplug() {
        process_.terminate();
        process_.waitForFinished(-1);
    }
    bool ready() const { return ready_; }
    const std::string& link() const { return link_; }
    qint64 pid() const { return process_.processId(); }

private:
    static std::string FreshLink() {
        static int counter = 0;
        return (std::filesystem::temp_directory_path() /
                ("z51-sim-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tty"))
            .string();
    }

    QProcess process_;
    std::string link_;
    bool ready_ = false;
};

}  // namespace z51::testing
