#pragma once
// The log's records as a table model, shared by the log page's table, map
// and charts. Records only arrive (a reply at a time) or all go (a new
// read); the model keeps them in the order they came, packed: a log of
// 100 000 records sits beside a text view that holds their lines already,
// so each record keeps its figures in a few words, its event name once for
// all records of that event, and the rest of its line compressed.

#include "tools/LogEntries.h"
#include "tools/PackedTexts.h"

#include <QAbstractTableModel>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace z51::pages {

// One record's figures, under the names LogEntry gives them.
struct LogRow {
    std::uint32_t index = 0;
    tools::LogKind kind = tools::LogKind::Gps;
    bool hasPosition = false;
    bool validFix = false;
    bool hasSatellites = false;
    bool indexUnknown = false;
    bool motionUnknown = false;
    std::int64_t utcSeconds = 0;
    double lat = 0, lon = 0;
    double speedKmh = 0, heading = 0, altitude = 0;
    std::int16_t satellites = 0;
    std::int16_t eventCode = 0;
    bool hasEventCode = false;
    std::uint32_t eventName = 0;  // 1 + the event name's place in the model's names; 0: none
    tools::AnalogInputs analog;
};

class LogEntryModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Index, Time, Kind, Lat, Lon, Speed, Heading, Altitude, Satellites, EventName, Rest, ColumnCount };
    // The value a column sorts by (numbers as numbers, time as UTC seconds).
    static constexpr int SortRole = Qt::UserRole;
    // The row's LogKind, for the filters.
    static constexpr int KindRole = Qt::UserRole + 1;

    explicit LogEntryModel(QObject* parent = nullptr);

    // `records`: how many of the tracker's records the entries came from
    // (a record without a line gives no entry); the summary counts them.
    void Append(const std::vector<tools::LogEntry>& entries, std::size_t records = 0);
    void Clear();
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::vector<LogRow>& Rows() const { return rows_; }
    // A record as an entry again, texts and all.
    tools::LogEntry Entry(int row) const;
    const std::string& EventNameOf(int row) const;
    // The rest of the record's line; the view holds until the next call.
    std::string_view RestOf(int row) const;
    tools::LogStats Stats() const { return tools::ComputeLogStatsOf(rows_, records_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Records arrived (from `first` on) or all went (`first` 0, none left).
    void EntriesChanged(int first);

private:
    std::uint32_t NameId(const std::string& name);
    // Where the row's rest of the line stands among all rows' in order
    // (equal texts in the rows' order); the column sorts by it, so a sort
    // unpacks each text once, and rows that come later find their place.
    std::uint32_t RestRank(int row) const;

    std::vector<LogRow> rows_;
    std::size_t records_ = 0;         // the records the rows came from, those without a row included
    tools::PackedTexts rests_;        // the rest of each row's line, by row
    std::vector<std::string> names_;  // the event names, each once
    std::unordered_map<std::string, std::uint32_t> nameIds_;
    mutable std::vector<std::uint32_t> restOrder_;  // rows by their rest of the line, once asked for
    mutable std::vector<std::uint32_t> restRanks_;  // each row's place in restOrder_
};

// The local time of a record as the text view writes it.
QString LogTimeText(std::int64_t utcSeconds);

}  // namespace z51::pages
