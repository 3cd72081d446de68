/*
 * Writes and reads the bodies of the state messages 101, 92 and 96. The 92 and 96 bodies start
 * with the same 18-byte block of time, position, speed, hdop, heading and altitude, which the
 * helpers move between wire and a CommonState, while CommonOf and SetCommon copy it to and from
 * each message's Fields. Message 96 may go on with a 32-bit mask selecting optional fields, then
 * MessageParam tag-type-value entries read until one fails. Scaling goes through Scaled.h, so
 * out-of-range numbers stick at the field's limits.
 */
#include "device/StateMessages.h"

#include "device/Scaled.h"

#include <cstring>

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;

namespace {

// 255 in the speed byte means no fix, which is why a valid speed is held at 254.
constexpr std::uint8_t kNoFixSpeed = 255;

// The one-byte speed (whole km/h), hdop (x 10) and heading (x 10) of the
// state messages 92 and 96.
std::uint8_t SpeedByte(bool valid, float speed) {
    if (!valid) return kNoFixSpeed;
    const auto kmh = TruncateTo<std::int32_t>(speed);
    // E.g. 54.9 gives 54, 300 gives 254 and -3 gives 0.
    return static_cast<std::uint8_t>(kmh < 0 ? 0 : kmh > 254 ? 254 : kmh);
}

std::uint8_t HdopByte(float hdop) {
    const auto tenths = TruncateTo<std::int32_t>(static_cast<double>(hdop) * 10);
    // Tenths held at 0 to 255; e.g. 2.37 gives 23 and 30.0 gives 255.
    return static_cast<std::uint8_t>(tenths < 0 ? 0 : tenths >= 256 ? 255 : tenths);
}

// The 18 bytes 92 and 96 share: 4 time, 4 lat, 4 lon, then speed, hdop, heading and altitude of 1,
// 1, 2 and 2.
struct CommonState {
    std::int32_t time;
    double lat, lon;
    bool valid;
    float speed, hdop, heading, altitude;
};

void PutCommonState(ByteBuffer& out, const CommonState& s) {
    out.PutU32(static_cast<std::uint32_t>(s.time));
    out.PutU32(static_cast<std::uint32_t>(DegreesToRaw(s.lat)));
    out.PutU32(static_cast<std::uint32_t>(DegreesToRaw(s.lon)));
    out.PutU8(SpeedByte(s.valid, s.speed));
    out.PutU8(HdopByte(s.hdop));
    // Tenths in an unsigned field: 90.5 gives 905, and a negative heading is held at 0.
    out.PutU16(TruncateTo<std::uint16_t>(static_cast<double>(s.heading) * 10));
    // Clamped as signed 16-bit and sent as its bit pattern, so -10 goes out as 0xFFF6.
    out.PutU16(static_cast<std::uint16_t>(TruncateTo<std::int16_t>(s.altitude)));
}

CommonState TakeCommonState(ByteBuffer& in) {
    CommonState s{};
    s.time = static_cast<std::int32_t>(in.GetU32());
    s.lat = RawToDegrees(static_cast<std::int32_t>(in.GetU32()));
    s.lon = RawToDegrees(static_cast<std::int32_t>(in.GetU32()));
    const std::uint8_t speed = in.GetU8();
    s.valid = speed != kNoFixSpeed;
    // The no-fix marker decodes as valid false with speed 0, not as 255.
    s.speed = s.valid ? speed : 0.0f;
    s.hdop = static_cast<float>(in.GetU8() * 0.1);
    s.heading = static_cast<float>(in.GetU16() * 0.1);
    // The signed cast brings back negative altitudes, e.g. 0xFFF6 as -10.
    s.altitude = static_cast<std::int16_t>(in.GetU16());
    return s;
}

// Works for any Fields with these member names, letting 92 and 96 share the common block.
template <typename Fields>
CommonState CommonOf(const Fields& f) {
    return {f.observationTime, f.lat, f.lon, f.valid, f.speed, f.hdop, f.heading, f.altitude};
}

template <typename Fields>
void SetCommon(Fields& f, const CommonState& s) {
    f.observationTime = s.time;
    f.lat = s.lat;
    f.lon = s.lon;
    f.valid = s.valid;
    f.speed = s.speed;
    f.hdop = s.hdop;
    f.heading = s.heading;
    f.altitude = s.altitude;
}

}  // namespace

