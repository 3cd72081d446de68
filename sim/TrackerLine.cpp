/*
 * Turns bytes arriving on the line into timed answers. Arrived buffers the bytes and cuts whole
 * frames out of them. AnswerFrame decodes each frame, hands it to the model and reshapes the reply
 * by the fault plan. Paced then splits the reply into timed pieces. A frame is a 4-byte header
 * (type word and body length, both low byte first), then the body and 4 trailer bytes. Bytes of an
 * unfinished frame stay in pending_ between calls, and the fragment count and hang-up flag last
 * for the object's life.
 */
#include "sim/TrackerLine.h"

#include "device/IdentityMessages.h"
#include "device/MessageFactory.h"

#include <algorithm>
#include <map>

namespace z51::sim {

namespace m = ortex::tlm::messages;
using namespace std::chrono;

// An unknown name returns false and leaves kind as it was.
bool FaultPlan::Parse(const std::string& name, Kind& kind) {
    static const std::map<std::string, Kind> kinds = {
        {"none", Kind::None},
        {"silence", Kind::Silence},
        {"wrong-type", Kind::WrongType},
        {"undecodable", Kind::Undecodable},
        {"oversize", Kind::Oversize},
        {"no-trailer", Kind::NoTrailer},
        {"garbage", Kind::Garbage},
        {"stale", Kind::Stale},
        {"drip", Kind::Drip},
        {"hangup", Kind::Hangup},
    };
    const auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

TrackerLine::TrackerLine(TrackerModel& model, FaultPlan faults, int baud)
    : model_(model), faults_(faults), baud_(baud) {}

// Ten bit times per byte: at 9600 baud, 16 bytes take 160·10⁹/9600 ns, about 16.7 ms. A baud of 0
// or less means no pacing and zero time.
nanoseconds TrackerLine::WireTime(std::size_t bytes) const {
    if (baud_ <= 0) return nanoseconds(0);
    return nanoseconds(static_cast<std::int64_t>(bytes) * 10 * 1'000'000'000 / baud_);
}

std::vector<Answer> TrackerLine::Arrived(const std::uint8_t* data, std::size_t size) {
    // Appending before parsing lets a frame split across calls complete here.
    pending_.insert(pending_.end(), data, data + size);
    std::vector<Answer> answers;
    // Take every complete frame (header, body, trailer) that has arrived.
    while (pending_.size() >= 4) {
        const std::size_t body = static_cast<std::size_t>(pending_[2] | pending_[3] << 8);
        // 8184 is the largest body accepted, so a whole frame is at most 8192 bytes. A larger
        // length is taken to mean the first byte starts no frame.
        if (body > 8184) {  // not a frame start: skip a byte and look again
            pending_.erase(pending_.begin());
            continue;
        }
        const std::size_t total = 4 + body + 4;
        // Incomplete frame: keep the bytes for the next call.
        if (pending_.size() < total) break;
        const std::vector<std::uint8_t> frame(pending_.begin(), pending_.begin() + static_cast<long>(total));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(total));
        // A frame that fails to decode still yields an answer, empty and with request 0.
        answers.push_back(AnswerFrame(frame));
        // A dropped line loses whatever else was on its way.
        if (answers.back().hangUp) {
            pending_.clear();
            break;
        }
    }
    return answers;
}

namespace {

std::vector<std::uint8_t> WithTrailer(const m::Message& message) {
    auto frame = message.Serialize();
    // Appends four zero bytes as the trailer.
    frame.resize(frame.size() + 4, 0);
    return frame;
}

}  // namespace

void TrackerLine::Paced(Answer& answer, const std::vector<std::uint8_t>& bytes, nanoseconds start, bool drip) const {
    if (drip) {
        // One byte every 3 ms.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Byte i goes at start plus 3·i ms, whatever the baud.
            answer.pieces.push_back({{bytes[i]}, start + milliseconds(3) * static_cast<int>(i)});
        }
        return;
    }
    if (baud_ <= 0) {
        answer.pieces.push_back({bytes, start});
        return;
    }
    // At a paced speed a chunk is handed over once its last byte would have
    // crossed the line.
    constexpr std::size_t kChunk = 16;
    // At 9600 baud, 40 bytes go as 16, 16 and 8 bytes at start plus 16.7, 33.3 and 41.7 ms.
    for (std::size_t sent = 0; sent < bytes.size(); sent += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - sent);
        answer.pieces.push_back({{bytes.begin() + static_cast<long>(sent), bytes.begin() + static_cast<long>(sent + n)},
                                 start + WireTime(sent + n)});
    }
}

