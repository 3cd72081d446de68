/*
 * A four-page dialog that builds a fresh settings image from a few answers: the access point, the
 * server, the reporting periods with the sound signals and the PIN, and then what to do with the
 * result. Next and Finish run CheckPage, which refuses texts that do not fit Windows-1251 or would
 * arrive cut. Finish checks every page, writes the answers into the host's settings through
 * BuildSettings and hands them to the window. If asked, it then writes them to the tracker and
 * offers a restart. PendingChanges builds the same image on a copy to list what finishing would
 * change.
 */
#include "app/QuickSetupWizard.h"
#include "rules/CodeBases.h"
#include "ui/FontScale.h"

#include "settings/SettingsDiff.h"
#include "settings/SettingsText.h"
#include "settings/ValueLimits.h"
#include "settings/ValueList.h"
#include "ui/DeviceOperations.h"
#include "ui/SafeWrite.h"
#include "ui/TextCheck.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>
#include <cstring>

namespace z51::app {

namespace {

// One entry of the operator list: the text shown in operatorList and the three values copied into
// the APN, login and password edits when that entry is chosen.
struct Operator {
    const char* name;
    const char* apn;
    const char* login;
    const char* password;
};

// The access points as the operators publish them for data SIM cards.
constexpr std::array<Operator, 3> kOperators = {{
    {"МТС", "internet.mts.ru", "mts", "mts"},
    {"МЕГАФОН", "internet", "", ""},
    {"БИЛАЙН", "internet.beeline.ru", "beeline", "beeline"},
}};

// Milliseconds, one per reportPeriodBox item in the same order: index 0, "30 сек", is 30000, and
// index 7, "2 часа", is 7200000.
constexpr std::array<std::int32_t, 8> kReportPeriods = {30000,  60000,   120000,  300000,
                                                        600000, 1800000, 3600000, 7200000};
// One entry per statePeriodBox item after the first ("не записывать"), so item n uses entry n-1:
// item 3, "15 мин", gives 900000.
constexpr std::array<std::int32_t, 6> kStatePeriods = {300000, 600000, 900000, 1800000, 3600000, 7200000};

// Keeps the text's first `keep` characters, converts them to Windows-1251, zero-fills the field
// and copies at most N-1 bytes, so the last byte is always zero. For a 16-byte field and a 20-byte
// converted text, 15 bytes are copied and byte 15 stays 0.
template <std::size_t N>
void Store(char (&field)[N], const QString& text, int keep) {
    const std::string bytes = ToCp1251(text.left(keep));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N - 1));
}

// Gives each edit an object name, so it can be found with findChild.
QLineEdit* Edit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

