#pragma once
// The log page: the tracker's log index range, reading the whole log into the
// text view (on the device thread, one exchange per step, lines arriving a
// reply at a time), stopping, clearing, saving as text and exporting the
// track as KML, GPX or CSV. Beside the text view the same records show as a
// table, a map and charts, which select the same record together. Its hidden
// service sheet holds "Включить CAN"; the page's context menu reaches it.

#include "tools/TrackPoints.h"
#include "ui/DeviceThread.h"
#include "ui/Page.h"

#include <QPointer>
#include <QStringList>

#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace z51::pages {

class LogChartsView;
class LogEntryModel;
class LogTableView;
class MapTiles;
class TrackMapView;

class LogPage final : public app::ToolPage {
    Q_OBJECT
public:
    LogPage(QWidget* parent, app::PageContext context);

    // Sets the CAN box from HardwareOption; showing stores nothing.
    void ShowSettings() override;

    void onCountClicked();  // "Кол-во записей"
    void onReadClicked();   // "Считать"
    void onClearClicked();  // "Очистить журнал"
    void onSaveClicked();   // "Сохранить"
    // Saves the view as the log text file; false when cancelled or failed.
    bool SaveLogToFile();
    // Records read from the tracker and not yet saved to a file (0: nothing
    // to lose).
    int UnsavedRecords() const { return logSaved_ ? 0 : recordsRead_; }
    void onStopClicked();      // "Остановить"
    void onExportClicked();    // "Экспорт в KML" (and GPX, CSV)
    void onOpenFileClicked();  // "Открыть журнал из файла..."

    void onCanBoxClicked();

    bool Reading() const { return reading_; }
    // The lines of the text view (UTF-8), those still on their way to it
    // included; none for an empty view.
    std::vector<std::string> ViewLines() const;
    // Appends lines (UTF-8) at the end of the view, as a reply's lines
    // arrive. The view takes them a few times a second, a bounded number at
    // a time: one insertion and one repaint for many replies, and none long.
    void AppendLines(const std::vector<std::string>& lines);
    // Empties the view and the lines on their way to it.
    void ClearView();
    // Whether the view holds every line that arrived.
    bool ViewCaughtUp() const { return pendingLines_.isEmpty(); }
    // Shows the service sheet (true) or the log sheet.
    void ShowServiceSheet(bool shown);

    QPushButton* countButton;
    QPushButton* readButton;
    QPushButton* clearButton;
    QPushButton* saveButton;
    QPushButton* stopButton;
    QPushButton* exportButton;
    QPushButton* openFileButton;
    QProgressBar* progressBar;
    QPlainTextEdit* logView;
    QCheckBox* canBox;
    // The same records as a table, a map and charts beside the text.
    QTabWidget* viewTabs;
    LogEntryModel* entries;
    LogTableView* tableView;
    TrackMapView* mapView;
    LogChartsView* chartsView;
    QLabel* summaryLabel;           // records, distance, longest time without a fix, highest speed
    QPushButton* fitTrackButton;    // "Весь трек"
    QPushButton* saveImageButton;   // "Сохранить изображение..."
    QCheckBox* tilesBox;            // "Подложка карты"
    QPushButton* tileSourceButton;  // "Источник подложки..."
    MapTiles* tiles;
    void onSaveImageClicked();
    void onTilesBoxClicked();
    void onTileSourceClicked();
    // The summary line under the views, from the records held now.
    void ShowSummary();
    // "Служебные настройки": on the page's and the view's context menus.
    QAction* ServiceAction() const { return serviceAction_; }

private:
    class PageFrontEnd;
    QStackedWidget* sheets_;
    QAction* serviceAction_ = nullptr;
    bool reading_ = false;
    int recordsRead_ = 0;       // records of the last read that reached the page
    bool logSaved_ = true;      // the view's log is in a file (or there is none)
    QStringList pendingLines_;  // arrived, not yet in the view
    QTimer* viewTimer_ = nullptr;

    void SetReading(bool reading);
    void ShowTileSettings();
    // The positions of the records held, for the track exports.
    std::vector<tools::TrackPoint> TrackPoints() const;
    void TakeIntoView();
    void ShowDeviceFailure(const QString& failure);
};

}  // namespace z51::pages
