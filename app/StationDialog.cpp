/*
 * Builds the serial-setup form and runs a station::Station from it. Start checks the settings
 * file, optionally loads the carried firmware image, then creates the station and starts a 100 ms
 * timer. On each tick, Poll turns finished trackers into table rows, journal records and
 * TrackerDone signals, and updates the state line. Stop only makes the station take no new
 * trackers. A later Poll sees Over(), stops the timer, drops the station and unlocks the form.
 * Closing during a run becomes a stop, and the dialog closes once the run is over.
 */
#include "app/StationDialog.h"
#include "ui/FontScale.h"

#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/TextFile.h"
#include "station/Station.h"
#include "station/StationSettings.h"
#include "ui/Dialogs.h"
#include "ui/JournalThread.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace z51::app {

StationDialog::StationDialog(Dialogs& dialogs, JournalThread* journal, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), journal_(journal), timer_(new QTimer(this)) {
    setWindowTitle(tr("Серийная настройка"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(tr("Каждый подключённый трекер получает резервную копию настроек, прошивку (если она старше "
                      "встроенной и это выбрано) и настройки из файла с проверкой записи. Подключайте трекеры "
                      "по одному или сразу несколько; отключайте после слов «Готово»."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QGridLayout;
    auto* fileLabel = new QLabel(tr("Файл настроек:"), this);
    settingsFileEdit = new QLineEdit(this);
    // Each control gets an object name that stays fixed whichever language the visible texts are
    // in, so it can be looked up by name.
    settingsFileEdit->setObjectName(QStringLiteral("settingsFileEdit"));
    fileLabel->setBuddy(settingsFileEdit);
    browseButton = new QPushButton(tr("Обзор..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    form->addWidget(fileLabel, 0, 0);
    form->addWidget(settingsFileEdit, 0, 1);
    form->addWidget(browseButton, 0, 2);
    auto* portsLabel = new QLabel(tr("Порты:"), this);
    portsEdit = new QLineEdit(this);
    portsEdit->setObjectName(QStringLiteral("portsEdit"));
    // onStartClicked trims this text and passes it to the station as the port pattern; an empty
    // field reaches the station as an empty string.
    portsEdit->setPlaceholderText(tr("все порты USB (например, /dev/ttyACM*)"));
    portsLabel->setBuddy(portsEdit);
    form->addWidget(portsLabel, 1, 0);
    form->addWidget(portsEdit, 1, 1, 1, 2);
    firmwareCheck = new QCheckBox(tr("Обновлять прошивку, если она старше встроенной"), this);
    firmwareCheck->setObjectName(QStringLiteral("firmwareCheck"));
    form->addWidget(firmwareCheck, 2, 1, 1, 2);
    // Only the middle column stretches, so the edit fields take any extra width while the labels
    // and the browse button keep theirs.
    form->setColumnStretch(1, 1);
    layout->addLayout(form);

    auto* controls = new QHBoxLayout;
    startButton = new QPushButton(tr("Начать"), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    stopButton = new QPushButton(tr("Завершить"), this);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setToolTip(tr("Новые трекеры не принимаются; начатые настраиваются до конца"));
    stateLabel = new QLabel(tr("Выберите файл настроек и нажмите «Начать»."), this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    controls->addWidget(startButton);
    controls->addWidget(stopButton);
    controls->addWidget(stateLabel, 1);
    layout->addLayout(controls);

    // AddRow fills these five columns in this order; column 3 holds the result, which is the one
    // stretched below and the one coloured and given a tooltip.
    trackersTable = new QTableWidget(0, 5, this);
    trackersTable->setObjectName(QStringLiteral("trackersTable"));
    trackersTable->setAccessibleName(tr("Настроенные трекеры"));
    trackersTable->setHorizontalHeaderLabels({tr("Время"), tr("Порт"), tr("Трекер"), tr("Результат"), tr("Время, с")});
    trackersTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trackersTable->verticalHeader()->setVisible(false);
    trackersTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    trackersTable->setMinimumSize(ScaledToFont(*this, QSize(640, 240)));
    layout->addWidget(trackersTable, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close goes through the overridden reject, so it asks for confirmation while a run is on.
    connect(buttons, &QDialogButtonBox::rejected, this, &StationDialog::reject);
    layout->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, [this] { onBrowseClicked(); });
    connect(startButton, &QPushButton::clicked, this, [this] { onStartClicked(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { onStopClicked(); });
    connect(timer_, &QTimer::timeout, this, [this] { Poll(); });
    // Starts in the idle state: Start and the form are enabled, Stop is disabled.
    SetRunning(false);
}

StationDialog::~StationDialog() = default;

void StationDialog::onBrowseClicked() {
    // A cancelled file dialog gives no value and leaves the field as it was.
    if (const auto file = dialogs_.OpenFile(tr("Текстовые файлы (*.txt);;Все файлы (*)"), "txt")) {
        settingsFileEdit->setText(*file);
    }
}

void StationDialog::onStartClicked() {
    // onStartClicked is public, so it is guarded here as well as by the disabled button: a run
    // already in progress is never replaced.
    if (station_) return;
    const QString file = settingsFileEdit->text().trimmed();
    if (file.isEmpty()) {
        dialogs_.Error(tr("Выберите файл настроек."));
        return;
    }
    station::StationOptions options;
    options.settingsFile = settings::PathFromUtf8(file.toStdString());
    // The file is loaded into options.plan; on any error the message is shown and nothing starts.
    if (auto error = station::LoadStationSettings(options)) {
        dialogs_.Error(FromUtf8(error->Message()));
        return;
    }
    // Refused before any tracker is served: every one would lose these values.
    if (const auto uncarried = settings::UncarriedValues(options.plan.settings); !uncarried.empty()) {
        dialogs_.Error(file + ": " + FromUtf8(settings::UncarriedRefusal(uncarried)));
        return;
    }
    if (firmwareCheck->isChecked()) {
        auto image = tools::LoadCarriedImage();
        if (!image) {
            dialogs_.Error(tr("Встроенный образ прошивки не найден"));
            return;
        }
        // The station gets only a raw pointer to the image, so the dialog owns it. station_ is
        // declared after image_, so it is destroyed first.
        image_ = std::make_unique<tools::FirmwareImage>(std::move(*image));
        options.plan.firmware = image_.get();
    }
    options.plan.backupFolder = tools::BackupFolder();
    options.portPattern = portsEdit->text().trimmed().toStdString();
    // Journaled by the window's journal thread: a slow server never holds
    // up this dialog.
    station_ = std::make_unique<station::Station>(options, nullptr);
    SetRunning(true);
    // The station is polled every 100 ms; Poll stops the timer when the station reports Over().
    timer_->start(100);
}

void StationDialog::onStopClicked() {
    if (station_) station_->StopTaking();
    // Polling right away updates the state line at once instead of on the next tick.
    Poll();
}

void StationDialog::Poll() {
    if (!station_) return;
    // The report carries only the trackers that finished since the previous poll, and each gets
    // exactly one row.
    const station::StationReport report = station_->Poll();
    for (const station::StationResult& r : report.finished) {
        AddRow(r);
        // With no journal a row is still added, but no record is written.
        if (journal_) journal_->Add(station_->RecordOf(r));
        emit TrackerDone();
    }
    if (station_->Over()) {
        timer_->stop();
        stateLabel->setText(
            tr("Завершено. Трекеров: %1, с ошибкой: %2").arg(station_->Finished()).arg(station_->Failed()));
        station_.reset();
        SetRunning(false);
        // closeWhenOver_ is set only by reject. The base reject closes the dialog the user asked
        // to close while trackers were still being set up.
        if (closeWhenOver_) QDialog::reject();
        return;
    }
    const std::size_t underWay = station_->UnderWay();
    // Example: 2 under way shows "Настраивается трекеров: 2". With none under way, a station still
    // taking shows the waiting text with the finished count, and one that no longer takes shows
    // "Завершение...".
    stateLabel->setText(underWay > 0 ? tr("Настраивается трекеров: %1").arg(underWay)
                        : station_->Taking() ? tr("Ожидание трекеров... Готово: %1").arg(station_->Finished())
                                             : tr("Завершение..."));
}

void StationDialog::AddRow(const station::StationResult& r) {
    const auto& o = r.outcome;
    const int row = trackersTable->rowCount();
    trackersTable->insertRow(row);
    // When the outcome names a port other than the one served, both are shown, e.g. "/dev/ttyACM0
    // → /dev/ttyACM1"; an empty or equal outcome port shows only r.port.
    const QString port = o.port.empty() || o.port == r.port
                             ? FromUtf8(r.port)
                             : FromUtf8(r.port) + QStringLiteral(" → ") + FromUtf8(o.port);
    // The time is when Poll adds the row, up to one timer interval after the finish. Seconds are
    // shown with one decimal (12.34 becomes "12.3"), and a missing tracker id shows as "-".
    const QStringList cells{QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), port,
                            o.trackerId ? QString::number(*o.trackerId) : QStringLiteral("-"), FromUtf8(o.message),
                            QString::number(r.seconds, 'f', 1)};
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (column == 3) {
            item->setForeground(o.Ok() ? Qt::darkGreen : Qt::darkRed);
            QStringList differences;
            for (const auto& d : o.differences) differences << FromUtf8(d.Line());
            // The tooltip lists one difference per line and is empty when there are none.
            item->setToolTip(differences.join('\n'));
        }
        trackersTable->setItem(row, column, item);
    }
    trackersTable->scrollToBottom();
}

void StationDialog::SetRunning(bool running) {
    // Start and the form fields are locked for as long as a station exists, so the options cannot
    // change under a run.
    startButton->setEnabled(!running);
    stopButton->setEnabled(running);
    settingsFileEdit->setEnabled(!running);
    browseButton->setEnabled(!running);
    firmwareCheck->setEnabled(!running);
    portsEdit->setEnabled(!running);
}

void StationDialog::reject() {
    // Escape and the Close button both end up here.
    if (station_) {
        if (!dialogs_.Ask(tr("Серийная настройка"),
                          tr("Идёт серийная настройка. Завершить её? Начатые трекеры будут настроены "
                             "до конца."),
                          Buttons::YesNo)) {
            // Answering No keeps the dialog open and the run going.
            return;
        }
        // The trackers under way end before the dialog does; the window
        // goes on meanwhile.
        closeWhenOver_ = true;
        // If the poll inside onStopClicked already finds the station over, the dialog closes here;
        // otherwise it closes on a later timer tick.
        onStopClicked();
        return;
    }
    // With no run in progress the dialog closes without asking.
    QDialog::reject();
}

}  // namespace z51::app
