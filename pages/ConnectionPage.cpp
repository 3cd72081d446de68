/*
 * Builds and drives the two-tab connection settings page: modem, server, SIM, audio and echo
 * fields on one tab, and the protocol choice with the message-part boxes on the other.
 * ShowSettings fills every widget from the current settings image, remembers the number and port
 * texts it showed, and clears the modified mark last. Apply validates into a copy of the image and
 * returns at the first rejected field. Only when every field passes does it replace the settings,
 * record which text fields were cut and refill the page. The Parts table ties each part box to its
 * mask bit and byte count for MessageSize, MaskFromBoxes and ShowSettings alike.
 */
#include "pages/ConnectionPage.h"

#include "ui/IntegerField.h"
#include "ui/TextCheck.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "settings/ValueLimits.h"
#include "settings/ValueList.h"
#include "ui/NamedWidget.h"

namespace z51::pages {

namespace {

// One check box of the message: its bit and size in bytes.
struct MaskPart {
    // Bit position of this part in the 32-bit MessageMask.
    int bit;
    // Bytes the part adds to the message body when its bit is set.
    int bytes;
    // False leaves the box disabled: the user cannot toggle it, but a stored mask can still check
    // it and its bit still counts.
    bool changeable;
};

// The 29 part boxes in order.
std::array<MaskPart, 29> Parts() {
    // Box index order fixes the captions, the grid placement and the mask bits; indices 0..4 are
    // the single parts on bits 31 down to 27.
    std::array<MaskPart, 29> parts{};
    parts[0] = {31, 1, true};
    parts[1] = {30, 4, true};
    parts[2] = {29, 4, true};
    parts[3] = {28, 2, true};
    parts[4] = {27, 1, true};
    // Indices 5..20 are analogue inputs 0..15 on bits 8..23, two bytes each; only inputs 0..3 and
    // 12..15 are changeable, e.g. input 5 (index 10, bit 13) is disabled.
    for (int n = 0; n < 16; ++n) parts[5 + static_cast<std::size_t>(n)] = {8 + n, 2, n < 4 || n >= 12};
    // Indices 21..28 are counters 0..7 on bits 0..7, four bytes each, and only counters 0 and 1
    // are changeable; bits 24..26 get no part.
    for (int n = 0; n < 8; ++n) parts[21 + static_cast<std::size_t>(n)] = {n, 4, n < 2};
    return parts;
}

// Caption for the box at index, counted as in Parts: the fixed table for 0..4, then the input or
// counter number, restarted from 0 for each kind.
QString PartCaption(int index) {
    // QT_TRANSLATE_NOOP only marks these strings for extraction; the tr call below translates them
    // in the same context.
    static const char* single[] = {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Качество GSM сигнала (1 байт)"),
                                   QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "GPS одометр (4 байта)"),
                                   QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "ID водителя (4 байта)"),
                                   QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Цифровые входы (2 байта)"),
                                   QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Цифровые выходы (1 байт)")};
    if (index < 5) return ConnectionPage::tr(single[index]);
    if (index < 21) return ConnectionPage::tr("Аналоговый вход %1 (2 байта)").arg(index - 5);
    return ConnectionPage::tr("Счетчик %1 (4 байта)").arg(index - 21);
}

}  // namespace

// Adds the bytes of each part whose bit is set to 21 bytes of time and position plus 4 bytes for
// the mask itself; mask 0xC0000000 (GSM signal and odometer) gives 21 + 4 + 1 + 4 = 30. Set bits
// with no part, 24..26, add nothing.
int ConnectionPage::MessageSize(std::uint32_t mask) {
    // With no part selected the mask field is left out of the message as well.
    if (mask == 0) return 21;
    int size = 21 + 4;
    for (const MaskPart& part : Parts()) {
        if (mask & (1u << part.bit)) size += part.bytes;
    }
    return size;
}

