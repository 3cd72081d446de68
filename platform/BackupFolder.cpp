/*
 * Builds the backup folder path under Qt's writable generic data location and converts it with
 * ToPath to std::filesystem::path.
 */
#include "platform/BackupFolder.h"

#include "platform/QtPath.h"

#include <QDir>
#include <QStandardPaths>

namespace z51::tools {

std::filesystem::path BackupFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ToPath(QDir(base).filePath(QStringLiteral("z51-configurator/backups")));
}

}  // namespace z51::tools
