/*
 * Converts paths between Qt strings and std::filesystem paths. Windows goes through wide strings;
 * other systems go through QFile's file-name encoding in both directions.
 */
#include "platform/QtPath.h"

#include <QFile>

namespace z51::tools {

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace z51::tools
