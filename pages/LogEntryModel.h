#pragma once
// The log's entries as a table model, shared by the log page's table, map
// and charts. Entries only arrive (a reply at a time) or all go (a new
// read); the model keeps them in the order they came.

#include "tools/LogEntries.h"

#include <QAbstractTableModel>

#include <vector>

namespace z51::pages {

class LogEntryModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Index, Time, Kind, Lat, Lon, Speed, Heading, Altitude, Satellites, EventName, Rest, ColumnCount };
    // The value a column sorts by (numbers as numbers, time as UTC seconds).
    static constexpr int SortRole = Qt::UserRole;
    // The row's LogKind, for the filters.
    static constexpr int KindRole = Qt::UserRole + 1;

    explicit LogEntryModel(QObject* parent = nullptr);

    void Append(std::vector<tools::LogEntry> entries);
    void Clear();
    const std::vector<tools::LogEntry>& Entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Entries arrived (from `first` on) or all went (`first` 0, none left).
    void EntriesChanged(int first);

private:
    std::vector<tools::LogEntry> entries_;
};

// The local time of a record as the text view writes it.
QString LogTimeText(std::int64_t utcSeconds);

}  // namespace z51::pages
