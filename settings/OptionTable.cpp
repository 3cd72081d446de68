/*
 * Builds the option table once from a compact list of runs. Each run expands into count records,
 * or one record when count is 0; their offsets step by stride from the first field, their names
 * put the index between prefix and suffix, and DescriptionOf later fills "%n" from the stored
 * number. Offsets and widths come from offsetof and sizeof on SettingsImage through the macros, so
 * the table follows the image's layout. The order of kRuns is the order of the table, and a lookup
 * by name scans it from the start.
 */
#include "settings/OptionTable.h"

#include "settings/SettingsImage.h"
#include "settings/UserText.h"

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
    // 0 gives one variable named by prefix alone; n gives variables numbered 0 to n-1.
    int count;
    // Byte offset of member 0 inside SettingsImage.
    std::size_t first;
    // Distance in bytes between consecutive members; unused when count is 0.
    std::size_t stride;
    std::int32_t size;
    OptionType type;
    std::int32_t defValue;
    const char* description;
    // Copied into each record as ownLimit; none leaves the whole range of the width.
    std::optional<NumberLimit> limit = std::nullopt;
    // The members numbered below leadCount default to leadDefault instead of defValue.
    int leadCount = 0;
    std::int32_t leadDefault = 0;
};

// Short aliases keep each row of kRuns short.
constexpr auto N = OptionType::Number;
constexpr auto S = OptionType::String;

// Where a run lies and how wide its fields are, from the image's own fields:
// a single field; an array of fields; a member of an array of records.
#define ONE(field) 0, offsetof(SettingsImage, field), 0, sizeof(SettingsImage::field)
// Consecutive array elements: the stride and the width are both the size of one element.
#define EACH(count, field) \
    count, offsetof(SettingsImage, field), sizeof(SettingsImage::field[0]), sizeof(SettingsImage::field[0])
// Example: member of record 2 lies at offsetof(array) + 2 * sizeof(record) + offsetof(record,
// member), and its width is that member's own size.
#define IN_RECORDS(count, array, record, member) \
    count, offsetof(SettingsImage, array) + offsetof(record, member), sizeof(record), sizeof(record::member)

// 0xF8F00F03: the tracker's default contents of the state message.
constexpr std::int32_t kDefaultMessageMask = -118485245;

