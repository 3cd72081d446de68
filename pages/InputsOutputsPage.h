#pragma once
// The inputs and outputs page: the digital inputs' noise filter, which
// outputs may be switched, the analogue inputs' thresholds and filters, the
// pulse counters, and the RS485 and CAN modes.

#include "ui/Page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace z51::pages {

class InputsOutputsPage final : public app::SettingsPage {
    Q_OBJECT
public:
    InputsOutputsPage(QWidget* parent, app::PageContext context);

    void ShowSettings() override;
    void Apply() override;

    QLineEdit *countPeriodEdit, *countStartEdit, *countStopEdit, *speedInputFilterEdit, *slowInputFilterEdit;
    QListWidget* outputList;
    QTableWidget* AnalogGrid;
    QCheckBox* CountModeC0;
    QCheckBox* CountModeC1;
    QComboBox* rs485Box;  // RS485
    QComboBox* canBox;    // CAN

private:
    bool filling_ = false;
};

}  // namespace z51::pages