ConnectionPage::ConnectionPage(QWidget* parent, app::PageContext context) : SettingsPage(parent, context) {
    setObjectName(QStringLiteral("ConnectionPage"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs, 1);

    // Tab "GPRS модем".
    auto* modem = new QWidget;
    auto* modemLayout = new QGridLayout(modem);
    // Builds one titled group with a form row per label and edit; the label goes through tr in
    // this class's context, matching the QT_TRANSLATE_NOOP markers at the call sites.
    const auto group = [](const QString& caption, std::initializer_list<std::pair<const char*, QLineEdit*>> rows) {
        auto* box = new QGroupBox(caption);
        auto* form = new QFormLayout(box);
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const auto& [label, edit] : rows) {
            auto* text = new QLabel(tr(label));
            text->setWordWrap(true);
            text->setBuddy(edit);  // the field's name for a screen reader
            edit->setMinimumWidth(120);
            form->addRow(text, edit);
        }
        return box;
    };
    // All thirteen edits are created before the groups that place them, since group takes the
    // pointers directly.
    apnEdit = app::Named<QLineEdit>("apnEdit"), loginEdit = app::Named<QLineEdit>("loginEdit"),
    passwordEdit = app::Named<QLineEdit>("passwordEdit");
    serverIpEdit = app::Named<QLineEdit>("serverIpEdit"), serverPortEdit = app::Named<QLineEdit>("serverPortEdit"),
    serverPasswordEdit = app::Named<QLineEdit>("serverPasswordEdit");
    reconnectTimeEdit = app::Named<QLineEdit>("reconnectTimeEdit"),
    speakerVolumeEdit = app::Named<QLineEdit>("speakerVolumeEdit"),
    micLevelEdit = app::Named<QLineEdit>("micLevelEdit"), pinEdit = app::Named<QLineEdit>("pinEdit");
    voxGainEdit = app::Named<QLineEdit>("voxGainEdit"), minMicEnergyEdit = app::Named<QLineEdit>("minMicEnergyEdit"),
    silencePeriodEdit = app::Named<QLineEdit>("silencePeriodEdit");
    // Groups fill a three-row, two-column grid: network and server on row 0, reconnect and SIM on
    // row 1, audio and echo on row 2.
    modemLayout->addWidget(group(tr("Доступ в сеть интернет"),
                                 {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "APN (точка доступа)"), apnEdit},
                                  {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Login (имя доступа)"), loginEdit},
                                  {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Пароль"), passwordEdit}}),
                           0, 0);
    modemLayout->addWidget(
        group(tr("Доступ к серверу"),
              {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", " IP адрес сервера"), serverIpEdit},
               {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Номер порта сервера"), serverPortEdit},
               {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Пароль"), serverPasswordEdit}}),
        0, 1);
    modemLayout->addWidget(
        group(tr("Дозвон"), {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage",
                                                "Повтор GPRS соединения при отсутствии связи через, (ms)"),
                              reconnectTimeEdit}}),
        1, 0);
    modemLayout->addWidget(
        group(tr("SIM карта"), {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "PIN код"), pinEdit}}), 1, 1);
    modemLayout->addWidget(
        group(tr("Аудиоканал"),
              {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Громкость динамика, (%)"), speakerVolumeEdit},
               {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "Чуствительность микрофона, (0-15)"), micLevelEdit}}),
        2, 0);
    modemLayout->addWidget(
        group(tr("Подавление эха (Осторожно!)"),
              {{QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "voxGain"), voxGainEdit},
               {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "minMicEnergy"), minMicEnergyEdit},
               {QT_TRANSLATE_NOOP("z51::pages::ConnectionPage", "sampSlnce.Prd"), silencePeriodEdit}}),
        2, 1);
    // The empty fourth row takes the spare height so the groups stay at the top; both columns
    // share the width equally.
    modemLayout->setRowStretch(3, 1);
    modemLayout->setColumnStretch(0, 1);
    modemLayout->setColumnStretch(1, 1);
    tabs->addTab(modem, tr("GPRS модем"));

    // Tab "Протокол".
    auto* protocol = new QWidget;
    auto* protocolLayout = new QVBoxLayout(protocol);
    auto* protocolLabel = new QLabel(tr("Используемый протокол"));
    protocolLayout->addWidget(protocolLabel);
    protocolBox = new QComboBox;
    protocolLabel->setBuddy(protocolBox);
    protocolBox->setObjectName(QStringLiteral("protocolBox"));
    protocolBox->addItems({tr("Бинарный протокол трекера Z46 (сервисы мониторинга, принимающие протокол Z46)"),
                           tr("Бинарный протокол Z51 (сервис мониторинга производителя)"),
                           tr("Текстовый протокол (для Wialon)")});
    protocolLayout->addWidget(protocolBox);
    messagePartsBox = new QGroupBox(tr("Состав сообщения"));
    auto* maskLayout = new QGridLayout(messagePartsBox);
    // Time and position are always part of the message, so their box is checked and locked; the
    // mask box is locked too and only follows ShowMask.
    positionPartBox = new QCheckBox(tr("Время,  координаты (21 байт) "));
    maskPartBox = new QCheckBox(tr("Маска (4 байта)"));
    positionPartBox->setChecked(true);
    positionPartBox->setEnabled(false);
    maskPartBox->setEnabled(false);
    maskLayout->addWidget(positionPartBox, 0, 0);
    maskLayout->addWidget(maskPartBox, 1, 0);
    const auto parts = Parts();
    for (int i = 0; i < 29; ++i) {
        auto* box = new QCheckBox(PartCaption(i));
        box->setObjectName(QStringLiteral("partBox%1").arg(i + 1));
        // Boxes of parts that are not changeable stay disabled, so only a stored mask sets them.
        box->setEnabled(parts[static_cast<std::size_t>(i)].changeable);
        partBoxes[static_cast<std::size_t>(i)] = box;
        // Column by kind: single parts, analogue inputs, counters.
        const int column = i < 5 ? 0 : i < 21 ? 1 : 2;
        // Single parts start at row 2, below the position and mask boxes in column 0; inputs take
        // rows 0..15 of column 1 and counters rows 0..7 of column 2, e.g. index 23 (counter 2)
        // lands at row 2, column 2.
        const int row = i < 5 ? 2 + i : i < 21 ? i - 5 : i - 21;
        maskLayout->addWidget(box, row, column);
        connect(box, &QCheckBox::toggled, this, &ConnectionPage::onProtocolOrPartsChanged);
    }
    messageSizeLabel = new QLabel;
    messageSizeLabel->setObjectName(QStringLiteral("messageSizeLabel"));
    // Row 16 is the first row free under the sixteen analogue inputs; the total spans all three
    // columns.
    maskLayout->addWidget(messageSizeLabel, 16, 0, 1, 3);
    protocolLayout->addWidget(messagePartsBox, 1);
    tabs->addTab(protocol, tr("Протокол"));

    // The protocol choice and every part box share one slot, which marks the page and refreshes
    // the parts group's visibility and the total.
    connect(protocolBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ConnectionPage::onProtocolOrPartsChanged);
    for (QLineEdit* edit :
         {pinEdit, apnEdit, loginEdit, passwordEdit, serverIpEdit, serverPortEdit, serverPasswordEdit, voxGainEdit,
          minMicEnergyEdit, silencePeriodEdit, speakerVolumeEdit, micLevelEdit, reconnectTimeEdit}) {
        // Any change of a field marks the page, however it came: typing,
        // pasting, dragging, or a screen reader or dictation setting the
        // text. The page's own filling ends unmarked (ShowSettings).
        connect(edit, &QLineEdit::textChanged, this, [this] { MarkModified(); });
    }
    AddButtonRow();
}

