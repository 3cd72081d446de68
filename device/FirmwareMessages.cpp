/*
 * Encodes and decodes the bodies of the firmware-fragment, commit, calibration and diagnostic
 * messages, and maps the diagnostic block's bytes to and from DiagnosticView fields. Encoders
 * write little-endian through ByteBuffer. Each Decode checks the body size first and returns
 * nullptr on a mismatch, which keeps ByteBuffer's unchecked reads inside the body. Read and
 * WriteTo share one offset table, so moving a field there moves it in both directions.
 */
#include "device/FirmwareMessages.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;
using z51::device::FramePart;

FirmwareFragmentMessage::FirmwareFragmentMessage(std::uint32_t offset, const std::uint8_t* data, std::uint16_t length)
    : AbstractMessage(kType), offset_(offset), data_(data, data + length) {}

void FirmwareFragmentMessage::EncodeBody(ByteBuffer& out) const {
    // The layout is a 4-byte offset, a 2-byte length, then the data: 6 bytes precede the data,
    // which is why FrameParts and Decode use 6.
    out.PutU32(offset_);
    out.PutU16(GetLength());
    out.PutBytes(data_.data(), data_.size());
}

std::vector<FramePart> FirmwareFragmentMessage::FrameParts() const {
    std::vector<FramePart> parts;
    // The header part must carry the same offset and length fields as EncodeBody writes; change
    // both together.
    parts.push_back({HeaderBytes(6,
                                 [&](ByteBuffer& b) {
                                     b.PutU32(offset_);
                                     b.PutU16(GetLength());
                                 }),
                     FramePart::Kind::Whole});
    parts.push_back({data_, FramePart::Kind::Run});
    parts.push_back(TrailerPart());
    return parts;
}

DecodedMessage FirmwareFragmentMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // Fewer than 6 bytes cannot hold the offset and length.
    if (size < 6) return nullptr;
    ByteBuffer in(body, size);
    const std::uint32_t offset = in.GetU32();
    const std::uint16_t length = in.GetU16();
    // The stated length must account for every remaining byte. With length 100 the body must be
    // exactly 106 bytes, and any other size is refused.
    if (size != length + 6u) return nullptr;
    // After the two reads Position() points just past the 6 header bytes, at the fragment data.
    return std::make_unique<FirmwareFragmentMessage>(offset, in.Position(), length);
}

void CommitFirmwareUpdateMessage::EncodeBody(ByteBuffer& out) const {
    // Length is written before crc, the reverse of CommitFirmwareUpdate(crc, length) in
    // DeviceInterface; Decode reads them back in the same length-then-crc order.
    out.PutU32(length_);
    out.PutU32(crc_);
}

DecodedMessage CommitFirmwareUpdateMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 8) return nullptr;
    ByteBuffer in(body, size);
    auto message = std::make_unique<CommitFirmwareUpdateMessage>();
    message->SetLength(in.GetU32());
    message->SetCrc(in.GetU32());
    return message;
}

void StartCalibrationMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU16(aiVoltage_);
    out.PutU16(batteryVoltage_);
}

DecodedMessage StartCalibrationMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 4) return nullptr;
    ByteBuffer in(body, size);
    // The first value is read into a variable because the evaluation order of function arguments
    // is unspecified. Two GetU16 calls in one argument list could come out swapped.
    const std::uint16_t ai = in.GetU16();
    return std::make_unique<StartCalibrationMessage>(ai, in.GetU16());
}

// The body is the raw block unchanged; its fields are interpreted only by DiagnosticView.
void DiagnosticMessage::EncodeBody(ByteBuffer& out) const { out.PutBytes(block_.data(), block_.size()); }

std::vector<FramePart> DiagnosticMessage::FrameParts() const {
    return {FramePart{HeaderBytes(), FramePart::Kind::Whole},
            FramePart{Bytes(block_.begin(), block_.end()), FramePart::Kind::Run}, TrailerPart()};
}

DecodedMessage DiagnosticMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != kDiagnosticBlockSize) return nullptr;
    DiagnosticBlock block;
    std::memcpy(block.data(), body, block.size());
    return std::make_unique<DiagnosticMessage>(block);
}

// --- the diagnostic block ---------------------------------------------------

namespace {

// Offsets of the block's fields.
enum : std::size_t {
    kGpsTime = 0,
    kLat = 8,
    kLon = 16,
    kSpeed = 24,
    kHeading = 28,
    kAltitude = 32,
    kHdop = 36,
    kSatellites = 40,
    // The fields are not packed: valid is byte 41 and timeToClose starts at 48. Bytes 42 to 47 are
    // neither read nor written by Read and WriteTo.
    kValid = 41,
    kTimeToClose = 48,
    kTimeToReset = 52,
    kModemFlags = 56,
    kInque = 60,
    kImei = 66,
    kImsi = 86,
    kAtState = 126,
    kIpAddress = 166,
    kInputs = 188,
    kAnalog = 196,
    // This is a stride, not an offset: analog entry i starts at 196 + 12*i, so entry 2 starts at
    // 220.
    kAnalogEntrySize = 12,
    kCounters = 388,
    kRtcTime = 424,
    kIdentificationCode = 428,
};
// Widths include the terminator, and the text fields are contiguous: 66+20 gives 86 for IMSI,
// 86+40 gives 126, 126+40 gives 166, and 166+22 gives 188 for the inputs.
constexpr std::size_t kImeiSize = 20, kImsiSize = 40, kAtStateSize = 40, kIpAddressSize = 22;

template <typename T>
T Load(const DiagnosticBlock& block, std::size_t offset) {
    T value;
    std::memcpy(&value, block.data() + offset, sizeof value);  // the host is little-endian like the tracker
    return value;
}

template <typename T>
void Store(DiagnosticBlock& block, std::size_t offset, T value) {
    std::memcpy(block.data() + offset, &value, sizeof value);
}

std::string LoadText(const DiagnosticBlock& block, std::size_t offset, std::size_t width) {
    const auto* begin = reinterpret_cast<const char*>(block.data() + offset);
    // Stops at the first zero byte or at width, so a field filled to its full width yields width
    // characters without reading into the next field.
    return std::string(begin, static_cast<std::size_t>(std::find(begin, begin + width, '\0') - begin));
}

void StoreText(DiagnosticBlock& block, std::size_t offset, std::size_t width, const std::string& text) {
    // Keeps at most width-1 characters, so a 25-character text in the 20-byte IMEI field keeps its
    // first 19. The memset also clears the rest of the field, leaving no tail of older text.
    const std::size_t n = std::min(text.size(), width - 1);
    std::memset(block.data() + offset, 0, width);
    std::memcpy(block.data() + offset, text.data(), n);
}

}  // namespace

