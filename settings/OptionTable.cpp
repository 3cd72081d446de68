#include "settings/OptionTable.h"

#include "settings/SettingsImage.h"

#include <cstddef>
#include <vector>

namespace z51::settings {
namespace {

// A run of variables that differ only in their number: "<prefix><i><suffix>",
// stored at first + i * stride. A run of count 0 is a single variable whose
// name has no number. The first `leadCount` members default to `leadDefault`,
// the others to `defValue`.
struct Run {
    const char* prefix;
    const char* suffix;
    int count;
    std::size_t first;
    std::size_t stride;
    std::int32_t size;
    OptionType type;
    std::int32_t defValue;
    int leadCount = 0;
    std::int32_t leadDefault = 0;
};

constexpr auto N = OptionType::Number;
constexpr auto S = OptionType::String;

#define AT(field) offsetof(SettingsImage, field)
#define IN(array, record, member) (offsetof(SettingsImage, array) + offsetof(record, member))

// 0xF8F00F03: the tracker's default contents of the state message.
constexpr std::int32_t kDefaultMessageMask = -118485245;

const Run kRuns[] = {
    {"HardwareOption", "", 0, AT(HardwareOption), 0, 2, N, -1},
    {"Protocol", "", 0, AT(Protocol), 0, 2, N, 0},
    {"MessageMask", "", 0, AT(MessageMask), 0, 4, N, kDefaultMessageMask},
    {"ModeRS485", "", 0, AT(ModeRS485), 0, 2, N, 1},
    {"ModeCAN", "", 0, AT(ModeCAN), 0, 2, N, 0},
    {"CountersMode", "", 0, AT(CountersMode), 0, 2, N, 0},
    {"SpeedInputFilter", "", 0, AT(SpeedInputFilter), 0, 4, N, 50},
    {"SlowInputFilter", "", 0, AT(SlowInputFilter), 0, 4, N, 300},
    {"CountPeriodSet", "", 0, AT(CountPeriodSet), 0, 4, N, 0},
    {"CountStartSet", "", 0, AT(CountStartSet), 0, 4, N, 0},
    {"CountStopSet", "", 0, AT(CountStopSet), 0, 4, N, 0},
    {"TrackMode", "", 0, AT(TrackMode), 0, 4, N, 2},
    {"MinSpeedSet", "", 0, AT(MinSpeedSet), 0, 4, N, 10},
    {"OutputEnable", "", 0, AT(OutputEnable), 0, 2, N, 15},
    {"AnalogHiSet", "", kAnalogInputCount, AT(AnalogHiSet), 2, 2, N, 0},
    {"AnalogLowSet", "", kAnalogInputCount, AT(AnalogLowSet), 2, 2, N, 0},
    {"AnalogFiltr", "", kAnalogInputCount, AT(AnalogFiltr), 1, 1, N, 0, 4, 1},
    {"Event", "", kRuleCount, IN(rules, RuleRecord, event), sizeof(RuleRecord), 2, N, -1},
    {"Action", "", kRuleCount, IN(rules, RuleRecord, action), sizeof(RuleRecord), 2, N, -1},
    {"EAMode", "", kRuleCount, IN(rules, RuleRecord, modeMask), sizeof(RuleRecord), 1, N, 0},
    {"TimerPeriod", "", kTimerCount, IN(timers, TimerRecord, period), sizeof(TimerRecord), 4, N, 0, 1, 60000},
    {"TimerType", "", kTimerCount, IN(timers, TimerRecord, type), sizeof(TimerRecord), 4, N, kTimerCyclic},
    {"RepitConnectTime", "", 0, AT(RepitConnectTime), 0, 4, N, 300000},
    {"RepitConnectCount", "", 0, AT(RepitConnectCount), 0, 4, N, 3},
    {"voxGain", "", 0, AT(voxGain), 0, 2, N, 0},
    {"minMicEnergy", "", 0, AT(minMicEnergy), 0, 2, N, 20},
    {"sampSlncePrd", "", 0, AT(sampSlncePrd), 0, 2, N, 4},
    {"SpeakerVolume", "", 0, AT(SpeakerVolume), 0, 2, N, 70},
    {"MicLevel", "", 0, AT(MicLevel), 0, 2, N, 8},
    {"AccesPointName", "", 0, AT(AccesPointName), 0, 48, S, 0},
    {"AccesLogin", "", 0, AT(AccesLogin), 0, 16, S, 0},
    {"AccesPassword", "", 0, AT(AccesPassword), 0, 16, S, 0},
    {"ServerIP", "", 0, AT(ServerIP), 0, 24, S, 0},
    {"ServerPort", "", 0, AT(ServerPort), 0, 8, S, 0},
    {"ServerPassword", "", 0, AT(ServerPassword), 0, 36, S, 0},
    {"PinCod", "", 0, AT(PinCod), 0, 8, S, 0},
    {"InCommingNumber", "", kPhoneCount, AT(InCommingNumber), 16, 16, S, 0},
    {"OutCommingNumber", "", kPhoneCount, AT(OutCommingNumber), 16, 16, S, 0},
    {"SMS", "_text", kSmsCount, IN(sms, SmsRecord, text), sizeof(SmsRecord), 80, S, 0},
    {"SMS", "_number", kSmsCount, IN(sms, SmsRecord, number), sizeof(SmsRecord), 16, S, 0},
    {"Command", "", kCommandCount, AT(Command), 64, 64, S, 0},
    {"USSD", "_Request", kUssdCount, IN(ussd, UssdRecord, request), sizeof(UssdRecord), 32, S, 0},
    {"USSD", "_Number", kUssdCount, IN(ussd, UssdRecord, number), sizeof(UssdRecord), 16, S, 0},
};

#undef AT
#undef IN

std::vector<OptionRecord> BuildTable() {
    std::vector<OptionRecord> table;
    table.reserve(kOptionCount);
    for (const Run& run : kRuns) {
        if (run.count == 0) {
            table.push_back({run.first, run.prefix, run.size, run.defValue, run.type});
            continue;
        }
        for (int i = 0; i < run.count; ++i) {
            table.push_back({run.first + static_cast<std::size_t>(i) * run.stride,
                             run.prefix + std::to_string(i) + run.suffix, run.size,
                             i < run.leadCount ? run.leadDefault : run.defValue, run.type});
        }
    }
    return table;
}

}  // namespace

std::span<const OptionRecord> OptionTable() {
    static const std::vector<OptionRecord> table = BuildTable();
    return table;
}

}  // namespace z51::settings