QuickSetupWizard::QuickSetupWizard(WizardHost host, QWidget* parent) : QDialog(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("QuickSetupWizard"));
    setWindowTitle(tr("Мастер начальной настройки"));
    // The original's 374 x 481 cuts the Russian captions in this desktop's
    // fonts; the window keeps its fixed size, a little wider.
    setFixedSize(ScaledToFont(*this, QSize(470, 520)));
    auto* layout = new QVBoxLayout(this);
    // The four pages are indexes 0 to 3 of this stack; Page() and ShowPage() work on its current
    // index, and the last index is the result page.
    wizardPages = new QStackedWidget;
    layout->addWidget(wizardPages, 1);

    // Page 0: the access point.
    {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        auto* box = new QGroupBox(tr(" Установка параметров точки доступа GPRS "));
        auto* boxLayout = new QVBoxLayout(box);
        operatorSettingsButton = new QRadioButton(tr("Выбрать параметры из списка"));
        operatorList = new QListWidget;
        operatorList->setObjectName(QStringLiteral("operatorList"));
        operatorList->setAccessibleName(tr("Операторы"));
        // The list's texts are the operator names themselves, and onOperatorChosen matches them
        // back to kOperators by text.
        for (const Operator& o : kOperators) operatorList->addItem(QString::fromUtf8(o.name));
        manualApnButton = new QRadioButton(tr("установить вручную"));
        apnEdit = Edit("apnEdit"), loginEdit = Edit("loginEdit"), passwordEdit = Edit("passwordEdit");
        // A field takes no more than its line of the settings text carries.
        apnEdit->setMaxLength(SendableLength(QStringLiteral("AccesPointName"), 47));
        auto* form = new QFormLayout;
        form->addRow(tr("Адрес"), apnEdit);
        form->addRow(tr("Логин"), loginEdit);
        form->addRow(tr("Пароль"), passwordEdit);
        boxLayout->addWidget(operatorSettingsButton);
        boxLayout->addWidget(operatorList);
        boxLayout->addWidget(manualApnButton);
        boxLayout->addLayout(form);
        pageLayout->addWidget(box);
        wizardPages->addWidget(page);
    }
    // Page 1: the server.
    {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        auto* box = new QGroupBox(tr(" Выбор сервера для приема данных"));
        auto* boxLayout = new QVBoxLayout(box);
        ortexServerButton = new QRadioButton(tr("Сервер производителя (адрес — у поставщика)"));
        auto* note = new QLabel(tr("не забудте ввести пароль! "));
        auto* placeholder = new QLabel(
            tr("Адрес сервера производителя программа не знает: вместо него стоит заглушка «%1». Узнайте адрес у "
               "поставщика трекера и введите его, выбрав «Другой сервер».")
                .arg(kMakerServer));
        placeholder->setWordWrap(true);
        ownServerButton = new QRadioButton(tr("Другой сервер"));
        ServerIPEdit = Edit("ServerIPEdit"), ServerPortEdit = Edit("ServerPortEdit"),
        PasswordEdit = Edit("PasswordEdit");
        // The same limit as in CheckTexts and BuildSettings, so typing cannot go past what is
        // stored.
        PasswordEdit->setMaxLength(SendableLength(QStringLiteral("ServerPassword"), 35));
        auto* form = new QFormLayout;
        form->addRow(tr("IP адрес сервера"), ServerIPEdit);
        form->addRow(tr("Номер порта сервера"), ServerPortEdit);
        form->addRow(tr("Пароль"), PasswordEdit);
        for (QWidget* w : std::initializer_list<QWidget*>{ortexServerButton, note, placeholder, ownServerButton})
            boxLayout->addWidget(w);
        boxLayout->addLayout(form);
        pageLayout->addWidget(box);
        pageLayout->addStretch();
        wizardPages->addWidget(page);
    }
    // Page 2: the data.
    {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        auto* reportLabel = new QLabel(tr("Период передачи данных"));
        pageLayout->addWidget(reportLabel);
        reportPeriodBox = new QComboBox;
        reportPeriodBox->setObjectName(QStringLiteral("reportPeriodBox"));
        reportLabel->setBuddy(reportPeriodBox);
        // The order of these items must match kReportPeriods.
        reportPeriodBox->addItems({tr("30 сек"), tr("1 мин"), tr("2 мин"), tr("5 мин"), tr("10 мин"), tr("30 мин"),
                                   tr("1 час"), tr("2 часа")});
        pageLayout->addWidget(reportPeriodBox);
        trackBox = new QCheckBox(tr("Записывать путь движения (трек) в журнал"));
        pageLayout->addWidget(trackBox);
        auto* stateLabel = new QLabel(tr("Период записи состояния входов и датчиков в журнал"));
        stateLabel->setWordWrap(true);
        pageLayout->addWidget(stateLabel);
        statePeriodBox = new QComboBox;
        statePeriodBox->setObjectName(QStringLiteral("statePeriodBox"));
        stateLabel->setBuddy(statePeriodBox);
        // The first item means no state logging; the rest must match kStatePeriods in order.
        statePeriodBox->addItems(
            {tr("не записывать"), tr("5 мин"), tr("10 мин"), tr("15 мин"), tr("30 мин"), tr("1 час"), tr("2 часа")});
        pageLayout->addWidget(statePeriodBox);
        auto* debug = new QGroupBox(tr("Дополнительные настройки (для отладки)"));
        auto* debugLayout = new QVBoxLayout(debug);
        serverConnectBox = new QCheckBox(tr("Звуковой сигнал 2 сек при соединении с сервером"));
        trackPointBox = new QCheckBox(tr("Звуковой сигнал 0,1 сек при записи точки трека"));
        debugLayout->addWidget(serverConnectBox);
        debugLayout->addWidget(trackPointBox);
        pageLayout->addWidget(debug);
        auto* pinBox = new QGroupBox(tr("PIN код для SIM карты  (и пароль для настройки по SMS) "));
        auto* pinForm = new QFormLayout(pinBox);
        PinEdit = Edit("PinEdit");
        pinForm->addRow(tr("PIN код (4 цифры)"), PinEdit);
        pageLayout->addWidget(pinBox);
        pageLayout->addStretch();
        wizardPages->addWidget(page);
    }
    // Page 3: what to do with the result.
    {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        auto* box = new QGroupBox(tr("Запись данных"));
        auto* boxLayout = new QVBoxLayout(box);
        auto* text =
            new QLabel(tr("    Выбранные Вами параметры необходимо записать в устройство, или открыть в "
                          "редакторе настроек. Выберите нужные действия и нажмите кнопку \"Завершить\"."));
        text->setWordWrap(true);
        writeToTrackerBox = new QCheckBox(tr("Записать в трекер"));
        openInEditorBox = new QCheckBox(tr("Открыть в редакторе"));
        openInEditorBox->setToolTip(
            tr("Показать страницу «Связь» с результатом; без отметки остаётся текущая страница"));
        // Finishing starts from the defaults: said before the user finishes.
        ResetNote = new QLabel;
        ResetNote->setObjectName(QStringLiteral("ResetNote"));
        ResetNote->setWordWrap(true);
        // Opens the full list of variables that finishing would change; ShowResetNote hides it
        // when there are no loaded settings to compare with.
        ShowChanges = new QPushButton(tr("Показать список..."));
        ShowChanges->setObjectName(QStringLiteral("ShowChanges"));
        auto* changesRow = new QHBoxLayout;
        changesRow->addWidget(ShowChanges);
        changesRow->addStretch();
        finishButton = new QPushButton(tr("Завершить"));
        finishButton->setObjectName(QStringLiteral("finishButton"));
        for (QWidget* w : std::initializer_list<QWidget*>{text, ResetNote}) boxLayout->addWidget(w);
        boxLayout->addLayout(changesRow);
        for (QWidget* w : std::initializer_list<QWidget*>{writeToTrackerBox, openInEditorBox, finishButton})
            boxLayout->addWidget(w);
        // The box takes the page's height, so its wrapped texts get the
        // lines they need instead of being drawn over each other.
        boxLayout->addStretch();
        pageLayout->addWidget(box, 1);
        wizardPages->addWidget(page);
    }

    auto* buttons = new QHBoxLayout;
    closeButton = new QPushButton(tr("Закрыть"));
    backButton = new QPushButton(tr("< Назад"));
    nextButton = new QPushButton(tr("Далее >"));
    buttons->addWidget(closeButton);
    buttons->addStretch();
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    layout->addLayout(buttons);

    connect(nextButton, &QPushButton::clicked, this, &QuickSetupWizard::onNextClicked);
    connect(backButton, &QPushButton::clicked, this, &QuickSetupWizard::onBackClicked);
    // Closing only rejects the dialog: nothing typed is cleared, and the next showing starts on
    // page 0 with the same values.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(finishButton, &QPushButton::clicked, this, &QuickSetupWizard::onFinishClicked);
    connect(ShowChanges, &QPushButton::clicked, this, &QuickSetupWizard::onShowChangesClicked);
    // The placeholder that says where the password is shows grey, never as a value.
    PasswordEdit->setPlaceholderText(kPasswordPlaceholder);
    connect(operatorList, &QListWidget::itemClicked, this, &QuickSetupWizard::onOperatorChosen);
    connect(operatorSettingsButton, &QRadioButton::clicked, this, &QuickSetupWizard::onOperatorSettingsChosen);
    connect(manualApnButton, &QRadioButton::clicked, this, &QuickSetupWizard::onManualApnChosen);
    connect(ortexServerButton, &QRadioButton::clicked, this, &QuickSetupWizard::onOrtexServerChosen);
    connect(ownServerButton, &QRadioButton::clicked, this, &QuickSetupWizard::onOwnServerChosen);

    // The initial state, once per run: later showings keep what was typed.
    operatorSettingsButton->setChecked(true);
    // The slots are called by hand here because setChecked and setCurrentRow emit neither clicked
    // nor itemClicked.
    onOperatorSettingsChosen();
    operatorList->setCurrentRow(0);
    // Fills the three access point edits from the first operator.
    onOperatorChosen();
    ortexServerButton->setChecked(true);
    onOrtexServerChosen();
    // Index 1 is "1 мин"; index 0 of statePeriodBox below is "не записывать".
    reportPeriodBox->setCurrentIndex(1);
    statePeriodBox->setCurrentIndex(0);
    trackBox->setChecked(true);
    serverConnectBox->setChecked(true);
    trackPointBox->setChecked(true);
    PinEdit->setText(QStringLiteral("0000"));
    writeToTrackerBox->setChecked(true);
    openInEditorBox->setChecked(true);
    ShowPage(0);
}

