#pragma once
// One line of the log view per log record, in the fixed formats the KML
// export reads back. Lines are UTF-8; fractional numbers always use a point,
// because the export splits lines at commas.

#include "device/LogMessages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace z51::tools {

// Local date and time of a UTC time in the user's short-date and long-time
// formats; at exactly local midnight only the date.
class TimeFormatter {
public:
    virtual ~TimeFormatter() = default;
    virtual std::string Format(std::int64_t utcSeconds) const = 0;
};

// A fixed zone and "dd.MM.yyyy HH:mm:ss" (tests, and tools without a locale).
class FixedZoneFormatter final : public TimeFormatter {
public:
    explicit FixedZoneFormatter(int utcOffsetSeconds) : offset_(utcOffsetSeconds) {}
    std::string Format(std::int64_t utcSeconds) const override;

private:
    int offset_;
};

// The line of a record, or none (a record that does not decode, a time that
// is not positive, a type without a line). Types 96, and 141 without a time,
// give their dump text, which ends with a line feed.
std::optional<std::string> FormatLogRecord(const ortex::tlm::messages::LogRecord& record, const TimeFormatter& time);

// Number patterns of the log lines: "0" digits always written, "#" only when
// significant; the value rounded to the pattern's decimals.
std::string FormatDecimal(double value, int minIntegerDigits, int decimals);

}  // namespace z51::tools
