#pragma once
// Log times in the user's regional short-date and long-time formats.

#include "tools/LogLines.h"

namespace z51::tools {

class LocaleTimeFormatter final : public TimeFormatter {
public:
    std::string Format(std::int64_t utcSeconds) const override;
};

}  // namespace z51::tools
