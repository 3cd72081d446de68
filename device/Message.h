#pragma once
// The root of the message tree and its two abstract bases.
//
// Frame on the wire: type word (bits 0-14 type code, bit 15 alarm flag), body
// size (16-bit), body, then a 4-byte trailer the sender fills with zeros and
// the receiver ignores. There is no marker or checksum: the size word alone
// delimits a frame.

#include "device/ByteBuffer.h"
#include "device/FrameWriter.h"
#include "device/Streams.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ortex::tlm::messages {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kFrameHeaderSize = 4;
inline constexpr std::size_t kFrameTrailerSize = 4;
inline constexpr std::uint16_t kAlarmBit = 0x8000;
inline constexpr std::uint16_t kTypeCodeMask = 0x7FFF;

class Message {
public:
    virtual ~Message() = default;
    virtual std::uint16_t GetType() const = 0;
    virtual bool IsAlarm() const = 0;
    virtual void SetAlarm(bool alarm) = 0;
    virtual std::uint16_t GetBodySize() const = 0;
    // Header plus body; the trailer is not counted.
    virtual std::size_t GetFrameSize() const = 0;
    virtual Bytes GetBody() const = 0;
    // Header and body, GetFrameSize bytes.
    virtual Bytes Serialize() const = 0;
    // Writes the frame and its trailer in steps that fit the stream's room.
    // True once everything is written; false when the call must be repeated.
    virtual bool WriteTo(ortex::io::OutputStream& out) = 0;
};

class AbstractMessage : public Message {
public:
    std::uint16_t GetType() const override { return type_; }
    bool IsAlarm() const override { return alarm_; }
    void SetAlarm(bool alarm) override { alarm_ = alarm; }
    std::size_t GetFrameSize() const override { return kFrameHeaderSize + GetBodySize(); }
    Bytes GetBody() const override;
    Bytes Serialize() const override;
    // The whole frame goes out in one step once header, body and trailer fit
    // the stream's room together.
    bool WriteTo(ortex::io::OutputStream& out) override;

    std::uint16_t TypeWord() const { return static_cast<std::uint16_t>(type_ | (alarm_ ? kAlarmBit : 0)); }

protected:
    explicit AbstractMessage(std::uint16_t type) : type_(type) {}
    // Encodes the body into a buffer of exactly GetBodySize bytes.
    virtual void EncodeBody(ortex::util::ByteBuffer& body) const = 0;
    void PutHeader(ortex::util::ByteBuffer& out) const;
    // Forgets a write in progress; called when the fields change.
    void ResetWrite() { writer_.Reset(); }

    // The frame as write steps: by default one whole part (header, body and
    // trailer). The messages with large bodies split it into header, body run
    // (or records) and trailer.
    virtual std::vector<z51::device::FramePart> FrameParts() const;
    // The header plus `extra` bytes of leading body fields put by `putExtra`.
    Bytes HeaderBytes(std::size_t extra = 0,
                      const std::function<void(ortex::util::ByteBuffer&)>& putExtra = nullptr) const;
    static z51::device::FramePart TrailerPart();

private:
    std::uint16_t type_;
    bool alarm_ = false;
    z51::device::FrameWriter writer_;
};

class AbstractSimpleMessage : public AbstractMessage {
public:
    std::uint16_t GetBodySize() const override { return 0; }

protected:
    using AbstractMessage::AbstractMessage;
    void EncodeBody(ortex::util::ByteBuffer&) const override {}
};

}  // namespace ortex::tlm::messages