// Collects the bits of checked boxes, disabled ones included, so a stored bit on a locked part
// survives Apply; bits 24..26 are always 0 here.
std::uint32_t ConnectionPage::MaskFromBoxes() const {
    std::uint32_t mask = 0;
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (partBoxes[i]->isChecked()) mask |= 1u << parts[i].bit;
    }
    return mask;
}

void ConnectionPage::ShowMask(std::uint32_t mask) {
    // The mask box only reports whether the mask field is sent, that is, whether any part is
    // selected.
    maskPartBox->setChecked(mask != 0);
    messageSizeLabel->setText(tr("Всего: %1 байт").arg(MessageSize(mask)));
}

void ConnectionPage::onProtocolOrPartsChanged() {
    MarkModified();
    // The parts group shows for every protocol but the first (index 0) and hides while no protocol
    // is selected.
    messagePartsBox->setVisible(protocolBox->currentIndex() > 0);
    ShowMask(MaskFromBoxes());
}

// The listed lengths are passed through app::SendableLength, whose result becomes keep: the length
// Apply cuts to and the typing limit ShowSettings sets.
std::vector<ConnectionPage::TextField> ConnectionPage::TextFields() const {
    std::vector<TextField> fields{
        {pinEdit, tr("PIN код"), QStringLiteral("PinCod"), 4},
        {apnEdit, tr("APN (точка доступа)"), QStringLiteral("AccesPointName"), 47},
        {loginEdit, tr("Login (имя доступа)"), QStringLiteral("AccesLogin"), 15},
        {passwordEdit, tr("Доступ в сеть интернет, Пароль"), QStringLiteral("AccesPassword"), 15},
        {serverIpEdit, tr("IP адрес сервера"), QStringLiteral("ServerIP"), 23},
        {serverPortEdit, tr("Номер порта сервера"), QStringLiteral("ServerPort"), 7},
        {serverPasswordEdit, tr("Доступ к серверу, Пароль"), QStringLiteral("ServerPassword"), 35},
    };
    // A field takes no more than its line of the settings text can carry.
    for (TextField& f : fields) f.keep = app::SendableLength(f.variable, f.keep);
    return fields;
}

