#include "pages/LogPage.h"

#include "pages/LogChartsView.h"
#include "pages/LogEntryModel.h"
#include "pages/LogTableView.h"
#include "pages/MapTiles.h"
#include "pages/TrackMapView.h"

#include "platform/LocaleTimeFormatter.h"
#include "platform/QtPath.h"
#include "settings/TextFile.h"
#include "tools/LogExports.h"
#include "tools/LogReader.h"
#include "tools/LogText.h"
#include "ui/TextCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#ifdef Z51_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <memory>
#include <utility>

namespace z51::pages {

using namespace z51::tools;

namespace {

QString ErrorCaption() { return LogPage::tr("Ошибка"); }
QString TextFilter() { return LogPage::tr("текст с разделителями | *.txt"); }
// How often arrived lines go into the text view, and how many at most at a
// time: about 10 ms of the window's time on a common machine.
constexpr int kViewInterval = 50;
constexpr qsizetype kLinesPerStep = 2000;
QString TrackFilters() { return LogPage::tr("kml фалы | *.kml;;GPX | *.gpx;;CSV (UTF-8) | *.csv"); }

QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    return button;
}

}  // namespace

LogPage::LogPage(QWidget* parent, app::PageContext context) : ToolPage(parent, context) {
    setObjectName(QStringLiteral("LogPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    sheets_ = new QStackedWidget;
    outer->addWidget(sheets_);

    auto* logSheet = new QWidget;
    auto* layout = new QVBoxLayout(logSheet);
    auto* buttons = new QHBoxLayout;
    countButton = MakeButton("countButton", tr("Кол-во записей"), tr("Показать состояние журнала"));
    readButton = MakeButton("readButton", tr("Считать"), tr("Считать журнал "));
    stopButton = MakeButton("stopButton", tr("Остановить"), tr("Остановить процесс чтения"));
    clearButton = MakeButton("clearButton", tr("Очистить журнал"), tr("Удалить все записи из прибора"));
    saveButton = MakeButton("saveButton", tr("Сохранить"), tr("Сохранить считанный журнал в файл"));
    exportButton = MakeButton("exportButton", tr("Экспорт в KML"),
                              tr("Создание файла трека для просмотра в программе \"Google Планета Земля\""));
    openFileButton = MakeButton("openFileButton", tr("Открыть журнал из файла..."),
                                tr("Показать журнал, сохранённый раньше (в том числе другим компьютером)"));
    // Two rows, the tracker's operations and then the files, each button at
    // its full width: six in one row do not fit the page at its default size.
    buttons->setSpacing(8);
    auto* files = new QHBoxLayout;
    files->setSpacing(8);
    for (QPushButton* b :
         {countButton, readButton, stopButton, clearButton, saveButton, exportButton, openFileButton}) {
        b->setMinimumWidth(b->sizeHint().width());
        (b == saveButton || b == exportButton || b == openFileButton ? files : buttons)->addWidget(b);
    }
    buttons->addStretch();
    files->addStretch();
    layout->addLayout(buttons);
    layout->addLayout(files);
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // At 0 while idle: a range of (0, 0) would draw Qt's busy indicator.
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);
    // A plain text view lays out only the blocks it shows, so appending a
    // reply's lines costs the same however long the log already is.
    logView = new QPlainTextEdit;
    logView->setObjectName(QStringLiteral("logView"));
    logView->setAccessibleName(tr("Журнал"));
    logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    logView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nothing typed in the log is kept; an undo history would hold a second
    // copy of every line read.
    logView->setUndoRedoEnabled(false);
    viewTimer_ = new QTimer(this);
    viewTimer_->setSingleShot(true);
    connect(viewTimer_, &QTimer::timeout, this, &LogPage::TakeIntoView);
    entries = new LogEntryModel(this);
    tableView = new LogTableView(*entries);
    mapView = new TrackMapView(*entries);
    chartsView = new LogChartsView(*entries);
    auto* mapTab = new QWidget;
    auto* mapLayout = new QVBoxLayout(mapTab);
    mapLayout->setContentsMargins(0, 4, 0, 0);
    auto* mapButtons = new QHBoxLayout;
    fitTrackButton = MakeButton("fitTrackButton", tr("Весь трек"), tr("Показать весь трек"));
    saveImageButton =
        MakeButton("saveImageButton", tr("Сохранить изображение..."), tr("Сохранить карту как рисунок PNG или SVG"));
    tilesBox = new QCheckBox(tr("Подложка карты"));
    tilesBox->setObjectName(QStringLiteral("tilesBox"));
    tileSourceButton =
        MakeButton("tileSourceButton", tr("Источник подложки..."), tr("Адрес рисунков карты и подпись их источника"));
    tiles = new MapTiles(this);
    mapButtons->addWidget(fitTrackButton);
    mapButtons->addWidget(saveImageButton);
    mapButtons->addWidget(tilesBox);
    mapButtons->addWidget(tileSourceButton);
    mapButtons->addStretch();
    mapLayout->addLayout(mapButtons);
    mapLayout->addWidget(mapView, 1);
    viewTabs = new QTabWidget;
    viewTabs->setObjectName(QStringLiteral("viewTabs"));
    viewTabs->addTab(logView, tr("Текст"));
    viewTabs->addTab(tableView, tr("Таблица"));
    viewTabs->addTab(mapTab, tr("Карта"));
    viewTabs->addTab(chartsView, tr("Графики"));
    layout->addWidget(viewTabs, 1);
    summaryLabel = new QLabel;
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summaryLabel);
    sheets_->addWidget(logSheet);
    // The summary follows the records, at most a few times a second.
    auto* summaryTimer = new QTimer(this);
    summaryTimer->setSingleShot(true);
    summaryTimer->setInterval(300);
    connect(summaryTimer, &QTimer::timeout, this, &LogPage::ShowSummary);
    connect(entries, &LogEntryModel::EntriesChanged, summaryTimer, [summaryTimer] {
        if (!summaryTimer->isActive()) summaryTimer->start();
    });
    // One record chosen anywhere is the record everywhere.
    connect(tableView, &LogTableView::EntrySelected, this, [this](int row) {
        mapView->ShowEntry(row);
        chartsView->ShowEntry(row);
    });
    connect(mapView, &TrackMapView::EntrySelected, this, [this](int row) {
        tableView->SelectEntry(row);
        chartsView->ShowEntry(row);
    });
    connect(fitTrackButton, &QPushButton::clicked, mapView, &TrackMapView::FitTrack);
    connect(saveImageButton, &QPushButton::clicked, this, &LogPage::onSaveImageClicked);
    connect(tilesBox, &QCheckBox::toggled, this, &LogPage::onTilesBoxClicked);
    connect(tileSourceButton, &QPushButton::clicked, this, &LogPage::onTileSourceClicked);
    if (MapTiles::Available()) {
        tilesBox->setToolTip(tr("Рисунки карты под треком (нужен доступ в интернет)"));
    } else {
        tilesBox->setToolTip(tr("Программа собрана без Qt Network: подложки нет"));
        tilesBox->setEnabled(false);
        tileSourceButton->setEnabled(false);
    }
    ShowTileSettings();

    // The service sheet: no tab leads to it; the page's context menu does.
    auto* serviceSheet = new QWidget;
    auto* serviceLayout = new QVBoxLayout(serviceSheet);
    canBox = new QCheckBox(tr("Включить CAN"));
    canBox->setObjectName(QStringLiteral("canBox"));
    serviceLayout->addWidget(canBox);
    serviceLayout->addStretch();
    sheets_->addWidget(serviceSheet);

    auto* serviceAction = new QAction(tr("Служебные настройки"), this);
    serviceAction->setCheckable(true);
    connect(serviceAction, &QAction::toggled, this, &LogPage::ShowServiceSheet);
    addAction(serviceAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The view's own menu (copy, select all) offers the service sheet too:
    // a right click in the view is where a user looks for it.
    logView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(logView, &QWidget::customContextMenuRequested, this, [this, serviceAction](const QPoint& at) {
        std::unique_ptr<QMenu> menu(logView->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(serviceAction);
        menu->exec(logView->mapToGlobal(at));
    });
    serviceAction_ = serviceAction;

    connect(countButton, &QPushButton::clicked, this, &LogPage::onCountClicked);
    connect(readButton, &QPushButton::clicked, this, &LogPage::onReadClicked);
    connect(clearButton, &QPushButton::clicked, this, &LogPage::onClearClicked);
    connect(saveButton, &QPushButton::clicked, this, &LogPage::onSaveClicked);
    connect(stopButton, &QPushButton::clicked, this, &LogPage::onStopClicked);
    connect(exportButton, &QPushButton::clicked, this, &LogPage::onExportClicked);
    connect(openFileButton, &QPushButton::clicked, this, &LogPage::onOpenFileClicked);
    // Toggled, not clicked: a screen reader toggles a box without a click.
    connect(canBox, &QCheckBox::toggled, this, &LogPage::onCanBoxClicked);
    SetReading(false);
}

void LogPage::ShowServiceSheet(bool shown) { sheets_->setCurrentIndex(shown ? 1 : 0); }

void LogPage::ShowSettings() {
    // Showing stores nothing: a value other than 0 and 1 (-1 in many files)
    // stays as it is until the user changes the box.
    const QSignalBlocker quiet(canBox);
    canBox->setChecked(Settings().HardwareOption == 1);
}

void LogPage::onCanBoxClicked() { Settings().HardwareOption = canBox->isChecked() ? 1 : 0; }

std::vector<std::string> LogPage::ViewLines() const {
    std::vector<std::string> lines;
    const QString text = logView->toPlainText();
    if (!text.isEmpty()) {
        for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    }
    for (const QString& line : pendingLines_) lines.push_back(line.toStdString());
    return lines;
}

void LogPage::AppendLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    for (const std::string& line : lines) pendingLines_.push_back(app::FromUtf8(line));
    if (!viewTimer_->isActive()) viewTimer_->start(kViewInterval);
}

void LogPage::ClearView() {
    viewTimer_->stop();
    pendingLines_.clear();
    logView->clear();
}

void LogPage::TakeIntoView() {
    // One insertion appends its blocks at the end only; the view lays out
    // the lines it shows when it next paints.
    const qsizetype taken = std::min<qsizetype>(pendingLines_.size(), kLinesPerStep);
    logView->appendPlainText(QStringList(pendingLines_.cbegin(), pendingLines_.cbegin() + taken).join('\n'));
    pendingLines_.remove(0, taken);
    // The rest follows at once, after the events waiting meanwhile.
    if (!pendingLines_.isEmpty()) viewTimer_->start(0);
}

void LogPage::SetReading(bool reading) {
    reading_ = reading;
    stopButton->setEnabled(reading);
    for (QPushButton* b : {countButton, readButton, clearButton, saveButton, openFileButton}) b->setEnabled(!reading);
}

void LogPage::ShowDeviceFailure(const QString& failure) { Dialogs_().Failure(ErrorCaption(), failure); }

void LogPage::onCountClicked() {
    auto bounds = std::make_shared<std::pair<std::uint32_t, std::uint32_t>>();
    app::Operation op;
    op.status = tr("Чтение состояния журнала...");
    op.work = [bounds](device::Z51_Device& d, app::OperationControl&) {
        return d.ReadLogBounds(bounds->first, bounds->second);
    };
    op.done = [this, bounds](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowDeviceFailure(failure);
        auto lines = LogBoundsLines(bounds->first, bounds->second);
        lines.emplace_back();
        AppendLines(lines);
    };
    StartOwn(std::move(op));
}

// The page's side of a read on the device thread: each reply's lines are
// posted to the page as they come; nothing changes on the page when the
// bounds cannot be read.
class LogPage::PageFrontEnd final : public LogReadFrontEnd {
public:
    PageFrontEnd(QPointer<LogPage> page, app::OperationControl& control) : page_(std::move(page)), control_(control) {}

    void Started(std::uint32_t expected, std::vector<std::string> header) override {
        const int total = static_cast<int>(expected);
        control_.Post([page = page_, total, header = std::move(header)] {
            if (!page) return;
            page->progressBar->setRange(0, total);
            page->progressBar->setValue(0);
            page->SetReading(true);
            page->recordsRead_ = 0;
            page->logSaved_ = false;
            page->ClearView();
            page->entries->Clear();
            page->AppendLines(header);
        });
        control_.SetProgress(0, total);
    }
    void Batch(LogBatch batch, std::uint32_t read, std::uint32_t expected) override {
        control_.Post([page = page_, batch = std::make_shared<LogBatch>(std::move(batch))] {
            if (!page) return;
            page->AppendLines(batch->lines);
            page->entries->Append(batch->entries, batch->records);
            page->progressBar->setValue(page->progressBar->value() + static_cast<int>(batch->records));
            page->recordsRead_ += static_cast<int>(batch->records);
        });
        control_.SetProgress(static_cast<int>(read), static_cast<int>(expected));
    }
    bool StopRequested() override { return control_.Stopped(); }

private:
    QPointer<LogPage> page_;
    app::OperationControl& control_;
};

void LogPage::onReadClicked() {
    // Off until the read ends, also while it waits its turn behind another
    // exchange: one click, one read.
    readButton->setEnabled(false);
    app::Operation op;
    op.status = tr("Чтение журнала...");
    op.stepwise = true;
    // The status bar's stop is this page's: at once, saying how far it came.
    op.stop = [page = QPointer<LogPage>(this)] {
        if (page) page->onStopClicked();
    };
    op.work = [page = QPointer<LogPage>(this)](device::Z51_Device& d, app::OperationControl& control) {
        const LocaleTimeFormatter time;
        PageFrontEnd frontEnd(page, control);
        return ReadWholeLog(d, time, frontEnd);
    };
    op.done = [this](device::Result result, const QString& failure) {
        SetReading(false);  // the end of a read
        if (device::Failed(result)) ShowDeviceFailure(failure);
    };
    StartOwn(std::move(op));
}

void LogPage::onStopClicked() {
    // At once: the exchange under way is abandoned (its late reply is
    // discarded) instead of waited for, which on a slow line takes seconds.
    // The records that reached the page stay.
    if (!OwnsRunning() || !Device()) return;
    Device()->Abandon();
    SetReading(false);
    Dialogs_().Message(tr("Сообщение"), tr("Чтение остановлено: считано записей %1.").arg(recordsRead_));
}

void LogPage::onClearClicked() {
    if (!Device()) return;
    if (!Dialogs_().Ask(tr("Внимание"), tr("Стереть журнал? Вы уверены?"), app::Buttons::YesNo,
                        app::DefaultAnswer::Safe)) {
        return;
    }
    auto last = std::make_shared<std::uint32_t>(0);
    app::Operation op;
    op.status = tr("Очистка журнала...");
    op.work = [last](device::Z51_Device& d, app::OperationControl&) { return d.ClearLog(*last); };
    op.done = [this, last](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowDeviceFailure(failure);
        AppendLines({LogClearedLine(*last), std::string()});
    };
    StartOwn(std::move(op));
}

void LogPage::onSaveClicked() { SaveLogToFile(); }

bool LogPage::SaveLogToFile() {
    const auto path = Dialogs_().SaveFile(TextFilter(), QStringLiteral("txt"));
    if (!path) return false;
    std::string bytes;
    for (const std::string& line : ViewLines()) bytes += app::ToCp1251(app::FromUtf8(line)) + "\r\n";
    if (auto error = settings::WriteFileReplacing(ToPath(*path), bytes)) {
        Dialogs_().Error(app::FromUtf8(error->Message()));
        return false;
    }
    logSaved_ = !reading_;  // a read under way brings more
    return true;
}

std::vector<TrackPoint> LogPage::TrackPoints() const {
    std::vector<TrackPoint> points;
    for (int row = 0; row < entries->Count(); ++row) {
        if (auto point = TrackPointOf(entries->Entry(row))) points.push_back(*point);
    }
    return points;
}

void LogPage::onExportClicked() {
    const std::vector<std::string> lines = ViewLines();
    // The positions come from the records' entries: the page keeps no
    // second copy of them.
    const std::vector<TrackPoint> points = TrackPoints();
    if (lines.empty()) {
        // Nothing read and nothing opened: there is no log to make a track of.
        Dialogs_().Message(tr("Сообщение"), tr("Журнал пуст: считайте его кнопкой \"Считать\" или откройте из файла."));
        return;
    }
    const auto path = Dialogs_().SaveFile(TrackFilters(), QStringLiteral("kml"));
    if (!path) return;
    std::size_t written = 0;
    if (auto error = ExportTrack(ToPath(*path), lines, points, &written)) {
        Dialogs_().Error(app::FromUtf8(*error));
        return;
    }
    // A log without positions still makes a valid document, with an empty
    // track: written, and said, so that an empty map is no surprise.
    if (written == 0) {
        Dialogs_().Message(tr("Сообщение"), tr("Файл %1 записан, но трек в нём пуст: в журнале нет координат (записей "
                                               "GPS и FULL).")
                                                .arg(*path));
    }
}

}  // namespace z51::pages

