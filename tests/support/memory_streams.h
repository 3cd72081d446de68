#pragma once
// In-memory stand-ins for the port's streams, so framing and reply handling
// are tested without a port.

#include "device/Clock.h"
#include "device/Streams.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace z51::testing {

// Output with a window of `window` bytes. Each Room() call first lets up to
// `drainPerCall` queued bytes leave (all of them by default), so a test can
// make the window fill up.
class MemoryOutputStream final : public ortex::io::OutputStream {
public:
    explicit MemoryOutputStream(int window = 64, int drainPerCall = 1 << 30)
        : window_(window), drainPerCall_(drainPerCall) {}

    bool IsOpen() override { return open_; }
    void Close() override { open_ = false; }
    bool Open() override { return open_ = true; }
    int Room() override {
        if (!open_) return 0;
        queued_ -= std::min(queued_, drainPerCall_);
        return window_ - queued_;
    }
    bool IsDrained() override { return queued_ == 0; }
    int Write(const std::uint8_t* data, int n) override {
        if (!open_) return -1;
        bytes.insert(bytes.end(), data, data + n);
        steps.push_back(n);
        queued_ += n;
        return n;
    }

    std::vector<std::uint8_t> bytes;  // everything written, in order
    std::vector<int> steps;           // the size of every Write call

private:
    int window_;
    int drainPerCall_;
    int queued_ = 0;
    bool open_ = true;
};

// Input fed with chunks of bytes that become readable at given delays after
// construction. Waiting sleeps until the next chunk is due.
class ScheduledInputStream final : public ortex::io::InputStream {
public:
    // Bytes arrive by `clock`: waiting on a driven clock moves it to the
    // next arrival (or by the time waited), so no test waits for real.
    explicit ScheduledInputStream(device::Clock& clock = device::SystemClock()) : clock_(clock), start_(clock.Now()) {}
    void Feed(std::vector<std::uint8_t> bytes, int afterMs = 0) {
        chunks_.push_back({start_ + std::chrono::milliseconds(afterMs), std::move(bytes)});
        std::stable_sort(chunks_.begin(), chunks_.end(), [](const Chunk& a, const Chunk& b) { return a.due < b.due; });
    }

    int Available() override {
        Arrive();
        return static_cast<int>(ready_.size());
    }
    bool IsOpen() override { return open_; }
    void Close() override { open_ = false; }
    bool Open() override { return open_ = true; }
    bool IsEmpty() override { return Available() == 0; }
    int Read(std::uint8_t* buffer, int n) override {
        if (!open_) return -1;
        Arrive();
        const int take = std::min(n, static_cast<int>(ready_.size()));
        std::copy_n(ready_.begin(), take, buffer);
        ready_.erase(ready_.begin(), ready_.begin() + take);
        return take < n ? -2 : n;  // bytes of a short read are gone, like the port's
    }
    bool WaitForMore(int ms) override {
        ++waits;
        const auto until = clock_.Now() + std::chrono::milliseconds(ms);
        if (chunks_.empty() || chunks_.front().due > until) {
            clock_.SleepFor(until - clock_.Now());
            return false;
        }
        clock_.SleepFor(chunks_.front().due - clock_.Now());
        return true;
    }
    void Discard() override {
        Arrive();
        ready_.clear();
    }

    int waits = 0;

private:
    struct Chunk {
        device::Clock::TimePoint due;
        std::vector<std::uint8_t> bytes;
    };
    device::Clock& clock_;
    device::Clock::TimePoint start_;
    std::vector<Chunk> chunks_;
    std::vector<std::uint8_t> ready_;
    bool open_ = true;

    void Arrive() {
        const auto now = clock_.Now();
        while (!chunks_.empty() && chunks_.front().due <= now) {
            ready_.insert(ready_.end(), chunks_.front().bytes.begin(), chunks_.front().bytes.end());
            chunks_.erase(chunks_.begin());
        }
    }
};

}  // namespace z51::testing
