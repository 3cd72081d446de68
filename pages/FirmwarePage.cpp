/*
 * Serves the firmware tools: it picks and remembers the serial port, reads the tracker's ID and
 * version, and in service builds writes a serial number and saves the carried image. Each action
 * is an app::Operation whose work runs on the device thread and whose done lambda reports on the
 * page. An update runs RunFirmwareUpdate with a PageFrontEnd that posts progress to the page and
 * asks questions through the operation control. updating_ is set in Preparing and cleared by
 * EndUpdate. ShowOutcome turns the update's end state into messages and always ends with
 * EndUpdate.
 */
#include "pages/FirmwarePage.h"

#include "device/ImageCrc.h"
#include "journal/Journal.h"
#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "platform/QtPath.h"
#include "serial/PortWatcher.h"
#include "serial/VcomLink.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/TextFile.h"
#include "settings/ValueList.h"
#include "tools/FirmwareTexts.h"
#include "tools/FirmwareUpdate.h"
#include "ui/DeviceOperations.h"
#include "ui/JournalThread.h"
#include "ui/TextCodec.h"

#include <QComboBox>
#include <QCoreApplication>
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
#include <utility>

namespace z51::pages {

using namespace z51::tools;

namespace {

// Functions rather than constants, so each caption is translated when it is shown.
QString AttentionCaption() { return FirmwarePage::tr("Внимание"); }
QString FirmwareErrorCaption() { return FirmwarePage::tr("Ошибка"); }

#ifdef Z51_SERVICE_BUILD
// The next serial number "Set Serial" proposes: program-wide.
std::int32_t nextSerial = 0;
#endif

// An empty hint leaves the button without a tooltip.
QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint = {}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    return button;
}

}  // namespace

FirmwarePage::FirmwarePage(QWidget* parent, app::PageContext context)
    : ToolPage(parent, context), image_(LoadCarriedImage()) {
    setObjectName(QStringLiteral("FirmwarePage"));
    auto* layout = new QVBoxLayout(this);

    auto* updateBox = new QGroupBox(tr("Обновление"));
    auto* updateLayout = new QHBoxLayout(updateBox);
    updateButton = MakeButton("updateButton", tr("Обновить"), tr("Старт обновления"));
    cancelButton = MakeButton("cancelButton", tr("Отмена"), tr("Остановить передачу после текущего фрагмента"));
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    updateLayout->addWidget(updateButton);
    updateLayout->addWidget(progressBar, 1);
    updateLayout->addWidget(cancelButton);
    layout->addWidget(updateBox);

    auto* portRow = new QHBoxLayout;
    auto* portLabel = new QLabel(tr("Порт устройства"));
    portLabel->setObjectName(QStringLiteral("portLabel"));
    portBox = new QComboBox;
    portBox->setObjectName(QStringLiteral("portBox"));
    portLabel->setBuddy(portBox);
    portBox->setEditable(true);
    portBox->setMaxVisibleItems(25);
    portBox->setMinimumWidth(260);
    findPortButton = MakeButton("findPortButton", tr("Поиск порта"));
    portRow->addWidget(portLabel);
    portRow->addWidget(portBox, 1);
    portRow->addWidget(findPortButton);
    layout->addLayout(portRow);

    auto* infoRow = new QHBoxLayout;
    idButton = MakeButton("idButton", tr("ID номер"), tr("Вывести идентификационный номер прибора"));
    versionButton = MakeButton("versionButton", tr("Версия ПО"), tr("Вывод номера версии прибора и программы "));
    setSerialButton = MakeButton("setSerialButton", QStringLiteral("Set Serial"));
    saveImageButton = MakeButton("saveImageButton", QStringLiteral("Save blow"));
    for (QPushButton* b : {idButton, versionButton, setSerialButton, saveImageButton}) infoRow->addWidget(b);
    infoRow->addStretch();
    layout->addLayout(infoRow);

    messageView = new QPlainTextEdit;
    messageView->setObjectName(QStringLiteral("messageView"));
    messageView->setAccessibleName(tr("Сообщения обновления"));
    messageView->setReadOnly(true);
    messageView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(messageView, 1);

#ifndef Z51_SERVICE_BUILD
    for (QPushButton* b : {setSerialButton, saveImageButton}) {
        b->setEnabled(false);
        b->setVisible(false);
    }
#endif
    // Cancel is enabled only by TransferStarted, once fragments are actually being sent.
    cancelButton->setEnabled(false);

    connect(setSerialButton, &QPushButton::clicked, this, &FirmwarePage::onSetSerialClicked);
    connect(versionButton, &QPushButton::clicked, this, &FirmwarePage::onVersionClicked);
    connect(idButton, &QPushButton::clicked, this, &FirmwarePage::onIdClicked);
    connect(updateButton, &QPushButton::clicked, this, &FirmwarePage::onUpdateClicked);
    connect(findPortButton, &QPushButton::clicked, this, &FirmwarePage::onFindPortClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FirmwarePage::onCancelClicked);
    connect(saveImageButton, &QPushButton::clicked, this, &FirmwarePage::onSaveImageClicked);
    // currentTextChanged also fires for typed text and while ShowSettings refills the list, so
    // onPortChosen checks filling_.
    connect(portBox, &QComboBox::currentTextChanged, this, &FirmwarePage::onPortChosen);
}

