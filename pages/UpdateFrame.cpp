/*
 * Runs the firmware update page: port choice and search, version and id queries, service-only
 * serial writing and image saving, and the update itself. Each device action is packed into an
 * app::Operation whose work lambda talks to Z51_Device and fills a shared_ptr result, and whose
 * done lambda reports that result on the page. An update is a chain in which each step is started
 * from the previous step's done callback: read version, CheckVersion, KeepBackup, Transfer, and
 * optionally RestartAndWait. updating_ is set once the user confirms and is cleared by EndUpdate
 * on each ending branch. filling_ keeps list refills from being taken as the user's port choice.
 */
#include "pages/UpdateFrame.h"

#include "device/ImageCrc.h"
#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "platform/QtPath.h"
#include "serial/VcomLink.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/TextFile.h"
#include "settings/ValueList.h"
#include "tools/FirmwareTexts.h"
#include "tools/FirmwareTransfer.h"
#include "tools/TrackerBackup.h"
#include "ui/DeviceOperations.h"
#include "ui/TextCodec.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

namespace z51::tools {

namespace {

const QString kAttention = QStringLiteral("Внимание");
const QString kError = QStringLiteral("Ошибка");
const QString kCancelled = QString::fromUtf8(firmware_texts::kCancelled);

#ifdef Z51_SERVICE_BUILD
// The next serial number "Set Serial" proposes: program-wide.
std::int32_t nextSerial = 0;
#endif

// An empty hint leaves the tooltip empty; the object name lets code find the button by name.
QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint = {}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    return button;
}

// The version field of the tracker's version text (second line), in code page 1251.
std::string VersionField(device::Z51_Device& d, const std::string& text) {
    device::VersionRecord record;
    d.SplitVersionText(record, text);
    // The field's size bounds the text RecordText reads from the record.
    return device::RecordText(record.version, sizeof record.version);
}

// How an update's transfer ended.
struct TransferOutcome {
    // The work lambda moves stage forward before each step, so after a failure the done lambda can
    // tell from stage alone which step broke. Stopped is set only by the cancellation check
    // between fragments.
    enum class Stage { Begin, Fragment, Commit, Done, Stopped } stage = Stage::Begin;
};

}  // namespace

