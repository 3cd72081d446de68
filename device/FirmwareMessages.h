/*
 * Declares the firmware fragment, firmware commit, calibration start and diagnostic messages, each
 * an AbstractMessage with a body size that is fixed or derived from its data and a static Decode
 * that builds the message from a received body. The two messages with large bodies, the fragment
 * and the diagnostic block, override FrameParts, so their frames go out in several write steps
 * rather than as one whole part. The diagnostic message carries its block as raw bytes, and
 * DiagnosticView turns that block into named fields and back.
 */
#pragma once
// Firmware transfer (fragment 194, commit 192), calibration (22) and the
// diagnostic block (115).

#include "device/Message.h"
#include "device/MessageTypes.h"

#include <array>
#include <memory>
#include <string>

namespace ortex::tlm::messages {

using DecodedMessage = std::unique_ptr<Message>;

// Carries a 32-bit offset and a copy of the data bytes. The body size is 6 bytes plus the data, so
// 512 data bytes give a 518-byte body and a 522-byte frame before the trailer.
class FirmwareFragmentMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_FIRMWARE_FRAGMENT;
    FirmwareFragmentMessage(std::uint32_t offset, const std::uint8_t* data, std::uint16_t length);
    std::uint32_t GetOffset() const { return offset_; }
    // The length is derived from the stored bytes rather than kept as a separate field, so it
    // always agrees with GetData.
    std::uint16_t GetLength() const { return static_cast<std::uint16_t>(data_.size()); }
    const Bytes& GetData() const { return data_; }
    std::uint16_t GetBodySize() const override { return static_cast<std::uint16_t>(6 + data_.size()); }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;
    std::vector<z51::device::FramePart> FrameParts() const override;

private:
    std::uint32_t offset_;
    Bytes data_;
};

// Both fields start at zero and are set only through the setters, so a message sent without
// calling them carries zeros. The body is always 8 bytes, the size of the two 32-bit fields.
class CommitFirmwareUpdateMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_COMMIT_FIRMWARE_UPDATE;
    CommitFirmwareUpdateMessage() : AbstractMessage(kType) {}
    void SetLength(std::uint32_t length) { length_ = length; }
    void SetCrc(std::uint32_t crc) { crc_ = crc; }
    std::uint32_t GetLength() const { return length_; }
    std::uint32_t GetCrc() const { return crc_; }
    std::uint16_t GetBodySize() const override { return 8; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::uint32_t length_ = 0;
    std::uint32_t crc_ = 0;
};

// The body is always 4 bytes, the size of the two 16-bit voltages.
class StartCalibrationMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_START_CALIBRATION;
    // Both voltages in millivolts.
    StartCalibrationMessage(std::uint16_t aiVoltage, std::uint16_t batteryVoltage)
        : AbstractMessage(kType), aiVoltage_(aiVoltage), batteryVoltage_(batteryVoltage) {}
    std::uint16_t GetAI_Voltage() const { return aiVoltage_; }
    std::uint16_t GetBatteryVoltage() const { return batteryVoltage_; }
    std::uint16_t GetBodySize() const override { return 4; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::uint16_t aiVoltage_;
    std::uint16_t batteryVoltage_;
};

// 432 fits in the 16-bit body size word, so the whole block can be one message body.
inline constexpr std::size_t kDiagnosticBlockSize = 432;
using DiagnosticBlock = std::array<std::uint8_t, kDiagnosticBlockSize>;

// Named readings of the 432-byte diagnostic block.
struct DiagnosticView {
    // One of the 16 analog input readings: three 16-bit values and a float calibration factor.
    struct AnalogEntry {
        std::uint16_t in = 0, out = 0, time = 0;
        float calibration = 0;
    };
    std::int32_t gpsTime = 0;
    double lat = 0, lon = 0;
    float speed = 0, heading = 0, altitude = 0, hdop = 0;
    std::int8_t satellites = 0;
    bool valid = false;
    std::int32_t timeToClose = 0, timeToReset = 0;  // milliseconds
    bool modemIdle = false, modemOpenDemand = false;
    std::uint16_t inque = 0;
    std::string imei, imsi, atState, ipAddress;
    std::uint8_t discreteInputs = 0;
    // Holds one entry per analog input, 16 in all.
    std::array<AnalogEntry, 16> ai{};
    std::array<std::uint32_t, 4> counters{};
    std::int32_t rtcTime = 0;
    std::uint32_t identificationCode = 0;

    // Builds the named fields from a raw block; together with WriteTo it gives a read-modify-write
    // path that leaves the unnamed bytes of the block alone.
    static DiagnosticView Read(const DiagnosticBlock& block);
    // Writes the named fields into a block; reserved bytes stay as they are.
    void WriteTo(DiagnosticBlock& block) const;
};

// Keeps its own copy of the 432-byte block. The body size never changes, so the frame is 436 bytes
// plus the 4-byte trailer.
class DiagnosticMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_DIAGNOSTIC_STATE_Z51;
    explicit DiagnosticMessage(const DiagnosticBlock& block) : AbstractMessage(kType), block_(block) {}
    const DiagnosticBlock& GetBlock() const { return block_; }
    std::uint16_t GetBodySize() const override { return kDiagnosticBlockSize; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;
    std::vector<z51::device::FramePart> FrameParts() const override;

private:
    DiagnosticBlock block_;
};

}  // namespace ortex::tlm::messages
