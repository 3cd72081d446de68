#pragma once
// Serves the simulated tracker on a pseudo-terminal: the slave side is linked
// to a path the configurator opens like a serial port. The server keeps its
// own descriptor of the slave open, so the configurator may open and close
// the port for every exchange.

#include "sim/TrackerLine.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace z51::sim {

class PtyServer {
public:
    // `line` answers what arrives and sets the pace of the line.
    PtyServer(std::string linkPath, TrackerLine& line);
    ~PtyServer();

    bool Start(std::string& error);
    // After a restart the port goes away for `gone` and comes back, under
    // `newLinkPath` when it is not empty, as a USB tracker re-enumerates.
    void ReenumerateOnRestart(std::string newLinkPath, std::chrono::milliseconds gone);
    // Answers requests until `stop` is set.
    void Serve(const std::atomic<bool>& stop);
    // `say` is told "request TYPE" for each request as it arrives (before
    // its reply) and the link's path for each fresh line offered after a
    // hang-up or a return to the bus: events a test can wait for.
    void Announce(std::function<void(const std::string&)> say) { say_ = std::move(say); }

private:
    std::string linkPath_;
    TrackerLine& line_;
    int master_ = -1;
    int slave_ = -1;

    struct Reenumeration {
        std::string newLinkPath;
        std::chrono::milliseconds gone;
    };
    std::optional<Reenumeration> reenumeration_;
    std::function<void(const std::string&)> say_;

    void HangUp();
    void Reenumerate();
    void RemoveLink();

    bool OpenPty(std::string& error);
    void ClosePty();
    // Hands the answer's pieces to the line at their times.
    // Writes the answer's pieces, each at its time; a stop (the tracker
    // unplugged) ends it at once, and what was not yet due is never sent.
    void PlayOut(const Answer& answer, const std::atomic<bool>& stop);
};

}  // namespace z51::sim