bool FirmwarePage::CanLeave() {
    if (!updating_) return true;
    // The question is asked only during an update. The Safe default applies when the user just
    // confirms without choosing.
    return Dialogs_().Ask(AttentionCaption(),
                          tr("Идёт обновление прошивки. Прервать его? Прежняя прошивка останется в трекере."),
                          app::Buttons::OkCancel, app::DefaultAnswer::Safe);
}

QString FirmwarePage::BackupFolder() { return app::FromUtf8(settings::PathText(tools::BackupFolder())); }

QStringList FirmwarePage::MessageLines() const {
    const QString text = messageView->toPlainText();
    // Splitting an empty text would give one empty line, so an empty view yields an empty list.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

void FirmwarePage::Append(const QString& line) { messageView->appendPlainText(line); }

void FirmwarePage::ShowError(const QString& caption, const QString& text) { Dialogs_().Message(caption, text); }

void FirmwarePage::ShowSettings() {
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
        // Outside Windows, the proposal is the first USB serial port in the system's list. With
        // none, remembered stays empty and no entry is selected.
        for (const serial::PortChoice& c : choices) {
            if (serial::IsUsbSerialPort(c.name)) {
                remembered = c.name;
                break;
            }
        }
#endif
    }
    // While filling_ is set, the clear and addItem calls below cannot save a port or retarget the
    // device.
    filling_ = true;
    portBox->clear();
    bool listed = false;
    for (const serial::PortChoice& c : choices) {
        const QString name = QString::fromStdString(c.name);
        const QString shown =
            c.description.empty() ? name : name + QStringLiteral(" — ") + QString::fromStdString(c.description);
        portBox->addItem(shown, name);
        listed = listed || c.name == remembered;
    }
    // The remembered port is always offered, listed by the system or not (a
    // simulator's pseudo-terminal, a port unplugged for now).
    if (!listed && !remembered.empty())
        portBox->addItem(QString::fromStdString(remembered), QString::fromStdString(remembered));
    // The entry is found by its data, the bare name. If nothing matches, for example with an empty
    // remembered port, index is -1 and the box shows no current entry.
    const int index = portBox->findData(QString::fromStdString(remembered));
    portBox->setCurrentIndex(index);
    filling_ = false;
}

void FirmwarePage::onPortChosen(const QString& text) {
    if (filling_) return;
    // A listed entry stands for its port; anything typed is a port name as it is.
    const int index = portBox->findText(text);
    // A listed entry such as "COM3 — description" stands for its data "COM3". Typed text such as "
    // /dev/ttyUSB1 " is used trimmed.
    const QString port = index >= 0 ? portBox->itemData(index).toString() : text.trimmed();
    // The choice is stored and also given to the device at once, so the next exchange uses it.
    if (PortStore()) PortStore()->Save(port.toStdString());
    if (Device()) Device()->SetPortName(port.toStdString());
}

