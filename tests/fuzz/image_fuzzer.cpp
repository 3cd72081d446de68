// libFuzzer target: any bytes as the carried firmware image resource. A
// resource that is accepted gives its texts, checksum, transfer buffer and
// saved image file without reading outside it.

#include "tools/FirmwareImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace z51::tools;
    const auto image = FirmwareImage::FromResource(std::vector<std::uint8_t>(data, data + size));
    if (!image) return 0;
    image->DeviceType();
    image->Version();
    const auto buffer = image->TransferBuffer();
    if (buffer.size() != image->Length() + FirmwareImage::kTransferPrefixSize) __builtin_trap();
    const auto saved = image->SavedImageFile();
    if (saved.size() != image->Length() + 8) __builtin_trap();
    if (image->Crc() != (saved[4] | saved[5] << 8 | saved[6] << 16 | static_cast<std::uint32_t>(saved[7]) << 24)) {
        __builtin_trap();
    }
    return 0;
}
