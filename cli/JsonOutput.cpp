/*
 * Builds the JSON documents printed with --json from tracker and settings data, with nlohmann's
 * ordered_json so keys print in the order they are listed here. Text read from the tracker or from
 * settings files is CP1251 and is converted to UTF-8 before it goes into a document.
 * Single-precision readings pass through Decimal so they print as their short decimals. PrintJson
 * is the one place that serialises a document, always ending it with a newline and a flush.
 */
#include "cli/JsonOutput.h"

#include "settings/Cp1251.h"

#include <charconv>

namespace z51::cli {
namespace {

// The tracker's single-precision values as the decimals they were meant to
// be (1.01, not 1.0099999904632568): the shortest text that reads back as
// the same float, read as a double.
double Decimal(float value) {
    char text[32];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, e.g. 1.01f gives "1.01".
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // If the text does not fit, the float is returned simply widened to double.
    if (error != std::errc()) return value;
    // Preset to the widened value, so a parse that fails still returns a usable number.
    double result = value;
    // Reading "1.01" as a double gives the double nearest 1.01 rather than the float's exact
    // binary value.
    std::from_chars(text, end, result);
    return result;
}

}  // namespace

void PrintJson(std::ostream& out, const Json& document, bool compact) {
    out << document.dump(compact ? -1 : 2, ' ', false, Json::error_handler_t::replace) << "\n" << std::flush;
}

Json VersionJson(const std::string& typeCp1251, const std::string& versionCp1251) {
    return {{"type", settings::Cp1251ToUtf8(typeCp1251)}, {"version", settings::Cp1251ToUtf8(versionCp1251)}};
}

Json LogBoundsJson(std::uint32_t first, std::uint32_t last) {
    // The tracker's last index is the one its next record gets.
    return {{"first", first},
            {"last", static_cast<std::int64_t>(last) - 1},
            {"records", static_cast<std::uint32_t>(last - first)}};
}

Json DiagnosticJson(const ortex::tlm::messages::DiagnosticView& d) {
    Json inputs = Json::array();
    // Six inputs, bit k of the mask as 0 or 1: a mask of 0b000101 gives [1,0,1,0,0,0].
    for (int k = 0; k < 6; ++k) inputs.push_back((d.discreteInputs >> k) & 1);
    Json counters = Json::array();
    // Each counter is reinterpreted as signed 32-bit, so 0xFFFFFFFF prints as -1.
    for (std::uint32_t c : d.counters) counters.push_back(static_cast<std::int32_t>(c));
    Json analog = Json::array();
    // Only these eight entries of the analog array are printed, each tagged with its index as
    // "input".
    for (int k : {0, 1, 2, 3, 12, 13, 14, 15}) {
        const auto& e = d.ai[static_cast<std::size_t>(k)];
        analog.push_back(
            {{"input", k}, {"in", e.in}, {"time", e.time}, {"out", e.out}, {"calibration", Decimal(e.calibration)}});
    }
    return {
        {"rtc_time", d.rtcTime},
        {"identification_code", d.identificationCode},
        {"discrete_inputs", inputs},
        {"counters", counters},
        {"analog_inputs", analog},
        {"gps",
         {{"time", d.gpsTime},
          {"valid", d.valid},
          {"lat", d.lat},
          {"lon", d.lon},
          {"speed", Decimal(d.speed)},
          {"heading", Decimal(d.heading)},
          {"altitude", Decimal(d.altitude)},
          {"satellites", d.satellites},
          {"hdop", Decimal(d.hdop)}}},
        {"modem",
         {{"at_state", settings::Cp1251ToUtf8(d.atState.c_str())},
          {"ip_address", settings::Cp1251ToUtf8(d.ipAddress.c_str())},
          {"imei", settings::Cp1251ToUtf8(d.imei.c_str())},
          {"imsi", settings::Cp1251ToUtf8(d.imsi.c_str())},
          {"idle", d.modemIdle},
          {"open_demand", d.modemOpenDemand},
          {"time_to_close_s", d.timeToClose / 1000},
          {"time_to_reset_s", d.timeToReset / 1000},
          {"inque", d.inque}}},
    };
}

Json DifferencesJson(const std::vector<settings::VariableDifference>& differences) {
    Json list = Json::array();
    for (const auto& d : differences) {
        list.push_back({{"name", d.name},
                        {"description", d.description},
                        {"first", settings::Cp1251ToUtf8(d.first)},
                        {"second", settings::Cp1251ToUtf8(d.second)},
                        {"reason", d.reason}});
    }
    // "equal" is true exactly when the list is empty.
    return {{"equal", differences.empty()}, {"differences", list}};
}

Json FindingsJson(const std::vector<rules::RuleFinding>& findings, const std::vector<std::string>& values) {
    Json list = Json::array();
    for (const auto& f : findings) {
        list.push_back(
            {{"rule", f.slot}, {"event", f.event}, {"action", f.action}, {"reason", f.reason}, {"text", f.Line()}});
    }
    Json valueList = Json::array();
    for (const std::string& v : values) valueList.push_back(v);
    // "ok" needs both lists empty: a value outside its limits fails the check even with no rule
    // findings.
    return {{"ok", findings.empty() && values.empty()}, {"findings", list}, {"values", valueList}};
}

}  // namespace z51::cli