TUpdateFrame::TUpdateFrame(QWidget* parent, app::PageContext context)
    : TToolPage(parent, context), image_(LoadCarriedImage()) {
    setObjectName(QStringLiteral("TUpdateFrame"));
    auto* layout = new QVBoxLayout(this);

    auto* updateBox = new QGroupBox(QStringLiteral("Обновление"));
    auto* updateLayout = new QHBoxLayout(updateBox);
    updateButton = MakeButton("updateButton", QStringLiteral("Обновить"), QStringLiteral("Старт обновления"));
    cancelButton = MakeButton("cancelButton", QStringLiteral("Отмена"),
                              QStringLiteral("Остановить передачу после текущего фрагмента"));
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // The bar counts percent until Transfer switches its range to the fragment count.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    updateLayout->addWidget(updateButton);
    updateLayout->addWidget(progressBar, 1);
    updateLayout->addWidget(cancelButton);
    layout->addWidget(updateBox);

    auto* portRow = new QHBoxLayout;
    auto* portLabel = new QLabel(QStringLiteral("Порт устройства"));
    portLabel->setObjectName(QStringLiteral("portLabel"));
    portBox = new QComboBox;
    portBox->setObjectName(QStringLiteral("portBox"));
    portBox->setEditable(true);
    portBox->setMaxVisibleItems(25);
    portBox->setMinimumWidth(260);
    findPortButton = MakeButton("findPortButton", QStringLiteral("Поиск порта"));
    portRow->addWidget(portLabel);
    portRow->addWidget(portBox, 1);
    portRow->addWidget(findPortButton);
    layout->addLayout(portRow);

    auto* infoRow = new QHBoxLayout;
    idButton =
        MakeButton("idButton", QStringLiteral("ID номер"), QStringLiteral("Вывести идентификационный номер прибора"));
    versionButton = MakeButton("versionButton", QStringLiteral("Версия ПО"),
                               QStringLiteral("Вывод номера версии прибора и программы "));
    setSerialButton = MakeButton("setSerialButton", QStringLiteral("Set Serial"));
    saveImageButton = MakeButton("saveImageButton", QStringLiteral("Save blow"));
    for (QPushButton* b : {idButton, versionButton, setSerialButton, saveImageButton}) infoRow->addWidget(b);
    infoRow->addStretch();
    layout->addLayout(infoRow);

    messageView = new QPlainTextEdit;
    messageView->setObjectName(QStringLiteral("messageView"));
    messageView->setReadOnly(true);
    // A fixed font keeps the padded labels such as "Тип устройства   :" aligned in columns.
    messageView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(messageView, 1);

#ifndef Z51_SERVICE_BUILD
    // Ordinary builds hide and disable these buttons; their handlers are compiled empty there as
    // well.
    for (QPushButton* b : {setSerialButton, saveImageButton}) {
        b->setEnabled(false);
        b->setVisible(false);
    }
#endif
    // Cancel becomes usable only after the transfer has begun, when Transfer's posted callback
    // enables it.
    cancelButton->setEnabled(false);

    connect(setSerialButton, &QPushButton::clicked, this, &TUpdateFrame::onSetSerialClicked);
    connect(versionButton, &QPushButton::clicked, this, &TUpdateFrame::onVersionClicked);
    connect(idButton, &QPushButton::clicked, this, &TUpdateFrame::onIdClicked);
    connect(updateButton, &QPushButton::clicked, this, &TUpdateFrame::onUpdateClicked);
    connect(findPortButton, &QPushButton::clicked, this, &TUpdateFrame::onFindPortClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TUpdateFrame::onCancelClicked);
    connect(saveImageButton, &QPushButton::clicked, this, &TUpdateFrame::onSaveImageClicked);
    // This signal fires when the user picks or types a port, and also while ShowSettings clears
    // and refills the box; filling_ separates the two cases.
    connect(portBox, &QComboBox::currentTextChanged, this, &TUpdateFrame::onPortChosen);
}

bool TUpdateFrame::CanLeave() {
    // Without an update the page can be left freely; otherwise the user's answer decides, and the
    // default button is the safe one.
    if (!updating_) return true;
    return Dialogs_().Ask(
        kAttention, QStringLiteral("Идёт обновление прошивки. Прервать его? Прежняя прошивка останется в трекере."),
        app::Buttons::OkCancel, app::DefaultAnswer::Safe);
}

// The path is taken as UTF-8 text and then converted to QString.
QString TUpdateFrame::BackupFolder() { return app::FromUtf8(settings::PathText(tools::BackupFolder())); }

