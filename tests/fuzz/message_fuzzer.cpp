// libFuzzer target: any bytes as a received frame. Input: the 2-byte type word
// followed by the body. Decoding must stay inside the body, the dump must
// cope with whatever decoded, and a decoded message must encode to a frame
// that decodes again.

#include "device/MessageDump.h"
#include "device/MessageFactory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ortex::tlm::messages;
    if (size < 2 || size > 2 + 8184) return 0;
    const auto word = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    const auto message = CreateMessage(word, data + 2, size - 2);
    if (!message) return 0;
    const std::string text = DumpMessage(*message);
    if (text.empty()) __builtin_trap();
    const Bytes frame = message->Serialize();
    if (frame.size() != message->GetFrameSize()) __builtin_trap();
    const auto again =
        CreateMessage(static_cast<std::uint16_t>(frame[0] | frame[1] << 8), frame.data() + 4, frame.size() - 4);
    if (!again || again->GetType() != message->GetType()) __builtin_trap();
    return 0;
}