// --- 101 -------------------------------------------------------------------

void CurrentGPSDataMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU32(static_cast<std::uint32_t>(f_.observationTime));
    out.PutU32(static_cast<std::uint32_t>(DegreesToRaw(f_.lat)));
    out.PutU32(static_cast<std::uint32_t>(DegreesToRaw(f_.lon)));
    // Hundredths, with -1 marking no fix; e.g. 12.345 goes out as 1234.
    const std::int16_t speed = f_.valid ? TruncateTo<std::int16_t>(static_cast<double>(f_.speed) * 100) : -1;
    out.PutU16(static_cast<std::uint16_t>(speed));
    out.PutU16(static_cast<std::uint16_t>(TruncateTo<std::int16_t>(static_cast<double>(f_.heading) * 100)));
    out.PutU16(static_cast<std::uint16_t>(TruncateTo<std::int16_t>(static_cast<double>(f_.altitude) * 100)));
}

DecodedMessage CurrentGPSDataMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // 18 bytes: time, lat and lon of 4 each, then speed, heading and altitude of 2 each.
    if (size != 18) return nullptr;
    ByteBuffer in(body, size);
    Fields f;
    f.observationTime = static_cast<std::int32_t>(in.GetU32());
    f.lat = RawToDegrees(static_cast<std::int32_t>(in.GetU32()));
    f.lon = RawToDegrees(static_cast<std::int32_t>(in.GetU32()));
    const auto speed = static_cast<std::int16_t>(in.GetU16());
    f.valid = speed != -1;
    // 1234 comes back as 12.34; the truncated digits are lost.
    f.speed = f.valid ? static_cast<float>(speed * 0.01) : 0.0f;
    f.heading = static_cast<float>(static_cast<std::int16_t>(in.GetU16()) * 0.01);
    f.altitude = static_cast<float>(static_cast<std::int16_t>(in.GetU16()) * 0.01);
    return std::make_unique<CurrentGPSDataMessage>(f);
}

// --- 92 --------------------------------------------------------------------

std::uint16_t StateZ46FullInfoMessage::Ai(int channel) const {
    // Channels 0 to 3 map to ai[0..3] and 12 to 15 to ai[4..7], e.g. Ai(13) reads ai[5]; other
    // channels read 0.
    if (channel >= 0 && channel <= 3) return f_.ai[static_cast<std::size_t>(channel)];
    if (channel >= 12 && channel <= 15) return f_.ai[static_cast<std::size_t>(channel - 8)];
    return 0;
}

std::uint32_t StateZ46FullInfoMessage::C(int counter) const {
    return counter >= 0 && counter < 3 ? f_.c[static_cast<std::size_t>(counter)] : 0;
}

void StateZ46FullInfoMessage::EncodeBody(ByteBuffer& out) const {
    PutCommonState(out, CommonOf(f_));
    out.PutU8(f_.satCount);
    out.PutU8(f_.gsmSignalQuality);
    out.PutU16(f_.eventType);
    out.PutU32(f_.metersTraveled);
    out.PutU8(f_.dinp);
    out.PutU8(f_.dout);
    for (std::uint16_t v : f_.ai) out.PutU16(v);
    for (std::uint32_t v : f_.c) out.PutU32(v);
}

DecodedMessage StateZ46FullInfoMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // 18 common bytes, 10 bytes of counts, event, distance and discrete values, then the ai and c
    // arrays.
    if (size != 56) return nullptr;
    ByteBuffer in(body, size);
    Fields f;
    SetCommon(f, TakeCommonState(in));
    f.satCount = in.GetU8();
    f.gsmSignalQuality = in.GetU8();
    f.eventType = in.GetU16();
    f.metersTraveled = in.GetU32();
    f.dinp = in.GetU8();
    f.dout = in.GetU8();
    for (auto& v : f.ai) v = in.GetU16();
    for (auto& v : f.c) v = in.GetU32();
    return std::make_unique<StateZ46FullInfoMessage>(f);
}