// Stops the build on a big-endian host, where Load and Store would misread the block.
static_assert(std::endian::native == std::endian::little, "the diagnostic block is read in host order");

DiagnosticView DiagnosticView::Read(const DiagnosticBlock& block) {
    DiagnosticView v;
    v.gpsTime = Load<std::int32_t>(block, kGpsTime);
    v.lat = Load<double>(block, kLat);
    v.lon = Load<double>(block, kLon);
    v.speed = Load<float>(block, kSpeed);
    v.heading = Load<float>(block, kHeading);
    v.altitude = Load<float>(block, kAltitude);
    v.hdop = Load<float>(block, kHdop);
    v.satellites = Load<std::int8_t>(block, kSatellites);
    v.valid = block[kValid] != 0;
    v.timeToClose = Load<std::int32_t>(block, kTimeToClose);
    v.timeToReset = Load<std::int32_t>(block, kTimeToReset);
    // Only bits 0x01 and 0x10 of this byte are kept. WriteTo writes back just those two, clearing
    // the others.
    v.modemIdle = (block[kModemFlags] & 0x01) != 0;
    v.modemOpenDemand = (block[kModemFlags] & 0x10) != 0;
    v.inque = Load<std::uint16_t>(block, kInque);
    v.imei = LoadText(block, kImei, kImeiSize);
    v.imsi = LoadText(block, kImsi, kImsiSize);
    v.atState = LoadText(block, kAtState, kAtStateSize);
    v.ipAddress = LoadText(block, kIpAddress, kIpAddressSize);
    v.discreteInputs = block[kInputs];
    for (std::size_t i = 0; i < v.ai.size(); ++i) {
        const std::size_t at = kAnalog + i * kAnalogEntrySize;
        // Each entry reads in, out and time at +0, +2 and +4, then a float at +8; bytes 6 and 7 of
        // the entry are skipped.
        v.ai[i] = {Load<std::uint16_t>(block, at), Load<std::uint16_t>(block, at + 2),
                   Load<std::uint16_t>(block, at + 4), Load<float>(block, at + 8)};
    }
    // Counter i is the 4-byte value at 388 + 4*i.
    for (std::size_t i = 0; i < v.counters.size(); ++i) v.counters[i] = Load<std::uint32_t>(block, kCounters + 4 * i);
    v.rtcTime = Load<std::int32_t>(block, kRtcTime);
    v.identificationCode = Load<std::uint32_t>(block, kIdentificationCode);
    return v;
}

// Overwrites only the mapped fields, with the text regions cleared in full. Every other byte of
// block keeps what it held, so a view written over a block read from the tracker changes only its
// own fields.
void DiagnosticView::WriteTo(DiagnosticBlock& block) const {
    Store(block, kGpsTime, gpsTime);
    Store(block, kLat, lat);
    Store(block, kLon, lon);
    Store(block, kSpeed, speed);
    Store(block, kHeading, heading);
    Store(block, kAltitude, altitude);
    Store(block, kHdop, hdop);
    Store(block, kSatellites, satellites);
    // Stored as 1 or 0, whatever nonzero value was read.
    block[kValid] = valid ? 1 : 0;
    Store(block, kTimeToClose, timeToClose);
    Store(block, kTimeToReset, timeToReset);
    block[kModemFlags] = static_cast<std::uint8_t>((modemIdle ? 0x01 : 0) | (modemOpenDemand ? 0x10 : 0));
    Store(block, kInque, inque);
    StoreText(block, kImei, kImeiSize, imei);
    StoreText(block, kImsi, kImsiSize, imsi);
    StoreText(block, kAtState, kAtStateSize, atState);
    StoreText(block, kIpAddress, kIpAddressSize, ipAddress);
    block[kInputs] = discreteInputs;
    for (std::size_t i = 0; i < ai.size(); ++i) {
        const std::size_t at = kAnalog + i * kAnalogEntrySize;
        Store(block, at, ai[i].in);
        Store(block, at + 2, ai[i].out);
        Store(block, at + 4, ai[i].time);
        Store(block, at + 8, ai[i].calibration);
    }
    for (std::size_t i = 0; i < counters.size(); ++i) Store(block, kCounters + 4 * i, counters[i]);
    Store(block, kRtcTime, rtcTime);
    Store(block, kIdentificationCode, identificationCode);
}

}  // namespace ortex::tlm::messages
