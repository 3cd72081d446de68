#pragma once
// Turning received frames back into messages, and the names of the types.

#include "device/LogMessages.h"
#include "device/Message.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ortex::tlm::messages {

// The message of a received frame, or none when the type is unknown or its
// decoder refuses the body. Body-less types ignore whatever body came. Bit 15
// of the raw type word becomes the alarm flag.
std::unique_ptr<Message> CreateMessage(std::uint16_t rawTypeWord, const std::uint8_t* body, std::size_t size);

// The record's bytes are a frame without trailer: decode them the same way.
// None when the record is shorter than its header or its size word says.
std::unique_ptr<Message> DecodeLogRecord(const LogRecord& record);

// "MSG_TYPE_..." for a known code, the empty text otherwise.
std::string MessageTypeName(std::uint16_t code);

}  // namespace ortex::tlm::messages