void FirmwarePage::onFindPortClicked() {
    // The chosen port first.
    StartOwn(app::PortSearchOperation(serial::CandidatePortsFrom(PortStore() ? PortStore()->Load() : std::string()),
                                      [this](device::Result result, const QString&) {
                                          if (result == device::Result::Ok) ShowSettings();
                                      }));
}

void FirmwarePage::onVersionClicked() {
    // The pair is shared so the work lambda on the device thread can fill it and the done lambda
    // can read it.
    auto text = std::make_shared<std::pair<std::string, std::string>>();  // type, version
    app::Operation op;
    op.status = tr("Чтение версии...");
    op.work = [text](device::Z51_Device& d, app::OperationControl&) {
        std::string versionText;
        const device::Result result = d.ReadVersion(versionText);
        // A failed read returns before the text is split, leaving the pair empty.
        if (device::Failed(result)) return result;
        device::VersionRecord record;
        d.SplitVersionText(record, versionText);
        *text = {device::RecordText(record.type, sizeof record.type),
                 device::RecordText(record.version, sizeof record.version)};
        return result;
    };
    op.done = [this, text](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(FirmwareErrorCaption(), failure);
        // The tracker's texts go through FromCp1251 before they are shown.
        Append(tr("Тип устройства   : ") + app::FromCp1251(text->first));
        Append(tr("Версия прошивки : ") + app::FromCp1251(text->second));
    };
    StartOwn(std::move(op));
}

void FirmwarePage::onIdClicked() {
    // Shared so the ID read on the device thread reaches the done lambda.
    auto id = std::make_shared<std::uint32_t>(0);
    app::Operation op;
    op.status = tr("Чтение номера...");
    op.work = [id](device::Z51_Device& d, app::OperationControl&) { return d.ReadId(*id); };
    op.done = [this, id](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(FirmwareErrorCaption(), failure);
        Append(tr("Идентификационный номер:") + QString::number(*id));
    };
    StartOwn(std::move(op));
}

void FirmwarePage::onSetSerialClicked() {
#ifdef Z51_SERVICE_BUILD
    if (!Device()) return;
    const auto text = Dialogs_().InputText(tr("Введите номер"), tr("номер"), QString::number(nextSerial));
    if (!text) return;
    bool ok = false;
    // toInt fails on text that is not an integer or does not fit in int, and the error names the
    // entered text. A negative entry passes and is cast: -1 becomes 4294967295.
    const std::int32_t number = text->trimmed().toInt(&ok);
    if (!ok) return Dialogs_().Error(QStringLiteral("'%1' is not a valid integer value").arg(*text));
    app::Operation op;
    op.status = tr("Запись номера...");
    op.work = [number](device::Z51_Device& d, app::OperationControl&) {
        return d.SetId(static_cast<std::uint32_t>(number));
    };
    op.done = [this, number](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return ShowError(FirmwareErrorCaption(), failure);
        Append(tr("Установлен серийный номер:") + QString::number(static_cast<std::uint32_t>(number)));
        Append(tr("Перезагрузка, дождитесь звукового сигнала ..."));
        // After a success the next dialog proposes the following number: writing 1000 makes it
        // offer 1001. The proposal is shared by every page in the program.
        nextSerial = number + 1;
    };
    StartOwn(std::move(op));
#endif
}

void FirmwarePage::onSaveImageClicked() {
#ifdef Z51_SERVICE_BUILD
    // Without a carried image, the button does nothing.
    if (!image_) return;
    const auto path = Dialogs_().SaveFile(QStringLiteral("binary files | *.bin"), QStringLiteral("bin"));
    if (!path) return;
    const auto bytes = image_->SavedImageFile();
    // The image bytes are written as one string, replacing any existing file. Failures are shown
    // with their message.
    if (auto error = settings::WriteFileReplacing(ToPath(*path), std::string(bytes.begin(), bytes.end()))) {
        Dialogs_().Error(app::FromUtf8(error->Message()));
    }
#endif
}