Answer TrackerLine::AnswerFrame(const std::vector<std::uint8_t>& frame) {
    Answer answer;
    // Frames here have passed Arrived's length check, so the header and `size` body bytes are
    // present.
    const auto word = static_cast<std::uint16_t>(frame[0] | frame[1] << 8);
    const std::size_t size = static_cast<std::size_t>(frame[2] | frame[3] << 8);
    const auto request = m::CreateMessage(word, frame.data() + 4, size);
    if (!request) return answer;
    // The increment runs only for fragment frames, and this count never resets. A hangupFragment
    // of 0 or less matches no count. The lost fragment never reaches the model, so the model's own
    // count skips it.
    if (request->GetType() == m::MSG_TYPE_FIRMWARE_FRAGMENT && ++fragmentsSeen_ == faults_.hangupFragment && !hungUp_) {
        hungUp_ = true;  // the fragment is lost with the line
        answer.hangUp = true;
        return answer;
    }
    answer.request = request->GetType();
    // The model gives a restart no reply, so that answer has no pieces but carries restarted.
    answer.restarted = request->GetType() == m::MSG_TYPE_RESTART;
    // The model's state changes even when a fault below then sends nothing, as with Silence.
    const auto reply = model_.Answer(*request);
    if (!reply) return answer;

    // Every piece's time counts from this delay after the request arrived.
    const nanoseconds start = milliseconds(faults_.delayMs);
    using Kind = FaultPlan::Kind;
    std::vector<std::uint8_t> bytes = WithTrailer(*reply);
    switch (faults_.kind) {
        case Kind::None: break;
        case Kind::Silence: return answer;
        case Kind::WrongType:
            // Picks a type other than the real reply's: an ID message if the reply was text, text
            // otherwise.
            bytes = reply->GetType() == m::MSG_TYPE_TEXT ? WithTrailer(m::IdInfoMessage(1))
                                                         : WithTrailer(m::TextMessage("wrong"));
            break;
        case Kind::Undecodable:
            bytes = {0xFF, 0x7F, 0x00, 0x00, 0, 0, 0, 0};  // type 0x7FFF: no such message
            break;
        case Kind::Oversize:
            // Only the reply's type word and the false length go out; no body follows.
            bytes = {bytes[0], bytes[1], 0xF9, 0x1F};  // 8185 body bytes announced
            break;
        case Kind::NoTrailer: bytes.resize(bytes.size() - 4); break;
        case Kind::Garbage: bytes.insert(bytes.begin(), {0xEE, 0x6E, 0x00, 0x00}); break;
        case Kind::Stale: {
            const auto stale = WithTrailer(m::IdInfoMessage(0xDEADBEEF));
            bytes.insert(bytes.end(), stale.begin(), stale.end());
            break;
        }
        // Drip paces byte by byte and skips the chunk pacing below.
        case Kind::Drip: Paced(answer, bytes, start, true); return answer;
        case Kind::Hangup:
            // Keeps the first half, rounded down, and hangUp then asks for the line to drop.
            bytes.resize(bytes.size() / 2);
            answer.hangUp = true;
            break;
    }
    Paced(answer, bytes, start, false);
    return answer;
}

}  // namespace z51::sim
