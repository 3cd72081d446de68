#pragma once
// The firmware transfer as the update page and the command-line tool run it:
// the transfer buffer in fragments of at most 1024 bytes from offset 0, then
// the commit with the image length and checksum. One fragment per step, so a
// window timer can drive it as well as a loop.

#include "device/DeviceInterface.h"
#include "tools/FirmwareImage.h"

#include <cstdint>
#include <vector>

namespace z51::tools {

class FirmwareTransfer {
public:
    static constexpr std::size_t kFragmentSize = 1024;

    explicit FirmwareTransfer(const FirmwareImage& image) : image_(image), buffer_(image.TransferBuffer()) {}

    // The progress scale: L / 1024 + 1 steps.
    std::size_t ProgressMaximum() const { return image_.Length() / kFragmentSize + 1; }
    bool AllSent() const { return sent_ >= buffer_.size(); }
    std::size_t FragmentsSent() const { return fragments_; }

    // Sends the next fragment; the cursor moves only when it was acknowledged.
    device::Result SendNext(device::DeviceInterface& device);
    device::Result Commit(device::DeviceInterface& device) const;

private:
    const FirmwareImage& image_;
    std::vector<std::uint8_t> buffer_;
    std::size_t sent_ = 0;
    std::size_t fragments_ = 0;
};

}  // namespace z51::tools
