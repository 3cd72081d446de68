#pragma once
// "Серийная настройка": the production line in the window. The same station
// as z51ctl's: every tracker plugged in gets a backup, the firmware when
// older (when asked), the chosen settings file written and checked; a table
// lists the trackers done. Records go to the window's journal.

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace z51::station {
class Station;
struct StationResult;
}  // namespace z51::station
namespace z51::tools {
class FirmwareImage;
}

namespace z51::app {

class Dialogs;
class JournalThread;

class StationDialog final : public QDialog {
    Q_OBJECT
public:
    StationDialog(Dialogs& dialogs, JournalThread* journal, QWidget* parent = nullptr);
    ~StationDialog() override;

    QLineEdit* settingsFileEdit;
    QPushButton* browseButton;
    QCheckBox* firmwareCheck;
    QLineEdit* portsEdit;
    QPushButton* startButton;
    QPushButton* stopButton;
    QLabel* stateLabel;
    QTableWidget* trackersTable;

    void onBrowseClicked();
    void onStartClicked();
    // No new trackers; those under way finish.
    void onStopClicked();
    bool Running() const { return station_ != nullptr; }

signals:
    // A tracker was done (tests wait on it).
    void TrackerDone();

private:
    Dialogs& dialogs_;
    JournalThread* journal_;
    std::unique_ptr<tools::FirmwareImage> image_;
    std::unique_ptr<station::Station> station_;
    QTimer* timer_;
    bool closeWhenOver_ = false;

    void Poll();
    void AddRow(const station::StationResult& result);
    void SetRunning(bool running);
    void reject() override;
};

}  // namespace z51::app
