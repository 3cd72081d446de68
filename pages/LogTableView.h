#pragma once
// The log as a table: every record with its fields, filtered by kind, by
// event and by a text search, sorted by any column, and "go to time".

#include <QSortFilterProxyModel>
#include <QTimer>
#include <QWidget>

#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace z51::pages {

class LogEntryModel;

// Keeps the rows of the chosen kind (-1: all), with an event (when asked)
// and holding the search text in any column.
class LogFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LogFilterModel(QObject* parent = nullptr);
    void SetKind(int kind);
    void SetEventsOnly(bool on);
    // Keeps the rows holding `text`. A long log is looked through a few
    // thousand rows at a time between the window's events; the rows shown
    // change when the search is done.
    void SetSearch(const QString& text);
    bool Searching() const { return searchSteps_.isActive(); }

signals:
    void SearchDone();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // A record without the value (an event's speed) sorts below every value.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool Matches(int sourceRow, const QString& text) const;
    void SearchStep();

    int kind_ = -1;
    bool eventsOnly_ = false;
    QString search_;  // the search the rows shown follow
    // Whether each row held when that search was done holds it: found in
    // the rows' order, which reads the packed texts in order.
    std::vector<bool> matches_;
    QString wanted_;  // the search being looked for
    std::vector<bool> found_;
    QTimer searchSteps_;
};

class LogTableView final : public QWidget {
    Q_OBJECT
public:
    LogTableView(LogEntryModel& model, QWidget* parent = nullptr);

    // Selects and shows the entry (a row of the model); false when the
    // filter hides it.
    bool SelectEntry(int row);
    // The first shown entry at or after the time; false when none.
    bool GoToTime(std::int64_t utcSeconds);

    QComboBox* kindBox;
    QComboBox* eventBox;
    QLineEdit* searchEdit;
    QDateTimeEdit* timeEdit;
    QPushButton* goToTimeButton;
    QTableView* table;
    LogFilterModel* filter;

signals:
    // The user selected an entry (a row of the model).
    void EntrySelected(int row);

private:
    LogEntryModel& model_;
};

}  // namespace z51::pages
