#pragma once
// The time the device layer waits by: the reply time-outs and the write
// limit read it and sleep on it. The program uses the system's steady clock;
// a test drives its own, so a 10-second time-out is checked in an instant.

#include <chrono>

namespace z51::device {

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    virtual void SleepFor(std::chrono::nanoseconds duration) = 0;
};

// The system's steady clock.
Clock& SystemClock();

// A clock that moves only when it is told to, or when something sleeps on
// it: tests.
class ManualClock final : public Clock {
public:
    TimePoint Now() const override { return now_; }
    void SleepFor(std::chrono::nanoseconds duration) override { Advance(duration); }
    void Advance(std::chrono::nanoseconds duration) {
        if (duration > std::chrono::nanoseconds(0)) now_ += std::chrono::duration_cast<TimePoint::duration>(duration);
    }
    void AdvanceTo(TimePoint when) {
        if (when > now_) now_ = when;
    }

private:
    TimePoint now_{};
};

}  // namespace z51::device
