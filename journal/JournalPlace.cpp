// What the journal's records say of where and by whom, and where the local
// journal is kept: Qt Core only, so every build has them.

#include "journal/Journal.h"
#include "platform/QtPath.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace z51::journal {

std::filesystem::path Journal::DefaultLocalFile() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return tools::ToPath(QDir(base).filePath(QStringLiteral("z51-configurator/journal.sqlite")));
}

std::string StationName() { return QSysInfo::machineHostName().toStdString(); }

std::string UserName() {
    for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
#ifndef _WIN32
    if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
#endif
    return "";
}

std::string UtcNow() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); }

std::string Sha256Hex(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string FileSha256(const std::filesystem::path& file) {
    QFile in(tools::FromPath(file));
    if (!in.open(QIODevice::ReadOnly)) return "";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in)) return "";
    return hash.result().toHex().toStdString();
}

}  // namespace z51::journal
