/*
 * The request names the first log index and a cap on the reply body. A LogRecordsMessage is
 * created with such a cap and grows one record at a time through AddRecord. It is framed as the
 * header with the count, one part per record and then the trailer.
 */
#pragma once
// Log and event messages: last log index (121), log records request (130)
// and reply (131), and the event record (141).

#include "device/Message.h"
#include "device/MessageTypes.h"

#include <memory>
#include <vector>

namespace ortex::tlm::messages {

using DecodedMessage = std::unique_ptr<Message>;

// The body is always the one 4-byte index.
class LastLogIndexMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_LAST_LOG_INDEX;
    explicit LastLogIndexMessage(std::uint32_t lastIndex) : AbstractMessage(kType), lastIndex_(lastIndex) {}
    std::uint32_t GetLastIndex() const { return lastIndex_; }
    std::uint16_t GetBodySize() const override { return 4; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override { out.PutU32(lastIndex_); }

private:
    std::uint32_t lastIndex_;
};

class ReqLogRecordsMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_REQUEST_LOG_RECORDS;
    // The cap is 16-bit, matching the body size word of the reply it limits.
    ReqLogRecordsMessage(std::uint32_t fromIndex, std::uint16_t maxBodySize)
        : AbstractMessage(kType), fromIndex_(fromIndex), maxBodySize_(maxBodySize) {}
    std::uint32_t GetFromIndex() const { return fromIndex_; }
    std::uint16_t GetMaxBodySize() const { return maxBodySize_; }
    std::uint16_t GetBodySize() const override { return 6; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::uint32_t fromIndex_;
    std::uint16_t maxBodySize_;
};

// One record of the tracker's log: its index and its bytes, which are a frame
// without trailer (type word, body size, body).
struct LogRecord {
    std::uint32_t index = 0;
    std::vector<std::uint8_t> bytes;
    // Records are only added through AddRecord, which takes a 16-bit length, so the cast keeps the
    // full size.
    std::uint16_t Length() const { return static_cast<std::uint16_t>(bytes.size()); }
};

class LogRecordsMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_LOG_RECORDS;
    // Starts with no records and a 2-byte body holding only the count word.
    explicit LogRecordsMessage(std::uint16_t maxBodySize) : AbstractMessage(kType), maxBodySize_(maxBodySize) {}
    std::uint16_t GetMaxBodySize() const { return maxBodySize_; }
    // Refused (false) when the body would grow beyond maxBodySize.
    bool AddRecord(std::uint32_t index, const std::uint8_t* bytes, std::uint16_t length);
    std::size_t RecordCount() const { return records_.size(); }
    // Does not check bounds; i must be below RecordCount.
    const LogRecord& Record(std::size_t i) const { return records_[i]; }
    const std::vector<LogRecord>& Records() const { return records_; }
    // Reports the running total kept by AddRecord rather than summing the records again.
    std::uint16_t GetBodySize() const override { return bodySize_; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;
    std::vector<z51::device::FramePart> FrameParts() const override;

private:
    std::uint16_t maxBodySize_;
    // 2 for the count word; each record adds its 4-byte index plus its own length.
    std::uint16_t bodySize_ = 2;
    std::vector<LogRecord> records_;
};

class EventMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_EVENT;
    // The event time is signed 32-bit and travels as its unsigned bit pattern.
    EventMessage(std::int32_t occurenceTime, std::uint16_t eventType)
        : AbstractMessage(kType), time_(occurenceTime), eventType_(eventType) {}
    std::int32_t GetOccurenceTime() const { return time_; }
    std::uint16_t GetEventType() const { return eventType_; }
    // 4 bytes of time plus 2 of event type.
    std::uint16_t GetBodySize() const override { return 6; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::int32_t time_;
    std::uint16_t eventType_;
};

}  // namespace ortex::tlm::messages