void QuickSetupWizard::showEvent(QShowEvent* event) {
    // show() and exec() send a non-spontaneous show event, so each opening starts on page 0; a
    // spontaneous one from the window system, such as restoring a minimised dialog, keeps the
    // current page.
    if (!event->spontaneous()) ShowPage(0);
    QDialog::showEvent(event);
}

int QuickSetupWizard::Page() const { return wizardPages->currentIndex(); }

void QuickSetupWizard::ShowPage(int page) {
    wizardPages->setCurrentIndex(page);
    // The note is rebuilt each time the last page is reached, so its count of changes follows the
    // answers just given.
    if (page == wizardPages->count() - 1) ShowResetNote();
    UpdateButtons();
}

QStringList QuickSetupWizard::PendingChanges() {
    // Both are copies, so the host's image is left untouched; the diff compares it with what
    // BuildSettings would make of it.
    settings::SettingsImage now = host_.settings;
    settings::SettingsImage made = host_.settings;
    BuildSettings(made);
    QStringList lines;
    for (const auto& d : settings::DiffImages(now, made)) lines << FromUtf8(d.Line());
    return lines;
}

void QuickSetupWizard::ShowResetNote() {
    QString note =
        tr("Мастер создает настройки заново: все настройки, о которых он не спрашивает (телефоны, SMS, команды, "
           "запросы USSD, правила и остальные), вернутся к значениям по умолчанию.");
    // A host without a settingsLoaded callback counts as loaded. When the callback says no, the
    // count and the button are left out, since there is nothing in the window to compare with.
    const bool loaded = !host_.settingsLoaded || host_.settingsLoaded();
    if (loaded) {
        note += tr(" По сравнению с настройками в окне изменится переменных: %1.").arg(PendingChanges().size());
    }
    ResetNote->setText(note);
    ShowChanges->setVisible(loaded);
}