void ConnectionPage::ShowSettings() {
    settings::SettingsImage& s = Settings();
    settings::PC_OptionManager manager(s);
    const settings::AbstractValueList& values = manager.ValueList();
    // Each text value is looked up by variable name in the option manager's value list, stored as
    // CP1251 bytes and converted for display.
    for (const TextField& f : TextFields()) {
        const std::string stored(values.TextValue(values.FindIndex(f.variable.toStdString())));
        // Typing stops at the field's limit; a longer value from a file or
        // the tracker is shown whole (and marked), never cut by the box.
        f.edit->setMaxLength(std::max(f.keep, static_cast<int>(stored.size())));
        f.edit->setText(app::FromCp1251(stored));
        // The notes get a flag telling whether the last Apply cut this field, so the cut is still
        // reported after the page is refilled.
        app::MarkEdit(f.edit, app::TextNotes(f.variable, stored, cut_.count(f.edit) > 0, f.keep));
    }
    // The cast shows the 32-bit field unsigned, e.g. a stored -1294967296 appears as 3000000000,
    // matching how Apply stores it.
    reconnectTimeEdit->setText(QString::number(static_cast<std::uint32_t>(s.RepitConnectTime)));
    speakerVolumeEdit->setText(QString::number(s.SpeakerVolume));
    micLevelEdit->setText(QString::number(s.MicLevel));
    voxGainEdit->setText(QString::number(s.voxGain));
    minMicEnergyEdit->setText(QString::number(s.minMicEnergy));
    silencePeriodEdit->setText(QString::number(s.sampSlncePrd));
    // Snapshot taken after every number text and the server port are set; Apply compares against
    // it to skip the fields the user left untouched.
    shown_.clear();
    for (QLineEdit* edit : {voxGainEdit, minMicEnergyEdit, silencePeriodEdit, speakerVolumeEdit, micLevelEdit,
                            reconnectTimeEdit, serverPortEdit})
        shown_[edit] = edit->text();
    // A stored value outside its limit (as a tracker may hold it) is shown
    // marked and kept as it is until the user changes it.
    const struct {
        QLineEdit* edit;
        const char* variable;
        std::int16_t value;
    } limited[] = {{speakerVolumeEdit, "SpeakerVolume", s.SpeakerVolume}, {micLevelEdit, "MicLevel", s.MicLevel}};
    // Only volume and microphone level are checked against named limits here; the echo fields get
    // no mark.
    for (const auto& [edit, variable, value] : limited) {
        const settings::NumberLimit limit = settings::LimitOf(std::string_view(variable));
        app::MarkEdit(edit, limit.Holds(value) ? QStringList()
                                               : QStringList{tr("значение вне допустимого диапазона %1 … %2; "
                                                                "оставлено как есть, пока его не изменят")
                                                                 .arg(limit.min)
                                                                 .arg(limit.max)});
    }
    // A stored protocol outside the list leaves no item selected, and Apply then keeps the stored
    // value.
    protocolBox->setCurrentIndex(s.Protocol >= 0 && s.Protocol < protocolBox->count() ? s.Protocol : -1);
    const auto mask = static_cast<std::uint32_t>(s.MessageMask);
    const auto parts = Parts();
    // Each box is set from its bit; a toggle fires the shared slot, which marks the page.
    for (std::size_t i = 0; i < parts.size(); ++i) partBoxes[i]->setChecked(mask & (1u << parts[i].bit));
    // Visibility follows the stored value here, so an out-of-list protocol still shows the parts
    // group.
    messagePartsBox->setVisible(s.Protocol != 0);
    ShowMask(mask);
    // Must come last: the setText, setCurrentIndex and setChecked calls above have marked the page
    // through their signals.
    SetModified(false);
}

