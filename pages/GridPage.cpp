/*
 * Fills each bound grid from the settings image, checks its cells and stores them back, and marks
 * the cells whose text was cut or cannot be carried. GridPage builds its layout through AddHelp,
 * AddGrid and Finish, in that order. ShowSettings runs Fill and then Mark on each grid, using the
 * cut cells remembered from the last Apply. Apply has every grid Store into a copy of the settings
 * and commits the copy only when all grids accepted their cells, then redraws. Each grid's
 * filling_ flag keeps cell changes made by code from emitting Edited, which is what marks the page
 * modified.
 */
#include "pages/GridPage.h"

#include "ui/TextCheck.h"

#include "ui/IntegerField.h"
#include "ui/TextCodec.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace z51::pages {

namespace {

// The type cell holds one of these two texts, and Store and ToggleType compare against them, so
// any other text reads as cyclic.
QString OneShotText() { return GridPage::tr("разовый"); }
QString CyclicText() { return GridPage::tr("циклический"); }
// Cut cells get the first colour; cells with other notes get the second.
const QColor kCutColour(255, 224, 178);
const QColor kNotCarriedColour(255, 249, 196);

// The most characters a text cell keeps: its field's (or the column's own
// limit), and no more than its line of the settings text can carry.
int TextLimit(const GridColumn& col, int row) {
    // For fieldSize 21 and limit 0 this is 20, and with a variable the result comes from
    // app::SendableLength given that 20.
    const int limit = col.limit ? col.limit : static_cast<int>(col.fieldSize) - 1;
    return col.variable ? app::SendableLength(col.variable(row), limit) : limit;
}

// Stops at the first zero byte, or takes all `size` bytes when the field has none.
std::string FieldBytes(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// Clears the whole field first so no bytes of a longer earlier value remain; size must be at least
// 1.
void StoreField(char* field, std::size_t size, const std::string& bytes) {
    std::memset(field, 0, size);
    // The field stays zero-terminated: at most its size less one byte.
    std::copy_n(bytes.data(), std::min(bytes.size(), size - 1), field);
}

// Name, type and count cells are made without the editable flag, so only text and period cells
// open an editor.
QTableWidgetItem* Cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

}  // namespace

BoundGrid::BoundGrid(GridSpec spec, QWidget* parent) : QTableWidget(parent), spec_(std::move(spec)) {
    setObjectName(QString::fromLatin1(spec_.objectName));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(18);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wide enough for every column: the page's layout gives the grid its width.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Fill and Mark set filling_, so only the user's changes mark the page modified.
    connect(this, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) emit Edited();
    });
    // Column 0 is the name column; Column() indexes the spec at column - 1, so the check must come
    // first.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column > 0 && Column(column).kind == GridColumn::Kind::TimerType) ToggleType();
    });
}

// The field and number accessors take a writable image; Fill only reads through them.
void BoundGrid::Fill(const settings::SettingsImage& constImage) {
    auto& image = const_cast<settings::SettingsImage&>(constImage);  // the bindings give writable fields
    // clear() and setItem() emit itemChanged; filling_ keeps these from reporting an edit.
    filling_ = true;
    clear();
    setColumnCount(1 + static_cast<int>(spec_.columns.size()));
    setRowCount(spec_.rows);
    QStringList headers{spec_.nameHeader};
    setColumnWidth(0, spec_.nameWidth);
    for (std::size_t c = 0; c < spec_.columns.size(); ++c) {
        headers << spec_.columns[c].header;
        setColumnWidth(static_cast<int>(c + 1), spec_.columns[c].width);
    }
    setHorizontalHeaderLabels(headers);
    for (int row = 0; row < spec_.rows; ++row) {
        QTableWidgetItem* name = Cell(spec_.rowName(row), false);
        name->setBackground(palette().button());
        setItem(row, 0, name);
        for (std::size_t c = 0; c < spec_.columns.size(); ++c) {
            const GridColumn& col = spec_.columns[c];
            QString text;
            bool editable = false;
            switch (col.kind) {
                case GridColumn::Kind::Text:
                    text = app::FromCp1251(FieldBytes(col.field(image, row), col.fieldSize));
                    editable = true;
                    break;
                case GridColumn::Kind::Period:
                    // Shown unsigned: a stored -1 appears as 4294967295.
                    text = QString::number(static_cast<std::uint32_t>(col.number(image, row)));
                    editable = true;
                    break;
                case GridColumn::Kind::TimerType:
                    // Any value other than kTimerOneShot is shown as cyclic.
                    text = col.number(image, row) == settings::kTimerOneShot ? OneShotText() : CyclicText();
                    break;
                case GridColumn::Kind::Count: {
                    int count = 0;
                    // With eventBase 10, row 2 counts the rules whose event is 12; a count of zero
                    // shows "-".
                    for (const settings::RuleRecord& r : image.rules) count += r.event == col.eventBase + row;
                    text = count ? QString::number(count) : QStringLiteral("-");
                    break;
                }
            }
            QTableWidgetItem* cell = Cell(text, editable);
            // A screen reader names a cell by its row and its column.
            cell->setData(Qt::AccessibleTextRole, spec_.rowName(row) + QStringLiteral(", ") + col.header.simplified());
            setItem(row, static_cast<int>(c + 1), cell);
        }
    }
    // The given widths are the least; a column grows to show its texts whole
    // in the font of this desktop.
    const QFontMetrics metrics(horizontalHeader()->font());
    for (int c = 0; c < columnCount(); ++c) {
        const int given = columnWidth(c);
        resizeColumnToContents(c);
        // The column takes the largest of its given width, its contents and its header text plus a
        // 16-pixel margin.
        const int header = metrics.horizontalAdvance(headers[c]) + 16;
        setColumnWidth(c, std::max({given, columnWidth(c), header}));
    }
    filling_ = false;
}

