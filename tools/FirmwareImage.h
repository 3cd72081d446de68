#pragma once
// The firmware image the configurator carries (the resource "BLOW") and the
// forms derived from it.
//
// Resource layout: a 2048-byte header that is never sent, then the image
// proper of length L. Inside the image, at offset 1024, two 48-byte
// zero-terminated texts: the device type, then the firmware version.
//
// The transfer buffer sent to the tracker is eight 0xFF bytes followed by
// the L image bytes; the commit names L and the checksum of the image bytes.
// The saved image file is L (32-bit), that checksum (32-bit), then the image.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace z51::tools {

class FirmwareImage {
public:
    static constexpr std::size_t kHeaderSize = 2048;
    static constexpr std::size_t kTypeOffset = 1024;     // within the image proper
    static constexpr std::size_t kVersionOffset = 1072;  // within the image proper
    static constexpr std::size_t kTextFieldSize = 48;
    static constexpr std::size_t kTransferPrefixSize = 8;  // 0xFF bytes before the image

    // Takes the resource's bytes. None when they are too short to hold the
    // header and both texts.
    static std::optional<FirmwareImage> FromResource(std::vector<std::uint8_t> resource);

    std::size_t Length() const { return resource_.size() - kHeaderSize; }  // L
    const std::uint8_t* Image() const { return resource_.data() + kHeaderSize; }
    std::string DeviceType() const { return TextAt(kTypeOffset); }
    std::string Version() const { return TextAt(kVersionOffset); }
    std::uint32_t Crc() const;

    std::vector<std::uint8_t> TransferBuffer() const;
    std::vector<std::uint8_t> SavedImageFile() const;

private:
    explicit FirmwareImage(std::vector<std::uint8_t> resource) : resource_(std::move(resource)) {}
    std::string TextAt(std::size_t imageOffset) const;

    std::vector<std::uint8_t> resource_;
};

// The deterministic stand-in image the project carries: 133132 bytes, type
// "ORTEX Z51", version "000.009", the rest filler from a fixed generator.
std::vector<std::uint8_t> MakeCarriedImage(const std::string& type = "ORTEX Z51",
                                           const std::string& version = "000.009", std::size_t resourceSize = 133132);

// Whether the tracker's version text means an update is not needed: equal
// or greater by plain byte comparison (so "1" is greater than "000.009").
bool TrackerVersionIsCurrent(const std::string& trackerVersion, const std::string& imageVersion);

}  // namespace z51::tools
