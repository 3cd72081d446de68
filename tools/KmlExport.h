#pragma once
// The KML track from the lines of the log view: the GPS and FULL lines give
// the points, read back from the fields FormatLogRecord wrote.

#include "settings/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace z51::tools {

struct Field {
    std::string field;  // before the first comma, trimmed
    std::string rest;   // after it, trimmed
};

// Splits at the first comma; both parts lose leading and trailing blanks and
// control characters. Without a comma the whole text is the field.
Field TakeField(std::string_view text);

struct KmlResult {
    std::string document;  // UTF-8, CR LF after every line
    std::string error;     // "'x' is not a valid floating point value"; the document is then empty
    std::size_t points = 0;
};

// The document for the view's lines (the first, the header, is skipped).
KmlResult BuildKml(const std::vector<std::string>& viewLines);

}  // namespace z51::tools
