#include "device/ImageCrc.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace ortex::tlm::messages {

// zlib inverts the register before and after; seeding it with 0xFFFFFFFF and
// inverting its result cancels both, which gives the start-from-0 variant.
std::uint32_t ComputeImageCrc(const std::uint8_t* bytes, std::size_t count) {
    uLong crc = 0xFFFFFFFFul;
    while (count > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(count, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        count -= chunk;
    }
    return static_cast<std::uint32_t>(~crc);
}

}  // namespace ortex::tlm::messages