// Used after a cell is refused, so the user lands in that cell's editor.
void BoundGrid::Open(int row, int column) {
    setFocus();
    setCurrentCell(row, column);
    if (QTableWidgetItem* cell = item(row, column)) editItem(cell);
}

// lastCut_ is cleared first, so it names only this call's cuts; a refused cell does not stop the
// loop, so every cell is checked and several messages may appear.
bool BoundGrid::Store(settings::SettingsImage& image, app::Dialogs& dialogs, std::vector<QString>& cut) {
    bool allStored = true;
    lastCut_.clear();
    for (int row = 0; row < spec_.rows; ++row) {
        for (std::size_t c = 0; c < spec_.columns.size(); ++c) {
            const GridColumn& col = spec_.columns[c];
            const int column = static_cast<int>(c + 1);
            QTableWidgetItem* cell = item(row, column);
            const QString cellText = cell ? cell->text() : QString();
            switch (col.kind) {
                case GridColumn::Kind::Period: {
                    // An empty period is 0: the timer is not used.
                    const QString text = cellText.trimmed().isEmpty() ? QStringLiteral("0") : cellText.trimmed();
                    if (cell) cell->setText(text);
                    // The period is shown unsigned, so a shown value above 2^31 - 1
                    // must read back as the same 32 bits, not fail the check.
                    bool unsignedOk = false;
                    // "4294967295" parses here and is stored as -1; text that fails as unsigned,
                    // such as "-5", goes to app::ReadIntegerCell, and only its refusal fails the
                    // store.
                    const std::uint32_t asUnsigned = text.toUInt(&unsignedOk, 10);
                    if (unsignedOk) {
                        col.number(image, row) = static_cast<std::int32_t>(asUnsigned);
                    } else if (const auto value = app::ReadIntegerCell(this, row, column, dialogs)) {
                        col.number(image, row) = *value;
                    } else {
                        allStored = false;
                    }
                    break;
                }
                case GridColumn::Kind::TimerType:
                    col.number(image, row) =
                        cellText == OneShotText() ? settings::kTimerOneShot : settings::kTimerCyclic;
                    break;
                case GridColumn::Kind::Count: break;  // information only
                case GridColumn::Kind::Text: {
                    QString text = col.trim ? cellText.trimmed() : cellText;
                    // For example TIMER3, "header": used in the messages and in the cut list.
                    const QString where = spec_.rowName(row) + QStringLiteral(", \"") + col.header + '"';
                    // The code page check comes before the length check, so a text with characters
                    // outside the code page is refused whatever its length.
                    if (!app::FitsCp1251(text)) {
                        dialogs.Message(GridPage::tr("Ошибка данных"), app::ForeignCharacterMessage(where));
                        Open(row, column);
                        allStored = false;
                        break;
                    }
                    // Length is counted in QString units after any trimming; with limit 20, a
                    // 25-character text is refused or cut to its first 20.
                    const int limit = TextLimit(col, row);
                    if (text.size() > limit) {
                        if (col.tooLong == GridColumn::TooLong::Refuse) {
                            dialogs.Message(GridPage::tr("Ошибка данных"),
                                            where + GridPage::tr(": длиннее %1 символов.").arg(limit));
                            Open(row, column);
                            allStored = false;
                            break;
                        }
                        text = text.left(limit);
                        cut.push_back(where + GridPage::tr(" обрезано до %1 символов").arg(limit));
                        lastCut_.insert({row, column});
                    }
                    // The cut text is converted to the code page; StoreField still keeps at most
                    // fieldSize - 1 bytes of the result.
                    StoreField(col.field(image, row), col.fieldSize, app::ToCp1251(text));
                    break;
                }
            }
        }
    }
    return allStored;
}