// The page's side of an update that runs on the device thread: what it
// shows is posted to the window's thread, what it asks waits for the answer
// there.
class FirmwarePage::PageFrontEnd final : public FirmwareUpdateFrontEnd {
public:
    // page_ is a QPointer, so posted work can tell when the page is gone. control_ and device_ are
    // references and must outlive the front end, which lives in the work lambda.
    PageFrontEnd(QPointer<FirmwarePage> page, app::OperationControl& control, const device::Z51_Device& device)
        : page_(std::move(page)), control_(control), device_(device) {}

    // Ask blocks the device thread until the window thread answers. If the page is gone, the
    // answer is false.
    bool UpdateSameOrNewer(const std::string&) override {
        return Ask([](FirmwarePage& page) {
            return page.Dialogs_().Ask(AttentionCaption(),
                                       tr("Устройство уже содержит новейшую или равную версию.\n"
                                          "                         Обновлять или нет?"),
                                       app::Buttons::YesNo, app::DefaultAnswer::Safe);
        });
    }
    void Preparing() override {
        Show([](FirmwarePage& page) {
            // From here, updating_ makes CanLeave ask before leaving and makes onUpdateClicked
            // refuse a second start.
            page.updating_ = true;
            page.updateButton->setEnabled(false);
            page.progressBar->setRange(0, 100);
            page.progressBar->setValue(0);
            page.Append(QCoreApplication::translate("firmware_texts", firmware_texts::kPreparing));
        });
    }
    bool BackupDone(const TrackerBackup& backup) override {
        // A kept backup only reports its path and lets the update go on without a question.
        if (backup.Kept()) {
            Show([saved = app::FromUtf8(settings::PathText(backup.path))](FirmwarePage& page) {
                page.Append(QCoreApplication::translate("firmware_texts", firmware_texts::kBackupSaved) + saved);
            });
            return true;
        }
        if (backup.error) {
            Show([error = app::FromUtf8(backup.error->Message())](FirmwarePage& page) { page.Append(error); });
        }
        // The failure text is built here on the device thread from the backup's result, and only
        // the finished string is passed to the window thread.
        const QString failure =
            device::Failed(backup.result) ? QString::fromStdString(device_.FailureText(backup.result)) : QString();
        // The user decides whether to go on without a backup. The Safe default applies to a plain
        // confirmation, and a missing page counts as no.
        return Ask([failure](FirmwarePage& page) {
            return page.Dialogs_().Ask(AttentionCaption(),
                                       QCoreApplication::translate("firmware_texts", firmware_texts::kBackupFailed) +
                                           QStringLiteral("\n") +
                                           (failure.isEmpty() ? QString() : failure + QStringLiteral("\n")) +
                                           tr("Продолжить обновление без резервной копии?"),
                                       app::Buttons::OkCancel, app::DefaultAnswer::Safe);
        });
    }
    void TransferStarted(std::size_t fragments) override {
        const int total = static_cast<int>(fragments);
        Show([total](FirmwarePage& page) {
            page.Append(QCoreApplication::translate("firmware_texts", firmware_texts::kLoading));
            // The bar switches from percent to fragments: with 300 fragments its range becomes
            // 0-300, and FragmentSent moves it one fragment at a time.
            page.progressBar->setRange(0, total);
            page.progressBar->setValue(0);
            page.cancelButton->setEnabled(true);
        });
    }
    void FragmentSent(std::size_t sent, std::size_t fragments) override {
        const int done = static_cast<int>(sent);
        Show([done](FirmwarePage& page) { page.progressBar->setValue(done); });
        // The operation's own progress is set directly on the control, alongside the page's bar,
        // which is updated through a post.
        control_.SetProgress(done, static_cast<int>(fragments));
    }
    // Cancel reaches the update through the control: onCancelClicked stops the device, and the
    // update polls here.
    bool StopRequested() override { return control_.Stopped(); }
    bool RestartNow() override {
        Show([](FirmwarePage& page) {
            page.cancelButton->setEnabled(false);
            page.progressBar->setValue(page.progressBar->maximum());
            page.Append(QCoreApplication::translate("firmware_texts", firmware_texts::kLoaded));
            // EndUpdate runs before the restart question, so the page is free again whatever the
            // user answers.
            page.EndUpdate();
        });
        // Unlike the other questions, no default answer is passed here.
        return Ask([](FirmwarePage& page) {
            return page.Dialogs_().Ask(AttentionCaption(),
                                       tr("Новая версия програмы загружена.\nДля применения нужна "
                                          "перезагрузка.\nПерегрузить прибор сейчас ?"),
                                       app::Buttons::OkCancel);
        });
    }
    void Restarting() override {
        Show([](FirmwarePage& page) {
            page.Append(QCoreApplication::translate("firmware_texts", firmware_texts::kRestarting));
        });
        // The status goes straight to the control, without a post to the page.
        control_.SetStatus(tr("Перезагрузка трекера..."));
    }
    // A tracker on USB may come back under another port name: the wait
    // follows it there (the window serves one tracker at a time).
    bool FollowsAcrossPorts() const override { return true; }
    // The old port name is not used: every tracker port present now is a candidate.
    std::vector<std::string> PortsAfterRestart(const std::string&) override { return serial::TrackerPortsNow(); }
    void TrackerMoved(const std::string& port) override {
        Show(
            [moved = app::FromUtf8(port)](FirmwarePage& page) { page.Append(tr("Трекер вернулся на порт ") + moved); });
    }

private:
    QPointer<FirmwarePage> page_;
    app::OperationControl& control_;
    const device::Z51_Device& device_;

