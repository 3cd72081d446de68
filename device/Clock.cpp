/*
 * Provides the program's real clock: a single function-local SteadyClock built on first use, whose
 * Now and SleepFor use std::chrono::steady_clock.
 */
#include "device/Clock.h"

#include <thread>

namespace z51::device {

namespace {

class SteadyClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void SleepFor(std::chrono::nanoseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace z51::device
