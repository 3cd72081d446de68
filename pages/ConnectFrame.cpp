#include "pages/ConnectFrame.h"

#include "ui/IntegerField.h"
#include "ui/TextCheck.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "settings/ValueLimits.h"
#include "settings/ValueList.h"

namespace z51::pages {

namespace {

// One check box of the message: its bit and size in bytes.
struct MaskPart {
    int bit;
    int bytes;
    bool changeable;
};

// CheckBox1 ... CheckBox29 in order.
std::array<MaskPart, 29> Parts() {
    std::array<MaskPart, 29> parts{};
    parts[0] = {31, 1, true};
    parts[1] = {30, 4, true};
    parts[2] = {29, 4, true};
    parts[3] = {28, 2, true};
    parts[4] = {27, 1, true};
    for (int n = 0; n < 16; ++n) parts[5 + static_cast<std::size_t>(n)] = {8 + n, 2, n < 4 || n >= 12};
    for (int n = 0; n < 8; ++n) parts[21 + static_cast<std::size_t>(n)] = {n, 4, n < 2};
    return parts;
}

QString PartCaption(int index) {
    static const char* single[] = {"Качество GSM сигнала (1 байт)", "GPS одометр (4 байта)", "ID водителя (4 байта)",
                                   "Цифровые входы (2 байта)", "Цифровые выходы (1 байт)"};
    if (index < 5) return QString::fromUtf8(single[index]);
    if (index < 21) return QStringLiteral("Аналоговый вход %1 (2 байта)").arg(index - 5);
    return QStringLiteral("Счетчик %1 (4 байта)").arg(index - 21);
}

QLineEdit* Edit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

int TConnectFrame::MessageSize(std::uint32_t mask) {
    if (mask == 0) return 21;
    int size = 21 + 4;
    for (const MaskPart& part : Parts()) {
        if (mask & (1u << part.bit)) size += part.bytes;
    }
    return size;
}

TConnectFrame::TConnectFrame(QWidget* parent, app::PageContext context) : TSettingsPage(parent, context) {
    setObjectName(QStringLiteral("TConnectFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs, 1);

    // Tab "GPRS модем".
    auto* modem = new QWidget;
    auto* modemLayout = new QGridLayout(modem);
    const auto group = [](const QString& caption, std::initializer_list<std::pair<const char*, QLineEdit*>> rows) {
        auto* box = new QGroupBox(caption);
        auto* form = new QFormLayout(box);
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const auto& [label, edit] : rows) {
            auto* text = new QLabel(QString::fromUtf8(label));
            text->setWordWrap(true);
            edit->setMinimumWidth(120);
            form->addRow(text, edit);
        }
        return box;
    };
    Edit6 = Edit("Edit6"), Edit7 = Edit("Edit7"), Edit8 = Edit("Edit8");
    Edit9 = Edit("Edit9"), Edit10 = Edit("Edit10"), Edit15 = Edit("Edit15");
    Edit13 = Edit("Edit13"), Edit4 = Edit("Edit4"), Edit12 = Edit("Edit12"), Edit5 = Edit("Edit5");
    Edit1 = Edit("Edit1"), Edit2 = Edit("Edit2"), Edit3 = Edit("Edit3");
    modemLayout->addWidget(group(QStringLiteral("Доступ в сеть интернет"),
                                 {{"APN (точка доступа)", Edit6}, {"Login (имя доступа)", Edit7}, {"Пароль", Edit8}}),
                           0, 0);
    modemLayout->addWidget(group(QStringLiteral("Доступ к серверу"),
                                 {{" IP адрес сервера", Edit9}, {"Номер порта сервера", Edit10}, {"Пароль", Edit15}}),
                           0, 1);
    modemLayout->addWidget(
        group(QStringLiteral("Дозвон"), {{"Повтор GPRS соединения при отсутствии связи через, (ms)", Edit13}}), 1, 0);
    modemLayout->addWidget(group(QStringLiteral("SIM карта"), {{"PIN код", Edit5}}), 1, 1);
    modemLayout->addWidget(group(QStringLiteral("Аудиоканал"),
                                 {{"Громкость динамика, (%)", Edit4}, {"Чуствительность микрофона, (0-15)", Edit12}}),
                           2, 0);
    modemLayout->addWidget(group(QStringLiteral("Подавление эха (Осторожно!)"),
                                 {{"voxGain", Edit1}, {"minMicEnergy", Edit2}, {"sampSlnce.Prd", Edit3}}),
                           2, 1);
    modemLayout->setRowStretch(3, 1);
    modemLayout->setColumnStretch(0, 1);
    modemLayout->setColumnStretch(1, 1);
    tabs->addTab(modem, QStringLiteral("GPRS модем"));

    // Tab "Протокол".
    auto* protocol = new QWidget;
    auto* protocolLayout = new QVBoxLayout(protocol);
    protocolLayout->addWidget(new QLabel(QStringLiteral("Используемый протокол")));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(
        {QStringLiteral("Бинарный протокол трекера Z46 (сервисы мониторинга, принимающие протокол Z46)"),
         QStringLiteral("Бинарный протокол Z51 (сервис мониторинга производителя)"),
         QStringLiteral("Текстовый протокол (для Wialon)")});
    protocolLayout->addWidget(ComboBox1);
    MessageBox = new QGroupBox(QStringLiteral("Состав сообщения"));
    auto* maskLayout = new QGridLayout(MessageBox);
    CheckBox30 = new QCheckBox(QStringLiteral("Время,  координаты (21 байт) "));
    CheckBox31 = new QCheckBox(QStringLiteral("Маска (4 байта)"));
    CheckBox30->setChecked(true);
    CheckBox30->setEnabled(false);
    CheckBox31->setEnabled(false);
    maskLayout->addWidget(CheckBox30, 0, 0);
    maskLayout->addWidget(CheckBox31, 1, 0);
    const auto parts = Parts();
    for (int i = 0; i < 29; ++i) {
        auto* box = new QCheckBox(PartCaption(i));
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setEnabled(parts[static_cast<std::size_t>(i)].changeable);
        CheckBoxes[static_cast<std::size_t>(i)] = box;
        // Column by kind: single parts, analogue inputs, counters.
        const int column = i < 5 ? 0 : i < 21 ? 1 : 2;
        const int row = i < 5 ? 2 + i : i < 21 ? i - 5 : i - 21;
        maskLayout->addWidget(box, row, column);
        connect(box, &QCheckBox::clicked, this, &TConnectFrame::ComboBox1Change);
    }
    Label14 = new QLabel;
    Label14->setObjectName(QStringLiteral("Label14"));
    maskLayout->addWidget(Label14, 16, 0, 1, 3);
    protocolLayout->addWidget(MessageBox, 1);
    tabs->addTab(protocol, QStringLiteral("Протокол"));

    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, &TConnectFrame::ComboBox1Change);
    for (QLineEdit* edit :
         {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit15, Edit1, Edit2, Edit3, Edit4, Edit12, Edit13}) {
        // Typing into any field marks the page: keyboard edits must not go
        // unnoticed, on the number fields as on the texts.
        connect(edit, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    }
    AddButtonRow();
}

std::uint32_t TConnectFrame::MaskFromBoxes() const {
    std::uint32_t mask = 0;
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (CheckBoxes[i]->isChecked()) mask |= 1u << parts[i].bit;
    }
    return mask;
}

void TConnectFrame::ShowMask(std::uint32_t mask) {
    CheckBox31->setChecked(mask != 0);
    Label14->setText(QStringLiteral("Всего: %1 байт").arg(MessageSize(mask)));
}

void TConnectFrame::ComboBox1Change() {
    MarkModified();
    MessageBox->setVisible(ComboBox1->currentIndex() > 0);
    ShowMask(MaskFromBoxes());
}

std::vector<TConnectFrame::TextField> TConnectFrame::TextFields() const {
    return {
        {Edit5, QStringLiteral("PIN код"), QStringLiteral("PinCod"), 4},
        {Edit6, QStringLiteral("APN (точка доступа)"), QStringLiteral("AccesPointName"), 47},
        {Edit7, QStringLiteral("Login (имя доступа)"), QStringLiteral("AccesLogin"), 15},
        {Edit8, QStringLiteral("Доступ в сеть интернет, Пароль"), QStringLiteral("AccesPassword"), 15},
        {Edit9, QStringLiteral("IP адрес сервера"), QStringLiteral("ServerIP"), 23},
        {Edit10, QStringLiteral("Номер порта сервера"), QStringLiteral("ServerPort"), 7},
        {Edit15, QStringLiteral("Доступ к серверу, Пароль"), QStringLiteral("ServerPassword"), 35},
    };
}

void TConnectFrame::Update() {
    settings::SettingsImage& s = Settings();
    settings::PC_OptionManager manager(s);
    const settings::AbstractValueList& values = manager.ValueList();
    for (const TextField& f : TextFields()) {
        const std::string stored(values.TextValue(values.FindIndex(f.variable.toStdString())));
        f.edit->setText(app::FromCp1251(stored));
        app::MarkEdit(f.edit, app::TextNotes(f.variable, stored, cut_.count(f.edit) > 0, f.keep));
    }
    Edit13->setText(QString::number(static_cast<std::uint32_t>(s.RepitConnectTime)));
    Edit4->setText(QString::number(s.SpeakerVolume));
    Edit12->setText(QString::number(s.MicLevel));
    Edit1->setText(QString::number(s.voxGain));
    Edit2->setText(QString::number(s.minMicEnergy));
    Edit3->setText(QString::number(s.sampSlncePrd));
    shown_.clear();
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit12, Edit13, Edit10}) shown_[edit] = edit->text();
    // A stored value outside its limit (as a tracker may hold it) is shown
    // marked and kept as it is until the user changes it.
    const struct {
        QLineEdit* edit;
        const char* variable;
        std::int16_t value;
    } limited[] = {{Edit4, "SpeakerVolume", s.SpeakerVolume}, {Edit12, "MicLevel", s.MicLevel}};
    for (const auto& [edit, variable, value] : limited) {
        const settings::NumberLimit limit = settings::LimitOf(std::string_view(variable));
        app::MarkEdit(edit, limit.Holds(value)
                                ? QStringList()
                                : QStringList{QStringLiteral("значение вне допустимого диапазона %1 … %2; "
                                                             "оставлено как есть, пока его не изменят")
                                                  .arg(limit.min)
                                                  .arg(limit.max)});
    }
    ComboBox1->setCurrentIndex(s.Protocol >= 0 && s.Protocol < ComboBox1->count() ? s.Protocol : -1);
    const auto mask = static_cast<std::uint32_t>(s.MessageMask);
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) CheckBoxes[i]->setChecked(mask & (1u << parts[i].bit));
    MessageBox->setVisible(s.Protocol != 0);
    ShowMask(mask);
    SetModified(false);
}

