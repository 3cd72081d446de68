#pragma once
// The calibration questions: the voltages on the analogue inputs and on the
// battery, proposed from the last ones given (they outlive the page), and the
// millivolts the tracker is told.

#include "ui/Dialogs.h"

#include <cstdint>
#include <optional>

namespace z51::pages {

struct CalibrationVoltages {
    double analog = 20.0;  // volts on the analogue inputs
    double battery = 4.2;  // volts on the battery
};

// The program-wide remembered voltages.
CalibrationVoltages& RememberedCalibration();

struct CalibrationMillivolts {
    std::uint16_t analog = 0;
    std::uint16_t battery = 0;
};

// Volts to millivolts as the tracker takes them: truncated toward zero, the
// low 16 bits.
std::uint16_t ToMillivolts(double volts);

// Asks both voltages (remembering each one given), or none when the user
// cancels or types something that is not a number (after saying so).
std::optional<CalibrationMillivolts> AskCalibration(app::Dialogs& dialogs, CalibrationVoltages& remembered);

}  // namespace z51::pages