// Every run expands in this order, so reordering rows reorders the settings text and file; the
// expanded total is what kOptionCount reserves for.
const Run kRuns[] = {
    {"HardwareOption", "", ONE(HardwareOption), N, -1, Z51_TEXT("settings", "шина CAN включена")},
    {"Protocol", "", ONE(Protocol), N, 0, Z51_TEXT("settings", "протокол сообщений на сервер")},
    {"MessageMask", "", ONE(MessageMask), N, kDefaultMessageMask, Z51_TEXT("settings", "состав сообщения")},
    {"ModeRS485", "", ONE(ModeRS485), N, 1, Z51_TEXT("settings", "режим порта RS485")},
    {"ModeCAN", "", ONE(ModeCAN), N, 0, Z51_TEXT("settings", "режим порта CAN")},
    {"CountersMode", "", ONE(CountersMode), N, 0, Z51_TEXT("settings", "режимы счетчиков")},
    {"SpeedInputFilter", "", ONE(SpeedInputFilter), N, 50, Z51_TEXT("settings", "фильтр входов DI0, DI1, x0.1 мс")},
    {"SlowInputFilter", "", ONE(SlowInputFilter), N, 300, Z51_TEXT("settings", "фильтр входов DI2 ... DI5, мс")},
    {"CountPeriodSet", "", ONE(CountPeriodSet), N, 0, Z51_TEXT("settings", "период подсчета импульсов, мс")},
    {"CountStartSet", "", ONE(CountStartSet), N, 0, Z51_TEXT("settings", "импульсов за период для CountStart")},
    {"CountStopSet", "", ONE(CountStopSet), N, 0, Z51_TEXT("settings", "импульсов за период для CountStop")},
    {"TrackMode", "", ONE(TrackMode), N, 2, Z51_TEXT("settings", "режим качества трека")},
    {"MinSpeedSet", "", ONE(MinSpeedSet), N, 10, Z51_TEXT("settings", "порог минимальной скорости, км/ч")},
    {"OutputEnable", "", ONE(OutputEnable), N, 15, Z51_TEXT("settings", "разрешенные выходы")},
    {"AnalogHiSet", "", EACH(kAnalogInputCount, AnalogHiSet), N, 0,
     Z51_TEXT("settings", "аналоговый вход %n: верхний порог, мВ"), NumberLimit{0, 65535}},
    {"AnalogLowSet", "", EACH(kAnalogInputCount, AnalogLowSet), N, 0,
     Z51_TEXT("settings", "аналоговый вход %n: нижний порог, мВ"), NumberLimit{0, 65535}},
    {"AnalogFiltr", "", EACH(kAnalogInputCount, AnalogFiltr), N, 0,
     Z51_TEXT("settings", "аналоговый вход %n: фильтр, с"), NumberLimit{0, 255}, 4, 1},
    {"Event", "", IN_RECORDS(kRuleCount, rules, RuleRecord, event), N, -1, Z51_TEXT("settings", "правило %n: событие")},
    {"Action", "", IN_RECORDS(kRuleCount, rules, RuleRecord, action), N, -1,
     Z51_TEXT("settings", "правило %n: действие")},
    {"EAMode", "", IN_RECORDS(kRuleCount, rules, RuleRecord, modeMask), N, 0,
     Z51_TEXT("settings", "правило %n: режимы")},
    {"TimerPeriod", "", IN_RECORDS(kTimerCount, timers, TimerRecord, period), N, 0,
     Z51_TEXT("settings", "таймер %n: период, мс"), std::nullopt, 1, 60000},
    {"TimerType", "", IN_RECORDS(kTimerCount, timers, TimerRecord, type), N, kTimerCyclic,
     Z51_TEXT("settings", "таймер %n: тип")},
    {"RepitConnectTime", "", ONE(RepitConnectTime), N, 300000, Z51_TEXT("settings", "повтор GPRS соединения, мс")},
    {"RepitConnectCount", "", ONE(RepitConnectCount), N, 3, Z51_TEXT("settings", "число попыток соединения")},
    {"voxGain", "", ONE(voxGain), N, 0, Z51_TEXT("settings", "подавление эха: voxGain")},
    {"minMicEnergy", "", ONE(minMicEnergy), N, 20, Z51_TEXT("settings", "подавление эха: minMicEnergy")},
    {"sampSlncePrd", "", ONE(sampSlncePrd), N, 4, Z51_TEXT("settings", "подавление эха: sampSlncePrd")},
    {"SpeakerVolume", "", ONE(SpeakerVolume), N, 70, Z51_TEXT("settings", "громкость динамика, %"),
     NumberLimit{0, 100}},
    {"MicLevel", "", ONE(MicLevel), N, 8, Z51_TEXT("settings", "чувствительность микрофона"), NumberLimit{0, 15}},
    {"AccesPointName", "", ONE(AccesPointName), S, 0, Z51_TEXT("settings", "APN (точка доступа)")},
    {"AccesLogin", "", ONE(AccesLogin), S, 0, Z51_TEXT("settings", "логин точки доступа")},
    {"AccesPassword", "", ONE(AccesPassword), S, 0, Z51_TEXT("settings", "пароль точки доступа")},
    {"ServerIP", "", ONE(ServerIP), S, 0, Z51_TEXT("settings", "адрес сервера")},
    {"ServerPort", "", ONE(ServerPort), S, 0, Z51_TEXT("settings", "порт сервера")},
    {"ServerPassword", "", ONE(ServerPassword), S, 0, Z51_TEXT("settings", "пароль сервера")},
    {"PinCod", "", ONE(PinCod), S, 0, Z51_TEXT("settings", "PIN код SIM карты")},
    {"InCommingNumber", "", EACH(kPhoneCount, InCommingNumber), S, 0, Z51_TEXT("settings", "входящий номер %n")},
    {"OutCommingNumber", "", EACH(kPhoneCount, OutCommingNumber), S, 0, Z51_TEXT("settings", "исходящий номер %n")},
    {"SMS", "_text", IN_RECORDS(kSmsCount, sms, SmsRecord, text), S, 0, Z51_TEXT("settings", "SMS %n: текст")},
    {"SMS", "_number", IN_RECORDS(kSmsCount, sms, SmsRecord, number), S, 0, Z51_TEXT("settings", "SMS %n: номер")},
    {"Command", "", EACH(kCommandCount, Command), S, 0, Z51_TEXT("settings", "текст команды %n")},
    {"USSD", "_Request", IN_RECORDS(kUssdCount, ussd, UssdRecord, request), S, 0,
     Z51_TEXT("settings", "USSD %n: запрос")},
    {"USSD", "_Number", IN_RECORDS(kUssdCount, ussd, UssdRecord, number), S, 0,
     Z51_TEXT("settings", "USSD %n: номер для ответа")},
};

#undef ONE
#undef EACH
#undef IN_RECORDS

std::vector<OptionRecord> BuildTable() {
    std::vector<OptionRecord> table;
    table.reserve(kOptionCount);
    for (const Run& run : kRuns) {
        // A single variable has an empty number, so its description is used as written.
        if (run.count == 0) {
            table.push_back({run.first, run.prefix, run.size, run.defValue, run.type, run.limit, run.description, ""});
            continue;
        }
        for (int i = 0; i < run.count; ++i) {
            // Numbering starts at 0. Example: the TimerPeriod run, with leadCount 1, gives
            // "TimerPeriod0" at the offset of timers[0].period with default 60000, then
            // "TimerPeriod1" one TimerRecord further on with default 0.
            const std::string number = std::to_string(i);
            table.push_back({run.first + static_cast<std::size_t>(i) * run.stride, run.prefix + number + run.suffix,
                             run.size, i < run.leadCount ? run.leadDefault : run.defValue, run.type, run.limit,
                             run.description, number});
        }
    }
    return table;
}

}  // namespace

std::span<const OptionRecord> OptionTable() {
    // A function-local static is built on the first call and only once even with concurrent
    // callers; the span views that vector, which lives until the program ends.
    static const std::vector<OptionRecord> table = BuildTable();
    return table;
}

std::string DescriptionOf(const OptionRecord& record) {
    // Translates the marked text first, then replaces only the first "%n" with the record's
    // number.
    std::string text = Tr("settings", record.describedAs);
    if (const auto at = text.find("%n"); at != std::string::npos) text.replace(at, 2, record.number);
    return text;
}

const OptionRecord* FindOption(std::string_view name) {
    // An exact, case-sensitive match; the pointer returned points into the static table and stays
    // valid.
    for (const OptionRecord& record : OptionTable()) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

}  // namespace z51::settings
