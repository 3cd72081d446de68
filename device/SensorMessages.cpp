/*
 * Writes and reads the bodies of the sensor messages through ByteBuffer; each Decode returns null
 * when the body size does not fit its layout. The masked state message sends only the analog
 * channels and counters present in its maps, each group after its mask and in ascending bit order,
 * so its size varies. The two Z42 messages send every field in a fixed order.
 */
#include "device/SensorMessages.h"

#include <bit>

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;

void ReqSensorsStateMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU16(analogMask_);
    out.PutU32(counterMask_);
}

DecodedMessage ReqSensorsStateMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // The body is just the 2-byte analog mask and the 4-byte counter mask.
    if (size != 6) return nullptr;
    ByteBuffer in(body, size);
    // Read into a local first: constructor arguments are evaluated in unspecified order, so two
    // reads in one argument list could swap the masks.
    const std::uint16_t analogMask = in.GetU16();
    return std::make_unique<ReqSensorsStateMessage>(analogMask, in.GetU32());
}

void SensorsStateMessage::SetAnalog(int channel, std::uint16_t value) {
    // Dropping other channels keeps every key below 16, so its bit fits the 16-bit mask built in
    // EncodeBody.
    if (channel >= 0 && channel < kAnalogChannels) analogs_[channel] = value;
}

void SensorsStateMessage::SetCounter(int counter, std::uint32_t value) {
    if (counter >= 0 && counter < kCounters) counters_[counter] = value;
}

std::uint16_t SensorsStateMessage::GetAnalog(int channel) const {
    const auto it = analogs_.find(channel);
    return it == analogs_.end() ? 0 : it->second;
}

std::uint32_t SensorsStateMessage::GetCounter(int counter) const {
    const auto it = counters_.find(counter);
    return it == counters_.end() ? 0 : it->second;
}

std::uint16_t SensorsStateMessage::GetBodySize() const {
    // The 16 fixed bytes are time, inputs, outputs and both masks; e.g. analog channels 0 and 3
    // plus counter 5 give 16 + 4 + 4 = 24.
    return static_cast<std::uint16_t>(16 + 2 * analogs_.size() + 4 * counters_.size());
}

void SensorsStateMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU32(static_cast<std::uint32_t>(time_));
    out.PutU32(inputs_);
    out.PutU16(outputs_);
    std::uint16_t analogMask = 0;
    // The map iterates channels in ascending order, so the values below follow the mask bits from
    // lowest to highest, as Decode reads them.
    for (const auto& [channel, value] : analogs_) analogMask = static_cast<std::uint16_t>(analogMask | (1u << channel));
    out.PutU16(analogMask);
    for (const auto& [channel, value] : analogs_) out.PutU16(value);
    std::uint32_t counterMask = 0;
    for (const auto& [counter, value] : counters_) counterMask |= 1u << counter;
    out.PutU32(counterMask);
    for (const auto& [counter, value] : counters_) out.PutU32(value);
}

DecodedMessage SensorsStateMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size < 12) return nullptr;
    ByteBuffer in(body, size);
    const auto time = static_cast<std::int32_t>(in.GetU32());
    const std::uint32_t inputs = in.GetU32();
    const std::uint16_t outputs = in.GetU16();
    auto message = std::make_unique<SensorsStateMessage>(time, inputs, outputs);

    const std::uint16_t analogMask = in.GetU16();
    const std::size_t channels = static_cast<std::size_t>(std::popcount(analogMask));
    // The analog values and the 4-byte counter mask must both be there; e.g. mask 0x0005 has two
    // bits and needs 8 more bytes.
    if (in.Remaining() < 2 * channels + 4) return nullptr;
    for (int i = 0; i < kAnalogChannels; ++i) {
        if (analogMask & (1u << i)) message->SetAnalog(i, in.GetU16());
    }
    const std::uint32_t counterMask = in.GetU32();
    const std::size_t counters = static_cast<std::size_t>(std::popcount(counterMask));
    if (in.Remaining() < 4 * counters) return nullptr;
    for (int i = 0; i < kCounters; ++i) {
        if (counterMask & (1u << i)) message->SetCounter(i, in.GetU32());
    }
    // The exact total rejects trailing bytes; e.g. two analog channels and one counter need
    // exactly 24.
    if (16 + 2 * channels + 4 * counters != size) return nullptr;
    return message;
}

// 4-byte time, one flag byte with DI in bits 0 to 2 and DO in bit 7, then the two analogs and
// three counters: 21 bytes.
void SensorsStateMessageZ42::EncodeBody(ByteBuffer& out) const {
    out.PutU32(static_cast<std::uint32_t>(f_.observationTime));
    std::uint8_t flags = 0;
    for (std::size_t k = 0; k < f_.DI.size(); ++k) flags = static_cast<std::uint8_t>(flags | (f_.DI[k] << k));
    if (f_.DO) flags |= 0x80;
    out.PutU8(flags);
    for (std::uint16_t v : f_.AI) out.PutU16(v);
    for (std::uint32_t v : f_.C) out.PutU32(v);
}

DecodedMessage SensorsStateMessageZ42::Decode(const std::uint8_t* body, std::size_t size) {
    // Bodies longer than 21 bytes are accepted; the extra bytes are not read.
    if (size < 21) return nullptr;
    ByteBuffer in(body, size);
    Fields f;
    f.observationTime = static_cast<std::int32_t>(in.GetU32());
    const std::uint8_t flags = in.GetU8();
    for (std::size_t k = 0; k < f.DI.size(); ++k) f.DI[k] = (flags >> k) & 1;
    f.DO = (flags & 0x80) != 0;
    for (auto& v : f.AI) v = in.GetU16();
    for (auto& v : f.C) v = in.GetU32();
    return std::make_unique<SensorsStateMessageZ42>(f);
}

namespace {

// Bit k of the byte is bits[k] and bit 7 stays clear; e.g. {1,0,1,0,0,0,0} packs to 0x05.
std::uint8_t PackBits(const std::array<bool, 7>& bits) {
    std::uint8_t byte = 0;
    for (std::size_t k = 0; k < bits.size(); ++k) byte = static_cast<std::uint8_t>(byte | (bits[k] << k));
    return byte;
}

void UnpackBits(std::uint8_t byte, std::array<bool, 7>& bits) {
    for (std::size_t k = 0; k < bits.size(); ++k) bits[k] = (byte >> k) & 1;
}

}  // namespace

// 4-byte time, a DI byte, a DO byte, four analogs and two counters: 22 bytes.
void SensorsStateMessageZ42_4::EncodeBody(ByteBuffer& out) const {
    out.PutU32(static_cast<std::uint32_t>(f_.observationTime));
    out.PutU8(PackBits(f_.DI));
    out.PutU8(PackBits(f_.DO));
    for (std::uint16_t v : f_.AI) out.PutU16(v);
    for (std::uint32_t v : f_.C) out.PutU32(v);
}

DecodedMessage SensorsStateMessageZ42_4::Decode(const std::uint8_t* body, std::size_t size) {
    if (size < 22) return nullptr;
    ByteBuffer in(body, size);
    Fields f;
    f.observationTime = static_cast<std::int32_t>(in.GetU32());
    UnpackBits(in.GetU8(), f.DI);
    UnpackBits(in.GetU8(), f.DO);
    for (auto& v : f.AI) v = in.GetU16();
    for (auto& v : f.C) v = in.GetU32();
    return std::make_unique<SensorsStateMessageZ42_4>(f);
}

}  // namespace ortex::tlm::messages
