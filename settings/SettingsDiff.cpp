#include "settings/SettingsDiff.h"

#include "settings/Cp1251.h"
#include "settings/OptionTable.h"
#include "settings/ValueList.h"

#include <algorithm>
#include <cctype>

namespace z51::settings {

namespace {

struct Described {
    const char* prefix;
    const char* suffix;
    const char* text;  // "%n" stands for the number between prefix and suffix
};

const Described kDescriptions[] = {
    {"HardwareOption", "", "шина CAN включена"},
    {"Protocol", "", "протокол сообщений на сервер"},
    {"MessageMask", "", "состав сообщения"},
    {"ModeCAN", "", "режим порта CAN"},
    {"ModeRS485", "", "режим порта RS485"},
    {"CountersMode", "", "режимы счетчиков"},
    {"SpeedInputFilter", "", "фильтр входов DI0, DI1, x0.1 мс"},
    {"SlowInputFilter", "", "фильтр входов DI2 ... DI5, мс"},
    {"CountPeriodSet", "", "период подсчета импульсов, мс"},
    {"CountStartSet", "", "импульсов за период для CountStart"},
    {"CountStopSet", "", "импульсов за период для CountStop"},
    {"TrackMode", "", "режим качества трека"},
    {"MinSpeedSet", "", "порог минимальной скорости, км/ч"},
    {"OutputEnable", "", "разрешенные выходы"},
    {"AnalogHiSet", "", "аналоговый вход %n: верхний порог, мВ"},
    {"AnalogLowSet", "", "аналоговый вход %n: нижний порог, мВ"},
    {"AnalogFiltr", "", "аналоговый вход %n: фильтр, с"},
    {"Event", "", "правило %n: событие"},
    {"Action", "", "правило %n: действие"},
    {"EAMode", "", "правило %n: режимы"},
    {"TimerPeriod", "", "таймер %n: период, мс"},
    {"TimerType", "", "таймер %n: тип"},
    {"RepitConnectTime", "", "повтор GPRS соединения, мс"},
    {"RepitConnectCount", "", "число попыток соединения"},
    {"voxGain", "", "подавление эха: voxGain"},
    {"minMicEnergy", "", "подавление эха: minMicEnergy"},
    {"sampSlncePrd", "", "подавление эха: sampSlncePrd"},
    {"SpeakerVolume", "", "громкость динамика, %"},
    {"MicLevel", "", "чувствительность микрофона"},
    {"AccesPointName", "", "APN (точка доступа)"},
    {"AccesLogin", "", "логин точки доступа"},
    {"AccesPassword", "", "пароль точки доступа"},
    {"ServerIP", "", "адрес сервера"},
    {"ServerPort", "", "порт сервера"},
    {"ServerPassword", "", "пароль сервера"},
    {"PinCod", "", "PIN код SIM карты"},
    {"InCommingNumber", "", "входящий номер %n"},
    {"OutCommingNumber", "", "исходящий номер %n"},
    {"SMS", "_text", "SMS %n: текст"},
    {"SMS", "_number", "SMS %n: номер"},
    {"Command", "", "текст команды %n"},
    {"USSD", "_Request", "USSD %n: запрос"},
    {"USSD", "_Number", "USSD %n: номер для ответа"},
};

std::string Value(AbstractValueList& values, int index) {
    std::string line;
    values.GetLine(index, line);
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string Quoted(const std::string& cp1251) {
    // Appended piece by piece: g++ 12 at -O2 warns of a false overlap in
    // "literal" + std::string.
    std::string quoted(1, '"');
    quoted.append(Cp1251ToUtf8(cp1251));
    quoted.push_back('"');
    return quoted;
}

}  // namespace

std::string VariableDescription(const std::string& name) {
    for (const Described& d : kDescriptions) {
        const std::string prefix = d.prefix, suffix = d.suffix;
        if (name.size() < prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (!std::all_of(number.begin(), number.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            continue;
        }
        std::string text = d.text;
        if (const auto at = text.find("%n"); at != std::string::npos) text.replace(at, 2, number);
        return text;
    }
    return {};
}

std::string VariableDifference::Line() const {
    std::string line = name;
    if (!description.empty()) line += " (" + description + ")";
    line += ": " + Quoted(first) + " -> " + Quoted(second);
    if (!reason.empty()) line += ": " + reason;
    return line;
}

std::vector<VariableDifference> DiffImages(SettingsImage& first, SettingsImage& second) {
    AbstractValueList a(first), b(second);
    std::vector<VariableDifference> differences;
    for (int i = 0; i < a.Count(); ++i) {
        const std::string va = Value(a, i), vb = Value(b, i);
        if (va == vb) continue;
        const std::string& name = a.Record(i).name;
        differences.push_back({name, VariableDescription(name), va, vb, {}});
    }
    return differences;
}

std::vector<VariableDifference> VerifyWrite(SettingsImage& sent, const std::string& readBack) {
    SettingsImage held = ImageFromSettingsText(readBack);
    // The lines the settings text left out: the tracker never got them.
    PC_OptionManager sentManager(sent);
    const SettingsText text = BuildSettingsText(sentManager.ValueList());
    std::vector<VariableDifference> differences = DiffImages(sent, held);
    for (VariableDifference& d : differences) {
        for (const std::string& omitted : text.omitted) {
            if (omitted.rfind(d.name + "=", 0) == 0)
                d.reason = "строка длиннее 49 символов не помещается в текст настроек";
        }
    }
    return differences;
}

}  // namespace z51::settings
