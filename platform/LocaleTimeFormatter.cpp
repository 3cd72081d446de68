/*
 * Turns a record's UTC seconds into local text in the system's short-date and long-time formats,
 * and reads such text back. The formatter writes the date alone at local midnight, so the parser
 * tries each format with and without a time: the user's own first, then the fixed dd.MM.yyyy ones.
 * Both sides use the same long time format with its zone name cut off, so they stay in step.
 */
#include "platform/LocaleTimeFormatter.h"

#include <QDateTime>
#include <QRegularExpression>

namespace z51::tools {

namespace {

// Qt's long time formats may name the time zone ("t"); the log shows the
// clock time only.
QString ClockTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removes a trailing run of "t" and the blanks around it: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
    return format;
}

}  // namespace

LocaleTimeFormatter::LocaleTimeFormatter()
    : locale_(QLocale::system()),
      dateFormat_(locale_.dateFormat(QLocale::ShortFormat)),
      timeFormat_(ClockTimeFormat(locale_)) {}

std::string LocaleTimeFormatter::Format(std::int64_t utcSeconds) const {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds).toLocalTime();
    const QString date = locale_.toString(local.date(), dateFormat_);
    // Exactly 00:00:00 local time prints as the date alone, which is why the parser carries
    // date-only formats.
    if (local.time() == QTime(0, 0)) return date.toStdString();
    return (date + ' ' + locale_.toString(local.time(), timeFormat_)).toStdString();
}

LocaleTimeParser::LocaleTimeParser() : locale_(QLocale::system()) {
    const QString date = locale_.dateFormat(QLocale::ShortFormat);
    formats_[0] = date + ' ' + ClockTimeFormat(locale_);
    formats_[1] = QStringLiteral("dd.MM.yyyy H:mm:ss");
    formats_[2] = date;
    formats_[3] = QStringLiteral("dd.MM.yyyy");
}

std::optional<std::int64_t> LocaleTimeParser::Parse(const std::string& text) const {
    const QString value = QString::fromStdString(text).trimmed();
    for (const QString& format : formats_) {
        // The locale-aware reading comes first, so localized names and separators in the text can
        // match. Qt's plain reading of the same format is the fallback.
        QDateTime local = locale_.toDateTime(value, format);
        if (!local.isValid()) local = QDateTime::fromString(value, format);
        if (local.isValid()) {
            // A two-digit year reads as 19xx; trackers log from 2000 on.
            if (local.date().year() < 1970) local = local.addYears(100);
            // The text is local clock time, as Format wrote it, so the seconds are counted from
            // the local zone.
            local.setTimeSpec(Qt::LocalTime);
            return local.toSecsSinceEpoch();
        }
    }
    return std::nullopt;
}

}  // namespace z51::tools
