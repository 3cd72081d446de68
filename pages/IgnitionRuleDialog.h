#pragma once
// The ignition wizard's window: the user picks the digital input wired to
// the ignition from a list or from the picture of the tracker's connector.

#include <QDialog>

class QComboBox;
class QTableWidget;

namespace z51::pages {

class IgnitionRuleDialog final : public QDialog {
    Q_OBJECT
public:
    explicit IgnitionRuleDialog(QWidget* parent = nullptr);

    // -1 none; 0 ... 3 for DI2, DI3, DI4, DI5.
    // DI2 ... DI5 for the chosen item, 0 for none.
    int ChosenInput() const { return chosen_ < 0 ? 0 : chosen_ + 2; }

    void FormActivate();
    void onInputChosen(int index);
    void onConnectorClicked(int row, int column);

    QComboBox* inputBox;
    QTableWidget* connectorGrid;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int chosen_ = -1;
};

}  // namespace z51::pages
