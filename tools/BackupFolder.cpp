/*
 * Builds the backups folder, z51-configurator/backups under the platform's writable generic data
 * location, as a path in the native encoding: wide text on Windows, the file-name encoding
 * elsewhere.
 */
#include "tools/BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace z51::tools {

std::filesystem::path BackupFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("z51-configurator/backups"));
#ifdef _WIN32
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

}  // namespace z51::tools