// --- MessageParam ----------------------------------------------------------

std::size_t MessageParam::FixedWidth(std::uint8_t type) {
    // Zero means no fixed width: String, whose end is its NUL, or an unknown type that Decode
    // rejects.
    switch (type) {
        case Char: return 1;
        case Short: return 2;
        case Int:
        case Float: return 4;
        case LongLong:
        case Double: return 8;
        default: return 0;
    }
}

MessageParam MessageParam::OfInt(std::uint8_t tag, std::int32_t value) {
    std::vector<std::uint8_t> bytes(4);
    // Written through ByteBuffer so the value's byte order matches the body's other integers.
    ByteBuffer(bytes.data(), bytes.size()).PutU32(static_cast<std::uint32_t>(value));
    return MessageParam(tag, Int, std::move(bytes));
}

MessageParam MessageParam::OfDouble(std::uint8_t tag, double value) {
    std::uint64_t bits;
    // memcpy takes the double's bit pattern without breaking aliasing rules; it then travels as a
    // 64-bit integer.
    std::memcpy(&bits, &value, 8);
    std::vector<std::uint8_t> bytes(8);
    ByteBuffer(bytes.data(), bytes.size()).PutU64(bits);
    return MessageParam(tag, Double, std::move(bytes));
}

MessageParam MessageParam::OfString(std::uint8_t tag, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The stored NUL is what Decode looks for to find the end; "ab" takes 3 value bytes.
    bytes.push_back(0);
    return MessageParam(tag, String, std::move(bytes));
}

// No length is sent: the reader gets the width from the type, or from the NUL for a string.
void MessageParam::Encode(ByteBuffer& out) const {
    out.PutU8(tag_);
    out.PutU8(type_);
    out.PutBytes(value_.data(), value_.size());
}

bool MessageParam::Decode(ByteBuffer& in, std::vector<MessageParam>& into) {
    // A tag, a type and at least one value byte are needed; false here ends the param loop in
    // StateFullInfoMessage::Decode.
    if (in.Remaining() <= 2) return false;
    const std::uint8_t* start = in.Position();
    // Bytes after the tag and type, the most a value may use.
    const std::size_t left = in.Remaining() - 2;
    const std::uint8_t tag = start[0];
    const std::uint8_t type = start[1];
    const std::uint8_t* value = start + 2;
    std::size_t width = FixedWidth(type);
    if (type == String) {
        // Searching only within those bytes makes an unterminated string fail instead of reading
        // past the body.
        const void* zero = std::memchr(value, 0, left);
        if (!zero) return false;
        width = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - value) + 1;
    } else if (width == 0 || width > left) {
        return false;
    }
    into.emplace_back(tag, type, std::vector<std::uint8_t>(value, value + width));
    // The buffer moves only on success, so a failing entry is left unread.
    in.Skip(2 + width);
    return true;
}

// --- 96 --------------------------------------------------------------------

namespace {

// Widths of the optional fields in Mask order (bits 31 down to 27).
constexpr struct {
    std::uint32_t bit;
    std::size_t width;
} kOptionalHeads[] = {
    {StateFullInfoMessage::kGsmSignalQualityBit, 1},   {StateFullInfoMessage::kMetersTraveledBit, 4},
    {StateFullInfoMessage::kIdentificationCodeBit, 4}, {StateFullInfoMessage::kDigitalInputsBit, 2},
    {StateFullInfoMessage::kDigitalOutputsBit, 1},
};

// Adds the widths the mask selects; e.g. the GSM bit plus two analog bits give 1 + 2 + 2 = 5.
std::size_t OptionalWidth(std::uint32_t mask) {
    std::size_t width = 0;
    for (const auto& head : kOptionalHeads) width += (mask & head.bit) ? head.width : 0;
    for (int i = 0; i < StateFullInfoMessage::kAnalogCount; ++i)
        width += (mask & StateFullInfoMessage::AinBit(i)) ? 2 : 0;
    for (int i = 0; i < StateFullInfoMessage::kCounterCount; ++i)
        width += (mask & StateFullInfoMessage::CounterBit(i)) ? 4 : 0;
    return width;
}

// 18 common bytes, the satellite count and the 2-byte event type.
constexpr std::size_t kFixedStateSize = 21;

}  // namespace

