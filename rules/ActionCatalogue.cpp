/*
 * Builds the action catalogue: nine groups, and runs of action codes that ExpandRuns unfolds into
 * entries. It also supplies the parameter from the settings image that numbered actions show after
 * their names. Actions() holds one instance, built on its first call.
 */
#include "rules/Catalogue.h"
#include "rules/CodeBases.h"

#include "settings/Cp1251.h"

namespace z51::rules {

namespace {

std::vector<CatalogueGroup> ActionGroups() {
    return {{0, "Таймеры"},        {1, "SMS сообщения"},   {2, "Журнал"},
            {3, "GPRS сообщения"}, {4, "Набрать номер"},   {5, "USSD запрос"},
            {6, "Выхода"},         {7, "Звуковой сигнал"}, {8, "Управление"}};
}

std::vector<CatalogueRun> ActionRuns() {
    // A run's count gives how many consecutive codes follow firstCode. For example, StartTimer%n
    // with 16 covers 0x620..0x62F as StartTimer0..StartTimer15. OUTCALL%n covers 0x400..0x404, and
    // HungUp at 0x480 joins them in group 4.
    std::vector<CatalogueRun> runs = {
        {0, 0x620, "StartTimer%n", "Перезапустить таймер %n", 16},
        {0, 0x640, "StopTimer%n", "Остановить таймер %n", 16},
        {1, 0x000, "SMS%n", "Отправить SMS%n", 16},
        {2, 0x104, "Log_Full", "Записать в журнал полное состояние трекера"},
        {3, 0x204, "Send_Full", "Послать сообщение: полное состояние трекера"},
        {3, 0x303, "Alarm_Full", "Аварийное сообщение: полное состояние трекера"},
        {4, 0x400, "OUTCALL%n", "Набрать номер %n (отбой при разговоре)", 5},
        {4, 0x480, "HungUp", "Положить трубку"},
        {5, 0x410, "USSD%n", "Выполнить USSD запрос %n", 4},
    };
    // Outputs come in triples per output: on, off, toggle.
    for (int n = 0; n < 4; ++n) {
        // Each push adds one entry (count 1, number n), so the outputs are listed per output:
        // OUT0_On, OUT0_Off, OUT0_Toggle, then OUT1_On. Their codes jump 0x500, 0x510, 0x520, then
        // 0x501.
        runs.push_back({6, static_cast<std::int16_t>(codes::kOutputOn + n), "OUT%n_On", "Включить выход %n", 1, n});
        runs.push_back({6, static_cast<std::int16_t>(codes::kOutputOff + n), "OUT%n_Off", "Выключить выход %n", 1, n});
        runs.push_back(
            {6, static_cast<std::int16_t>(codes::kOutputToggle + n), "OUT%n_Toggle", "Переключить выход %n", 1, n});
    }
    // Appended after the outputs. Within a group, trees and listings follow this entry order.
    const std::vector<CatalogueRun> rest = {
        {7, 0x600, "Zumm01", "Звуковой сигнал 0,1 с"},
        {7, 0x601, "Zumm02", "Звуковой сигнал 0,2 с"},
        {7, 0x602, "Zumm05", "Звуковой сигнал 0,5 с"},
        {7, 0x603, "Zumm1", "Звуковой сигнал 1 с"},
        {7, 0x604, "Zumm2", "Звуковой сигнал 2 с"},
        {7, 0x605, "Zumm5", "Звуковой сигнал 5 с"},
        {7, 0x60F, "ZummOff", "Подавить звуковой сигнал"},
        {8, 0x700, "SetMode%n", "Включить режим Mode%n", 4},
        {8, 0x708, "SetCityTrack", "Включить городской режим записи трека"},
        {8, 0x709, "SetNormalTrack", "Включить нормальный режим записи трека"},
        {8, 0x70A, "SetCountryTrack", "Включить загородный режим записи трека"},
        {8, 0x780, "OnGPRS", "Разрешить GPRS связь"},
        {8, 0x781, "OffGPRS", "Запретить GPRS связь"},
        {8, 0x782, "OnGSM", "Включить модуль GSM"},
        {8, 0x783, "OffGSM", "Выключить модуль GSM"},
        {8, 0x790, "OnGPS", "Включить модуль GPS"},
        {8, 0x791, "OffGPS", "Выключить модуль GPS"},
        {8, 0x7A0, "Reset_AI%n", "Сбросить фильтр аналогового входа AI_%n", 12},
        {8, 0x7AF, "ResetFilters", "Сбросить фильтры всех аналоговых входов"},
    };
    runs.insert(runs.end(), rest.begin(), rest.end());
    return runs;
}

}  // namespace

// The base keeps the groups and the expanded entries for the whole life of the object.
Ortex_ActionContainer::Ortex_ActionContainer() : Catalogue(ActionGroups(), ExpandRuns(ActionRuns())) {}

std::string Ortex_ActionContainer::Suffix(std::int16_t code, const settings::SettingsImage& s) const {
    int n = 0;
    // The offset from the family's first code indexes the settings array: code 0x003 gives n = 3
    // and shows sms[3].text.
    if (InRange(code, codes::kSendSms, 16, n)) return TextSuffix(settings::FieldText(s.sms[n].text));
    if (InRange(code, codes::kSetMode, 4, n)) {
        const auto name = settings::FieldText(s.ModeName[n]);
        // The mode name is stored in code page 1251. An empty name gives no suffix at all, unlike
        // TextSuffix's "(не задано)".
        return name.empty() ? std::string() : " (" + settings::Cp1251ToUtf8(name) + ")";
    }
    if (InRange(code, codes::kUssdRequest, 4, n)) return TextSuffix(settings::FieldText(s.ussd[n].request));
    if (InRange(code, codes::kCallNumber, 5, n)) return TextSuffix(settings::FieldText(s.OutCommingNumber[n]));
    // Restart codes 0x620+n and stop codes 0x640+n both show timers[n].period; 0x645 gives n = 5.
    // The unit string closes the bracket that NumberSuffix opens.
    if (InRange(code, codes::kRestartTimer, 16, n) || InRange(code, codes::kStopTimer, 16, n)) {
        return NumberSuffix(static_cast<std::uint32_t>(s.timers[n].period), " mc)");
    }
    // Codes outside these families, such as beeps, outputs or GSM control, show no parameter.
    return {};
}

const Ortex_ActionContainer& Actions() {
    // A function-local static, built once on first use and shared by every caller.
    static const Ortex_ActionContainer actions;
    return actions;
}

}  // namespace z51::rules