void QuickSetupWizard::onShowChangesClicked() {
    const QStringList lines = PendingChanges();
    host_.dialogs.Message(tr("Изменения настроек"),
                          lines.isEmpty()
                              ? tr("Настройки в окне не изменятся.")
                              : tr("Изменится (переменная: сейчас -> после мастера):\n") + lines.join('\n'));
}

void QuickSetupWizard::UpdateButtons() {
    // Next is off on the last page, where Finish takes over; Back is off on the first.
    nextButton->setEnabled(Page() < wizardPages->count() - 1);
    backButton->setEnabled(Page() > 0);
}

void QuickSetupWizard::onOperatorSettingsChosen() {
    // While the list is chosen, the edits are only filled from it and cannot be typed in.
    for (QLineEdit* e : {apnEdit, loginEdit, passwordEdit}) e->setEnabled(false);
    operatorList->clearSelection();
    operatorList->setEnabled(true);
}

void QuickSetupWizard::onManualApnChosen() {
    // The edits keep whatever the last chosen operator put in them, as a starting point for
    // typing.
    for (QLineEdit* e : {apnEdit, loginEdit, passwordEdit}) e->setEnabled(true);
    operatorList->clearSelection();
    operatorList->setEnabled(false);
}

void QuickSetupWizard::onOperatorChosen() {
    const QListWidgetItem* item = operatorList->currentItem();
    if (!item) return;
    // A text with no matching entry leaves the edits unchanged.
    for (const Operator& o : kOperators) {
        if (item->text() == QString::fromUtf8(o.name)) {
            apnEdit->setText(QString::fromUtf8(o.apn));
            loginEdit->setText(QString::fromUtf8(o.login));
            passwordEdit->setText(QString::fromUtf8(o.password));
        }
    }
}

