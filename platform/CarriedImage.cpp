/*
 * Reads the firmware image from the Qt resource ":/BLOW" and passes its bytes to
 * FirmwareImage::FromResource; a resource that cannot be opened gives no image.
 */
#include "platform/CarriedImage.h"

#include <QFile>

namespace z51::tools {

std::optional<FirmwareImage> LoadCarriedImage() {
    QFile file(QStringLiteral(":/BLOW"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return FirmwareImage::FromResource(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace z51::tools
