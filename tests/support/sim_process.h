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
        // --announce: the simulator says each request as it arrives and
        // each line it offers again, so a test waits for those events.
        QStringList args{"--link", QString::fromStdString(link_), "--announce"};
        args += extraArgs;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(Z51_SIM_PATH), args);
        // The simulator prints its link path once the port is ready.
        ready_ = WaitForSaid(link_);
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
    // Waits until the request of `type` ("MSG_TYPE_REQUEST_SETTINGS"; any
    // request when empty) has reached the simulator, after the requests
    // already waited for. False when the simulator ended first.
    bool WaitForRequest(const std::string& type = {}) { return WaitForSaid("request " + type); }
    // Waits until the simulator offers its line again (after a hang-up, or
    // back on the bus at `path`).
    bool WaitForLineOffered(const std::string& path = {}) { return WaitForSaid(path.empty() ? link_ : path); }
    const std::string& link() const { return link_; }
    qint64 pid() const { return process_.processId(); }

private:
    // Reads what the simulator says, a line at a time, up to the first line
    // that starts with `start`.
    bool WaitForSaid(const std::string& start) {
        for (;;) {
            while (process_.canReadLine()) {
                if (process_.readLine().startsWith(QByteArray::fromStdString(start))) return true;
            }
            if (!process_.waitForReadyRead(-1)) return false;
        }
    }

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
