/*
 * Wraps the carried firmware resource and derives its forms: the image past the 2048-byte header,
 * the two zero-terminated texts inside it, the checksum over the image bytes, the transfer buffer
 * and the saved file. MakeCarriedImage builds such a resource from a fixed generator;
 * TrackerVersionIsCurrent compares version texts byte by byte.
 */
#include "tools/FirmwareImage.h"

#include "device/ByteBuffer.h"
#include "device/ImageCrc.h"

#include <algorithm>
#include <cstring>

namespace z51::tools {

std::optional<FirmwareImage> FirmwareImage::FromResource(std::vector<std::uint8_t> resource) {
    // The smallest accepted resource is 2048 + 1072 + 48 = 3168 bytes, so the version field, the
    // later text, lies wholly inside it.
    if (resource.size() < kHeaderSize + kVersionOffset + kTextFieldSize) return std::nullopt;
    return FirmwareImage(std::move(resource));
}

std::string FirmwareImage::TextAt(std::size_t imageOffset) const {
    const auto* begin = reinterpret_cast<const char*>(Image() + imageOffset);
    // Ends at the first zero byte within the 48-byte field, or takes all 48 bytes when there is
    // none.
    return std::string(begin, static_cast<std::size_t>(std::find(begin, begin + kTextFieldSize, '\0') - begin));
}

std::uint32_t FirmwareImage::Crc() const { return ortex::tlm::messages::ComputeImageCrc(Image(), Length()); }

std::vector<std::uint8_t> FirmwareImage::TransferBuffer() const {
    // Filled with 0xFF at construction, so the first eight bytes stay the prefix; for L = 131084
    // the buffer holds 131092 bytes.
    std::vector<std::uint8_t> buffer(kTransferPrefixSize + Length(), 0xFF);
    std::memcpy(buffer.data() + kTransferPrefixSize, Image(), Length());
    return buffer;
}

std::vector<std::uint8_t> FirmwareImage::SavedImageFile() const {
    std::vector<std::uint8_t> file(8 + Length());
    ortex::util::ByteBuffer out(file.data(), file.size());
    out.PutU32(static_cast<std::uint32_t>(Length()));
    out.PutU32(Crc());
    out.PutBytes(Image(), Length());
    return file;
}

std::vector<std::uint8_t> MakeCarriedImage(const std::string& type, const std::string& version,
                                           std::size_t resourceSize) {
    std::vector<std::uint8_t> bytes(resourceSize);
    // A fixed linear congruential generator: the same bytes on every build.
    std::uint32_t state = 0x5A51u;
    // Unsigned arithmetic wraps modulo 2^32, and only the top byte of each state is kept.
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    const auto putText = [&](std::size_t imageOffset, const std::string& text) {
        std::uint8_t* field = bytes.data() + FirmwareImage::kHeaderSize + imageOffset;
        std::memset(field, 0, FirmwareImage::kTextFieldSize);
        // The field stays zero-terminated: at most its size less one byte.
        std::copy_n(text.data(), std::min(text.size(), FirmwareImage::kTextFieldSize - 1), field);
    };
    // Texts land in the image proper past the header; "ORTEX Z51" takes nine bytes and leaves 39
    // zeros.
    putText(FirmwareImage::kTypeOffset, type);
    putText(FirmwareImage::kVersionOffset, version);
    return bytes;
}

// Example: "000.010" against "000.009" first differs at the sixth byte, '1' above '0', so the
// tracker counts as current; equal texts do too.
bool TrackerVersionIsCurrent(const std::string& trackerVersion, const std::string& imageVersion) {
    // std::string compares char by char as unsigned char (char_traits<char>).
    return trackerVersion.compare(imageVersion) >= 0;
}

}  // namespace z51::tools