QStringList TUpdateFrame::MessageLines() const {
    const QString text = messageView->toPlainText();
    // An empty view gives an empty list rather than a list holding one empty line, which split
    // would return.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

void TUpdateFrame::Append(const QString& line) { messageView->appendPlainText(line); }

void TUpdateFrame::ShowError(const QString& caption, const QString& text) { Dialogs_().Message(caption, text); }

void TUpdateFrame::ShowSettings() {
    // The message view keeps its lines: the page lives as long as the window
    // and is refreshed after every load, which must not wipe what it said.
    std::string remembered = PortStore() ? PortStore()->Load() : std::string();
    const std::vector<serial::PortChoice> choices = serial::PortChoices();
    // Without a remembered port one is proposed (COM5 on Windows, the first
    // USB serial port elsewhere), but only shown: the remembered port changes
    // when the user chooses one, never by opening the page.
    if (remembered.empty()) {
#ifdef _WIN32
        remembered = "COM5";
#else
        for (const serial::PortChoice& c : choices) {
            if (serial::IsUsbSerialPort(c.name)) {
                remembered = c.name;
                break;
            }
        }
#endif
    }
    // Raised before clear() so that onPortChosen ignores every signal from clearing, adding and
    // selecting.
    filling_ = true;
    portBox->clear();
    bool listed = false;
    for (const serial::PortChoice& c : choices) {
        const QString name = QString::fromStdString(c.name);
        const QString shown =
            c.description.empty() ? name : name + QStringLiteral(" — ") + QString::fromStdString(c.description);
        // The shown text carries the description, while the item data keeps the bare port name
        // that findData and onPortChosen use.
        portBox->addItem(shown, name);
        listed = listed || c.name == remembered;
    }
    // The remembered port is always offered, listed by the system or not (a
    // simulator's pseudo-terminal, a port unplugged for now).
    if (!listed && !remembered.empty())
        portBox->addItem(QString::fromStdString(remembered), QString::fromStdString(remembered));
    // If the remembered name is empty and nothing matches, findData gives -1 and the box is left
    // with no selection.
    const int index = portBox->findData(QString::fromStdString(remembered));
    portBox->setCurrentIndex(index);
    filling_ = false;
}

void TUpdateFrame::onPortChosen(const QString& text) {
    // The signal comes from ShowSettings refilling the list, so nothing is saved.
    if (filling_) return;
    // A listed entry stands for its port; anything typed is a port name as it is.
    const int index = portBox->findText(text);
    // Picking "COM3 — USB Serial" finds that item and saves "COM3"; typing " /dev/ttyUSB1 "
    // matches no item and saves "/dev/ttyUSB1".
    const QString port = index >= 0 ? portBox->itemData(index).toString() : text.trimmed();
    if (PortStore()) PortStore()->Save(port.toStdString());
    // The new name is stored for later sessions and also set on the device, if there is one, for
    // its next exchanges.
    if (Device()) Device()->SetPortName(port.toStdString());
}

void TUpdateFrame::onFindPortClicked() {
    // The chosen port first.
    StartOwn(app::PortSearchOperation(serial::CandidatePortsFrom(PortStore() ? PortStore()->Load() : std::string()),
                                      [this](device::Result result, const QString&) {
                                          // Only a successful search refills the list;
                                          // ShowSettings reads the remembered port again from the
                                          // store.
                                          if (result == device::Result::Ok) ShowSettings();
                                      }));
}

void TUpdateFrame::onVersionClicked() {
    // Shared because the work and done lambdas are separate objects that both need the answer: the
    // work lambda writes it and the done lambda reads it.
    auto text = std::make_shared<std::pair<std::string, std::string>>();  // type, version
    app::Operation op;
    op.status = QStringLiteral("Чтение версии...");
    op.work = [text](device::Z51_Device& d, app::OperationControl&) {
        std::string versionText;
        const device::Result result = d.ReadVersion(versionText);
        // On failure the record is not split; the done lambda shows the failure text instead.
        if (device::Failed(result)) return result;
        device::VersionRecord record;
        d.SplitVersionText(record, versionText);
        *text = {device::RecordText(record.type, sizeof record.type),
                 device::RecordText(record.version, sizeof record.version)};
        return result;
    };
    op.done = [this, text](device::Result result, const QString& failure) {
        // A stopped exchange is dropped silently: nothing is appended and no error is shown.
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(kError, failure);
        Append(QStringLiteral("Тип устройства   : ") + app::FromCp1251(text->first));
        Append(QStringLiteral("Версия прошивки : ") + app::FromCp1251(text->second));
    };
    StartOwn(std::move(op));
}

void TUpdateFrame::onIdClicked() {
    auto id = std::make_shared<std::uint32_t>(0);
    app::Operation op;
    op.status = QStringLiteral("Чтение номера...");
    // ReadId writes the number into the shared value that the done lambda prints.
    op.work = [id](device::Z51_Device& d, app::OperationControl&) { return d.ReadId(*id); };
    op.done = [this, id](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(kError, failure);
        Append(QStringLiteral("Идентификационный номер:") + QString::number(*id));
    };
    StartOwn(std::move(op));
}

void TUpdateFrame::onSetSerialClicked() {
#ifdef Z51_SERVICE_BUILD
    if (!Device()) return;
    const auto text =
        Dialogs_().InputText(QStringLiteral("Введите номер"), QStringLiteral("номер"), QString::number(nextSerial));
    if (!text) return;
    bool ok = false;
    // Empty or non-numeric input makes toInt clear ok, which leads to the error message below.
    const std::int32_t number = text->trimmed().toInt(&ok);
    if (!ok) return Dialogs_().Error(QStringLiteral("'%1' is not a valid integer value").arg(*text));
    app::Operation op;
    op.status = QStringLiteral("Запись номера...");
    op.work = [number](device::Z51_Device& d, app::OperationControl&) {
        return d.SetId(static_cast<std::uint32_t>(number));
    };
    op.done = [this, number](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(kError, failure);
        Append(QStringLiteral("Установлен серийный номер:") + QString::number(static_cast<std::uint32_t>(number)));
        Append(QStringLiteral("Перезагрузка, дождитесь звукового сигнала ..."));
        // Advanced only after the tracker accepted the number, so a failed write proposes the same
        // number again.
        nextSerial = number + 1;
    };
    StartOwn(std::move(op));
#endif
}

void TUpdateFrame::onSaveImageClicked() {
#ifdef Z51_SERVICE_BUILD
    // Without a carried image there is nothing to save.
    if (!image_) return;
    const auto path = Dialogs_().SaveFile(QStringLiteral("binary files | *.bin"), QStringLiteral("bin"));
    if (!path) return;
    const auto bytes = image_->SavedImageFile();
    // WriteFileReplacing returns an error object only when writing fails; its message is then
    // shown.
    if (auto error = settings::WriteFileReplacing(ToPath(*path), std::string(bytes.begin(), bytes.end()))) {
        Dialogs_().Error(app::FromUtf8(error->Message()));
    }
#endif
}

void TUpdateFrame::onUpdateClicked() {
    // Does nothing when there is no device, an update is already running or the image is missing.
    if (!Device() || updating_ || !image_) return;
    // An update is a long sequence of its own: it does not queue behind
    // another exchange, it says why it does not start.
    if (Device()->Busy()) {
        Dialogs_().Message(kAttention, QStringLiteral("Трекер занят (%1). Обновление можно начать, когда обмен "
                                                      "закончится или будет остановлен.")
                                           .arg(Device()->StatusText()));
        return;
    }
    // Declining here ends the action before updating_ is set, so no cleanup is needed.
    if (!Dialogs_().Ask(kAttention,
                        QStringLiteral("После обновления возможно произойдет сброс настроек.\nРекомендуется сохранить "
                                       "текущие настройки. (Кнопка \"Сохранить в файл\").\nНачать обновление ?"),
                        app::Buttons::OkCancel, app::DefaultAnswer::Safe)) {
        return;
    }
    auto version = std::make_shared<std::string>();
    app::Operation op;
    op.status = QStringLiteral("Чтение версии...");
    op.work = [version](device::Z51_Device& d, app::OperationControl&) {
        std::string text;
        const device::Result result = d.ReadVersion(text);
        // Only the version field is kept, because that is all CheckVersion compares.
        if (!device::Failed(result)) *version = VersionField(d, text);
        return result;
    };
    op.done = [this, version](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(kError, failure);
        // Continues the update chain; CheckVersion decides whether to go on.
        CheckVersion(*version);
    };
    StartOwn(std::move(op));
}

void TUpdateFrame::CheckVersion(const std::string& trackerVersion) {
    // By text, not by number, as the tracker's versions are compared.
    if (TrackerVersionIsCurrent(trackerVersion, image_->Version()) &&
        !Dialogs_().Ask(kAttention,
                        QStringLiteral("Устройство уже содержит новейшую или равную версию.\n"
                                       "                         Обновлять или нет?"),
                        app::Buttons::YesNo, app::DefaultAnswer::Safe)) {
        // The user declined to reinstall an equal or older version, and updating_ is still false.
        return;
    }
    // From here on, each ending branch of the later done callbacks calls EndUpdate, which clears
    // this flag and restores the buttons.
    updating_ = true;
    updateButton->setEnabled(false);
    // Resets the range that an earlier transfer set to its fragment count.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    Append(QString::fromUtf8(firmware_texts::kPreparing));
    // The next step in the chain, started right away.
    KeepBackup();
}

void TUpdateFrame::KeepBackup() {
    auto backup = std::make_shared<TrackerBackup>();
    app::Operation op;
    op.status = QStringLiteral("Резервная копия настроек...");
    op.work = [backup](device::Z51_Device& d, app::OperationControl&) {
        *backup = KeepTrackerBackup(d, tools::BackupFolder(), std::time(nullptr));
        // Returning the backup's own result gives the done lambda the failure text when the backup
        // fails.
        return backup->result;
    };
    op.done = [this, backup](device::Result result, const QString& failure) {
        QString saved;
        // Kept means a file was written; otherwise any file error is appended first and the user
        // is asked below.
        if (backup->Kept()) {
            saved = app::FromUtf8(settings::PathText(backup->path));
        } else if (backup->error) {
            Append(app::FromUtf8(backup->error->Message()));
        }
        // An empty saved path means no backup was kept. The device failure text is added to the
        // question only when the exchange itself failed.
        if (!saved.isEmpty()) {
            Append(QStringLiteral("Настройки трекера сохранены в файл: ") + saved);
        } else if (!Dialogs_().Ask(kAttention,
                                   QStringLiteral("Не удалось сохранить резервную копию настроек трекера.\n") +
                                       (device::Failed(result) ? failure + QStringLiteral("\n") : QString()) +
                                       QStringLiteral("Продолжить обновление без резервной копии?"),
                                   app::Buttons::OkCancel, app::DefaultAnswer::Safe)) {
            Append(kCancelled);
            return EndUpdate();
        }
        // Reached either when the backup was saved or when the user agreed to go on without one.
        Transfer();
    };
    StartOwn(std::move(op));
}

void TUpdateFrame::Transfer() {
    auto outcome = std::make_shared<TransferOutcome>();
    // Integer division plus one: a 1000-byte image with a fragment size of 256 gives 1000/256+1 =
    // 4.
    const int fragments = static_cast<int>(image_->Length() / FirmwareTransfer::kFragmentSize + 1);
    app::Operation op;
    op.status = QStringLiteral("Обновление прошивки...");
    op.stepwise = true;
    op.closeQuestion = QStringLiteral(
        "Идёт обновление прошивки. Прервать его и закрыть программу? Прежняя прошивка "
        "останется в трекере.");
    // The image is captured by copy, so the work does not touch image_. The page is held through
    // QPointer, so posted callbacks can tell whether it still exists.
    op.work = [outcome, image = *image_, fragments, page = QPointer<TUpdateFrame>(this)](
                  device::Z51_Device& d, app::OperationControl& control) {
        using Stage = TransferOutcome::Stage;
        // If BeginFirmwareUpdate fails or stops, stage stays Begin and nothing has been sent.
        outcome->stage = Stage::Begin;
        const device::Result begun = d.BeginFirmwareUpdate();
        if (device::Failed(begun)) return begun;
        // Posted callbacks run for the page: the bar switches to counting fragments and cancelling
        // becomes possible.
        control.Post([page, fragments] {
            if (!page) return;
            page->Append(QString::fromUtf8(firmware_texts::kLoading));
            page->progressBar->setRange(0, fragments);
            page->progressBar->setValue(0);
            page->cancelButton->setEnabled(true);
        });
        FirmwareTransfer transfer(image);
        outcome->stage = Stage::Fragment;
        while (!transfer.AllSent()) {
            // Stopped before the next fragment: no commit follows, the old firmware stays.
            if (control.Stopped()) {
                outcome->stage = Stage::Stopped;
                return device::Result::Stopped;
            }
            const device::Result sent = transfer.SendNext(d);
            // A failed fragment leaves stage at Fragment, and the done lambda reports a broken
            // transfer.
            if (device::Failed(sent)) return sent;
            const int done = static_cast<int>(transfer.FragmentsSent());
            control.Post([page, done] {
                if (page) page->progressBar->setValue(done);
            });
            // Progress is reported to the operation control as well as to the page's bar.
            control.SetProgress(done, fragments);
        }
        // Set before the commit, so a failed commit is reported as unconfirmed rather than as a
        // fragment failure.
        outcome->stage = Stage::Commit;
        const device::Result committed = transfer.Commit(d);
        if (device::Failed(committed)) return committed;
        outcome->stage = Stage::Done;
        return committed;
    };
    op.done = [this, outcome](device::Result result, const QString& failure) {
        using Stage = TransferOutcome::Stage;
        // Cancel is switched off however the transfer ended.
        cancelButton->setEnabled(false);
        switch (outcome->stage) {
            // A start that failed or stopped before any fragment was sent; an error is shown only
            // when the result counts as failed.
            case Stage::Begin:
                if (device::Failed(result)) ShowError(kError, failure);
                Append(kCancelled);
                return EndUpdate();
            case Stage::Stopped:
                Append(kCancelled);
                Append(QString::fromUtf8(kTransferBrokenOff));
                return EndUpdate();
            case Stage::Fragment:
                ShowError(kError, QString::fromUtf8(firmware_texts::kTransferFailed) + QStringLiteral("\n") + failure);
                Append(kCancelled);
                Append(QString::fromUtf8(kTransferBrokenOff));
                return EndUpdate();
            // All fragments went out but the commit failed.
            case Stage::Commit:
                ShowError(QStringLiteral("Ошибка обновления."), QString::fromUtf8(firmware_texts::kNoCrcConfirmation));
                Append(kCancelled);
                Append(QString::fromUtf8(kCommitUnconfirmed));
                return EndUpdate();
            case Stage::Done: break;
        }
        // Fills the bar to its maximum, which is the fragment count set when the transfer began.
        progressBar->setValue(progressBar->maximum());
        Append(QString::fromUtf8(firmware_texts::kLoaded));
        // The update state ends before the restart question, so the restart is a separate
        // operation that the user may decline.
        EndUpdate();
        if (Dialogs_().Ask(kAttention,
                           QStringLiteral("Новая версия програмы загружена.\nДля применения нужна перезагрузка.\n"
                                          "Перегрузить прибор сейчас ?"),
                           app::Buttons::OkCancel)) {
            RestartAndWait();
        }
    };
    StartOwn(std::move(op));
}

void TUpdateFrame::RestartAndWait() {
    // Filled with the version the restarted tracker reports.
    auto version = std::make_shared<std::string>();
    app::Operation op;
    op.status = QStringLiteral("Перезагрузка трекера...");
    op.stepwise = true;
    op.work = [version](device::Z51_Device& d, app::OperationControl& control) {
        const device::Result restarted = d.Restart();
        if (device::Failed(restarted)) return restarted;
        // The tracker is back once it answers again: ask every second for 30 s.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            // Sleeping first gives the tracker a second before the first query. Stop is checked
            // once a second, so cancelling can take up to a second to act.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (control.Stopped()) return device::Result::Stopped;
            std::string text;
            // A failed read just tries again; a tracker that answers after about 12 s is caught on
            // roughly the twelfth try.
            if (!device::Failed(d.ReadVersion(text))) {
                *version = VersionField(d, text);
                return device::Result::Ok;
            }
        }
        // Reached after 30 s with no answer; done turns this into the hint to check later.
        return device::Result::Timeout;
    };
    op.done = [this, version](device::Result result, const QString& failure) {
        if (result == device::Result::Ok) {
            Append(QStringLiteral("Трекер перезагружен, версия прошивки: ") + app::FromCp1251(*version));
        } else if (result == device::Result::Stopped) {
            Append(QStringLiteral("Ожидание трекера прервано."));
        } else if (result == device::Result::PortClosed) {
            ShowError(kError, failure);
        } else {
            Append(
                QStringLiteral("Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала "
                               "и проверьте версию кнопкой \"Версия ПО\"."));
        }
    };
    // Appended before the operation starts, so it comes before whatever the done lambda writes.
    Append(QStringLiteral("Перезагрузка, ожидание трекера ..."));
    StartOwn(std::move(op));
}

void TUpdateFrame::onCancelClicked() {
    // Acts only during an update while this page's operation is running. The transfer loop sees
    // the stop at its check before the next fragment.
    if (updating_ && OwnsRunning() && Device()) Device()->Stop();
}

void TUpdateFrame::EndUpdate() {
    // Clears the flag that CheckVersion set and restores the update and cancel buttons.
    updating_ = false;
    updateButton->setEnabled(true);
    cancelButton->setEnabled(false);
}

}  // namespace z51::tools
