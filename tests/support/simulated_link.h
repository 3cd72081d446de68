#pragma once
// The simulated tracker joined to the device object in-process, on a clock
// the test drives: requests take their time on the line, the tracker's
// answers arrive when the simulator would send them (delays, drips, the
// line's pace, a dropped line), and every wait moves the clock instead of
// sleeping. A fault that takes seconds on a real line takes an instant here,
// and its timing is checked exactly.

#include "device/Clock.h"
#include "device/SerialLink.h"
#include "sim/TrackerLine.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace z51::testing {

class SimulatedLink final : public device::SerialLink {
public:
    using TimePoint = device::Clock::TimePoint;

    // `window`: the bytes the port takes before the line has carried them.
    SimulatedLink(sim::TrackerLine& tracker, device::ManualClock& clock, std::string name = "sim", int window = 4096)
        : tracker_(tracker), clock_(clock), name_(std::move(name)), window_(window), input_(*this), output_(*this) {}

    void SetName(const std::string& name) override { name_ = name; }
    std::string Name() const override { return name_; }
    bool Open() override {
        // A dropped line is offered again 50 ms later, as the simulator does.
        if (name_.empty() || (droppedAt_ && clock_.Now() < *droppedAt_ + std::chrono::milliseconds(50))) return false;
        droppedAt_.reset();
        return open_ = true;
    }
    void Close() override { open_ = false; }
    ortex::io::InputStream& Input() override { return input_; }
    ortex::io::OutputStream& Output() override { return output_; }

    // Times the line dropped since the start.
    int Drops() const { return drops_; }

private:
    struct Piece {
        TimePoint due;
        std::vector<std::uint8_t> bytes;
    };

    class In final : public ortex::io::InputStream {
    public:
        explicit In(SimulatedLink& link) : link_(link) {}
        int Available() override {
            link_.Arrive();
            return static_cast<int>(link_.ready_.size());
        }
        bool IsOpen() override { return link_.Up(); }
        void Close() override {}
        bool Open() override { return link_.Up(); }
        bool IsEmpty() override { return Available() == 0; }
        int Read(std::uint8_t* buffer, int n) override {
            if (!link_.Up()) return -1;
            link_.Arrive();
            const int take = std::min(n, static_cast<int>(link_.ready_.size()));
            std::copy_n(link_.ready_.begin(), take, buffer);
            link_.ready_.erase(link_.ready_.begin(), link_.ready_.begin() + take);
            return take < n ? -2 : n;
        }
        bool WaitForMore(int ms) override { return link_.WaitFor(std::chrono::milliseconds(ms)); }
        void Discard() override {
            link_.Arrive();
            link_.ready_.clear();
        }

    private:
        SimulatedLink& link_;
    };

    class Out final : public ortex::io::OutputStream {
    public:
        explicit Out(SimulatedLink& link) : link_(link) {}
        bool IsOpen() override { return link_.Up(); }
        void Close() override {}
        bool Open() override { return link_.Up(); }
        int Room() override { return link_.Up() ? link_.window_ - link_.OnTheLine() : 0; }
        bool IsDrained() override { return link_.OnTheLine() == 0; }
        int Write(const std::uint8_t* data, int n) override {
            if (!link_.Up()) return -1;
            link_.Send(data, static_cast<std::size_t>(n));
            return n;
        }

    private:
        SimulatedLink& link_;
    };

    sim::TrackerLine& tracker_;
    device::ManualClock& clock_;
    std::string name_;
    int window_;
    In input_;
    Out output_;
    bool open_ = false;
    TimePoint lineFree_{};                        // when the request line has carried all it was given
    std::deque<std::pair<TimePoint, int>> sent_;  // bytes written, by when they have crossed
    std::deque<Piece> coming_;                    // the tracker's bytes, by when they arrive
    std::vector<std::uint8_t> ready_;
    std::optional<TimePoint> dropAt_;     // the line will drop then
    std::optional<TimePoint> droppedAt_;  // the line dropped then
    int drops_ = 0;

    bool Up() {
        Arrive();
        return open_ && !droppedAt_;
    }
    int OnTheLine() {
        while (!sent_.empty() && sent_.front().first <= clock_.Now()) sent_.pop_front();
        int bytes = 0;
        for (const auto& s : sent_) bytes += s.second;
        return bytes;
    }
    void Send(const std::uint8_t* data, std::size_t n) {
        lineFree_ = std::max(lineFree_, clock_.Now()) + tracker_.WireTime(n);
        sent_.emplace_back(lineFree_, static_cast<int>(n));
        for (const sim::Answer& answer : tracker_.Arrived(data, n)) {
            for (const sim::ReplyPiece& piece : answer.pieces) {
                coming_.push_back(
                    {lineFree_ + std::chrono::duration_cast<TimePoint::duration>(piece.after), piece.bytes});
            }
            if (answer.hangUp) {
                dropAt_ = coming_.empty() ? lineFree_ : std::max(lineFree_, coming_.back().due);
            }
        }
        std::stable_sort(coming_.begin(), coming_.end(), [](const Piece& a, const Piece& b) { return a.due < b.due; });
    }
    // Everything due by now arrives; a drop that is due takes the line.
    void Arrive() {
        const TimePoint now = clock_.Now();
        while (!coming_.empty() && coming_.front().due <= now) {
            ready_.insert(ready_.end(), coming_.front().bytes.begin(), coming_.front().bytes.end());
            coming_.pop_front();
        }
        if (dropAt_ && *dropAt_ <= now) {
            droppedAt_ = *dropAt_;
            dropAt_.reset();
            ++drops_;
            open_ = false;
            ready_.clear();
            coming_.clear();
            sent_.clear();
            tracker_.Dropped();
        }
    }
    bool WaitFor(std::chrono::milliseconds ms) {
        if (!Up()) return false;
        const TimePoint until = clock_.Now() + ms;
        TimePoint next = until;
        if (!coming_.empty()) next = std::min(next, coming_.front().due);
        if (dropAt_) next = std::min(next, *dropAt_);
        clock_.AdvanceTo(next);
        const bool more = !coming_.empty() && coming_.front().due <= clock_.Now();
        Arrive();
        return more;
    }
};

// A fault of the simulated tracker, its replies `delayMs` late.
inline sim::FaultPlan Fault(sim::FaultPlan::Kind kind, int delayMs = 0) {
    sim::FaultPlan plan;
    plan.kind = kind;
    plan.delayMs = delayMs;
    return plan;
}

}  // namespace z51::testing
