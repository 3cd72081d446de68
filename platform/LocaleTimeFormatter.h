#pragma once
// Log times in the user's regional short-date and long-time formats.

#include "tools/LogLines.h"
#include "tools/LogText.h"

#include <QLocale>
#include <QString>

namespace z51::tools {

// The user's formats, read once: a log of 100 000 records formats as many
// times, and the formats never change within one.
class LocaleTimeFormatter final : public TimeFormatter {
public:
    LocaleTimeFormatter();
    std::string Format(std::int64_t utcSeconds) const override;

private:
    QLocale locale_;
    QString dateFormat_;
    QString timeFormat_;
};

// Reads a log line's time back: the user's own format as above, then the
// Russian "dd.MM.yyyy H:mm:ss" that most saved logs carry, each with or
// without its time of day (a record at local midnight shows the date only).
class LocaleTimeParser final : public TimeParser {
public:
    LocaleTimeParser();
    std::optional<std::int64_t> Parse(const std::string& text) const override;

private:
    QLocale locale_;
    QString formats_[4];
};

}  // namespace z51::tools
