/*
 * Encodes and decodes the identity, password, text, mode, command and settings messages. Every
 * Decode checks the body size against what its message needs and returns nullptr when the check
 * fails. Length-prefixed texts are written with PutSizedText and read with TakeSizedText. Setters
 * that change an encoded field call ResetWrite, so a frame being written restarts with the new
 * contents.
 */
#include "device/IdentityMessages.h"

#include "device/DecodeHelpers.h"

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;
using z51::device::FramePart;

template <std::uint16_t Code>
DecodedMessage IdBodyMessage<Code>::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 4) return nullptr;
    ByteBuffer in(body, size);
    return std::make_unique<IdBodyMessage<Code>>(in.GetU32());
}
// Explicit instantiation emits Decode for both aliases in this file, so other translation units
// can call IdInfoMessage::Decode and IdSetMessage::Decode.
template class IdBodyMessage<MSG_TYPE_TRACKER_ID>;
template class IdBodyMessage<MSG_TYPE_SET_TRACKER_ID>;

ExtendedIdInfoMessage::ExtendedIdInfoMessage(std::uint32_t id, std::string imsi, std::string imei, std::string password)
    : AbstractMessage(kType), id_(id), imsi_(std::move(imsi)), imei_(std::move(imei)), password_(std::move(password)) {}

std::uint16_t ExtendedIdInfoMessage::GetBodySize() const {
    // The 32-bit id takes 4 bytes and the three texts' size prefixes take the other 6. For
    // example, a 15-character IMSI, a 15-character IMEI and a 4-character password give a 44-byte
    // body.
    return static_cast<std::uint16_t>(10 + imsi_.size() + imei_.size() + password_.size());
}

void ExtendedIdInfoMessage::EncodeBody(ByteBuffer& out) const {
    out.PutU32(id_);
    for (const std::string* text : {&imsi_, &imei_, &password_}) PutSizedText(out, *text);
}

DecodedMessage ExtendedIdInfoMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // Only the id is checked here; TakeSizedText rejects a body that runs out before the three
    // texts are read.
    if (size < 4) return nullptr;
    ByteBuffer in(body, size);
    const std::uint32_t id = in.GetU32();
    std::string imsi, imei, password;
    if (!TakeSizedText(in, imsi) || !TakeSizedText(in, imei) || !TakeSizedText(in, password)) return nullptr;
    return std::make_unique<ExtendedIdInfoMessage>(id, std::move(imsi), std::move(imei), std::move(password));
}

void PasswordMessage::SetPassword(std::string password) {
    // The call returns before ResetWrite, so a write in progress carries on with the old password.
    if (password.size() > kMaxLength) return;
    password_ = std::move(password);
    ResetWrite();
}

void PasswordMessage::EncodeBody(ByteBuffer& out) const { PutSizedText(out, password_); }

DecodedMessage PasswordMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size < 2) return nullptr;
    ByteBuffer in(body, size);
    const std::uint16_t n = in.GetU16();
    // The sum is computed in unsigned int, so n + 2 cannot wrap at 16 bits. For n = 5 the body
    // must be exactly 7 bytes; n = 33 is rejected even when the size matches.
    if (n > kMaxLength || size != n + 2u) return nullptr;
    auto message = std::make_unique<PasswordMessage>();
    // n is already at most 32 here, so SetPassword always accepts this text.
    message->SetPassword(std::string(reinterpret_cast<const char*>(in.Position()), n));
    return message;
}

TextMessage::TextMessage(std::string text) : AbstractMessage(kType), text_(std::move(text)) {}

void TextMessage::EncodeBody(ByteBuffer& out) const { PutSizedText(out, text_); }

DecodedMessage TextMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size < 2) return nullptr;
    ByteBuffer in(body, size);
    const std::uint16_t n = in.GetU16();
    // Unlike a password, a text has no upper length; only the exact match between its count and
    // the body size is checked.
    if (size != n + 2u) return nullptr;
    return std::make_unique<TextMessage>(std::string(reinterpret_cast<const char*>(in.Position()), n));
}

DecodedMessage SetTrackerModeMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 2) return nullptr;
    ByteBuffer in(body, size);
    return std::make_unique<SetTrackerModeMessage>(in.GetU16());
}

DecodedMessage GPRSCommandMessage::Decode(const std::uint8_t* body, std::size_t size) {
    if (size != 2) return nullptr;
    ByteBuffer in(body, size);
    return std::make_unique<GPRSCommandMessage>(in.GetU16());
}

void SettingsMessage::SetText(std::string text) {
    // Cutting at the first zero keeps GetBodySize equal to what a receiver will read. "a\0b"
    // becomes "a", a 2-byte body.
    const auto zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    text_ = std::move(text);
    ResetWrite();
}

void SettingsMessage::EncodeBody(ByteBuffer& out) const {
    out.PutBytes(text_.data(), text_.size());
    // The zero terminator counted by GetBodySize's +1.
    out.PutU8(0);
}

std::vector<FramePart> SettingsMessage::FrameParts() const {
    Bytes text(text_.begin(), text_.end());
    text.push_back(0);
    std::vector<FramePart> parts;
    parts.push_back({HeaderBytes(), FramePart::Kind::Whole});
    // The text and its terminator go out as a run, in steps of whatever room there is, between a
    // whole header and a whole trailer.
    parts.push_back({std::move(text), FramePart::Kind::Run});
    parts.push_back(TrailerPart());
    return parts;
}

DecodedMessage SettingsMessage::Decode(const std::uint8_t* body, std::size_t size) {
    // The text runs to the first zero byte, never past the body.
    const auto* text = reinterpret_cast<const char*>(body);
    std::size_t length = 0;
    while (length < size && text[length] != '\0') ++length;
    return std::make_unique<SettingsMessage>(std::string(text, length));
}

}  // namespace ortex::tlm::messages