namespace z51::pages {

void LogPage::ShowSummary() {
    const LogStats s = entries->Stats();
    if (s.records == 0) {
        summaryLabel->clear();
        return;
    }
    QStringList parts{tr("Записей: %1").arg(s.records)};
    if (s.firstTime) {
        parts << tr("с %1 по %2").arg(LogTimeText(*s.firstTime), LogTimeText(*s.lastTime));
    }
    parts << tr("пройдено %1 км").arg(s.distanceKm, 0, 'f', 1);
    if (s.maxSpeedKmh) parts << tr("наибольшая скорость %1 км/ч").arg(*s.maxSpeedKmh, 0, 'f', 0);
    if (s.speedUnknown) parts << tr("наибольшая скорость неизвестна (в тексте журнала нет скоростей)");
    if (s.gapFrom) {
        parts << tr("самый долгий перерыв без координат %1 мин (с %2)")
                     .arg(s.longestGapWithoutFix / 60)
                     .arg(LogTimeText(*s.gapFrom));
    }
    summaryLabel->setText(parts.join(QStringLiteral(", ")));
    // The kinds add up to the records.
    summaryLabel->setToolTip(tr("GPS %1, FULL %2, SENSORS %3, EVENT %4, состояний %5, прочих %6")
                                 .arg(s.gps)
                                 .arg(s.full)
                                 .arg(s.sensors)
                                 .arg(s.events)
                                 .arg(s.states)
                                 .arg(s.other));
}

void LogPage::onOpenFileClicked() {
    if (reading_) return;  // the button is off while a read runs
    const auto path = Dialogs_().OpenFile(tr("текст с разделителями (*.txt);;Все файлы (*)"), QStringLiteral("txt"));
    if (!path) return;
    std::string error;
    auto text = ReadLogText(ToPath(*path), LocaleTimeParser(), error);
    if (!text) {
        Dialogs_().Error(app::FromUtf8(error));
        return;
    }
    ClearView();
    AppendLines(text->lines);
    entries->Clear();
    entries->Append(text->entries, text->records);
}

void LogPage::onSaveImageClicked() {
#ifdef Z51_HAVE_SVG
    const QString filter = tr("Рисунок PNG (*.png);;Рисунок SVG (*.svg)");
#else
    const QString filter = tr("Рисунок PNG (*.png)");
#endif
    const auto path = Dialogs_().SaveFile(filter, QStringLiteral("png"));
    if (!path) return;
    bool saved = false;
#ifdef Z51_HAVE_SVG
    if (path->endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // Drawn again into the SVG: lines and texts stay lines and texts.
        QSvgGenerator svg;
        svg.setFileName(*path);
        svg.setSize(mapView->size());
        svg.setViewBox(mapView->rect());
        svg.setTitle(tr("Трек"));
        mapView->render(&svg);
        saved = QFileInfo(*path).size() > 0;
    }
#endif
    if (!path->endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) saved = mapView->grab().save(*path, "PNG");
    if (!saved) Dialogs_().Error(tr("Не удалось записать файл \"%1\"").arg(*path));
}

}  // namespace z51::pages

