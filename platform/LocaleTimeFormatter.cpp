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

std::optional<std::int64_t> LocaleTimeParser::Parse(const std::string& text) const {
    const QString value = QString::fromStdString(text).trimmed();
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    for (const QString& format :
         {date + ' ' + timeFormat, QStringLiteral("dd.MM.yyyy H:mm:ss"), date, QStringLiteral("dd.MM.yyyy")}) {
        QDateTime local = locale.toDateTime(value, format);
        if (!local.isValid()) local = QDateTime::fromString(value, format);
        if (local.isValid()) {
            // A two-digit year reads as 19xx; trackers log from 2000 on.
            if (local.date().year() < 1970) local = local.addYears(100);
            local.setTimeSpec(Qt::LocalTime);
            return local.toSecsSinceEpoch();
        }
    }
    return std::nullopt;
}

}  // namespace z51::tools
