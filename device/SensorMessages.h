/*
 * Declares the sensor message classes on top of AbstractMessage. Each has a static kType, a
 * GetBodySize equal to the bytes its EncodeBody writes, and a static Decode that builds the
 * message from a body or returns null. The masked state message keeps its analog values and
 * counters in maps, so its size depends on what was set; the Z42 pair hold a plain Fields struct
 * of fixed layout.
 */
#pragma once
// Sensor messages: the sensors request (110), the masked sensors state (111)
// and the fixed Z42 layouts (112, 113).

#include "device/Message.h"
#include "device/MessageTypes.h"

#include <array>
#include <map>
#include <memory>

namespace ortex::tlm::messages {

using DecodedMessage = std::unique_ptr<Message>;

// Carries a 16-bit analog mask and a 32-bit counter mask and nothing else.
class ReqSensorsStateMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_REQUEST_SENSORS_STATE;
    ReqSensorsStateMessage(std::uint16_t analogMask, std::uint32_t counterMask)
        : AbstractMessage(kType), analogMask_(analogMask), counterMask_(counterMask) {}
    std::uint16_t GetAnalogMask() const { return analogMask_; }
    std::uint32_t GetCounterMask() const { return counterMask_; }
    std::uint16_t GetBodySize() const override { return 6; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::uint16_t analogMask_;
    std::uint32_t counterMask_;
};

class SensorsStateMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_SENSORS_STATE;
    // 16 and 32 are the bit widths of the analog and counter masks on the wire.
    static constexpr int kAnalogChannels = 16;
    static constexpr int kCounters = 32;
    SensorsStateMessage(std::int32_t observationTime, std::uint32_t discreteInputs, std::uint16_t discreteOutputs)
        : AbstractMessage(kType), time_(observationTime), inputs_(discreteInputs), outputs_(discreteOutputs) {}
    std::int32_t GetObservationTime() const { return time_; }
    std::uint32_t GetDiscreteInputs() const { return inputs_; }
    std::uint16_t GetDiscreteOutputs() const { return outputs_; }
    // Channels above 15 and counters above 31 are ignored; absent ones read 0.
    void SetAnalog(int channel, std::uint16_t value);
    void SetCounter(int counter, std::uint32_t value);
    std::uint16_t GetAnalog(int channel) const;
    std::uint32_t GetCounter(int counter) const;
    // Sorted by channel; only the entries that were set are present.
    const std::map<int, std::uint16_t>& Analogs() const { return analogs_; }
    const std::map<int, std::uint32_t>& Counters() const { return counters_; }
    // Grows with the number of entries in the two maps.
    std::uint16_t GetBodySize() const override;
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::int32_t time_;
    std::uint32_t inputs_;
    std::uint16_t outputs_;
    // No mask is stored: EncodeBody builds both masks from the keys present.
    std::map<int, std::uint16_t> analogs_;
    std::map<int, std::uint32_t> counters_;
};

class SensorsStateMessageZ42 final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_SENSORS_STATE_Z42;
    // Every field travels in every message; the three DI flags and DO share one byte.
    struct Fields {
        std::int32_t observationTime = 0;
        std::array<bool, 3> DI{};
        bool DO = false;
        std::array<std::uint16_t, 2> AI{};
        std::array<std::uint32_t, 3> C{};
    };
    explicit SensorsStateMessageZ42(const Fields& fields) : AbstractMessage(kType), f_(fields) {}
    const Fields& Get() const { return f_; }
    // 21 is 4 + 1 + 2 x 2 + 3 x 4 bytes.
    std::uint16_t GetBodySize() const override { return 21; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    Fields f_;
};

class SensorsStateMessageZ42_4 final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_SENSORS_STATE_Z42_4;
    // DI and DO each pack their seven flags into one byte.
    struct Fields {
        std::int32_t observationTime = 0;
        std::array<bool, 7> DI{};
        std::array<bool, 7> DO{};
        std::array<std::uint16_t, 4> AI{};
        std::array<std::uint32_t, 2> C{};
    };
    explicit SensorsStateMessageZ42_4(const Fields& fields) : AbstractMessage(kType), f_(fields) {}
    const Fields& Get() const { return f_; }
    // 22 is 4 + 1 + 1 + 4 x 2 + 2 x 4 bytes.
    std::uint16_t GetBodySize() const override { return 22; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    Fields f_;
};

}  // namespace ortex::tlm::messages
