#pragma once
// The firmware image carried as the program resource ":/BLOW".

#include "tools/FirmwareImage.h"

#include <optional>

namespace z51::tools {

// None when the resource is missing or too short (a broken build).
std::optional<FirmwareImage> LoadCarriedImage();

}  // namespace z51::tools
