#pragma once
// Serves the simulated tracker on a pseudo-terminal: the slave side is linked
// to a path the configurator opens like a serial port. The server keeps its
// own descriptor of the slave open, so the configurator may open and close
// the port for every exchange.

#include "sim/TrackerModel.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace z51::sim {

// Faults the simulator injects into its replies, chosen by name.
struct FaultPlan {
    enum class Kind {
        None,
        Silence,      // no reply at all
        WrongType,    // a well-formed reply of another type
        Undecodable,  // a frame whose type no decoder knows
        Oversize,     // a header announcing 8185 body bytes
        NoTrailer,    // the reply without its 4 trailer bytes
        Garbage,      // junk bytes right before the reply
        Stale,        // a leftover frame after each reply
        Drip,         // the reply one byte at a time
        Hangup,       // half the reply, then the line drops
    };
    Kind kind = Kind::None;
    int delayMs = 0;  // before every reply
    int hangupFragment = 0;  // the line drops (once) when this firmware fragment (1-based) comes

    static bool Parse(const std::string& name, Kind& kind);
};

class PtyServer {
public:
    // `baud` 0 means no pacing; otherwise bytes cross at baud / 10 per second.
    PtyServer(std::string linkPath, TrackerModel& model, FaultPlan faults, int baud);
    ~PtyServer();

    bool Start(std::string& error);
    // Answers requests until `stop` is set.
    void Serve(const std::atomic<bool>& stop);

private:
    std::string linkPath_;
    TrackerModel& model_;
    FaultPlan faults_;
    int baud_;
    int master_ = -1;
    int slave_ = -1;
    std::vector<std::uint8_t> pending_;
    int fragmentsSeen_ = 0;
    bool hungUp_ = false;

    void HangUp();

    bool OpenPty(std::string& error);
    void ClosePty();
    void HandleFrame(const std::vector<std::uint8_t>& frame);
    void Send(const std::vector<std::uint8_t>& bytes, bool drip = false);
    std::chrono::nanoseconds WireTime(std::size_t bytes) const;
};

}  // namespace z51::sim
