/*
 * Builds the inputs and outputs settings page as four tabs. They hold the discrete input filters
 * and output permissions, a 16-row table of analogue thresholds and filters, the counter modes and
 * event settings, and the RS485 and CAN modes. ShowSettings copies the settings image into the
 * controls while filling_ is set, so their change signals do not mark the page modified, and then
 * clears the modified flag. Apply reads every control into a copy of the image and stops at the
 * first rejected value. Only when all values pass does it replace the settings and show them
 * again.
 */
#include "pages/InputsOutputsPage.h"

#include "settings/ValueLimits.h"

#include "ui/IntegerField.h"
#include "ui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace z51::pages {

namespace {

// Shows the field's bit pattern as unsigned, so a stored -1 appears as 4294967295; Apply accepts
// that range back.
QString Unsigned32(std::int32_t value) { return QString::number(static_cast<std::uint32_t>(value)); }

// Wraps a tab's layout in a new widget, which takes ownership of the layout.
QWidget* TabOf(QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

}  // namespace

InputsOutputsPage::InputsOutputsPage(QWidget* parent, app::PageContext context) : SettingsPage(parent, context) {
    setObjectName(QStringLiteral("InputsOutputsPage"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs, 1);

    // "Дискретные".
    auto* discrete = new QVBoxLayout;
    auto* filterBox = new QGroupBox(tr("Фильтрация помех"));
    auto* filterForm = new QFormLayout(filterBox);
    speedInputFilterEdit = app::Named<QLineEdit>("speedInputFilterEdit");
    slowInputFilterEdit = app::Named<QLineEdit>("slowInputFilterEdit");
    filterForm->addRow(tr("Минимальная длина импульса для входов  DI0, DI1 (x0.1мс)"), speedInputFilterEdit);
    filterForm->addRow(tr("Минимальная длина импульса для входов  DI2... DI5 (мс)"), slowInputFilterEdit);
    discrete->addWidget(filterBox);
    auto* outputBox = new QGroupBox(tr("Разрешение  выходов"));
    auto* outputLayout = new QVBoxLayout(outputBox);
    auto* outputCaption = new QLabel(tr("Разрешенные выхода будут доступны для управления"));
    outputLayout->addWidget(outputCaption);
    outputList = new QListWidget;
    outputList->setObjectName(QStringLiteral("outputList"));
    outputList->setAccessibleName(outputCaption->text());
    outputCaption->setBuddy(outputList);
    // Four checkable entries, one for each of bits 0 to 3 of OutputEnable. They start unchecked
    // until ShowSettings reads the image.
    for (int i = 0; i < 4; ++i) {
        auto* item = new QListWidgetItem(tr("Выход %1").arg(i), outputList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    outputLayout->addWidget(outputList);
    discrete->addWidget(outputBox);
    discrete->addStretch();
    tabs->addTab(TabOf(discrete), tr("Дискретные"));

    // "Аналоговые".
    auto* analog = new QVBoxLayout;
    // 16 rows, one for each input AI0 to AI15, and four columns: name, low threshold, high
    // threshold and filter, as ShowSettings labels them.
    AnalogGrid = new QTableWidget(16, 4);
    AnalogGrid->setObjectName(QStringLiteral("AnalogGrid"));
    AnalogGrid->setAccessibleName(tr("Аналоговые входы"));
    AnalogGrid->verticalHeader()->hide();
    AnalogGrid->verticalHeader()->setDefaultSectionSize(18);
    analog->addWidget(AnalogGrid);
    tabs->addTab(TabOf(analog), tr("Аналоговые"));

    // "Счетчики".
    auto* counters = new QVBoxLayout;
    auto* modeBox = new QGroupBox(tr("Режимы работы счетчиков"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    CountModeC0 = new QCheckBox(tr("Включить режим частотомера счетчика С0"));
    CountModeC1 = new QCheckBox(tr("Включить режим частотомера счетчика С1"));
    CountModeC0->setObjectName(QStringLiteral("CountModeC0"));
    CountModeC1->setObjectName(QStringLiteral("CountModeC1"));
    modeLayout->addWidget(CountModeC0);
    modeLayout->addWidget(CountModeC1);
    counters->addWidget(modeBox);
    auto* eventsBox = new QGroupBox(tr("Настройка событий счетчиков"));
    auto* eventsLayout = new QFormLayout(eventsBox);
    auto* explanation = new QLabel(tr(
        "    Для генерации событий \"CountStart\" и \"CountStop\" (появление и остановка потока импульсов) необходимо "
        "задать параметры: период подстчета импульсов и количество импульсов за период."));
    explanation->setWordWrap(true);
    eventsLayout->addRow(explanation);
    countPeriodEdit = app::Named<QLineEdit>("countPeriodEdit");
    countStartEdit = app::Named<QLineEdit>("countStartEdit");
    countStopEdit = app::Named<QLineEdit>("countStopEdit");
    eventsLayout->addRow(tr("Период подсчета импульсов, мс"), countPeriodEdit);
    eventsLayout->addRow(tr("Количество импульсов за период для события \"CountStart\""), countStartEdit);
    eventsLayout->addRow(tr("Количество импульсов за период для события \"CountStop\""), countStopEdit);
    counters->addWidget(eventsBox);
    counters->addStretch();
    tabs->addTab(TabOf(counters), tr("Счетчики"));

    // "RS485 и CAN".
    auto* ports = new QFormLayout;
    rs485Box = new QComboBox;
    rs485Box->setObjectName(QStringLiteral("rs485Box"));
    rs485Box->addItems({tr("Один цифровой датчик уровня с неизвестным адресом (255)"),
                        tr("Один цифровой датчик уровня с  адресом  \"1\""),
                        tr("Два цифровых  датчика уровня с адресами  \"1\" и \"2\""), QStringLiteral("Demo MODBUS")});
    canBox = new QComboBox;
    canBox->setObjectName(QStringLiteral("canBox"));
    canBox->addItems({tr("CAN выключен"), tr("Протокол FMS: уровень топлива в AI12, расход топлива в С0.")});
    ports->addRow(tr("Режим работы RS485 порта"), rs485Box);
    ports->addRow(tr("Режим работы CAN порта"), canBox);
    tabs->addTab(TabOf(ports), tr("RS485 и CAN"));

    const auto modified = [this] {
        if (!filling_) MarkModified();
    };
    for (QLineEdit* edit : {countPeriodEdit, countStartEdit, countStopEdit, speedInputFilterEdit, slowInputFilterEdit})
        connect(edit, &QLineEdit::textChanged, this, modified);
    // itemChanged also fires for every cell ShowSettings creates; filling_ keeps those from
    // counting as edits.
    connect(AnalogGrid, &QTableWidget::itemChanged, this, modified);
    connect(outputList, &QListWidget::itemChanged, this, modified);
    connect(rs485Box, qOverload<int>(&QComboBox::currentIndexChanged), this, modified);
    connect(canBox, qOverload<int>(&QComboBox::currentIndexChanged), this, modified);
    // Toggled, not clicked: a screen reader toggles a box without a click.
    connect(CountModeC0, &QCheckBox::toggled, this, modified);
    connect(CountModeC1, &QCheckBox::toggled, this, modified);
    AddButtonRow();
}

void InputsOutputsPage::ShowSettings() {
    const settings::SettingsImage& s = Settings();
    filling_ = true;
    speedInputFilterEdit->setText(Unsigned32(s.SpeedInputFilter));
    slowInputFilterEdit->setText(Unsigned32(s.SlowInputFilter));
    for (int i = 0; i < 4; ++i)
        outputList->item(i)->setCheckState((s.OutputEnable >> i) & 1 ? Qt::Checked : Qt::Unchecked);
    // clear() drops the header labels along with the items, so the column count, row count and
    // headers are set again before refilling.
    AnalogGrid->clear();
    AnalogGrid->setColumnCount(4);
    AnalogGrid->setRowCount(16);
    AnalogGrid->setHorizontalHeaderLabels(
        {tr("  Вход"), QStringLiteral("Low set (mV)"), QStringLiteral("High set (mV)"), tr("Фильтр (сек)")});
    const int widths[] = {50, 80, 80, 80};
    for (int c = 0; c < 4; ++c) AnalogGrid->setColumnWidth(c, widths[c]);
    for (int n = 0; n < 16; ++n) {
        auto* name = new QTableWidgetItem(QStringLiteral("  AI%1").arg(n));
        // The name column can be selected but not edited, and takes the button colour to set it
        // apart from the values.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setBackground(palette().button());
        AnalogGrid->setItem(n, 0, name);
        // Thresholds are shown as unsigned 16-bit and the filter as unsigned 8-bit, so a stored -1
        // appears as 65535 or 255.
        AnalogGrid->setItem(n, 1, new QTableWidgetItem(QString::number(static_cast<std::uint16_t>(s.AnalogLowSet[n]))));
        AnalogGrid->setItem(n, 2, new QTableWidgetItem(QString::number(static_cast<std::uint16_t>(s.AnalogHiSet[n]))));
        AnalogGrid->setItem(n, 3, new QTableWidgetItem(QString::number(static_cast<std::uint8_t>(s.AnalogFiltr[n]))));
    }
    // Each column keeps the larger of its preset width and its content width, so 80 and 95 give
    // 95. Columns grow for wide text but never shrink below the preset.
    for (int c = 0; c < 4; ++c) {
        const int given = AnalogGrid->columnWidth(c);
        AnalogGrid->resizeColumnToContents(c);
        AnalogGrid->setColumnWidth(c, std::max(given, AnalogGrid->columnWidth(c)));
    }
    CountModeC0->setChecked(s.CountersMode & 1);
    CountModeC1->setChecked(s.CountersMode & 2);
    countPeriodEdit->setText(Unsigned32(s.CountPeriodSet));
    countStartEdit->setText(Unsigned32(s.CountStartSet));
    countStopEdit->setText(Unsigned32(s.CountStopSet));
    // An out-of-range stored mode leaves the box blank (-1), and Apply then keeps the stored mode.
    rs485Box->setCurrentIndex(s.ModeRS485 >= 0 && s.ModeRS485 < rs485Box->count() ? s.ModeRS485 : -1);
    canBox->setCurrentIndex(s.ModeCAN >= 0 && s.ModeCAN < canBox->count() ? s.ModeCAN : -1);
    filling_ = false;
    SetModified(false);
}

void InputsOutputsPage::Apply() {
    // Everything is checked before anything is stored: the page stores into
    // a copy, which replaces the settings only when every field was accepted.
    settings::SettingsImage s = Settings();
    // Bits without a control keep their values.
    s.CountersMode = static_cast<std::int16_t>((s.CountersMode & ~3) | (CountModeC0->isChecked() ? 1 : 0) |
                                               (CountModeC1->isChecked() ? 2 : 0));
    // A blank box, index -1, leaves the stored mode as it was.
    if (rs485Box->currentIndex() >= 0) s.ModeRS485 = static_cast<std::int16_t>(rs485Box->currentIndex());
    if (canBox->currentIndex() >= 0) s.ModeCAN = static_cast<std::int16_t>(canBox->currentIndex());

    // Pairs each numeric edit with its name for messages and with the field it fills in the copy
    // s.
    const struct {
        QLineEdit* edit;
        QString name;
        std::int32_t* variable;
    } numbers[] = {
        {countPeriodEdit, tr("Период подсчета импульсов, мс"), &s.CountPeriodSet},
        {countStartEdit, tr("Количество импульсов для события \"CountStart\""), &s.CountStartSet},
        {countStopEdit, tr("Количество импульсов для события \"CountStop\""), &s.CountStopSet},
        {speedInputFilterEdit, tr("Минимальная длина импульса для входов DI0, DI1"), &s.SpeedInputFilter},
        {slowInputFilterEdit, tr("Минимальная длина импульса для входов DI2... DI5"), &s.SlowInputFilter},
    };
    for (const auto& field : numbers) {
        // The accepted range covers both signed and unsigned 32-bit readings, and the value is
        // stored by its bit pattern, so 4294967295 and -1 both store as -1. An empty result ends
        // Apply and drops the copy, so nothing is stored.
        const auto value = app::ReadRangedField(field.edit, Dialogs_(), {field.name, app::kInt32Min, app::kUint32Max});
        if (!value) return;
        *field.variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }

    for (int n = 0; n < 16; ++n) {
        for (int column = 1; column <= 3; ++column) {
            QTableWidgetItem* cell = AnalogGrid->item(n, column);
            // Cells are trimmed, and an empty cell is rewritten as 0 before reading, so a blank
            // threshold or filter counts as zero.
            const QString text = cell ? cell->text().trimmed() : QString();
            if (cell) cell->setText(text.isEmpty() ? QStringLiteral("0") : text);
            if (column == 3) {
                // The filter's own message for a value outside 0 ... 255.
                const auto value = app::ReadRangedCell(AnalogGrid, n, column, Dialogs_(),
                                                       {tr("AI%1, фильтр").arg(n), INT32_MIN, INT32_MAX});
                if (!value) return;
                // The filter cell is read with the full int32 range, which leaves the range
                // decision to the AnalogFiltr limit. A failure focuses the cell and opens it for
                // editing.
                if (!settings::LimitOf(std::string_view("AnalogFiltr0")).Holds(*value)) {
                    Dialogs_().Message(tr("Ошибка данных"), tr("Значение фильтра должно быть в диапазоне 0...255"));
                    AnalogGrid->setFocus();
                    AnalogGrid->setCurrentCell(n, column);
                    AnalogGrid->editItem(cell);
                    return;
                }
                // Stored by bit pattern: 200 becomes int8 -56 and is shown again as 200.
                s.AnalogFiltr[n] = static_cast<std::int8_t>(static_cast<std::uint8_t>(*value));
                continue;
            }
            const QString name = QStringLiteral("AI%1, %2").arg(n).arg(column == 1 ? "Low set (mV)" : "High set (mV)");
            // Low and high thresholds take their range from the AnalogLowSet and AnalogHiSet
            // limits. Only the first input's name is looked up, so every input gets the same
            // range.
            const settings::NumberLimit limit =
                settings::LimitOf(column == 1 ? std::string_view("AnalogLowSet0") : std::string_view("AnalogHiSet0"));
            const auto value = app::ReadRangedCell(AnalogGrid, n, column, Dialogs_(), {name, limit.min, limit.max});
            if (!value) return;
            // Stored through uint16, so 40000 becomes -25536 and ShowSettings shows it again as
            // 40000.
            const auto stored = static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
            (column == 1 ? s.AnalogLowSet[n] : s.AnalogHiSet[n]) = stored;
        }
    }

    // Bits 4 and up keep their stored values, so 0x30 with outputs 0 and 2 checked gives 0x35.
    std::int16_t outputs = static_cast<std::int16_t>(s.OutputEnable & ~0xF);
    for (int i = 0; i < 4; ++i) {
        if (outputList->item(i)->checkState() == Qt::Checked) outputs = static_cast<std::int16_t>(outputs | (1 << i));
    }
    s.OutputEnable = outputs;
    // Only here does the edited copy replace the settings. ShowSettings then redisplays them,
    // which rewrites adjusted cells, such as a blank turned to 0, and clears the modified flag.
    Settings() = s;
    ShowSettings();
}

}  // namespace z51::pages