void QuickSetupWizard::onOrtexServerChosen() {
    ServerIPEdit->setEnabled(false);
    ServerPortEdit->setEnabled(false);
    PasswordEdit->setEnabled(true);
    // CheckPage refuses kMakerServer, so page 1 can only be passed after choosing the other server
    // and entering an address.
    ServerIPEdit->setText(kMakerServer);
    ServerPortEdit->setText(QStringLiteral("0465"));
    PasswordEdit->clear();  // the placeholder shows where the password is
}

void QuickSetupWizard::onOwnServerChosen() {
    // Enabling the fields keeps whatever the server choice left in them, the placeholder address
    // included.
    for (QLineEdit* e : {ServerIPEdit, ServerPortEdit, PasswordEdit}) e->setEnabled(true);
}

void QuickSetupWizard::Refuse(QLineEdit* edit, const QString& message) {
    // The message comes first, then the focus and a full selection, so the user can type the value
    // over at once.
    host_.dialogs.Message(tr("Ошибка"), message);
    edit->setFocus();
    edit->selectAll();
}

bool QuickSetupWizard::CheckTexts(int page) {
    struct Text {
        int page;
        QLineEdit* edit;
        QString label;
        QString variable;
        int keep;
    };
    // Each row holds the text's page, its edit, the label used in messages, its settings variable
    // and the byte length its field keeps; SendableLength may lower that length for each variable.
    const Text texts[] = {
        {0, apnEdit, tr("Адрес"), QStringLiteral("AccesPointName"), 47},
        {0, loginEdit, tr("Логин"), QStringLiteral("AccesLogin"), 15},
        {0, passwordEdit, tr("Пароль"), QStringLiteral("AccesPassword"), 15},
        {1, ServerIPEdit, tr("IP адрес сервера"), QStringLiteral("ServerIP"), 23},
        {1, ServerPortEdit, tr("Номер порта сервера"), QStringLiteral("ServerPort"), 7},
        {1, PasswordEdit, tr("Пароль сервера"), QStringLiteral("ServerPassword"), 35},
    };
    for (const Text& t : texts) {
        // Only the texts of the page being checked; the others wait for their own page or for
        // Finish.
        if (t.page != page) continue;
        const int keep = SendableLength(t.variable, t.keep);
        // A character with no Windows-1251 form is refused before the length check, which works on
        // the converted bytes.
        if (!FitsCp1251(t.edit->text())) {
            Refuse(t.edit, ForeignCharacterMessage(t.label));
            return false;
        }
        // The wizard's settings go straight to the tracker: a text that would
        // arrive cut or split is refused rather than marked.
        const QString text = t.edit->text();
        // TextNotes gets the bytes that would be stored and whether the text was longer than keep;
        // any note it returns refuses the text, with all notes joined into one message.
        const QStringList notes = TextNotes(t.variable, ToCp1251(text.left(keep)), text.size() > keep, keep);
        if (!notes.isEmpty()) {
            Refuse(t.edit, t.label + QStringLiteral(": ") + notes.join(QStringLiteral("; ")) + '.');
            return false;
        }
    }
    return true;
}

