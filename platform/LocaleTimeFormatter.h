#pragma once
// Log times in the user's regional short-date and long-time formats.

#include "tools/LogLines.h"
#include "tools/LogText.h"

namespace z51::tools {

class LocaleTimeFormatter final : public TimeFormatter {
public:
    std::string Format(std::int64_t utcSeconds) const override;
};

// Reads a log line's time back: the user's own format as above, then the
// Russian "dd.MM.yyyy H:mm:ss" that most saved logs carry, each with or
// without its time of day (a record at local midnight shows the date only).
class LocaleTimeParser final : public TimeParser {
public:
    std::optional<std::int64_t> Parse(const std::string& text) const override;
};

}  // namespace z51::tools
