/*
 * Builds the provisioning journal window: filter controls above a table, a count line, the shared
 * server's address with save and send buttons, and the local file's path. Every filter change
 * calls Refresh, which opens the local file anew without a server, lists its records through the
 * filter and refills the table. Saving the address remembers it and passes it to the JournalThread
 * when one was given. Sending reads the remembered address and pushes unsent records on a thread
 * of its own. When that thread finishes, the table is refreshed and the counts are reported.
 */
#include "app/JournalDialog.h"
#include "ui/FontScale.h"

#include "journal/JournalSettings.h"
#include "settings/TextFile.h"
#include "ui/Dialogs.h"
#include "ui/JournalThread.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace z51::app {

namespace {

// A value outside the three cases gives an empty cell.
QString OperationText(tools::JournalOperation operation) {
    switch (operation) {
        case tools::JournalOperation::SettingsWrite: return JournalDialog::tr("Запись настроек");
        case tools::JournalOperation::FirmwareUpdate: return JournalDialog::tr("Обновление прошивки");
        case tools::JournalOperation::Station: return JournalDialog::tr("Серийная настройка");
    }
    return {};
}

}  // namespace

JournalDialog::JournalDialog(Dialogs& dialogs, JournalThread* journal, std::filesystem::path localFile, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), journal_(journal), localFile_(std::move(localFile)) {
    setWindowTitle(tr("Журнал настройки трекеров"));
    auto* layout = new QVBoxLayout(this);

    auto* filter = new QHBoxLayout;
    auto* idLabel = new QLabel(tr("Трекер:"), this);
    idEdit = new QLineEdit(this);
    idEdit->setObjectName(QStringLiteral("idEdit"));
    // Only digits up to the int maximum are accepted, and empty text is allowed and means every
    // tracker.
    idEdit->setValidator(new QIntValidator(0, 2147483647, idEdit));
    idEdit->setPlaceholderText(tr("все"));
    // Wide enough for ten digits plus 24 pixels for frame and padding.
    idEdit->setMaximumWidth(idEdit->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 24);
    idLabel->setBuddy(idEdit);
    sinceCheck = new QCheckBox(tr("С даты:"), this);
    sinceCheck->setObjectName(QStringLiteral("sinceCheck"));
    sinceEdit = new QDateEdit(QDate::currentDate(), this);
    sinceEdit->setObjectName(QStringLiteral("sinceEdit"));
    sinceEdit->setAccessibleName(tr("Начиная с даты"));
    sinceEdit->setCalendarPopup(true);
    // The date counts only once its box is checked, so it starts disabled and the toggle enables
    // it.
    sinceEdit->setEnabled(false);
    filter->addWidget(idLabel);
    filter->addWidget(idEdit);
    filter->addSpacing(12);
    filter->addWidget(sinceCheck);
    filter->addWidget(sinceEdit);
    filter->addStretch();
    layout->addLayout(filter);

    recordsTable = new QTableWidget(this);
    recordsTable->setObjectName(QStringLiteral("recordsTable"));
    recordsTable->setAccessibleName(tr("Записи журнала настройки"));
    const QStringList headers{
        tr("Время (UTC)"),         tr("Трекер"),   tr("Операция"), tr("Результат"),       tr("Версия до"),
        tr("Версия после"),        tr("Порт"),     tr("Станция"),  tr("Пользователь"),    tr("Файл настроек"),
        QStringLiteral("SHA-256"), tr("Время, с"), tr("Различия"), tr("Резервная копия"), tr("На сервере")};
    recordsTable->setColumnCount(static_cast<int>(headers.size()));
    recordsTable->setHorizontalHeaderLabels(headers);
    recordsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    recordsTable->verticalHeader()->setVisible(false);
    recordsTable->setMinimumSize(ScaledToFont(*this, QSize(760, 300)));
    resize(ScaledToFont(*this, QSize(800, 520)));
    layout->addWidget(recordsTable, 1);
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    layout->addWidget(countLabel);

    auto* server = new QHBoxLayout;
    auto* serverLabel = new QLabel(tr("Общий журнал (PostgreSQL):"), this);
    serverEdit = new QLineEdit(FromUtf8(journal::RememberedServer()), this);
    serverEdit->setObjectName(QStringLiteral("serverEdit"));
    serverEdit->setPlaceholderText(tr("postgresql://пользователь@сервер/база"));
    serverLabel->setBuddy(serverEdit);
    saveServerButton = new QPushButton(tr("Сохранить"), this);
    saveServerButton->setObjectName(QStringLiteral("saveServerButton"));
    pushButton = new QPushButton(tr("Отправить на сервер"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    server->addWidget(serverLabel);
    server->addWidget(serverEdit, 1);
    server->addWidget(saveServerButton);
    server->addWidget(pushButton);
    layout->addLayout(server);
    auto* where = new QLabel(tr("Файл журнала: ") + FromUtf8(settings::PathText(localFile_)), this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);
    layout->addWidget(where);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Each filter change rereads the file, so no search button is needed.
    connect(idEdit, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(sinceCheck, &QCheckBox::toggled, this, [this](bool on) {
        sinceEdit->setEnabled(on);
        Refresh();
    });
    connect(sinceEdit, &QDateEdit::dateChanged, this, [this] { Refresh(); });
    connect(saveServerButton, &QPushButton::clicked, this, [this] { onSaveServerClicked(); });
    connect(pushButton, &QPushButton::clicked, this, [this] { onPushClicked(); });
    Refresh();
}

void JournalDialog::Refresh() {
    // A fresh Journal without a server on each call. The table therefore shows the file as it is
    // now, including sent flags changed by a push.
    journal::Journal journal(localFile_, std::nullopt);
    if (!journal.Usable()) {
        recordsTable->setRowCount(0);
        countLabel->setText(FromUtf8(journal.Trouble()));
        return;
    }
    journal::JournalFilter filter;
    bool idOk = false;
    // Empty text fails to convert, which leaves the tracker filter off and lists every tracker, as
    // the placeholder says.
    const uint id = idEdit->text().toUInt(&idOk);
    if (idOk) filter.trackerId = id;
    // The date goes to the filter as an ISO date, "yyyy-MM-dd".
    if (sinceCheck->isChecked()) filter.sinceUtc = sinceEdit->date().toString(Qt::ISODate).toStdString();
    const auto records = journal.List(filter);
    // Sorting stays off while filling. A sorting table moves rows as items arrive, and later
    // setItem calls would land in the wrong rows. It is turned back on once every cell is set.
    recordsTable->setSortingEnabled(false);
    recordsTable->setRowCount(static_cast<int>(records.size()));
    int unsent = 0;
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        const journal::ListedRecord& listed = records[static_cast<std::size_t>(row)];
        const tools::JournalRecord& r = listed.record;
        // Adding a bool counts 0 or 1, so this totals the records the server has not taken.
        unsent += !listed.sent;
        // The cells follow the header order. A record without a tracker id shows "-", seconds keep
        // one decimal (12.34 shows as 12.3), and a multi-line difference list is joined with "; "
        // onto one line.
        const QStringList cells{FromUtf8(r.utcTime),
                                r.trackerId ? QString::number(*r.trackerId) : QStringLiteral("-"),
                                OperationText(r.operation),
                                FromUtf8(r.result),
                                FromUtf8(r.versionBefore),
                                FromUtf8(r.versionAfter),
                                FromUtf8(r.port),
                                FromUtf8(r.station),
                                FromUtf8(r.user),
                                FromUtf8(r.settingsFile),
                                FromUtf8(r.settingsSha256),
                                QString::number(r.seconds, 'f', 1),
                                FromUtf8(r.differences).trimmed().replace('\n', QStringLiteral("; ")),
                                FromUtf8(r.backupPath),
                                listed.sent ? tr("да") : tr("нет")};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Column 3 is the result, drawn dark red when the operation failed.
            if (column == 3 && !r.ok) item->setForeground(Qt::darkRed);
            recordsTable->setItem(row, column, item);
        }
    }
    recordsTable->setSortingEnabled(true);
    recordsTable->resizeColumnsToContents();
    countLabel->setText(tr("Записей: %1, не отправлено на сервер: %2").arg(records.size()).arg(unsent));
}

// An empty address is accepted and turns the shared journal off. Any other address must parse as a
// PostgreSQL URL before it is remembered.
void JournalDialog::onSaveServerClicked() {
    const std::string url = serverEdit->text().trimmed().toStdString();
    std::string error;
    if (!url.empty() && !journal::ParsePostgresUrl(url, error)) {
        dialogs_.Error(FromUtf8(error));
        return;
    }
    journal::RememberServer(url);
    // The JournalThread, when one was given, uses the new address for the records that follow.
    if (journal_) journal_->SetServer(url);
    dialogs_.Message(tr("Журнал настройки"),
                     url.empty() ? tr("Общий журнал отключён: записи хранятся только на этом компьютере.")
                                 : tr("Записи будут отправляться на сервер ") + FromUtf8(url));
}

void JournalDialog::onPushClicked() {
    // The send uses the remembered address, not the edit box, so an address typed but not saved is
    // ignored.
    const std::string url = journal::RememberedServer();
    std::string error;
    // server stays empty for a blank address or one that no longer parses. Then only an error is
    // shown and nothing starts.
    const auto server = url.empty() ? std::nullopt : journal::ParsePostgresUrl(url, error);
    if (!server) {
        dialogs_.Error(url.empty() ? tr("Сервер журнала не задан.") : FromUtf8(error));
        return;
    }
    // A server far away may take seconds to answer: the window does not wait.
    pushButton->setEnabled(false);
    // The result is held in a shared pointer, so the worker and the finished handler both keep it
    // alive whichever ends last.
    auto pushed = std::make_shared<journal::Pushed>();
    // The worker gets its own copies of the path and server and opens its own Journal on that
    // thread.
    QThread* thread = QThread::create([file = localFile_, server, pushed] {
        journal::Journal journal(file, server);
        *pushed = journal.Push();
    });
    // The thread object deletes itself once it has finished.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // With this as context, the handler runs on the dialog's thread and is dropped if the dialog
    // is gone first. It re-enables the button, refreshes so the sent column shows the push, and
    // reports sent and remaining counts with any trouble.
    connect(thread, &QThread::finished, this, [this, pushed] {
        pushButton->setEnabled(true);
        Refresh();
        QString text = tr("Отправлено записей: %1, осталось: %2").arg(pushed->sent).arg(pushed->left);
        if (!pushed->trouble.empty()) text += QStringLiteral("\n") + FromUtf8(pushed->trouble);
        dialogs_.Message(tr("Журнал настройки"), text);
    });
    thread->start();
}

}  // namespace z51::app