std::uint16_t StateFullInfoMessage::GetBodySize() const {
    // With no mask bits and no params the mask word itself is left out; a zero mask is sent only
    // ahead of params.
    if (f_.Mask == 0 && f_.params.empty()) return kFixedStateSize;
    std::size_t size = kFixedStateSize + 4 + OptionalWidth(f_.Mask);
    for (const MessageParam& p : f_.params) size += p.WireSize();
    return static_cast<std::uint16_t>(size);
}

void StateFullInfoMessage::EncodeBody(ByteBuffer& out) const {
    PutCommonState(out, CommonOf(f_));
    out.PutU8(f_.satCount);
    out.PutU16(f_.eventType);
    if (f_.Mask == 0 && f_.params.empty()) return;
    const std::uint32_t m = f_.Mask;
    out.PutU32(m);
    // This order must match Decode and OptionalWidth, which walk the same bits.
    if (m & kGsmSignalQualityBit) out.PutU8(f_.gsmSignalQuality);
    if (m & kMetersTraveledBit) out.PutU32(f_.metersTraveled);
    if (m & kIdentificationCodeBit) out.PutU32(f_.IdentificationCode);
    if (m & kDigitalInputsBit) out.PutU16(f_.DigitalInputs);
    if (m & kDigitalOutputsBit) out.PutU8(f_.DigitalOutputs);
    for (int i = 0; i < kAnalogCount; ++i) {
        if (m & AinBit(i)) out.PutU16(f_.AIN[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kCounterCount; ++i) {
        if (m & CounterBit(i)) out.PutU32(f_.C[static_cast<std::size_t>(i)]);
    }
    for (const MessageParam& p : f_.params) p.Encode(out);
}

DecodedMessage StateFullInfoMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size < kFixedStateSize) return nullptr;
    ByteBuffer in(body, size);
    Fields f;
    SetCommon(f, TakeCommonState(in));
    f.satCount = in.GetU8();
    f.eventType = in.GetU16();
    // A body of fewer than 25 bytes carries no mask word, and Mask keeps its Fields default.
    if (in.Remaining() >= 4) f.Mask = in.GetU32();
    const std::uint32_t m = f.Mask;
    // Checking every optional width first keeps the reads below inside the body.
    if (in.Remaining() < OptionalWidth(m)) return nullptr;
    if (m & kGsmSignalQualityBit) f.gsmSignalQuality = in.GetU8();
    if (m & kMetersTraveledBit) f.metersTraveled = in.GetU32();
    if (m & kIdentificationCodeBit) f.IdentificationCode = in.GetU32();
    if (m & kDigitalInputsBit) f.DigitalInputs = in.GetU16();
    if (m & kDigitalOutputsBit) f.DigitalOutputs = in.GetU8();
    for (int i = 0; i < kAnalogCount; ++i) {
        if (m & AinBit(i)) f.AIN[static_cast<std::size_t>(i)] = in.GetU16();
    }
    for (int i = 0; i < kCounterCount; ++i) {
        if (m & CounterBit(i)) f.C[static_cast<std::size_t>(i)] = in.GetU32();
    }
    // Params are read until one fails to decode; any bytes left after that are dropped.
    while (MessageParam::Decode(in, f.params)) {
    }
    return std::make_unique<StateFullInfoMessage>(std::move(f));
}

}  // namespace ortex::tlm::messages
