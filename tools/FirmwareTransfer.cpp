/*
 * Walks the transfer buffer one fragment per call, moving its cursor only on success, and commits
 * with the length and checksum of the image alone, without the prefix. It keeps a reference to the
 * image, which must outlive it.
 */
#include "tools/FirmwareTransfer.h"

#include <algorithm>

namespace z51::tools {

device::Result FirmwareTransfer::SendNext(device::DeviceInterface& device) {
    const std::size_t n = std::min(kFragmentSize, buffer_.size() - sent_);
    const device::Result result = device.SendFirmwareFragment(buffer_.data() + sent_, static_cast<std::uint32_t>(sent_),
                                                              static_cast<std::uint16_t>(n));
    if (!device::Failed(result)) {
        sent_ += n;
        ++fragments_;
    }
    return result;
}

device::Result FirmwareTransfer::Commit(device::DeviceInterface& device) const {
    return device.CommitFirmwareUpdate(image_.Crc(), static_cast<std::uint32_t>(image_.Length()));
}

}  // namespace z51::tools
