/*
 * Builds a dialog for picking the digital input wired to the ignition, either from a combo box of
 * four inputs or from a 2 x 9 table drawn as the tracker's connector. The kChoices table links
 * each list entry to its connector cell. The two slots keep the combo box, the highlighted cell
 * and chosen_ in step in both directions. Each time the program shows the dialog, FormActivate
 * refills the pins and clears the choice, so a reused dialog starts empty.
 */
#include "pages/IgnitionRuleDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace z51::pages {

namespace {

// One list entry: its translatable text, plus the connector cell that holds the same input's pin.
struct InputChoice {
    const char* text;
    int column, row;  // the connector cell of the input
};

// The combo box entries are added in this order, so a combo index is also an index into this
// table. Each cell matches kPins; for example, DI4 at row 1, column 6 holds "(6) DI4".
constexpr std::array<InputChoice, 4> kChoices = {{
    {QT_TRANSLATE_NOOP("z51::pages::IgnitionRuleDialog", "Дискретный вход DI2 - вывод 11 разъема"), 3, 0},
    {QT_TRANSLATE_NOOP("z51::pages::IgnitionRuleDialog", "Дискретный вход DI3 - вывод 12 разъема"), 3, 1},
    {QT_TRANSLATE_NOOP("z51::pages::IgnitionRuleDialog", "Дискретный вход DI4 - вывод 6 разъема"), 6, 1},
    {QT_TRANSLATE_NOOP("z51::pages::IgnitionRuleDialog", "Дискретный вход DI5 - вывод 4 разъема"), 7, 1},
}};

// The 18-pin connector from right to left: odd pins in row 0, even in row 1.
constexpr std::array<std::array<const char*, 9>, 2> kPins = {{
    {"(17)", "(15)", "(13)", "(11)  DI2", "(9)", "(7)", "(5)", "(3)", "(1)   +Uп"},
    {"(18)", "(16)", "(14)  GND", "(12)  DI3", "(10)", "(8)", "(6)   DI4", "(4)   DI5", "(2)   GND"},
}};

// The connector's cells drawn as the picture has them: 2-pixel grid lines
// around every pin on the hint-coloured ground.
class PinCell final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the normal cell first, then a frame inset by half the line width on each side, so the
    // whole 2-pixel line falls inside the cell's rectangle.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Dark), kGridLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(
            QRectF(option.rect).adjusted(kGridLine / 2.0, kGridLine / 2.0, -kGridLine / 2.0, -kGridLine / 2.0));
        painter->restore();
    }
    static constexpr int kGridLine = 2;
};

// The cell width the pin texts need: the original's 50 pixels at least.
int PinColumnWidth(const QFontMetrics& metrics) {
    // If the widest pin text is 40 pixels across, the width is 40 + 12 + 4 = 56; narrower texts
    // still get 50.
    int widest = 0;
    for (const auto& row : kPins) {
        for (const char* pin : row) widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(pin)));
    }
    return std::max(50, widest + 12 + 2 * PinCell::kGridLine);
}

}  // namespace