bool QuickSetupWizard::CheckPage(int page) {
    if (!CheckTexts(page)) return false;
    // With an operator chosen, the APN comes from the list, so only the manual choice needs a
    // non-empty address; the login and password may stay empty.
    if (page == 0 && manualApnButton->isChecked() && apnEdit->text().trimmed().isEmpty()) {
        Refuse(apnEdit, tr("Адрес точки доступа не указан: без него трекер не выйдет в интернет."));
        return false;
    }
    if (page == 1) {
        const QString password = PasswordEdit->text();
        // kPasswordPlaceholder is refused as well as an empty text, since it only marks where the
        // password goes.
        if (password.isEmpty() || password == kPasswordPlaceholder) {
            Refuse(PasswordEdit, tr("Надо указать пароль для доступа к серверу."));
            return false;
        }
        bool ok = false;
        // toInt fails on empty or non-digit text; the value must also hold under kServerPortLimit,
        // which the message gives as 1 to 65535.
        const int port = ServerPortEdit->text().trimmed().toInt(&ok);
        if (!ok || !settings::kServerPortLimit.Holds(port)) {
            Refuse(ServerPortEdit, tr("Номер порта сервера должен быть числом от 1 до 65535."));
            return false;
        }
        // This is checked after the port, so a bad port is reported first; the focus goes to the
        // other-server button rather than to the address edit.
        if (ServerIPEdit->text().trimmed() == kMakerServer) {
            host_.dialogs.Message(tr("Ошибка"),
                                  tr("Адрес сервера производителя программе не известен: вместо него стоит "
                                     "заглушка «%1», с ней трекер не передаст данные. Выберите «Другой "
                                     "сервер» и введите адрес, который дал поставщик трекера.")
                                      .arg(kMakerServer));
            ownServerButton->setFocus();
            return false;
        }
    }
    if (page == 2) {
        // A wrong PIN the tracker tries may lock the SIM card: exactly four digits.
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        // "123", "12345" and "12a4" fail, while leading zeros such as "0000" pass.
        if (!fourDigits.match(PinEdit->text()).hasMatch()) {
            Refuse(PinEdit, tr("PIN код должен состоять ровно из 4 цифр."));
            return false;
        }
    }
    return true;
}

void QuickSetupWizard::onNextClicked() {
    // A page that fails its checks keeps the user on it, with the message from Refuse.
    if (!CheckPage(Page())) return;
    if (Page() < wizardPages->count() - 1) ShowPage(Page() + 1);
}

void QuickSetupWizard::onBackClicked() {
    if (Page() > 0) ShowPage(Page() - 1);
}

