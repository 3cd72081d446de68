#pragma once
// The diagnostic page: the tracker's diagnostic block as text, read once or
// every 500 ms on the device thread (a refresh never overlaps the previous
// one; a failed one ends the automatic refresh with one message), a live
// chart of the analogue inputs and satellites, and, in service builds, the
// calibration of the analogue inputs.

#include "device/FirmwareMessages.h"
#include "ui/DeviceThread.h"
#include "ui/Page.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace z51::pages {

class DiagnosticChart;

class DiagnosticPage final : public app::ToolPage {
    Q_OBJECT
public:
    DiagnosticPage(QWidget* parent, app::PageContext context);

    // Shows the dump of the last block read; nothing before the first read.
    void ShowSettings() override;

    void onRefreshClicked();    // "Обновить"
    void AutoTick();            // every tick of "Авто": skipped while the tracker is busy
    void onCalibrateClicked();  // "Калибровка" (service builds)
    void onAutoClicked();
    void onClearChartClicked();
    void onSaveSamplesClicked();

    int Refreshes() const { return refreshes_; }

    QPlainTextEdit* stateView;
    QPushButton* refreshButton;
    QCheckBox* autoBox;
    QPushButton* calibrateButton;
    QPushButton* clearChartButton;
    QPushButton* saveSamplesButton;
    QTimer* autoTimer;
    DiagnosticChart* chart;

private:
    ortex::tlm::messages::DiagnosticBlock block_{};
    bool hasData_ = false;
    bool refreshing_ = false;  // a refresh of this page is on its way
    int refreshes_ = 0;

    void StopAuto();
};

}  // namespace z51::pages