    template <typename F>
    void Show(F onPage) {
        // The lambda runs on the window thread later. If the page has been destroyed by then, it
        // is skipped.
        control_.Post([page = page_, onPage = std::move(onPage)] {
            if (page) onPage(*page);
        });
    }
    template <typename F>
    bool Ask(F onPage) {
        // The answer is false when the page is gone, so a closed page never lets a question pass
        // as a yes.
        return control_.Ask([page = page_, onPage = std::move(onPage)] { return page && onPage(*page); });
    }
};

void FirmwarePage::onUpdateClicked() {
    // Without a device, with an update already running or without a carried image, the click does
    // nothing.
    if (!Device() || updating_ || !image_) return;
    // An update is a long sequence of its own: it does not queue behind
    // another exchange, it says why it does not start.
    if (Device()->Busy()) {
        Dialogs_().Message(AttentionCaption(), tr("Трекер занят (%1). Обновление можно начать, когда обмен "
                                                  "закончится или будет остановлен.")
                                                   .arg(Device()->StatusText()));
        return;
    }
    if (!Dialogs_().Ask(AttentionCaption(),
                        tr("После обновления возможно произойдет сброс настроек.\nРекомендуется сохранить "
                           "текущие настройки. (Кнопка \"Сохранить в файл\").\nНачать обновление ?"),
                        app::Buttons::OkCancel, app::DefaultAnswer::Safe)) {
        return;
    }
    // The outcome is shared so the work lambda can fill it and the done lambda can read it, even
    // though done ignores the result argument.
    auto outcome = std::make_shared<FirmwareUpdateOutcome>();
    app::Operation op;
    op.status = tr("Обновление прошивки...");
    op.stepwise = true;
    op.closeQuestion =
        tr("Идёт обновление прошивки. Прервать его и закрыть программу? Прежняя прошивка "
           "останется в трекере.");
    // The image is copied into the lambda, and the page is held as a QPointer. The journal is
    // taken when the update starts.
    op.work = [outcome, image = *image_, page = QPointer<FirmwarePage>(this), journal = Device()->Journal()](
                  device::Z51_Device& d, app::OperationControl& control) {
        PageFrontEnd frontEnd(page, control, d);
        FirmwareUpdateOptions options;
        options.backupFolder = tools::BackupFolder();
        // The UTC start time is taken before the update so the journal record shows when it began.
        // The steady clock measures its length, unaffected by wall-clock changes.
        options.utcSeconds = std::time(nullptr);
        const std::string utcTime = journal::UtcNow();
        const auto start = std::chrono::steady_clock::now();
        *outcome = RunFirmwareUpdate(d, image, frontEnd, options);
        // Journaled here, on the device thread: also when the page went.
        if (journal && tools::Journaled(*outcome)) {
            tools::JournalRecord record = tools::FirmwareUpdateRecord(*outcome);
            record.utcTime = utcTime;
            record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            journal->Add(std::move(record));
        }
        return outcome->result;
    };
    // Every end state, including a stopped one, goes to ShowOutcome. The failure text belongs to
    // outcome.result.
    op.done = [this, outcome](device::Result, const QString& failure) { ShowOutcome(*outcome, failure); };
    StartOwn(std::move(op));
}

