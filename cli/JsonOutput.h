#pragma once
// The JSON documents z51ctl prints with --json, for scripts and fleet tools.
// Key names are part of the tool's interface (listed in its manual page):
// add keys, never rename or drop them.

#include "device/FirmwareMessages.h"
#include "rules/RuleTable.h"
#include "settings/SettingsDiff.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace z51::cli {

using Json = nlohmann::ordered_json;

// One document (or, with `compact`, one line of it) as UTF-8; bytes that
// are not UTF-8 become U+FFFD instead of breaking the document.
void PrintJson(std::ostream& out, const Json& document, bool compact = false);

Json VersionJson(const std::string& typeCp1251, const std::string& versionCp1251);
Json LogBoundsJson(std::uint32_t first, std::uint32_t last);
Json DiagnosticJson(const ortex::tlm::messages::DiagnosticView& d);
Json DifferencesJson(const std::vector<settings::VariableDifference>& differences);
// The rule check's findings, and the values outside their variables' limits.
Json FindingsJson(const std::vector<rules::RuleFinding>& findings, const std::vector<std::string>& values = {});

}  // namespace z51::cli
