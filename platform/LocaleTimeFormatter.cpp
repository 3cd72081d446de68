#include "platform/LocaleTimeFormatter.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace z51::tools {

std::string LocaleTimeFormatter::Format(std::int64_t utcSeconds) const {
    const QLocale locale = QLocale::system();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds).toLocalTime();
    const QString date = locale.toString(local.date(), QLocale::ShortFormat);
    if (local.time() == QTime(0, 0)) return date.toStdString();
    // Qt's long time formats may name the time zone ("t"); the log shows the
    // clock time only.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
    return (date + ' ' + locale.toString(local.time(), timeFormat)).toStdString();
}

}  // namespace z51::tools
