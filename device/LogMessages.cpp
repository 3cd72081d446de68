/*
 * Encodes and decodes the log and event messages. A log records body is a 16-bit record count
 * followed by each record's 32-bit index and its bytes. LogRecordsMessage::AddRecord keeps the
 * running body size that GetBodySize reports, and Decode rebuilds a message through the same
 * AddRecord path, capped at the received size.
 */
#include "device/LogMessages.h"

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;
using z51::device::FramePart;

DecodedMessage LastLogIndexMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 4) return nullptr;
    ByteBuffer in(body, size);
    return std::make_unique<LastLogIndexMessage>(in.GetU32());
}

void ReqLogRecordsMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU32(fromIndex_);
    out.PutU16(maxBodySize_);
}

DecodedMessage ReqLogRecordsMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 6) return nullptr;
    ByteBuffer in(body, size);
    const std::uint32_t from = in.GetU32();
    return std::make_unique<ReqLogRecordsMessage>(from, in.GetU16());
}

bool LogRecordsMessage::AddRecord(std::uint32_t index, const std::uint8_t* bytes, std::uint16_t length) {
    // The sum is computed in size_t, so it cannot wrap at 16 bits. Starting from the 2-byte count,
    // a 20-byte record grows the body to 26; with a cap of 24 it is refused and nothing changes.
    const std::size_t grown = std::size_t{bodySize_} + length + 4;
    if (grown > maxBodySize_) return false;
    records_.push_back({index, std::vector<std::uint8_t>(bytes, bytes + length)});
    bodySize_ = static_cast<std::uint16_t>(grown);
    ResetWrite();
    return true;
}

void LogRecordsMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU16(static_cast<std::uint16_t>(records_.size()));
    for (const LogRecord& r : records_) {
        out.PutU32(r.index);
        out.PutBytes(r.bytes.data(), r.bytes.size());
    }
}

std::vector<FramePart> LogRecordsMessage::FrameParts() const {
    std::vector<FramePart> parts;
    // The record count is the first body field, so it travels in the header part as 2 extra bytes.
    parts.push_back({HeaderBytes(2, [&](ByteBuffer& b) { b.PutU16(static_cast<std::uint16_t>(records_.size())); }),
                     FramePart::Kind::Whole});
    for (const LogRecord& r : records_) {
        Bytes part(4 + r.bytes.size());
        ByteBuffer b(part.data(), part.size());
        b.PutU32(r.index);
        b.PutBytes(r.bytes.data(), r.bytes.size());
        // A Record part goes out only when the room exceeds its size, unless the stream is
        // drained, so a record is split only when it can never fit.
        parts.push_back({std::move(part), FramePart::Kind::Record});
    }
    parts.push_back(TrailerPart());
    return parts;
}

DecodedMessage LogRecordsMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // The cap is the received size, so no decoded record set can grow beyond it. Bodies over
    // 0xFFFF cannot be described by a 16-bit size word.
    if (size < 2 || size > 0xFFFF) return nullptr;
    ByteBuffer in(body, size);
    auto message = std::make_unique<LogRecordsMessage>(static_cast<std::uint16_t>(size));
    const std::uint16_t count = in.GetU16();
    for (std::uint16_t i = 0; i < count; ++i) {
        // The 8 bytes are the 4-byte index plus the record's type and size words, which are read
        // next.
        if (in.Remaining() < 8) return nullptr;  // index and the record's own header
        const std::uint32_t index = in.GetU32();
        const std::uint8_t* record = in.Position();
        // The record's size word is read low byte first from bytes 2 and 3, and its 4 header bytes
        // are added: a size word of 0x0010 gives a 20-byte record.
        const std::size_t length = std::size_t{static_cast<std::uint16_t>(record[2] | record[3] << 8)} + 4;
        if (length > in.Remaining() || length > 0xFFFF) return nullptr;
        if (!message->AddRecord(index, record, static_cast<std::uint16_t>(length))) return nullptr;
        in.Skip(length);
    }
    return message;
}

void EventMessage::EncodeBody(ByteBuffer& out) const {
    // The signed time is sent as its 32-bit pattern; Decode casts it back to signed.
    out.PutU32(static_cast<std::uint32_t>(time_));
    out.PutU16(eventType_);
}

DecodedMessage EventMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 6) return nullptr;
    ByteBuffer in(body, size);
    const auto time = static_cast<std::int32_t>(in.GetU32());
    return std::make_unique<EventMessage>(time, in.GetU16());
}

}  // namespace ortex::tlm::messages
