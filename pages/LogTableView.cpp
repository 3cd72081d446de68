/*
 * Filters and sorts the log's records for the table, and builds the table with its filter
 * controls. LogFilterModel sits between LogEntryModel and the QTableView. It checks kind and event
 * on each row as it is asked. The text search is worked out ahead of time into one flag per row,
 * either at once or in timed steps, and takes effect only when complete, so the shown rows change
 * once. LogTableView connects the boxes, the search edit and "go to time" to the filter, reports
 * the user's selection as a model row, and searches again whenever the model resets.
 */
#include "pages/LogTableView.h"

#include "pages/LogEntryModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace z51::pages {

namespace {

// Also the largest log that SetSearch looks through at once instead of in steps.
constexpr int kRowsPerSearchStep = 4000;  // about 15 ms of the window's time

}  // namespace

LogFilterModel::LogFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting compares the model's SortRole values, not the displayed text.
    setSortRole(LogEntryModel::SortRole);
    // Each timeout runs one step, until SearchStep stops the timer.
    connect(&searchSteps_, &QTimer::timeout, this, &LogFilterModel::SearchStep);
}

void LogFilterModel::SetKind(int kind) {
    kind_ = kind;
    // Re-checks every row, reusing matches_ rather than searching again.
    invalidateFilter();
}

void LogFilterModel::SetEventsOnly(bool on) {
    eventsOnly_ = on;
    invalidateFilter();
}

void LogFilterModel::SetSearch(const QString& text) {
    // Drops any search still in progress; clearing found_ keeps its partial flags out of the new
    // search.
    searchSteps_.stop();
    wanted_ = text;
    found_.clear();
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    // Short or empty searches finish here: with 3000 rows the loop fills found_ and SearchStep
    // publishes it at once; empty text leaves found_ empty and publishes a search that shows every
    // row.
    if (text.isEmpty() || rows <= kRowsPerSearchStep) {
        while (static_cast<int>(found_.size()) < rows && !text.isEmpty()) {
            found_.push_back(Matches(static_cast<int>(found_.size()), text));
        }
        SearchStep();
        return;
    }
    // A zero interval fires whenever the event loop is idle, so the window keeps repainting
    // between steps; 10000 rows take steps of 4000, 4000 and 2000.
    searchSteps_.start(0);
}

void LogFilterModel::SearchStep() {
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    // Continues from found_.size(), where the previous step stopped.
    for (int n = 0; n < kRowsPerSearchStep && static_cast<int>(found_.size()) < rows && !wanted_.isEmpty(); ++n) {
        found_.push_back(Matches(static_cast<int>(found_.size()), wanted_));
    }
    // Rows added during the search raise the count, so the steps go on until found_ catches up.
    if (static_cast<int>(found_.size()) < rows && !wanted_.isEmpty()) return;  // the next step follows
    searchSteps_.stop();
    search_ = wanted_;
    // search_ and matches_ change together only here, so the filter never pairs a search with
    // partial flags.
    matches_ = std::move(found_);
    found_.clear();
    invalidateFilter();
    emit SearchDone();
}

