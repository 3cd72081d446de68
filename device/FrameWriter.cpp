/*
 * Implements the stepping writer. Start replaces the part list, rewinds to the first part and
 * marks the writer active. Each Step call then writes from the current part and offset as much as
 * the stream's room allows, and returns false whenever it must be called again. Reset drops the
 * parts and makes the writer idle.
 */
#include "device/FrameWriter.h"

#include <algorithm>

namespace z51::device {

void FrameWriter::Start(std::vector<FramePart> parts) {
    parts_ = std::move(parts);
    part_ = 0;
    offset_ = 0;
    active_ = true;
}

void FrameWriter::Reset() {
    parts_.clear();
    part_ = 0;
    offset_ = 0;
    active_ = false;
}

bool FrameWriter::Step(ortex::io::OutputStream& out) {
    while (part_ < parts_.size()) {
        const FramePart& part = parts_[part_];
        const std::size_t size = part.bytes.size();
        if (offset_ == size) {  // also skips empty parts
            ++part_;
            offset_ = 0;
            continue;
        }
        const int roomNow = out.Room();
        if (roomNow <= 0) return false;
        const auto room = static_cast<std::size_t>(roomNow);
        if (offset_ == 0 && part.kind != FramePart::Kind::Run) {
            // With a 64-byte part and 64 bytes of room, a Whole part fits, but a Record part needs
            // at least 65 bytes of room.
            const bool fits = part.kind == FramePart::Kind::Whole ? room >= size : room > size;
            if (!fits && !out.IsDrained()) return false;  // wait for the window to empty
        }
        const std::size_t n = std::min(room, size - offset_);
        out.Write(part.bytes.data() + offset_, static_cast<int>(n));
        offset_ += n;
        if (offset_ < size) return false;
    }
    Reset();
    return true;
}

}  // namespace z51::device
