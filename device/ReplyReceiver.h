#pragma once
// Receives one reply frame from an input stream within a time-out.
//
// States: 0 idle, 1 waiting for the 4-byte header, 2 reading the body,
// 3 waiting for the 4-byte trailer, 4 complete. While nothing new can be
// read the receiver blocks in the stream's wait for the remaining time,
// so a silent tracker costs no CPU.

#include "device/Clock.h"
#include "device/Message.h"
#include "device/Result.h"
#include "device/Streams.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace z51::device {

// How the line paces a reply. With no line speed the wait is the plain
// time-out; on a line of known speed the wait starts once the request has
// crossed, and a reply whose bytes keep coming is not cut off.
struct LinePace {
    int bytesPerSecond = 0;                     // 0: no allowance for wire time
    std::chrono::nanoseconds requestOnWire{0};  // still crossing when the wait starts

    std::chrono::nanoseconds WireTime(std::size_t bytes) const;
};

class ReplyReceiver {
public:
    static constexpr std::size_t kMaxBodySize = 8184;

    // Waits by `clock` (the system's steady clock unless a test drives one).
    explicit ReplyReceiver(Clock& clock = SystemClock()) : clock_(&clock) {}

    // Waits for one frame of `expectedType`. Ok with the message in `reply`;
    // Timeout when no complete frame came in time (also after a header announcing
    // more than 8184 body bytes, which abandons the frame, and at once when
    // the stream closes under the wait: the link is gone); Invalid when the
    // frame does not decode or is of another type.
    //
    // The wait starts `pace.requestOnWire` from now. It ends when `timeout`
    // passes without a byte, and at the latest `timeout` plus the announced
    // frame's own wire time after its start.
    Result AwaitReply(ortex::io::InputStream& in, std::uint16_t expectedType, std::chrono::milliseconds timeout,
                      std::unique_ptr<ortex::tlm::messages::Message>& reply, LinePace pace = {});

    int State() const { return state_; }
    // The last wait's frame as it came (header, body, trailer), when one
    // came whole; for the traffic trace. Built on request only.
    bool LastFrameComplete() const { return lastComplete_; }
    std::vector<std::uint8_t> LastFrame() const;
    // Bytes of an incomplete frame the last wait gave up on.
    std::size_t PartialBytes() const { return partial_; }

private:
    Clock* clock_;
    int state_ = 0;
    Clock::TimePoint start_{};
    Clock::TimePoint lastByte_{};
    std::uint16_t typeWord_ = 0;
    std::uint16_t sizeWord_ = 0;
    std::size_t received_ = 0;
    std::array<std::uint8_t, kMaxBodySize> body_{};
    std::array<std::uint8_t, 4> trailer_{};
    bool lastComplete_ = false;
    std::size_t partial_ = 0;
};

}  // namespace z51::device