void FirmwarePage::ShowOutcome(const FirmwareUpdateOutcome& outcome, const QString& failure) {
    using End = FirmwareUpdateEnd;
    // Cancel is disabled for every outcome, and each case below ends with EndUpdate.
    cancelButton->setEnabled(false);
    const QString cancelled = QCoreApplication::translate("firmware_texts", firmware_texts::kCancelled);
    switch (outcome.end) {
        case End::VersionUnread:
            // A version read that was stopped by the user ends without an error message.
            if (outcome.result != device::Result::Stopped) ShowError(FirmwareErrorCaption(), failure);
            return EndUpdate();
        case End::KeptCurrent: return EndUpdate();
        case End::BackupRefused: Append(cancelled); return EndUpdate();
        case End::BeginFailed:
            // An error is shown only when the begin step failed with a device error; otherwise
            // only "cancelled" is added.
            if (device::Failed(outcome.result)) ShowError(FirmwareErrorCaption(), failure);
            Append(cancelled);
            return EndUpdate();
        case End::Stopped:
            Append(cancelled);
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kTransferBrokenOff));
            return EndUpdate();
        case End::FragmentFailed:
            // A failed fragment shows a dialog with the transfer text and the device's failure,
            // then notes in the view that the transfer was broken off.
            ShowError(FirmwareErrorCaption(),
                      QCoreApplication::translate("firmware_texts", firmware_texts::kTransferFailed) +
                          QStringLiteral("\n") + failure);
            Append(cancelled);
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kTransferBrokenOff));
            return EndUpdate();
        case End::CommitUnconfirmed:
            ShowError(tr("Ошибка обновления."),
                      QCoreApplication::translate("firmware_texts", firmware_texts::kNoCrcConfirmation));
            Append(cancelled);
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kCommitUnconfirmed));
            return EndUpdate();
        case End::Loaded: return EndUpdate();
        case End::RestartFailed:
            // The restart step also stays quiet when it was stopped rather than failed.
            if (outcome.result != device::Result::Stopped) ShowError(FirmwareErrorCaption(), failure);
            return EndUpdate();
        case End::TrackerBack:
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kTrackerBack) +
                   app::FromCp1251(outcome.versionAfter));
            return EndUpdate();
        case End::WaitStopped:
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kWaitStopped));
            return EndUpdate();
        case End::TrackerSilent:
            Append(QCoreApplication::translate("firmware_texts", firmware_texts::kTrackerSilent));
            return EndUpdate();
    }
}

void FirmwarePage::onCancelClicked() {
    // Only an update started by this page may be stopped from here, so cancel never stops another
    // page's exchange.
    if (updating_ && OwnsRunning() && Device()) Device()->Stop();
}

void FirmwarePage::EndUpdate() {
    // Undoes Preparing and TransferStarted: updates may start again and cancel is off.
    updating_ = false;
    updateButton->setEnabled(true);
    cancelButton->setEnabled(false);
}

}  // namespace z51::pages
