#pragma once
// Position and state messages: current GPS data (101), the Z46 full state
// (92) and the full state with optional fields and tagged parameters (96).

#include "device/Message.h"
#include "device/MessageTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ortex::tlm::messages {

using DecodedMessage = std::unique_ptr<Message>;

class CurrentGPSDataMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_CURRENT_GPS_DATA;
    struct Fields {
        std::int32_t observationTime = 0;  // seconds since 1970 UTC
        bool valid = false;
        double lat = 0, lon = 0;  // degrees
        float speed = 0, heading = 0, altitude = 0;
    };
    explicit CurrentGPSDataMessage(const Fields& fields) : AbstractMessage(kType), f_(fields) {}
    const Fields& Get() const { return f_; }
    std::uint16_t GetBodySize() const override { return 18; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    Fields f_;
};

// The one-byte speed of types 92 and 96 is in whole km/h (255 = no valid fix).
class StateZ46FullInfoMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_STATE_FULL_INFO_Z46;
    struct Fields {
        std::int32_t observationTime = 0;
        bool valid = false;
        double lat = 0, lon = 0;
        float speed = 0, heading = 0, altitude = 0, hdop = 0;
        std::uint8_t satCount = 0, gsmSignalQuality = 0;
        std::uint16_t eventType = 0;
        std::uint32_t metersTraveled = 0;
        std::uint8_t dinp = 0, dout = 0;
        std::array<std::uint16_t, 8> ai{};  // channels 0-3, then 12-15
        std::array<std::uint32_t, 3> c{};
    };
    explicit StateZ46FullInfoMessage(const Fields& fields) : AbstractMessage(kType), f_(fields) {}
    const Fields& Get() const { return f_; }
    // Analogue channels 0-3 and 12-15; 0 for the others.
    std::uint16_t Ai(int channel) const;
    std::uint32_t C(int counter) const;
    std::uint16_t GetBodySize() const override { return 56; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    Fields f_;
};

// A tagged value inside the full state message: tag, type, value bytes.
class MessageParam {
public:
    enum Type : std::uint8_t { Char = 0, Short = 1, Int = 2, LongLong = 3, Float = 4, Double = 5, String = 6 };
    MessageParam(std::uint8_t tag, std::uint8_t type, std::vector<std::uint8_t> value)
        : tag_(tag), type_(type), value_(std::move(value)) {}
    static MessageParam OfInt(std::uint8_t tag, std::int32_t value);
    static MessageParam OfDouble(std::uint8_t tag, double value);
    static MessageParam OfString(std::uint8_t tag, const std::string& text);

    std::uint8_t Tag() const { return tag_; }
    std::uint8_t ValueType() const { return type_; }
    const std::vector<std::uint8_t>& Value() const { return value_; }
    std::size_t WireSize() const { return 2 + value_.size(); }
    void Encode(ortex::util::ByteBuffer& out) const;
    // Reads one parameter; false (and nothing consumed that matters) when it
    // does not decode: 2 bytes or fewer left, unknown type, value past the end.
    static bool Decode(ortex::util::ByteBuffer& in, std::vector<MessageParam>& into);

    // The value's width for a known fixed-width type, 0 otherwise.
    static std::size_t FixedWidth(std::uint8_t type);

private:
    std::uint8_t tag_;
    std::uint8_t type_;
    std::vector<std::uint8_t> value_;
};

class StateFullInfoMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_STATE_FULL_INFO;
    static constexpr int kAnalogCount = 16;
    static constexpr int kCounterCount = 8;
    // Mask bits of the optional fields.
    static constexpr std::uint32_t kGsmSignalQualityBit = 1u << 31;
    static constexpr std::uint32_t kMetersTraveledBit = 1u << 30;
    static constexpr std::uint32_t kIdentificationCodeBit = 1u << 29;
    static constexpr std::uint32_t kDigitalInputsBit = 1u << 28;
    static constexpr std::uint32_t kDigitalOutputsBit = 1u << 27;
    static constexpr std::uint32_t AinBit(int i) { return 1u << (8 + i); }
    static constexpr std::uint32_t CounterBit(int i) { return 1u << i; }

    struct Fields {
        std::int32_t observationTime = 0;
        double lat = 0, lon = 0;
        float speed = 0, heading = 0, altitude = 0, hdop = 0;
        std::uint8_t satCount = 0;
        bool valid = false;
        std::uint16_t eventType = 0;
        std::uint32_t Mask = 0;
        std::uint8_t gsmSignalQuality = 0;
        std::uint32_t metersTraveled = 0;
        std::uint32_t IdentificationCode = 0;
        std::uint16_t DigitalInputs = 0;
        std::uint8_t DigitalOutputs = 0;
        std::array<std::uint16_t, kAnalogCount> AIN{};
        std::array<std::uint32_t, kCounterCount> C{};
        std::vector<MessageParam> params;
    };
    explicit StateFullInfoMessage(std::uint32_t mask) : AbstractMessage(kType) { f_.Mask = mask; }
    explicit StateFullInfoMessage(Fields fields) : AbstractMessage(kType), f_(std::move(fields)) {}
    const Fields& Get() const { return f_; }
    std::uint16_t GetBodySize() const override;
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    Fields f_;
};

}  // namespace ortex::tlm::messages
