/*
 * Implements the log's table model. Append turns each LogEntry into a compact LogRow, interns its
 * event name into names_, and stores its rest text in rests_ at the row's index. It then reports
 * the inserted rows and emits EntriesChanged. Entry rebuilds a full LogEntry from these parts.
 * data serves display text, a numeric SortRole and KindRole; for the Rest column's sort value it
 * uses RestRank, which builds a cached order of all rest texts on first use and extends it as rows
 * arrive. Clear empties every store together, which keeps row n matching across rows_, rests_ and
 * the rank caches.
 */
#include "pages/LogEntryModel.h"

#include "platform/LocaleTimeFormatter.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>

namespace z51::pages {

namespace {

// Formats with a fixed number of decimals; for example, Number(12.345, 1) gives "12.3".
QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

QString LogTimeText(std::int64_t utcSeconds) {
    // The formatter is built on the first call and reused. A time of zero or below gives empty
    // text.
    static const tools::LocaleTimeFormatter format;
    return utcSeconds > 0 ? QString::fromStdString(format.Format(utcSeconds)) : QString();
}

LogEntryModel::LogEntryModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogEntryModel::Append(const std::vector<tools::LogEntry>& entries, std::size_t records) {
    // Adds the larger of the two counts: 5 entries from 7 records add 7, while 5 entries with
    // records left at 0 add 5. The count grows even for a batch with no entries.
    records_ += std::max(records, entries.size());
    // Returning here also avoids calling beginInsertRows with an empty range, whose last row would
    // come before its first.
    if (entries.empty()) return;
    const int first = Count();
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    for (const tools::LogEntry& e : entries) {
        LogRow r;
        r.index = e.index;
        r.kind = e.kind;
        r.hasPosition = e.hasPosition;
        r.validFix = e.validFix;
        r.indexUnknown = e.indexUnknown;
        r.motionUnknown = e.motionUnknown;
        r.utcSeconds = e.utcSeconds;
        r.lat = e.lat;
        r.lon = e.lon;
        r.speedKmh = e.speedKmh;
        r.heading = e.heading;
        r.altitude = e.altitude;
        r.hasSatellites = e.satellites.has_value();
        // An absent satellite count is stored as 0, with hasSatellites false telling it apart from
        // a real 0.
        r.satellites = static_cast<std::int16_t>(e.satellites.value_or(0));
        r.hasEventCode = e.eventCode.has_value();
        r.eventCode = e.eventCode.value_or(0);
        // An empty name takes id 0 and is never added to names_.
        r.eventName = e.eventName.empty() ? 0 : NameId(e.eventName);
        // rests_ grows in step with rows_, so text i belongs to row i.
        rests_.Add(e.rest);
        r.analog = e.analog;
        rows_.push_back(r);
    }
    endInsertRows();
    emit EntriesChanged(first);
}

std::uint32_t LogEntryModel::NameId(const std::string& name) {
    // try_emplace proposes the next id, names_.size() + 1; a name already present keeps its
    // existing id. For example, the names A, B, A get ids 1, 2, 1.
    const auto [at, added] = nameIds_.try_emplace(name, static_cast<std::uint32_t>(names_.size() + 1));
    if (added) names_.push_back(name);
    return at->second;
}

const std::string& LogEntryModel::EventNameOf(int row) const {
    static const std::string kNone;
    const std::uint32_t id = rows_[static_cast<std::size_t>(row)].eventName;
    // kNone is static so that a reference can be returned for rows that have no event name.
    return id == 0 ? kNone : names_[id - 1];
}

std::string_view LogEntryModel::RestOf(int row) const { return rests_.Get(static_cast<std::size_t>(row)); }

std::uint32_t LogEntryModel::RestRank(int row) const {
    // The cache is valid when restOrder_ holds every row.
    if (restOrder_.size() == rows_.size()) return restRanks_[static_cast<std::size_t>(row)];
    // On the first call, each text is unpacked once into texts instead of being unpacked again in
    // every comparison. stable_sort keeps equal texts in row order.
    if (restOrder_.empty()) {
        // All at once: the texts unpacked in order, then sorted.
        std::vector<std::string> texts;
        texts.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) texts.emplace_back(rests_.Get(i));
        restOrder_.resize(rows_.size());
        for (std::size_t i = 0; i < restOrder_.size(); ++i) restOrder_[i] = static_cast<std::uint32_t>(i);
        // UTF-8 in byte order is the order of the characters.
        std::stable_sort(restOrder_.begin(), restOrder_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return texts[a] < texts[b]; });
    } else {
        // Rows that came since: each after the last text not greater.
        for (std::size_t r = restOrder_.size(); r < rows_.size(); ++r) {
            const std::string text(rests_.Get(r));
            // upper_bound places the new row after every existing equal text, which keeps equal
            // texts in row order, as the stable sort does.
            const auto at = std::upper_bound(
                restOrder_.begin(), restOrder_.end(), text,
                [&](const std::string& t, std::uint32_t other) { return std::string_view(t) < rests_.Get(other); });
            restOrder_.insert(at, static_cast<std::uint32_t>(r));
        }
    }
    restRanks_.resize(rows_.size());
    // The ranks are rebuilt in full from the order. For example, an order of [2, 0, 1] gives row 0
    // rank 1, row 1 rank 2 and row 2 rank 0.
    for (std::size_t i = 0; i < restOrder_.size(); ++i) restRanks_[restOrder_[i]] = static_cast<std::uint32_t>(i);
    return restRanks_[static_cast<std::size_t>(row)];
}

