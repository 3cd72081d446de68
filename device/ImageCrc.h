#pragma once
// The checksum the tracker expects over a firmware image: CRC-32 (reflected,
// polynomial 0xEDB88320) started from 0 and without the final inversion.

#include <cstddef>
#include <cstdint>

namespace ortex::tlm::messages {

std::uint32_t ComputeImageCrc(const std::uint8_t* bytes, std::size_t count);

}  // namespace ortex::tlm::messages