namespace z51::pages {

void LogPage::ShowTileSettings() {
    const TileSettings chosen = TileSettings::Load();
    const bool shown = chosen.shown && MapTiles::Available();
    {
        const QSignalBlocker quiet(tilesBox);  // showing the choice is no new choice
        tilesBox->setChecked(shown);
    }
    tiles->SetUrlTemplate(chosen.urlTemplate);
    if (!shown) tiles->BeginFrame();  // what waits to be sent is dropped
    mapView->SetTiles(tiles, shown, chosen.attribution);
}

void LogPage::onTilesBoxClicked() {
    TileSettings chosen = TileSettings::Load();
    chosen.shown = tilesBox->isChecked();
    chosen.Save();
    ShowTileSettings();
}

void LogPage::onTileSourceClicked() {
    TileSettings chosen = TileSettings::Load();
    const QString title = tr("Подложка карты");
    const auto url = Dialogs_().InputText(
        title, tr("Адрес рисунков карты, с {z} (масштаб), {x} и {y} (номер рисунка):"), chosen.urlTemplate);
    if (!url) return;
    const QString problem = TileUrlProblem(*url);
    if (!problem.isEmpty()) {
        Dialogs_().Error(tr("Адрес подложки \"%1\" не подходит: %2.").arg(*url, problem));
        return;
    }
    // The credit the source asks for: OpenStreetMap's own for its tiles,
    // the one kept for the same source, else the user's.
    const QString proposed = url->trimmed() == DefaultTileUrl()     ? DefaultTileAttribution()
                             : url->trimmed() == chosen.urlTemplate ? chosen.attribution
                                                                    : QString();
    const auto attribution =
        Dialogs_().InputText(title, tr("Подпись источника на карте (её требуют правила сервера):"), proposed);
    if (!attribution) return;
    chosen.urlTemplate = url->trimmed();
    chosen.attribution = attribution->trimmed();
    chosen.shown = true;  // a source just chosen is one the user wants to see
    chosen.Save();
    ShowTileSettings();
}

}  // namespace z51::pages
