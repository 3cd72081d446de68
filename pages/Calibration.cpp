#include "pages/Calibration.h"

#include <QCoreApplication>
#include <cmath>

namespace z51::pages {

namespace {

// A voltage from the user's text; an error message and none when it is not a number.
std::optional<double> AskVoltage(app::Dialogs& dialogs, const QString& caption, const QString& prompt,
                                 double proposed) {
    const auto text = dialogs.InputText(caption, prompt, QString::number(proposed, 'g', 15));
    if (!text) return std::nullopt;
    bool ok = false;
    const double volts = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(volts)) {
        dialogs.Error(QStringLiteral("'%1' is not a valid floating point value").arg(*text));
        return std::nullopt;
    }
    return volts;
}

}  // namespace

CalibrationVoltages& RememberedCalibration() {
    static CalibrationVoltages voltages;
    return voltages;
}

std::uint16_t ToMillivolts(double volts) {
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::trunc(volts * 1000)) & 0xFFFF);
}

std::optional<CalibrationMillivolts> AskCalibration(app::Dialogs& dialogs, CalibrationVoltages& remembered) {
    const auto analog =
        AskVoltage(dialogs, QCoreApplication::translate("z51::pages::Calibration", "Аналоговые входа"),
                   QCoreApplication::translate("z51::pages::Calibration",
                                               "Введите напряжение установленное на аналоговых входах "),
                   remembered.analog);
    if (!analog) return std::nullopt;
    remembered.analog = *analog;
    const auto battery = AskVoltage(
        dialogs, QCoreApplication::translate("z51::pages::Calibration", "Аккумуляторная батарея"),
        QCoreApplication::translate("z51::pages::Calibration", "Введите напряжение на аккумуляторной батарее"),
        remembered.battery);
    if (!battery) return std::nullopt;
    remembered.battery = *battery;
    return CalibrationMillivolts{ToMillivolts(*analog), ToMillivolts(*battery)};
}

}  // namespace z51::pages
