#include "pages/LogEntryModel.h"

#include "platform/LocaleTimeFormatter.h"

#include <QColor>

namespace z51::pages {

namespace {

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

QString LogTimeText(std::int64_t utcSeconds) {
    static const tools::LocaleTimeFormatter format;
    return utcSeconds > 0 ? QString::fromStdString(format.Format(utcSeconds)) : QString();
}

LogEntryModel::LogEntryModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogEntryModel::Append(std::vector<tools::LogEntry> entries) {
    if (entries.empty()) return;
    const int first = static_cast<int>(entries_.size());
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
    emit EntriesChanged(first);
}

void LogEntryModel::Clear() {
    beginResetModel();
    entries_.clear();
    endResetModel();
    emit EntriesChanged(0);
}

int LogEntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int LogEntryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LogEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(entries_.size())) return {};
    const tools::LogEntry& e = entries_[static_cast<std::size_t>(index.row())];
    if (role == KindRole) return static_cast<int>(e.kind);
    const bool position = e.hasPosition;
    if (role == SortRole) {
        switch (index.column()) {
            case Index: return static_cast<qulonglong>(e.index);
            case Time: return static_cast<qlonglong>(e.utcSeconds);
            case Lat: return position ? QVariant(e.lat) : QVariant();
            case Lon: return position ? QVariant(e.lon) : QVariant();
            case Speed: return position ? QVariant(e.speedKmh) : QVariant();
            case Heading: return position ? QVariant(e.heading) : QVariant();
            case Altitude: return position ? QVariant(e.altitude) : QVariant();
            case Satellites: return e.satellites ? QVariant(*e.satellites) : QVariant();
            default: break;
        }
        role = Qt::DisplayRole;
    }
    if (role == Qt::ToolTipRole && position && !e.validFix)
        return QStringLiteral("Нет координат (приёмник без решения)");
    if (role == Qt::ForegroundRole && position && !e.validFix) return QColor(Qt::gray);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Index: return QString::number(e.index);
        case Time: return LogTimeText(e.utcSeconds);
        case Kind: return QString::fromLatin1(tools::LogKindName(e.kind));
        case Lat: return position ? Number(e.lat, 5) : QString();
        case Lon: return position ? Number(e.lon, 5) : QString();
        case Speed: return position ? Number(e.speedKmh, 1) : QString();
        case Heading: return position ? Number(e.heading, 0) : QString();
        case Altitude: return position ? Number(e.altitude, 0) : QString();
        case Satellites: return e.satellites ? QString::number(*e.satellites) : QString();
        case EventName: return QString::fromStdString(e.eventName);
        case Rest: return QString::fromStdString(e.rest);
        default: return {};
    }
}

QVariant LogEntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kHeaders[ColumnCount] = {"№",    "Время",  "Вид",      "Широта",  "Долгота",   "Скорость",
                                                      "Курс", "Высота", "Спутники", "Событие", "Содержимое"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kHeaders[section]) : QVariant();
}

}  // namespace z51::pages