bool LogFilterModel::Matches(int sourceRow, const QString& text) const {
    const QAbstractItemModel* m = sourceModel();
    for (int column = 0; column < LogEntryModel::ColumnCount; ++column) {
        // A row matches when any column's display text contains the text, ignoring case.
        if (m->index(sourceRow, column).data().toString().contains(text, Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool LogFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* m = sourceModel();
    // -1 passes every kind; the kind is read from column 0's KindRole.
    if (kind_ >= 0 && m->index(sourceRow, 0, sourceParent).data(LogEntryModel::KindRole).toInt() != kind_) return false;
    if (eventsOnly_ && m->index(sourceRow, LogEntryModel::EventName, sourceParent).data().toString().isEmpty()) {
        return false;
    }
    if (search_.isEmpty()) return true;
    // Rows that came after the search was set arrive in order.
    const auto row = static_cast<std::size_t>(sourceRow);
    // A row past the stored flags is tested directly, without being stored.
    return row < matches_.size() ? bool(matches_[row]) : Matches(sourceRow, search_);
}

bool LogFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole()), b = right.data(sortRole());
    // An invalid value sorts before a valid one, and two invalid values count as equal (false both
    // ways).
    if (!a.isValid() || !b.isValid()) return !a.isValid() && b.isValid();
    return QSortFilterProxyModel::lessThan(left, right);
}

LogTableView::LogTableView(LogEntryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* filters = new QHBoxLayout;
    auto* kindLabel = new QLabel(tr("Вид:"));
    kindBox = new QComboBox;
    kindBox->setObjectName(QStringLiteral("kindBox"));
    // -1 is the filter's value for every kind.
    kindBox->addItem(tr("все"), -1);
    for (tools::LogKind kind : {tools::LogKind::Gps, tools::LogKind::Full, tools::LogKind::Sensors,
                                tools::LogKind::Event, tools::LogKind::StateDump}) {
        kindBox->addItem(QString::fromLatin1(tools::LogKindName(kind)), static_cast<int>(kind));
    }
    kindLabel->setBuddy(kindBox);
    eventBox = new QComboBox;
    eventBox->setObjectName(QStringLiteral("eventBox"));
    eventBox->setAccessibleName(tr("Записи с событием или все"));
    eventBox->addItems({tr("все записи"), tr("только с событием")});
    auto* searchLabel = new QLabel(tr("Поиск:"));
    searchEdit = new QLineEdit;
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchEdit);
    timeEdit = new QDateTimeEdit;
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setAccessibleName(tr("Время, к которому перейти"));
    timeEdit->setCalendarPopup(true);
    timeEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    goToTimeButton = new QPushButton(tr("Перейти ко времени"));
    goToTimeButton->setObjectName(QStringLiteral("goToTimeButton"));
    // Two rows: the filters, then the search and the time to go to; in one
    // row they would widen the page beyond the window.
    filters->addWidget(kindLabel);
    filters->addWidget(kindBox);
    filters->addWidget(eventBox);
    filters->addStretch();
    auto* find = new QHBoxLayout;
    find->addWidget(searchLabel);
    find->addWidget(searchEdit, 1);
    find->addWidget(timeEdit);
    find->addWidget(goToTimeButton);
    layout->addLayout(filters);
    layout->addLayout(find);

    filter = new LogFilterModel(this);
    filter->setSourceModel(&model_);
    // A new read or file: the matches found belong to the rows that went.
    connect(&model_, &QAbstractItemModel::modelReset, filter, [this] { filter->SetSearch(searchEdit->text()); });
    table = new QTableView;
    table->setObjectName(QStringLiteral("logTable"));
    table->setAccessibleName(tr("Записи журнала"));
    table->setModel(filter);
    table->setSortingEnabled(true);
    // Starts in record order.
    table->sortByColumn(LogEntryModel::Index, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    // Fixed row heights: a table of 100 000 rows never measures them all.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height from the font plus a small margin, so no row has to be measured.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The rest of a line is longer than any view: a wide column to scroll
    // to, not one squeezed into what room the others leave.
    table->horizontalHeader()->setStretchLastSection(false);
    // About 60 digits wide.
    table->setColumnWidth(LogEntryModel::Rest, table->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 60);
    layout->addWidget(table, 1);

    connect(kindBox, &QComboBox::currentIndexChanged, this,
            [this] { filter->SetKind(kindBox->currentData().toInt()); });
    // Index 1 is "только с событием".
    connect(eventBox, &QComboBox::currentIndexChanged, this, [this](int index) { filter->SetEventsOnly(index == 1); });
    // A search looks through every column of every row: on a long log it
    // starts when the typing pauses, not at every key.
    auto* searchTimer = new QTimer(this);
    searchTimer->setSingleShot(true);
    searchTimer->setInterval(300);
    connect(searchTimer, &QTimer::timeout, this, [this] { filter->SetSearch(searchEdit->text()); });
    connect(searchEdit, &QLineEdit::textChanged, this, [this, searchTimer](const QString& text) {
        // Below 10000 records each key searches at once; from 10000 on each key restarts the
        // timer, so the search starts 300 ms after the last one.
        if (model_.Count() < 10000) {
            filter->SetSearch(text);
        } else {
            searchTimer->start();
        }
    });
    connect(goToTimeButton, &QPushButton::clicked, this, [this] { GoToTime(timeEdit->dateTime().toSecsSinceEpoch()); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // mapToSource turns the sorted, filtered row into the model row that the other views use.
        if (current.isValid()) emit EntrySelected(filter->mapToSource(current).row());
    });
    connect(&model_, &LogEntryModel::EntriesChanged, this, [this](int first) {
        // The first records set the columns' widths and the time to go to.
        if (first == 0 && !model_.Rows().empty()) {
            for (int column : {LogEntryModel::Index, LogEntryModel::Time, LogEntryModel::Kind, LogEntryModel::Lat,
                               LogEntryModel::Lon}) {
                table->resizeColumnToContents(column);
            }
            for (const LogRow& e : model_.Rows()) {
                // Records without a time (utcSeconds 0 or less) are skipped.
                if (e.utcSeconds > 0) {
                    timeEdit->setDateTime(QDateTime::fromSecsSinceEpoch(e.utcSeconds));
                    break;
                }
            }
        }
    });
}

bool LogTableView::SelectEntry(int row) {
    const QModelIndex shown = filter->mapFromSource(model_.index(row, 0));
    if (!shown.isValid()) return false;
    // Blocks currentRowChanged, so selecting an entry chosen in another view does not emit
    // EntrySelected back.
    const QSignalBlocker quiet(table->selectionModel());
    table->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    return true;
}

bool LogTableView::GoToTime(std::int64_t utcSeconds) {
    // The shown row with the earliest time at or after the one asked for.
    int best = -1;
    std::int64_t bestTime = 0;
    // Scans only the shown rows, so hidden rows are never chosen. With times 100, 250 and 200,
    // asking for 180 picks 200.
    for (int r = 0; r < filter->rowCount(); ++r) {
        const int source = filter->mapToSource(filter->index(r, 0)).row();
        const std::int64_t t = model_.Rows()[static_cast<std::size_t>(source)].utcSeconds;
        if (t >= utcSeconds && (best < 0 || t < bestTime)) {
            best = source;
            bestTime = t;
        }
    }
    if (best < 0) return false;
    // SelectEntry blocks the selection signal, so the choice is announced here for the other
    // views.
    SelectEntry(best);
    emit EntrySelected(best);
    return true;
}

}  // namespace z51::pages
