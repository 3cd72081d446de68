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

class TIOFrame final : public app::TSettingsPage {
    Q_OBJECT
public:
    TIOFrame(QWidget* parent, app::PageContext context);

    void Update() override;
    void Apply() override;

    QLineEdit *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QListWidget* CheckListBox2;
    QTableWidget* AnalogGrid;
    QCheckBox* CountModeC0;
    QCheckBox* CountModeC1;
    QComboBox* ComboBox1;  // RS485
    QComboBox* ComboBox2;  // CAN

private:
    bool filling_ = false;
};

}  // namespace z51::pages
