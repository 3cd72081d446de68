#include "journal/Journal.h"

#include "journal/JournalSchema.h"
#include "platform/QtPath.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <atomic>

namespace z51::journal {

namespace {

// Every journal has connections of its own, named apart.
QString ConnectionName(const char* kind) {
    static std::atomic<int> next{0};
    return QString("z51-journal-%1-%2").arg(kind).arg(next++);
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

const char* const kColumns =
    "uuid, utc_time, station, user_name, port, operation, tracker_id, version_before, version_after, "
    "settings_file, settings_sha256, ok, result, differences, seconds, backup_path";

void BindRecord(QSqlQuery& query, const tools::JournalRecord& r) {
    query.addBindValue(Q(r.uuid));
    query.addBindValue(Q(r.utcTime));
    query.addBindValue(Q(r.station));
    query.addBindValue(Q(r.user));
    query.addBindValue(Q(r.port));
    query.addBindValue(QString(tools::OperationName(r.operation)));
    query.addBindValue(r.trackerId ? QVariant(static_cast<qlonglong>(*r.trackerId))
                                   : QVariant(QMetaType(QMetaType::LongLong)));
    query.addBindValue(Q(r.versionBefore));
    query.addBindValue(Q(r.versionAfter));
    query.addBindValue(Q(r.settingsFile));
    query.addBindValue(Q(r.settingsSha256));
    query.addBindValue(r.ok ? 1 : 0);
    query.addBindValue(Q(r.result));
    query.addBindValue(Q(r.differences));
    query.addBindValue(r.seconds);
    query.addBindValue(Q(r.backupPath));
}

// The record in the columns of kColumns, from `first` on.
tools::JournalRecord ReadRecord(const QSqlQuery& query, int first) {
    tools::JournalRecord r;
    const auto text = [&](int i) { return query.value(first + i).toString().toStdString(); };
    r.uuid = text(0);
    r.utcTime = text(1);
    r.station = text(2);
    r.user = text(3);
    r.port = text(4);
    r.operation = tools::OperationFromName(text(5)).value_or(tools::JournalOperation::SettingsWrite);
    if (!query.value(first + 6).isNull()) r.trackerId = static_cast<std::uint32_t>(query.value(first + 6).toLongLong());
    r.versionBefore = text(7);
    r.versionAfter = text(8);
    r.settingsFile = text(9);
    r.settingsSha256 = text(10);
    r.ok = query.value(first + 11).toInt() != 0;
    r.result = text(12);
    r.differences = text(13);
    r.seconds = query.value(first + 14).toDouble();
    r.backupPath = text(15);
    return r;
}

// Inserts `r` as one statement; `ignoreKnown` keeps a record already there
// (a push repeated after its answer was lost).
bool InsertRecord(QSqlDatabase& db, const tools::JournalRecord& r, bool ignoreKnown, std::string& error) {
    QSqlQuery query(db);
    QString sql =
        QString("INSERT INTO records (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kColumns);
    if (ignoreKnown) sql += " ON CONFLICT (uuid) DO NOTHING";
    if (!query.prepare(sql)) {
        error = query.lastError().text().toStdString();
        return false;
    }
    BindRecord(query, r);
    if (query.exec()) return true;
    error = query.lastError().text().toStdString();
    return false;
}

// Runs `work` between BEGIN and COMMIT; rolls back when it fails.
template <typename Work>
bool InTransaction(QSqlDatabase& db, std::string& error, Work work) {
    if (!Execute(db, "BEGIN", error)) return false;
    if (work() && Execute(db, "COMMIT", error)) return true;
    std::string ignored;
    Execute(db, "ROLLBACK", ignored);
    return false;
}

}  // namespace

Journal::Journal(const std::filesystem::path& localFile, std::optional<PostgresAddress> server)
    : localFile_(localFile), server_(std::move(server)) {
    if (!QSqlDatabase::isDriverAvailable("QSQLITE")) {
        trouble_ =
            Z51_TR("journal", "Журнал настройки недоступен: нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(localFile_.parent_path(), ec);
    local_ = ConnectionName("local");
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", local_);
    db.setDatabaseName(tools::FromPath(localFile_));
    // Another program (the window beside a station) may be writing: wait
    // for its transaction rather than fail.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
    std::string error;
    if (!db.open()) {
        error = db.lastError().text().toStdString();
    } else if (Execute(db, "PRAGMA journal_mode=WAL", error) && Execute(db, "PRAGMA synchronous=FULL", error) &&
               Execute(db, "PRAGMA foreign_keys=ON", error) && MigrateJournal(db, true, error)) {
        return;
    }
    trouble_ = settings::Fill(Z51_TR("journal", "Журнал настройки %1 недоступен: %2"),
                              {settings::PathText(localFile_), error});
}

Journal::~Journal() {
    CloseRemote();
    if (!local_.isEmpty()) {
        QSqlDatabase::database(local_, false).close();
        QSqlDatabase::removeDatabase(local_);
    }
}

bool Journal::OpenRemote(std::string& trouble) {
    if (!remote_.isEmpty()) return true;
    if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
        trouble = Z51_TR("journal", "нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql)");
        return false;
    }
    const QString name = ConnectionName("server");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(Q(server_->host));
        db.setPort(server_->port);
        db.setUserName(Q(server_->user));
        db.setPassword(Q(server_->password));
        db.setDatabaseName(Q(server_->database));
        db.setConnectOptions("connect_timeout=5");
        std::string error;
        if (db.open() && MigrateJournal(db, false, error)) {
            remote_ = name;
            return true;
        }
        if (error.empty()) error = db.lastError().text().toStdString();
        trouble = settings::Fill(Z51_TR("journal", "сервер журнала %1 недоступен: %2"), {server_->Shown(), error});
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

void Journal::CloseRemote() {
    if (remote_.isEmpty()) return;
    QSqlDatabase::database(remote_, false).close();
    QSqlDatabase::removeDatabase(remote_);
    remote_.clear();
}

Recorded Journal::Add(tools::JournalRecord record) {
    Recorded recorded;
    if (!Usable()) {
        recorded.trouble = trouble_;
        return recorded;
    }
    if (record.uuid.empty()) record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    QSqlDatabase db = QSqlDatabase::database(local_);
    std::string error;
    recorded.local = InTransaction(db, error, [&] {
        if (!InsertRecord(db, record, false, error)) return false;
        if (!server_) return true;
        QSqlQuery unsent(db);
        unsent.prepare("INSERT INTO unsent (uuid) VALUES (?)");
        unsent.addBindValue(Q(record.uuid));
        if (unsent.exec()) return true;
        error = unsent.lastError().text().toStdString();
        return false;
    });
    if (!recorded.local) {
        recorded.trouble = settings::Fill(Z51_TR("journal", "Запись не добавлена в журнал %1: %2"),
                                          {settings::PathText(localFile_), error});
        return recorded;
    }
    if (!server_) return recorded;
    const Pushed pushed = Push();
    recorded.sent = pushed.left == 0;
    if (!recorded.sent) {
        recorded.trouble =
            Z51_TR("journal", "Запись сохранена в журнале на этом компьютере и будет отправлена позже:") + " " +
            pushed.trouble;
    }
    return recorded;
}

std::size_t Journal::UnsentCount() {
    if (!Usable()) return 0;
    QSqlQuery query(QSqlDatabase::database(local_));
    if (!query.exec("SELECT COUNT(*) FROM unsent") || !query.next()) return 0;
    return static_cast<std::size_t>(query.value(0).toLongLong());
}

Pushed Journal::Push() {
    Pushed pushed;
    if (!Usable()) {
        pushed.trouble = trouble_;
        return pushed;
    }
    QSqlDatabase db = QSqlDatabase::database(local_);
    QSqlQuery waiting(db);
    waiting.setForwardOnly(true);
    std::vector<tools::JournalRecord> records;
    if (!waiting.exec(QString("SELECT %1 FROM records JOIN unsent USING (uuid) ORDER BY records.id").arg(kColumns))) {
        pushed.trouble = waiting.lastError().text().toStdString();
        return pushed;
    }
    while (waiting.next()) records.push_back(ReadRecord(waiting, 0));
    waiting.finish();
    pushed.left = records.size();
    if (records.empty()) return pushed;
    if (!server_) {
        pushed.trouble = Z51_TR("journal", "сервер журнала не задан");
        return pushed;
    }
    if (!OpenRemote(pushed.trouble)) return pushed;
    if (!SendRecords(records, pushed)) CloseRemote();  // made anew next time: the server may have gone
    return pushed;
}

bool Journal::SendRecords(const std::vector<tools::JournalRecord>& records, Pushed& pushed) {
    QSqlDatabase db = QSqlDatabase::database(local_);
    QSqlDatabase remote = QSqlDatabase::database(remote_);
    for (const tools::JournalRecord& record : records) {
        std::string error;
        if (!InTransaction(remote, error, [&] { return InsertRecord(remote, record, true, error); })) {
            pushed.trouble =
                settings::Fill(Z51_TR("journal", "сервер журнала %1 не принял запись: %2"), {server_->Shown(), error});
            return false;
        }
        QSqlQuery sent(db);
        sent.prepare("DELETE FROM unsent WHERE uuid = ?");
        sent.addBindValue(Q(record.uuid));
        if (!sent.exec()) {
            pushed.trouble = sent.lastError().text().toStdString();
            return true;
        }
        ++pushed.sent;
        --pushed.left;
    }
    return true;
}

std::vector<ListedRecord> Journal::List(const JournalFilter& filter) {
    std::vector<ListedRecord> listed;
    if (!Usable()) return listed;
    QSqlQuery query(QSqlDatabase::database(local_));
    query.setForwardOnly(true);
    QString sql =
        QString("SELECT %1, (SELECT COUNT(*) FROM unsent WHERE unsent.uuid = records.uuid) FROM records WHERE 1 = 1")
            .arg(kColumns);
    if (filter.trackerId) sql += " AND tracker_id = ?";
    if (!filter.sinceUtc.empty()) sql += " AND utc_time >= ?";
    query.prepare(sql + " ORDER BY id");
    if (filter.trackerId) query.addBindValue(static_cast<qlonglong>(*filter.trackerId));
    if (!filter.sinceUtc.empty()) query.addBindValue(Q(filter.sinceUtc));
    if (!query.exec()) return listed;
    while (query.next()) listed.push_back({ReadRecord(query, 0), query.value(16).toInt() == 0});
    return listed;
}

}  // namespace z51::journal