tools::LogEntry LogEntryModel::Entry(int row) const {
    const LogRow& r = rows_[static_cast<std::size_t>(row)];
    tools::LogEntry e;
    e.index = r.index;
    e.kind = r.kind;
    e.hasPosition = r.hasPosition;
    e.validFix = r.validFix;
    e.indexUnknown = r.indexUnknown;
    e.motionUnknown = r.motionUnknown;
    e.utcSeconds = r.utcSeconds;
    e.lat = r.lat;
    e.lon = r.lon;
    e.speedKmh = r.speedKmh;
    e.heading = r.heading;
    e.altitude = r.altitude;
    // The optional fields are filled only when their flags were set in Append, so absent values
    // stay absent.
    if (r.hasSatellites) e.satellites = r.satellites;
    if (r.hasEventCode) e.eventCode = r.eventCode;
    e.eventName = EventNameOf(row);
    e.rest = std::string(RestOf(row));
    e.analog = r.analog;
    return e;
}

// shrink_to_fit gives back the memory of a large log. Emptying restOrder_ makes the next RestRank
// rebuild its order from scratch.
void LogEntryModel::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    records_ = 0;
    rests_.Clear();
    restOrder_.clear();
    restOrder_.shrink_to_fit();
    restRanks_.clear();
    restRanks_.shrink_to_fit();
    names_.clear();
    nameIds_.clear();
    endResetModel();
    emit EntriesChanged(0);
}

// The model is a flat table: only the invisible root has rows or columns.
int LogEntryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int LogEntryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LogEntryModel::data(const QModelIndex& index, int role) const {
    // An invalid or out-of-range index gives an empty QVariant.
    if (!index.isValid() || index.row() >= Count()) return {};
    const LogRow& e = rows_[static_cast<std::size_t>(index.row())];
    // KindRole is answered for every column.
    if (role == KindRole) return static_cast<int>(e.kind);
    const bool position = e.hasPosition;
    // A saved text carries no speed, heading or height on GPS and FULL lines.
    const bool motion = position && !e.motionUnknown;
    // Sort values are numbers, or an empty QVariant when the value is missing. Kind, EventName and
    // any other column fall through to their display text.
    if (role == SortRole) {
        switch (index.column()) {
            case Index: return e.indexUnknown ? QVariant() : QVariant(static_cast<qulonglong>(e.index));
            case Time: return static_cast<qlonglong>(e.utcSeconds);
            case Lat: return position ? QVariant(e.lat) : QVariant();
            case Lon: return position ? QVariant(e.lon) : QVariant();
            case Speed: return motion ? QVariant(e.speedKmh) : QVariant();
            case Heading: return motion ? QVariant(e.heading) : QVariant();
            case Altitude: return motion ? QVariant(e.altitude) : QVariant();
            case Satellites: return e.hasSatellites ? QVariant(int(e.satellites)) : QVariant();
            // The Rest column sorts by its cached rank, so a sort does not need to unpack the
            // texts.
            case Rest: return static_cast<qulonglong>(RestRank(index.row()));
            default: break;
        }
        role = Qt::DisplayRole;
    }
    // A row with a position but no valid fix is greyed out and gets a tooltip in every column.
    if (role == Qt::ToolTipRole && position && !e.validFix) return tr("Нет координат (приёмник без решения)");
    if (role == Qt::ForegroundRole && position && !e.validFix) return QColor(Qt::gray);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Index: return e.indexUnknown ? QString() : QString::number(e.index);
        case Time: return LogTimeText(e.utcSeconds);
        case Kind: return QString::fromLatin1(tools::LogKindName(e.kind));
        case Lat: return position ? Number(e.lat, 5) : QString();
        case Lon: return position ? Number(e.lon, 5) : QString();
        case Speed: return motion ? Number(e.speedKmh, 1) : QString();
        case Heading: return motion ? Number(e.heading, 0) : QString();
        case Altitude: return motion ? Number(e.altitude, 0) : QString();
        case Satellites: return e.hasSatellites ? QString::number(e.satellites) : QString();
        case EventName: return QString::fromStdString(EventNameOf(index.row()));
        case Rest: {
            const std::string_view rest = RestOf(index.row());
            return QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
        }
        default: return {};
    }
}

QVariant LogEntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The entries follow the Column enum's order. QT_TRANSLATE_NOOP only marks the strings for
    // translation; tr looks them up at run time.
    static const char* const kHeaders[ColumnCount] = {"№",
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Время"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Вид"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Широта"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Долгота"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Скорость"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Курс"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Высота"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Спутники"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Событие"),
                                                      QT_TRANSLATE_NOOP("z51::pages::LogEntryModel", "Содержимое")};
    // A section outside 0 to ColumnCount - 1 gives an empty QVariant.
    return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

}  // namespace z51::pages