// Only text cells are marked; filling_ is set because tooltips and backgrounds change item data
// and emit itemChanged.
void BoundGrid::Mark(const settings::SettingsImage& constImage, const std::set<std::pair<int, int>>& cutCells,
                     std::vector<QString>& notes) {
    auto& image = const_cast<settings::SettingsImage&>(constImage);
    filling_ = true;
    for (int row = 0; row < spec_.rows; ++row) {
        for (std::size_t c = 0; c < spec_.columns.size(); ++c) {
            const GridColumn& col = spec_.columns[c];
            const int column = static_cast<int>(c + 1);
            QTableWidgetItem* cell = item(row, column);
            if (!cell || col.kind != GridColumn::Kind::Text) continue;
            const int limit = TextLimit(col, row);
            const bool cut = cutCells.count({row, column}) > 0;
            const std::string value = FieldBytes(col.field(image, row), col.fieldSize);
            // A column without a variable (mode names) never goes to the tracker.
            const QStringList reasons = col.variable ? app::TextNotes(col.variable(row), value, cut, limit)
                                                     : app::TextNotes(QString(), std::string(), cut, limit);
            if (reasons.isEmpty()) continue;
            const QString why = reasons.join(QStringLiteral("; "));
            cell->setToolTip(why);
            // A cut cell takes the cut colour even when it has other reasons as well.
            cell->setBackground(cutCells.count({row, column}) ? kCutColour : kNotCarriedColour);
            notes.push_back(spec_.rowName(row) + QStringLiteral(", \"") + col.header + QStringLiteral("\": ") + why);
        }
    }
    filling_ = false;
}

void BoundGrid::ToggleType() {
    const int column = currentColumn(), row = currentRow();
    // Nothing happens on the name column, without a current cell, or off a type column.
    if (column <= 0 || row < 0 || Column(column).kind != GridColumn::Kind::TimerType) return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) return;
    cell->setText(cell->text() == OneShotText() ? CyclicText() : OneShotText());  // itemChanged marks the page
}

void BoundGrid::keyPressEvent(QKeyEvent* event) {
    const bool toggleKey =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Return, Enter and Space toggle a type cell instead of going to the table; every other key
    // reaches QTableWidget, where any key starts editing an editable cell.
    if (toggleKey && currentColumn() > 0 && Column(currentColumn()).kind == GridColumn::Kind::TimerType) {
        ToggleType();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

GridPage::GridPage(QWidget* parent, app::PageContext context, const char* objectName) : SettingsPage(parent, context) {
    setObjectName(QString::fromLatin1(objectName));
    // AddHelp, AddGrid and Finish append to this vertical layout in the order they are called.
    new QVBoxLayout(this);
}

void GridPage::AddHelp(const QString& text) {
    auto* help = new QLabel(text);
    help->setWordWrap(true);
    layout()->addWidget(help);
}

BoundGrid* GridPage::AddGrid(GridSpec spec, const QString& groupCaption, QLayout* into) {
    auto* box = new QGroupBox(groupCaption);
    auto* boxLayout = new QVBoxLayout(box);
    auto* grid = new BoundGrid(std::move(spec), box);
    // The group caption, with its line breaks folded, names the grid for a screen reader.
    grid->setAccessibleName(groupCaption.simplified());
    boxLayout->addWidget(grid);
    (into ? into : layout())->addWidget(box);
    connect(grid, &BoundGrid::Edited, this, [this] { MarkModified(); });
    grids_.push_back(grid);
    // cutCells_ grows in step with grids_, so index i in both refers to the same grid;
    // ShowSettings and Apply rely on that.
    cutCells_.emplace_back();
    return grid;
}

void GridPage::Finish() {
    // The notes line stays hidden by ShowSettings while there is nothing to note.
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("GridNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout()->addWidget(notes_);
    AddButtonRow();
}

// Mark decorates the items Fill created, so Fill must run first; the page is then unmodified
// because the grids show the stored settings.
void GridPage::ShowSettings() {
    std::vector<QString> notes;
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        grids_[i]->Fill(Settings());
        grids_[i]->Mark(Settings(), cutCells_[i], notes);
    }
    // notes_ is null when Finish was not called; the notes are then only collected.
    if (notes_) {
        QStringList lines;
        for (const QString& note : notes) lines << note;
        notes_->setText(lines.join('\n'));
        notes_->setVisible(!lines.isEmpty());
    }
    SetModified(false);
}

void GridPage::Apply() {
    std::vector<QString> cut;
    bool allStored = true;
    // Every cell is checked before anything is stored: the grids store into
    // a copy, which replaces the settings only when all of it was accepted.
    settings::SettingsImage scratch = Settings();
    std::vector<std::set<std::pair<int, int>>> cutCells(grids_.size());
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        // Store runs before the &&, so every grid is checked and shows its messages even after an
        // earlier grid refused a cell.
        allStored = grids_[i]->Store(scratch, Dialogs_(), cut) && allStored;
        cutCells[i] = grids_[i]->LastCut();
    }
    // A refused cell keeps the user's text, open for editing, and the page
    // stays modified: nothing typed is thrown away, nothing is half stored.
    if (!allStored) return;
    Settings() = scratch;
    cutCells_ = std::move(cutCells);
    // Redrawing from the committed settings shows the stored (possibly cut) texts and marks the
    // cut cells.
    ShowSettings();
    if (!cut.empty()) {
        QStringList parts;
        for (const QString& c : cut) parts << c;
        // The cut list goes to the status bar only when the page sits in a QMainWindow.
        if (auto* main = qobject_cast<QMainWindow*>(window()))
            main->statusBar()->showMessage(parts.join(QStringLiteral("; ")));
    }
}

}  // namespace z51::pages
