#pragma once
// Small pieces shared by the body encoders and decoders.

#include "device/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace ortex::tlm::messages {

// A 16-bit length followed by that many text bytes.
inline void PutSizedText(ortex::util::ByteBuffer& out, const std::string& text) {
    out.PutU16(static_cast<std::uint16_t>(text.size()));
    out.PutBytes(text.data(), text.size());
}

// Reads a 16-bit length and the text; false when either runs past the body.
inline bool TakeSizedText(ortex::util::ByteBuffer& in, std::string& text) {
    if (in.Remaining() < 2) return false;
    const std::uint16_t n = in.GetU16();
    if (in.Remaining() < n) return false;
    text.assign(reinterpret_cast<const char*>(in.Position()), n);
    in.Skip(n);
    return true;
}

}  // namespace ortex::tlm::messages
