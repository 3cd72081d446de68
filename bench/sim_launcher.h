/*
 * Each Sim owns one simulator process. The constructor picks a link path unique within this
 * process (process id plus a running counter), starts the simulator with --link and any extra
 * arguments, and waits for the simulator to print that path. The destructor terminates the
 * process, waiting up to three seconds.
 */
#pragma once
// Starts z51-sim on a fresh pseudo-terminal link for a benchmark and stops it
// afterwards.

#include <QProcess>
#include <QStringList>

#include <unistd.h>

#include <string>

namespace z51::bench {

class Sim {
public:
    Sim(const char* simPath, const QStringList& extra) {
        link_ = "/tmp/z51-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter_++) + ".tty";
        QStringList args{"--link", QString::fromStdString(link_)};
        args += extra;
        process_.start(simPath, args);
        // The loop ends once the path shows in the output, or when no output comes for 5 s; the
        // constructor returns in both cases.
        while (process_.waitForReadyRead(5000)) {
            if (process_.readAllStandardOutput().contains(QByteArray::fromStdString(link_))) break;
        }
    }
    ~Sim() {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    const std::string& link() const { return link_; }

private:
    // Shared by every Sim in the process, so two simulators started by one benchmark get different
    // paths, such as -0.tty and -1.tty.
    static inline int counter_ = 0;
    QProcess process_;
    std::string link_;
};

}  // namespace z51::bench