void QuickSetupWizard::BuildSettings(settings::SettingsImage& s) {
    // ResetDefaults is called first, so fields the wizard does not set take whatever it gives;
    // this is what the reset note tells the user.
    settings::PC_OptionManager(s).ValueList().ResetDefaults();
    Store(s.AccesPointName, apnEdit->text(), SendableLength(QStringLiteral("AccesPointName"), 47));
    Store(s.AccesLogin, loginEdit->text(), 15);
    Store(s.AccesPassword, passwordEdit->text(), 15);
    Store(s.ServerIP, ServerIPEdit->text(), 23);
    Store(s.ServerPort, ServerPortEdit->text(), 7);
    Store(s.ServerPassword, PasswordEdit->text(), SendableLength(QStringLiteral("ServerPassword"), 35));
    Store(s.PinCod, PinEdit->text(), 4);
    // Fixed values for fields the wizard does not ask about, set on top of the reset.
    s.RepitConnectTime = 300000;
    for (int n = 0; n < 4; ++n) s.AnalogFiltr[n] = 1;
    s.SpeakerVolume = 70;
    s.MicLevel = 8;
    s.voxGain = 0;
    s.minMicEnergy = 20;
    s.sampSlncePrd = 4;
    s.TrackMode = 2;
    s.MinSpeedSet = 10;
    const int report = reportPeriodBox->currentIndex();
    // The report period goes into timer 0 as cyclic. With no current item (index -1), 60000 is
    // used; index 2, "2 мин", gives 120000.
    s.timers[0] = {report >= 0 ? kReportPeriods[static_cast<std::size_t>(report)] : 60000, settings::kTimerCyclic};

    namespace codes = rules::codes;
    constexpr std::uint8_t kEveryMode = 255;  // the rule works in every mode
    // Rule 0 always sends the full state when timer 0 fires. append adds the others from index
    // RuleCount, so at most five rules are written.
    s.RuleCount = 1;
    s.rules[0] = {codes::kTimerFired, codes::kSendFullState, kEveryMode};
    const auto append = [&s](std::int16_t event, std::int16_t action) {
        s.rules[s.RuleCount] = {event, action, kEveryMode};
        ++s.RuleCount;
    };
    if (const int state = statePeriodBox->currentIndex(); state > 0) {
        // State item n above 0 uses kStatePeriods[n-1] for timer 1, and its rule uses the event
        // one above kTimerFired.
        s.timers[1] = {kStatePeriods[static_cast<std::size_t>(state - 1)], settings::kTimerCyclic};
        append(codes::kTimerFired + 1, codes::kLogFullState);
    }
    // Both the track rule and the short-beep rule use kTrackPoint, so with both boxes ticked each
    // track point is logged and also beeps.
    if (trackBox->isChecked()) append(codes::kTrackPoint, codes::kLogFullState);
    if (serverConnectBox->isChecked()) append(codes::kServerConnected, codes::kBeepTwoSeconds);
    if (trackPointBox->isChecked()) append(codes::kTrackPoint, codes::kBeepShort);
}

void QuickSetupWizard::onFinishClicked() {
    // Every page is checked again in order, since Back allows answers to change after Next; the
    // first failing page is shown and nothing is built.
    for (int page = 0; page < wizardPages->count(); ++page) {
        if (!CheckPage(page)) return ShowPage(page);
    }
    // From here the host's image holds the wizard's settings, whatever then happens to the write.
    BuildSettings(host_.settings);
    const bool openEditor = openInEditorBox->isChecked();
    // The result is in the main window before anything is sent, so a failed
    // write loses nothing.
    if (host_.resultReady) host_.resultReady(openEditor);
    // Nothing is written without a device thread, even with the box ticked.
    if (writeToTrackerBox->isChecked() && host_.device) {
        Dialogs& dialogs = host_.dialogs;
        DeviceThread* device = host_.device;
        // While the tracker is busy (a refresh, a read) the write waits its
        // turn on the device thread; the status bar says so.
        StartSafeWrite(*device, dialogs, host_.settings, tr("Ошибка записи в трекер"),
                       [&dialogs, device, written = host_.written, sent = host_.settings](bool ok) {
                           // After a failed write nothing more happens here; the restart is
                           // offered only after a write that succeeded.
                           if (!ok) return;
                           // sent is a copy taken when the write started, so the window records
                           // what was written even if its settings change later.
                           if (written) written(sent);
                           // Cancel skips the restart; the message says the changes need one to
                           // take effect.
                           if (!dialogs.Ask(tr("Внимание"),
                                            tr("Для применения изменений необходима перезагрузка.\n"
                                               "Перегрузить прибор сейчас ?"),
                                            Buttons::OkCancel)) {
                               return;
                           }
                           Operation restart;
                           restart.status = tr("Перезагрузка трекера...");
                           // The work asks the tracker to restart; done shows the failure text, or
                           // tells the user to wait for the tracker's beep.
                           restart.work = [](device::Z51_Device& d, OperationControl&) { return d.Restart(); };
                           restart.done = [&dialogs](device::Result r, const QString& f) {
                               if (device::Failed(r)) return dialogs.Message(tr("Ошибка"), f);
                               dialogs.Message(tr("Перезагрузка ..."),
                                               tr("Дождитесь звукового сигнала от трекера и нажмите OK"));
                           };
                           device->Start(std::move(restart));
                       });
    }
    // The dialog closes at once, before the write or the restart finishes; their results arrive
    // through the callbacks above.
    accept();
}

}  // namespace z51::app