IgnitionRuleDialog::IgnitionRuleDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IgnitionRuleDialog"));
    setWindowTitle(tr("Мастер подключения зажигания"));
    auto* layout = new QVBoxLayout(this);
    auto* inputCaption = new QLabel(tr("Выберите вход к которому подключено зажигание"));
    layout->addWidget(inputCaption);
    inputBox = new QComboBox;
    inputBox->setObjectName(QStringLiteral("inputBox"));
    inputCaption->setBuddy(inputBox);
    for (const InputChoice& c : kChoices) inputBox->addItem(tr(c.text));
    layout->addWidget(inputBox);

    // The key of the connector: a small block above the middle column.
    auto* keyRow = new QHBoxLayout;
    // The hint colour of this desktop, for the key and the connector.
    QPalette hint = palette();
    // The tooltip base and text colours replace the window, cell and text colours, so the key and
    // the connector look like hint areas in any desktop theme.
    hint.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    hint.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    hint.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    const int cell = PinColumnWidth(fontMetrics());
    auto* key = new QFrame;
    // The key is one cell wide and centred by the stretches on each side, as is the connector
    // below, so it lines up over the connector's middle column.
    key->setFixedSize(cell, 20);
    key->setAutoFillBackground(true);
    key->setPalette(hint);
    keyRow->addStretch();
    keyRow->addWidget(key);
    keyRow->addStretch();
    layout->addLayout(keyRow);

    // Headers, scroll bars, frame and the built-in grid are all turned off, and the size is fixed
    // to 9 columns by 2 rows of 25 pixels, so the table shows exactly the connector. PinCell draws
    // the lines instead.
    connectorGrid = new QTableWidget(2, 9);
    connectorGrid->setObjectName(QStringLiteral("connectorGrid"));
    connectorGrid->setAccessibleName(tr("Разъём трекера"));
    connectorGrid->horizontalHeader()->hide();
    connectorGrid->verticalHeader()->hide();
    connectorGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectorGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectorGrid->setFrameShape(QFrame::NoFrame);
    // Pins cannot be edited, and at most one cell is selected: the one showing the chosen input.
    connectorGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connectorGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    connectorGrid->setPalette(hint);
    connectorGrid->setAutoFillBackground(true);
    connectorGrid->setShowGrid(false);
    connectorGrid->setItemDelegate(new PinCell(connectorGrid));
    for (int c = 0; c < 9; ++c) connectorGrid->setColumnWidth(c, cell);
    for (int r = 0; r < 2; ++r) connectorGrid->setRowHeight(r, 25);
    connectorGrid->setFixedSize(9 * cell, 2 * 25);
    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch();
    gridRow->addWidget(connectorGrid);
    gridRow->addStretch();
    layout->addLayout(gridRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Отмена"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The original's 506 x 243, wider when the pins' texts need it.
    setFixedSize(std::max(506, layout->sizeHint().width()), std::max(243, layout->sizeHint().height()));

    // activated is sent only for a choice the user makes, so the setCurrentIndex calls in
    // FormActivate and onConnectorClicked do not call back into onInputChosen.
    connect(inputBox, qOverload<int>(&QComboBox::activated), this, &IgnitionRuleDialog::onInputChosen);
    connect(connectorGrid, &QTableWidget::cellClicked, this, &IgnitionRuleDialog::onConnectorClicked);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void IgnitionRuleDialog::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as a restore after minimising. Only a
    // show requested by the program resets the choice, so restoring the window keeps it.
    if (!event->spontaneous()) FormActivate();
    QDialog::showEvent(event);
}

void IgnitionRuleDialog::FormActivate() {
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 9; ++c) {
            // setItem replaces any item left from an earlier showing, so the pin labels are
            // rebuilt each time.
            connectorGrid->setItem(r, c,
                                   new QTableWidgetItem(QString::fromUtf8(
                                       kPins[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
        }
    }
    connectorGrid->clearSelection();
    connectorGrid->setCurrentItem(nullptr);
    inputBox->setCurrentIndex(-1);
    chosen_ = -1;
}

void IgnitionRuleDialog::onInputChosen(int index) {
    if (index < 0 || index >= static_cast<int>(kChoices.size())) return;
    const InputChoice& c = kChoices[static_cast<std::size_t>(index)];
    connectorGrid->setCurrentCell(c.row, c.column);
    chosen_ = index;
}

void IgnitionRuleDialog::onConnectorClicked(int row, int column) {
    // A click on one of the four input pins picks it; for example, row 1, column 7 selects index 3
    // (DI5). A click on any other pin clears the list, the table's selection and chosen_, so only
    // an input cell can stay highlighted.
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        if (kChoices[i].row == row && kChoices[i].column == column) {
            inputBox->setCurrentIndex(static_cast<int>(i));
            chosen_ = static_cast<int>(i);
            return;
        }
    }
    connectorGrid->clearSelection();
    connectorGrid->setCurrentItem(nullptr);
    inputBox->setCurrentIndex(-1);
    chosen_ = -1;
}

}  // namespace z51::pages
