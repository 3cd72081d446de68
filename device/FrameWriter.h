#pragma once
// Pushes a frame out through an output stream whose room is limited (the
// port's 64-byte window) in steps, keeping its place between calls.
//
// A frame is a list of parts. A whole part goes out in one step once the room
// takes it; a run part goes out in steps of whatever room there is. A part
// larger than the stream's entire window would never fit, so once the stream
// is drained and still too small, such a part goes out in pieces as well
// instead of stalling the writer for good.

#include "device/Streams.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace z51::device {

struct FramePart {
    enum class Kind {
        Whole,   // one step, when the room is at least its size
        Record,  // one step, when the room exceeds its size (log records)
        Run,     // steps of at most the room
    };
    std::vector<std::uint8_t> bytes;
    Kind kind = Kind::Whole;
};

class FrameWriter {
public:
    bool Active() const { return active_; }
    void Start(std::vector<FramePart> parts);
    // Writes as much as the stream takes now. True when the last part is out;
    // the writer is then idle again.
    bool Step(ortex::io::OutputStream& out);
    void Reset();

private:
    std::vector<FramePart> parts_;
    std::size_t part_ = 0;
    std::size_t offset_ = 0;
    bool active_ = false;
};

}  // namespace z51::device
