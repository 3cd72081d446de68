#pragma once
// The tracker's end of the line, apart from how bytes travel: takes the
// bytes that arrive, finds whole frames among them, and says what goes back
// for each and when, with the chosen faults and the line's pace. The
// pseudo-terminal server plays the answers out on real time; tests play them
// on a clock they drive.

#include "sim/TrackerModel.h"

#include <chrono>
#include <cstdint>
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
    int delayMs = 0;         // before every reply
    int hangupFragment = 0;  // the line drops (once) when this firmware fragment (1-based) comes

    static bool Parse(const std::string& name, Kind& kind);
};

// Bytes handed to the line `after` the request had wholly arrived.
struct ReplyPiece {
    std::vector<std::uint8_t> bytes;
    std::chrono::nanoseconds after{0};
};

// What the tracker does about one request: pieces in order of time, then,
// when `hangUp`, the line drops (and a fresh one is offered).
struct Answer {
    std::vector<ReplyPiece> pieces;
    bool hangUp = false;
    bool restarted = false;     // the request was a restart: a real tracker leaves the USB bus
    std::uint16_t request = 0;  // the request's message type
};

class TrackerLine {
public:
    // `baud` 0 means no pacing; otherwise bytes cross at baud / 10 per second.
    TrackerLine(TrackerModel& model, FaultPlan faults, int baud);

    // Takes bytes as they arrive; the answers to the frames they complete.
    std::vector<Answer> Arrived(const std::uint8_t* data, std::size_t size);
    // The line dropped: a half-received frame is gone.
    void Dropped() { pending_.clear(); }

    // How long `bytes` take on the line (8N1: ten bit times a byte).
    std::chrono::nanoseconds WireTime(std::size_t bytes) const;
    int Baud() const { return baud_; }

private:
    TrackerModel& model_;
    FaultPlan faults_;
    int baud_;
    std::vector<std::uint8_t> pending_;
    int fragmentsSeen_ = 0;
    bool hungUp_ = false;

    Answer AnswerFrame(const std::vector<std::uint8_t>& frame);
    // The reply's bytes as the line delivers them, from `start` on.
    void Paced(Answer& answer, const std::vector<std::uint8_t>& bytes, std::chrono::nanoseconds start, bool drip) const;
};

}  // namespace z51::sim
