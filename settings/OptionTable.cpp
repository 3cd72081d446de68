#include "settings/OptionTable.h"

#include "settings/SettingsImage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace z51::settings {
namespace {

// A run of variables that differ only in their number: "<prefix><i><suffix>",
// stored at first + i * stride. A run of count 0 is a single variable whose
// name has no number. Each member is `size` bytes wide (the field's own
// size), defaults to `defValue` (the first `leadCount` to `leadDefault`),
// accepts its width or its own narrower `limit`, and is described by
// `description` with "%n" standing for its number.
struct Run {
    const char* prefix;
    const char* suffix;
    int count;
    std::size_t first;
    std::size_t stride;
    std::int32_t size;
    OptionType type;
    std::int32_t defValue;
    const char* description;
    std::optional<NumberLimit> limit = std::nullopt;
    int leadCount = 0;
    std::int32_t leadDefault = 0;
};

constexpr auto N = OptionType::Number;
constexpr auto S = OptionType::String;

// Where a run lies and how wide its fields are, from the image's own fields:
// a single field; an array of fields; a member of an array of records.
#define ONE(field) 0, offsetof(SettingsImage, field), 0, sizeof(SettingsImage::field)
#define EACH(count, field) \
    count, offsetof(SettingsImage, field), sizeof(SettingsImage::field[0]), sizeof(SettingsImage::field[0])
#define IN_RECORDS(count, array, record, member) \
    count, offsetof(SettingsImage, array) + offsetof(record, member), sizeof(record), sizeof(record::member)

// 0xF8F00F03: the tracker's default contents of the state message.
constexpr std::int32_t kDefaultMessageMask = -118485245;

const Run kRuns[] = {
    {"HardwareOption", "", ONE(HardwareOption), N, -1, "шина CAN включена"},
    {"Protocol", "", ONE(Protocol), N, 0, "протокол сообщений на сервер"},
    {"MessageMask", "", ONE(MessageMask), N, kDefaultMessageMask, "состав сообщения"},
    {"ModeRS485", "", ONE(ModeRS485), N, 1, "режим порта RS485"},
    {"ModeCAN", "", ONE(ModeCAN), N, 0, "режим порта CAN"},
    {"CountersMode", "", ONE(CountersMode), N, 0, "режимы счетчиков"},
    {"SpeedInputFilter", "", ONE(SpeedInputFilter), N, 50, "фильтр входов DI0, DI1, x0.1 мс"},
    {"SlowInputFilter", "", ONE(SlowInputFilter), N, 300, "фильтр входов DI2 ... DI5, мс"},
    {"CountPeriodSet", "", ONE(CountPeriodSet), N, 0, "период подсчета импульсов, мс"},
    {"CountStartSet", "", ONE(CountStartSet), N, 0, "импульсов за период для CountStart"},
    {"CountStopSet", "", ONE(CountStopSet), N, 0, "импульсов за период для CountStop"},
    {"TrackMode", "", ONE(TrackMode), N, 2, "режим качества трека"},
    {"MinSpeedSet", "", ONE(MinSpeedSet), N, 10, "порог минимальной скорости, км/ч"},
    {"OutputEnable", "", ONE(OutputEnable), N, 15, "разрешенные выходы"},
    {"AnalogHiSet", "", EACH(kAnalogInputCount, AnalogHiSet), N, 0, "аналоговый вход %n: верхний порог, мВ",
     NumberLimit{0, 65535}},
    {"AnalogLowSet", "", EACH(kAnalogInputCount, AnalogLowSet), N, 0, "аналоговый вход %n: нижний порог, мВ",
     NumberLimit{0, 65535}},
    {"AnalogFiltr", "", EACH(kAnalogInputCount, AnalogFiltr), N, 0, "аналоговый вход %n: фильтр, с",
     NumberLimit{0, 255}, 4, 1},
    {"Event", "", IN_RECORDS(kRuleCount, rules, RuleRecord, event), N, -1, "правило %n: событие"},
    {"Action", "", IN_RECORDS(kRuleCount, rules, RuleRecord, action), N, -1, "правило %n: действие"},
    {"EAMode", "", IN_RECORDS(kRuleCount, rules, RuleRecord, modeMask), N, 0, "правило %n: режимы"},
    {"TimerPeriod", "", IN_RECORDS(kTimerCount, timers, TimerRecord, period), N, 0, "таймер %n: период, мс",
     std::nullopt, 1, 60000},
    {"TimerType", "", IN_RECORDS(kTimerCount, timers, TimerRecord, type), N, kTimerCyclic, "таймер %n: тип"},
    {"RepitConnectTime", "", ONE(RepitConnectTime), N, 300000, "повтор GPRS соединения, мс"},
    {"RepitConnectCount", "", ONE(RepitConnectCount), N, 3, "число попыток соединения"},
    {"voxGain", "", ONE(voxGain), N, 0, "подавление эха: voxGain"},
    {"minMicEnergy", "", ONE(minMicEnergy), N, 20, "подавление эха: minMicEnergy"},
    {"sampSlncePrd", "", ONE(sampSlncePrd), N, 4, "подавление эха: sampSlncePrd"},
    {"SpeakerVolume", "", ONE(SpeakerVolume), N, 70, "громкость динамика, %", NumberLimit{0, 100}},
    {"MicLevel", "", ONE(MicLevel), N, 8, "чувствительность микрофона", NumberLimit{0, 15}},
    {"AccesPointName", "", ONE(AccesPointName), S, 0, "APN (точка доступа)"},
    {"AccesLogin", "", ONE(AccesLogin), S, 0, "логин точки доступа"},
    {"AccesPassword", "", ONE(AccesPassword), S, 0, "пароль точки доступа"},
    {"ServerIP", "", ONE(ServerIP), S, 0, "адрес сервера"},
    {"ServerPort", "", ONE(ServerPort), S, 0, "порт сервера"},
    {"ServerPassword", "", ONE(ServerPassword), S, 0, "пароль сервера"},
    {"PinCod", "", ONE(PinCod), S, 0, "PIN код SIM карты"},
    {"InCommingNumber", "", EACH(kPhoneCount, InCommingNumber), S, 0, "входящий номер %n"},
    {"OutCommingNumber", "", EACH(kPhoneCount, OutCommingNumber), S, 0, "исходящий номер %n"},
    {"SMS", "_text", IN_RECORDS(kSmsCount, sms, SmsRecord, text), S, 0, "SMS %n: текст"},
    {"SMS", "_number", IN_RECORDS(kSmsCount, sms, SmsRecord, number), S, 0, "SMS %n: номер"},
    {"Command", "", EACH(kCommandCount, Command), S, 0, "текст команды %n"},
    {"USSD", "_Request", IN_RECORDS(kUssdCount, ussd, UssdRecord, request), S, 0, "USSD %n: запрос"},
    {"USSD", "_Number", IN_RECORDS(kUssdCount, ussd, UssdRecord, number), S, 0, "USSD %n: номер для ответа"},
};

#undef ONE
#undef EACH
#undef IN_RECORDS

std::string Described(const char* description, const std::string& number) {
    std::string text = description;
    if (const auto at = text.find("%n"); at != std::string::npos) text.replace(at, 2, number);
    return text;
}

std::vector<OptionRecord> BuildTable() {
    std::vector<OptionRecord> table;
    table.reserve(kOptionCount);
    for (const Run& run : kRuns) {
        if (run.count == 0) {
            table.push_back(
                {run.first, run.prefix, run.size, run.defValue, run.type, run.limit, Described(run.description, "")});
            continue;
        }
        for (int i = 0; i < run.count; ++i) {
            const std::string number = std::to_string(i);
            table.push_back({run.first + static_cast<std::size_t>(i) * run.stride, run.prefix + number + run.suffix,
                             run.size, i < run.leadCount ? run.leadDefault : run.defValue, run.type, run.limit,
                             Described(run.description, number)});
        }
    }
    return table;
}

}  // namespace

std::span<const OptionRecord> OptionTable() {
    static const std::vector<OptionRecord> table = BuildTable();
    return table;
}

const OptionRecord* FindOption(std::string_view name) {
    for (const OptionRecord& record : OptionTable()) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

}  // namespace z51::settings
