#include "device/ReplyReceiver.h"

#include "device/MessageFactory.h"

#include <algorithm>
#include <thread>

namespace z51::device {

using namespace std::chrono;
using ortex::tlm::messages::CreateMessage;
using ortex::tlm::messages::Message;

nanoseconds LinePace::WireTime(std::size_t bytes) const {
    if (bytesPerSecond <= 0) return nanoseconds(0);
    return nanoseconds(static_cast<std::int64_t>(bytes) * 1'000'000'000 / bytesPerSecond);
}

Result ReplyReceiver::AwaitReply(ortex::io::InputStream& in, std::uint16_t expectedType, milliseconds timeout,
                                 std::unique_ptr<Message>& reply, LinePace pace) {
    reply.reset();
    lastComplete_ = false;
    partial_ = 0;
    if (state_ == 0) {
        start_ = clock_->Now() + duration_cast<Clock::TimePoint::duration>(pace.requestOnWire);
        lastByte_ = start_;
        state_ = 1;
    }
    bool abandoned = false;  // a header announced more than fits the receive area
    // Silence for the whole time-out ends the wait; so does the time-out plus
    // the wire time of the frame the header announced, counted from the start.
    const auto deadline = [&] {
        const std::size_t frameBytes = state_ >= 2 ? 8 + std::size_t{sizeWord_} : 0;
        const auto quiet = std::max(start_, lastByte_) + timeout;
        return std::min(quiet, start_ + timeout + duration_cast<Clock::TimePoint::duration>(pace.WireTime(frameBytes)));
    };

    for (auto now = clock_->Now(); now < deadline(); now = clock_->Now()) {
        bool progressed = false;
        if (state_ == 1 && in.Available() >= 4) {
            std::uint8_t header[4];
            in.Read(header, 4);
            typeWord_ = static_cast<std::uint16_t>(header[0] | header[1] << 8);
            sizeWord_ = static_cast<std::uint16_t>(header[2] | header[3] << 8);
            if (sizeWord_ <= kMaxBodySize) {
                received_ = 0;
                state_ = 2;
            } else {
                state_ = 0;
                abandoned = true;
            }
            progressed = true;
        }
        if (state_ == 2) {
            // Read only what is there: a read that asked for more would wait
            // in the driver and lose the bytes of a short read.
            const std::size_t expected = sizeWord_ - received_;
            const int available = expected > 0 ? in.Available() : 0;
            if (available > 0) {
                const auto n = static_cast<int>(std::min<std::size_t>(expected, static_cast<std::size_t>(available)));
                const int got = in.Read(body_.data() + received_, n);
                if (got > 0) received_ += static_cast<std::size_t>(got);
                progressed = true;
            }
            if (received_ == sizeWord_) state_ = 3;
        }
        if (state_ == 3 && in.Available() >= 4) {
            in.Read(trailer_.data(), 4);
            state_ = 4;
            progressed = true;
        }
        if (progressed) lastByte_ = clock_->Now();
        if (state_ == 4) {
            state_ = 0;
            lastComplete_ = true;
            reply = CreateMessage(typeWord_, body_.data(), sizeWord_);
            if (!reply) return Result::Invalid;
            if (reply->GetType() != expectedType) {
                reply.reset();
                return Result::Invalid;
            }
            return Result::Ok;
        }
        if (!progressed) {
            if (!in.IsOpen()) break;  // the link went away: nothing more can come
            const auto left = duration_cast<milliseconds>(deadline() - now) + milliseconds(1);
            if (abandoned) {
                clock_->SleepFor(left);  // nothing more is read: the wait runs out
            } else if (!in.WaitForMore(static_cast<int>(left.count())) && clock_->Now() - now < milliseconds(1)) {
                // A stream that fails at once (a hung-up line) must not turn
                // this loop into a busy wait; one that waited is not held longer.
                clock_->SleepFor(std::min(left, milliseconds(10)));
            }
        }
    }
    partial_ = abandoned ? 4 : state_ == 2 ? 4 + received_ : state_ == 3 ? 4 + std::size_t{sizeWord_} : 0;
    state_ = 0;
    return Result::Timeout;
}

std::vector<std::uint8_t> ReplyReceiver::LastFrame() const {
    std::vector<std::uint8_t> frame;
    if (!lastComplete_) return frame;
    frame.reserve(8 + std::size_t{sizeWord_});
    frame.push_back(static_cast<std::uint8_t>(typeWord_ & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(typeWord_ >> 8));
    frame.push_back(static_cast<std::uint8_t>(sizeWord_ & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(sizeWord_ >> 8));
    frame.insert(frame.end(), body_.begin(), body_.begin() + sizeWord_);
    frame.insert(frame.end(), trailer_.begin(), trailer_.end());
    return frame;
}

}  // namespace z51::device