void TConnectFrame::Apply() {
    // Everything is checked before anything is stored: the page stores into
    // a copy, which replaces the settings only when every field was accepted.
    settings::SettingsImage s = Settings();
    settings::PC_OptionManager manager(s);
    settings::AbstractValueList& values = manager.ValueList();
    std::set<const QLineEdit*> cut;
    for (const TextField& f : TextFields()) {
        if (!app::CheckCp1251Field(f.edit, f.label, Dialogs_())) return;
        const QString text = f.edit->text();
        if (f.edit == Edit10 && !text.trimmed().isEmpty() && text != shown_[Edit10]) {
            bool ok = false;
            const int port = text.trimmed().toInt(&ok);
            if (!ok || !settings::kServerPortLimit.Holds(port)) {
                Dialogs_().Message(QStringLiteral("Ошибка данных"),
                                   QStringLiteral("Номер порта сервера должен быть числом от 1 до 65535."));
                Edit10->setFocus();
                Edit10->selectAll();
                return;
            }
        }
        if (text.size() > f.keep) cut.insert(f.edit);
        values.SetFromText(values.FindIndex(f.variable.toStdString()), app::ToCp1251(text.left(f.keep)));
    }
    if (ComboBox1->currentIndex() >= 0) s.Protocol = static_cast<std::int16_t>(ComboBox1->currentIndex());

    const std::uint32_t mask = MaskFromBoxes();
    if (MessageSize(mask) > kMaxMessageSize) {
        Dialogs_().Message(QStringLiteral("Ошибка"),
                           QStringLiteral("Длина сообщения превышет 120 байт.\nУменьшите количество параметров."));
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
    const auto signed16 = settings::SignedLimit(2);
    const auto whole32 = settings::WidthLimit(4);
    struct NumberField {
        QLineEdit* edit;
        QString label;
        std::pair<std::int64_t, std::int64_t> range;
        std::function<void(std::int64_t)> store;
    };
    const NumberField numbers[] = {
        {Edit1,
         QStringLiteral("voxGain"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.voxGain = static_cast<std::int16_t>(v); }},
        {Edit2,
         QStringLiteral("minMicEnergy"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.minMicEnergy = static_cast<std::int16_t>(v); }},
        {Edit3,
         QStringLiteral("sampSlnce.Prd"),
         {signed16.min, signed16.max},
         [&](std::int64_t v) { s.sampSlncePrd = static_cast<std::int16_t>(v); }},
        {Edit4, QStringLiteral("Громкость динамика, (%)"), limitOf("SpeakerVolume"),
         [&](std::int64_t v) { s.SpeakerVolume = static_cast<std::int16_t>(v); }},
        {Edit12, QStringLiteral("Чуствительность микрофона, (0-15)"), limitOf("MicLevel"),
         [&](std::int64_t v) { s.MicLevel = static_cast<std::int16_t>(v); }},
        {Edit13,
         QStringLiteral("Повтор GPRS соединения, (ms)"),
         {whole32.min, whole32.max},
         [&](std::int64_t v) { s.RepitConnectTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }},
    };
    for (const NumberField& field : numbers) {
        if (field.edit->text() == shown_[field.edit]) continue;  // untouched: kept as stored
        const auto value =
            app::ReadRangedField(field.edit, Dialogs_(), {field.label, field.range.first, field.range.second});
        if (!value) return;  // stays modified, the field focused, nothing stored
        field.store(*value);
    }
    Settings() = s;
    cut_ = std::move(cut);
    Update();
}

}  // namespace z51::pages
