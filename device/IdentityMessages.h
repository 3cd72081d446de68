#pragma once
// Identity, version, password, text, mode, command and settings messages.
// Texts are code page 1251 bytes, kept as they came.

#include "device/Message.h"
#include "device/MessageTypes.h"

#include <memory>
#include <string>

namespace ortex::tlm::messages {

using DecodedMessage = std::unique_ptr<Message>;

// A body of one unsigned 32-bit id: IdInfoMessage and IdSetMessage.
template <std::uint16_t Code>
class IdBodyMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = Code;
    explicit IdBodyMessage(std::uint32_t id) : AbstractMessage(Code), id_(id) {}
    std::uint32_t GetId() const { return id_; }
    std::uint16_t GetBodySize() const override { return 4; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override { out.PutU32(id_); }

private:
    std::uint32_t id_;
};

using IdInfoMessage = IdBodyMessage<MSG_TYPE_TRACKER_ID>;
using IdSetMessage = IdBodyMessage<MSG_TYPE_SET_TRACKER_ID>;

class ExtendedIdInfoMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_TRACKER_ID_EXT;
    ExtendedIdInfoMessage(std::uint32_t id, std::string imsi, std::string imei, std::string password);
    std::uint32_t GetId() const { return id_; }
    const std::string& GetImsi() const { return imsi_; }
    const std::string& GetImei() const { return imei_; }
    const std::string& GetPassword() const { return password_; }
    std::uint16_t GetBodySize() const override;
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::uint32_t id_;
    std::string imsi_, imei_, password_;
};

class PasswordMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_PASSWORD;
    static constexpr std::size_t kMaxLength = 32;
    PasswordMessage() : AbstractMessage(kType) {}
    // A password longer than 32 characters is ignored; the previous one stays.
    void SetPassword(std::string password);
    const std::string& GetPassword() const { return password_; }
    std::uint16_t GetBodySize() const override { return static_cast<std::uint16_t>(2 + password_.size()); }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::string password_;
};

class TextMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_TEXT;
    explicit TextMessage(std::string text);
    const std::string& GetText() const { return text_; }
    std::uint16_t GetBodySize() const override { return static_cast<std::uint16_t>(2 + text_.size()); }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;

private:
    std::string text_;
};

class SetTrackerModeMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_SET_TRACKER_MODE;
    explicit SetTrackerModeMessage(std::uint16_t mode) : AbstractMessage(kType), mode_(mode) {}
    std::uint16_t GetMode() const { return mode_; }
    std::uint16_t GetBodySize() const override { return 2; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override { out.PutU16(mode_); }

private:
    std::uint16_t mode_;
};

class GPRSCommandMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_GPRS_COMMAND;
    explicit GPRSCommandMessage(std::uint16_t commandId) : AbstractMessage(kType), commandId_(commandId) {}
    std::uint16_t GetCommandId() const { return commandId_; }
    std::uint16_t GetBodySize() const override { return 2; }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override { out.PutU16(commandId_); }

private:
    std::uint16_t commandId_;
};

// The settings text in both directions: the text followed by one zero byte.
// The message always keeps its own copy of the text, so a decoded message
// stays valid after the next frame arrives.
class SettingsMessage final : public AbstractMessage {
public:
    static constexpr std::uint16_t kType = MSG_TYPE_SETTINGS;
    SettingsMessage() : AbstractMessage(kType) {}
    explicit SettingsMessage(std::string text) : AbstractMessage(kType) { SetText(std::move(text)); }
    // Replaces the text and forgets a write in progress. The text ends at its
    // first zero byte, as it will on the wire.
    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    std::uint16_t GetBodySize() const override { return static_cast<std::uint16_t>(text_.size() + 1); }
    static DecodedMessage Decode(const std::uint8_t* body, std::size_t size);

protected:
    void EncodeBody(ortex::util::ByteBuffer& out) const override;
    std::vector<z51::device::FramePart> FrameParts() const override;

private:
    std::string text_;
};

}  // namespace ortex::tlm::messages
