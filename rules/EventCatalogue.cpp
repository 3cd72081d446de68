/*
 * Builds the event catalogue: seven groups, and runs of event codes that ExpandRuns unfolds into
 * entries. It also supplies the settings parameter shown after numbered events. Entries keep the
 * catalogue order given below, so trees and listings are not sorted by code. Events() holds one
 * instance, built on its first call.
 */
#include "rules/Catalogue.h"
#include "rules/CodeBases.h"

namespace z51::rules {

namespace {

std::vector<CatalogueGroup> EventGroups() {
    return {{0, "Дискретные входа"}, {1, "Аналоговые входа"}, {2, "Таймеры"},
            {3, "Звонки"},           {4, "Системные"},        {5, "GPS"},
            {6, "Команды"}};
}

// Catalogue order, which is the order of trees and listings (not of codes).
std::vector<CatalogueRun> EventRuns() {
    // DI%n_On covers 0x000..0x005 and DI%n_Off covers 0x020..0x025. AI%n_Hi comes in two runs,
    // 0x100..0x103 for inputs 0..3 and 0x10C..0x10F numbered 12..15, so 0x104..0x10B carry no
    // entry; AI%n_Low follows the same pattern. The speed runs number 10, 20 up to 160, so code
    // 0x415 is Speed_Hi60. INCALL at 0x300 stands alone, apart from INCALL%n at 0x310..0x314.
    return {
        {0, 0x000, "DI%n_On", "Высокий логический уровень на входе %n", 6},
        {0, 0x020, "DI%n_Off", "Низкий логический уровень на входе %n", 6},
        {0, 0x050, "CountStart%n", "Появление потока импульсов на счетчике %n", 2},
        {0, 0x060, "CountStop%n", "Остановка потока импульсов на счетчике %n", 2},
        {1, 0x100, "AI%n_Hi", "Превышение напряжения на аналоговом входе %n", 4},
        {1, 0x10C, "AI%n_Hi", "Превышение напряжения на аналоговом входе %n", 4, 12},
        {1, 0x110, "AI%n_Low", "Падение напряжения на аналоговом входе %n", 4},
        {1, 0x11C, "AI%n_Low", "Падение напряжения на аналоговом входе %n", 4, 12},
        {2, 0x200, "TIMER%n", "Сработал циклический таймер %n", 16},
        {3, 0x301, "CallStart", "Установлено аудио соединение"},
        {3, 0x302, "CallEnd", "Разорвано аудио соединение"},
        {3, 0x303, "CallBusy", "Абонент занят"},
        {3, 0x304, "CallNoCarr", "Абонент не берет трубку"},
        {3, 0x305, "CallAnswer", "Вызываемый абонент снял трубку"},
        {3, 0x300, "INCALL", "Принят звонок с любого номера"},
        {3, 0x310, "INCALL%n", "Принят звонок с номера %n", 5},
        {4, 0x331, "PowerOn", "Включение трекера"},
        {4, 0x348, "PowerOff", "Выключение трекера"},
        {4, 0x600, "ExternalPower", "Переход на питание от внешнего источника"},
        {4, 0x601, "BatteryPower", "Переход на питание от внутренней батареи"},
        {4, 0x602, "BatteryLow", "Разряд внутренней батареи на 90%"},
        {4, 0x604, "BatteryFull", "Внутренняя батарея полностью заряжена"},
        {4, 0x330, "ServerCon", "Соединение с сервером"},
        {4, 0x334, "ServerTO", "Нет запросов от сервера (server timeout)"},
        {4, 0x336, "NotSIM", "Ошибка при чтении SIM карты"},
        {4, 0x337, "BadPIN", "Введен неправильный PIN"},
        {4, 0x338, "CallReady", "Сеть GSM найдена"},
        {4, 0x339, "NotGSM", "Сеть GSM не найдена"},
        {4, 0x33A, "NotGPRS", "отказано в сервисе GPRS"},
        {4, 0x33B, "GPRS_TO", "зависание при включении GPRS"},
        {4, 0x33C, "ActPDP_NC", "сообщение NO CARRIER при включении PDP"},
        {4, 0x33D, "ActPDP_ER", "ошибка включении PDP"},
        {4, 0x33E, "ActPDP_TO", "зависание при включении PDP"},
        {4, 0x33F, "StartIP", "IP сеть найдена"},
        {4, 0x340, "StartIP_TO", "зависание при регистрации в IP сети"},
        {4, 0x341, "GetIP_0", "IP сеть найдена - нулевой IP адрес"},
        {4, 0x342, "GetIP_TO", "зависание при запросе IP адреса"},
        {4, 0x343, "GetIP_PDP", "PDP: DEACT при запросе IP адреса"},
        {4, 0x344, "ResetDP", "Все попытки соединения выбраны"},
        {4, 0x345, "Open_ER", "ERROR при открытии сокета"},
        {4, 0x346, "Open_CF", "CONNECT FAIL при открытии сокета"},
        {4, 0x347, "Close", "Закрытие сокета"},
        {4, 0x332, "ModemOn", "Включение модема"},
        {4, 0x333, "ModemOff", "Выключение модема"},
        {4, 0x335, "ResetTO", "Принудительный сброс модема"},
        {4, 0x349, "SensorsER", "Неисправность модуля опроса входов"},
        {5, 0x400, "ActiveGPS", "GPS приемник установил связь"},
        {5, 0x401, "PassiveGPS", "GPS приемник потерял сигнал"},
        {5, 0x408, "TrackPoint", "Вычислена новая точка трека"},
        {5, 0x409, "TrackStop", "Остановка движения"},
        {5, 0x40A, "TrackStart", "Начало движения"},
        {5, 0x410, "Speed_Hi%n", "Превышение скорости выше %n км/ч", 16, 10, 10},
        {5, 0x420, "Speed_Low%n", "Снижение скорости ниже %n км/ч", 16, 10, 10},
        {6, 0x500, "Command%n", "Принята SMS команда Command%n", 16},
    };
}

}  // namespace

// The base keeps the groups and the expanded entries for the object's whole life.
Ortex_EventsContainer::Ortex_EventsContainer() : Catalogue(EventGroups(), ExpandRuns(EventRuns())) {}

std::string Ortex_EventsContainer::Suffix(std::int16_t code, const settings::SettingsImage& s) const {
    int n = 0;
    // The checked ranges do not overlap, so their order does not matter. Code 0x503 shows
    // Command[3] as quoted text.
    if (InRange(code, codes::kCommandReceived, 16, n)) return TextSuffix(settings::FieldText(s.Command[n]));
    if (InRange(code, codes::kTimerFired, 16, n))
        return NumberSuffix(static_cast<std::uint32_t>(s.timers[n].period), " mc)");
    // The range spans all 16 offsets, so 0x10C gives n = 12 and shows AnalogHiSet[12]. It ends at
    // 0x10F, just before the AnalogBelow range begins.
    if (InRange(code, codes::kAnalogAbove, 16, n))
        return NumberSuffix(static_cast<std::uint16_t>(s.AnalogHiSet[n]), " mV)");
    if (InRange(code, codes::kAnalogBelow, 16, n))
        return NumberSuffix(static_cast<std::uint16_t>(s.AnalogLowSet[n]), " mV)");
    // Only INCALL0..INCALL4 map to InCommingNumber[0..4]; INCALL at 0x300 lies outside the range
    // and shows nothing.
    if (InRange(code, codes::kIncomingCallFrom, 5, n)) return TextSuffix(settings::FieldText(s.InCommingNumber[n]));
    // Digital inputs, counters, system, GPS and speed events show no parameter.
    return {};
}

const Ortex_EventsContainer& Events() {
    // A function-local static, built once on first use and shared by every caller.
    static const Ortex_EventsContainer events;
    return events;
}

}  // namespace z51::rules