void ConnectionPage::Apply() {
    // Everything is checked before anything is stored: the page stores into
    // a copy, which replaces the settings only when every field was accepted.
    settings::SettingsImage s = Settings();
    // The manager and its value list work on the copy, so text already stored before a later
    // rejection is dropped with it.
    settings::PC_OptionManager manager(s);
    settings::AbstractValueList& values = manager.ValueList();
    std::set<const QLineEdit*> cut;
    for (const TextField& f : TextFields()) {
        // A text the CP1251 code page cannot hold stops Apply with nothing stored.
        if (!app::CheckCp1251Field(f.edit, f.label, Dialogs_())) return;
        const QString text = f.edit->text();
        // The port is range-checked only when it is non-empty and differs from what was shown, so
        // an untouched stored port passes even out of range.
        if (f.edit == serverPortEdit && !text.trimmed().isEmpty() && text != shown_[serverPortEdit]) {
            bool ok = false;
            const int port = text.trimmed().toInt(&ok);
            if (!ok || !settings::kServerPortLimit.Holds(port)) {
                Dialogs_().Message(tr("Ошибка данных"), tr("Номер порта сервера должен быть числом от 1 до 65535."));
                serverPortEdit->setFocus();
                serverPortEdit->selectAll();
                return;
            }
        }
        // Text longer than keep is remembered as cut, and only its first keep characters are
        // stored.
        if (text.size() > f.keep) cut.insert(f.edit);
        values.SetFromText(values.FindIndex(f.variable.toStdString()), app::ToCp1251(text.left(f.keep)));
    }
    // With no protocol selected the stored protocol stays as it was.
    if (protocolBox->currentIndex() >= 0) s.Protocol = static_cast<std::int16_t>(protocolBox->currentIndex());

    const std::uint32_t mask = MaskFromBoxes();
    // A mask whose message would exceed kMaxMessageSize bytes is refused before any number field
    // is read.
    if (MessageSize(mask) > kMaxMessageSize) {
        Dialogs_().Message(tr("Ошибка"), tr("Длина сообщения превышет 120 байт.\nУменьшите количество параметров."));
        return;
    }
    // Bits 24 ... 26 have no box: the mask is built from the boxes alone, so they end up 0.
    s.MessageMask = static_cast<std::int32_t>(mask);

    // Each number within its variable's limit: nothing is stored cut to its
    // low bits. A value the user did not change is kept as it is.
    const auto limitOf = [](const char* variable) {
        const settings::NumberLimit l = settings::LimitOf(std::string_view(variable));
        return std::pair(l.min, l.max);
    };
    // The three echo fields accept the full signed 16-bit range; the reconnect time uses the limit
    // of a 4-byte width.
    const auto signed16 = settings::SignedLimit(2);
    const auto whole32 = settings::WidthLimit(4);
    struct NumberField {
        QLineEdit* edit;
        QString label;
        std::pair<std::int64_t, std::int64_t> range;
        std::function<void(std::int64_t)> store;
    };
    // Each store lambda writes into the copy s by reference; the reconnect time goes through
    // uint32 so that a value above 2147483647 keeps its bit pattern in the signed field.
    const NumberField numbers[] = {
        {voxGainEdit,
         QStringLiteral("voxGain"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.voxGain = static_cast<std::int16_t>(v); }},
        {minMicEnergyEdit,
         QStringLiteral("minMicEnergy"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.minMicEnergy = static_cast<std::int16_t>(v); }},
        {silencePeriodEdit,
         QStringLiteral("sampSlnce.Prd"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.sampSlncePrd = static_cast<std::int16_t>(v); }},
        {speakerVolumeEdit, tr("Громкость динамика, (%)"), limitOf("SpeakerVolume"),
         [&](std::int64_t v) { s.SpeakerVolume = static_cast<std::int16_t>(v); }},
        {micLevelEdit, tr("Чуствительность микрофона, (0-15)"), limitOf("MicLevel"),
         [&](std::int64_t v) { s.MicLevel = static_cast<std::int16_t>(v); }},
        {reconnectTimeEdit,
         tr("Повтор GPRS соединения, (ms)"),
         {whole32.min, whole32.max},
         [&](std::int64_t v) { s.RepitConnectTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }},
    };
    for (const NumberField& field : numbers) {
        // Comparing with the shown text keeps an out-of-limit stored value intact unless the user
        // edits it.
        if (field.edit->text() == shown_[field.edit]) continue;  // untouched: kept as stored
        const auto value =
            app::ReadRangedField(field.edit, Dialogs_(), {field.label, field.range.first, field.range.second});
        if (!value) return;  // stays modified, the field focused, nothing stored
        field.store(*value);
    }
    // Reached only when every field passed: the copy replaces the settings, cut_ takes this
    // Apply's cut set, and ShowSettings refills the page, rebuilds shown_ and clears the modified
    // mark.
    Settings() = s;
    cut_ = std::move(cut);
    ShowSettings();
}

}  // namespace z51::pages
