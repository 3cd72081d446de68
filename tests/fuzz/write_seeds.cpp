// Writes the fuzzer's seed corpus: one file per message type, each the type
// word followed by the body of a filled-in message.

#include "device/FirmwareMessages.h"
#include "device/MessageFactory.h"
#include "device/device_samples.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: z51_fuzz_seeds FOLDER\n";
        return 2;
    }
    namespace m = ortex::tlm::messages;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    const auto write = [&](const m::Message& message) {
        const m::Bytes frame = message.Serialize();
        std::ofstream out(folder / ("type-" + std::to_string(message.GetType()) + ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(frame.data()), 2);
        out.write(reinterpret_cast<const char*>(frame.data()) + 4, static_cast<std::streamsize>(frame.size() - 4));
        ++written;
    };
    for (const auto& make : z51::testing::SamplesWithBody()) write(*make());
    // The body-less types, decoded from an empty body.
    for (std::uint16_t code = 0; code < 256; ++code) {
        const auto message = m::CreateMessage(code, nullptr, 0);
        if (message && message->GetBodySize() == 0) write(*message);
    }
    std::cout << written << " seeds in " << folder.string() << "\n";
    return 0;
}
