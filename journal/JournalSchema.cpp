#include "journal/JournalSchema.h"

#include "settings/UserText.h"

#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace z51::journal {

namespace {

bool IsPostgres(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QPSQL"); }

// One migration step: the statements that bring version `to` - 1 to `to`.
struct Step {
    int to;
    std::function<QStringList(bool postgres, bool local)> statements;
};

const Step kSteps[] = {
    {1,
     [](bool postgres, bool local) {
         QStringList sql{
             QString("CREATE TABLE records ("
                     "id %1,"
                     "uuid TEXT NOT NULL UNIQUE,"
                     "utc_time TEXT NOT NULL,"
                     "station TEXT NOT NULL,"
                     "user_name TEXT NOT NULL,"
                     "port TEXT NOT NULL,"
                     "operation TEXT NOT NULL,"
                     "tracker_id BIGINT,"
                     "version_before TEXT NOT NULL,"
                     "version_after TEXT NOT NULL,"
                     "settings_file TEXT NOT NULL,"
                     "settings_sha256 TEXT NOT NULL,"
                     "ok INTEGER NOT NULL,"
                     "result TEXT NOT NULL,"
                     "differences TEXT NOT NULL,"
                     "seconds DOUBLE PRECISION NOT NULL,"
                     "backup_path TEXT NOT NULL)")
                 .arg(postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT"),
             "CREATE INDEX records_tracker ON records (tracker_id)",
             "CREATE INDEX records_time ON records (utc_time)",
         };
         if (local) sql << "CREATE TABLE unsent (uuid TEXT PRIMARY KEY REFERENCES records (uuid))";
         return sql;
     }},
};

bool HasVersionTable(QSqlDatabase& db, bool postgres) {
    QSqlQuery query(db);
    query.exec(postgres ? "SELECT 1 FROM information_schema.tables WHERE table_name = 'schema_version' "
                          "AND table_schema = current_schema()"
                        : "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'");
    return query.next();
}

int CurrentVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec("SELECT version FROM schema_version") || !query.next()) return 0;
    return query.value(0).toInt();
}

}  // namespace

bool Execute(QSqlDatabase& db, const QString& sql, std::string& error) {
    QSqlQuery query(db);
    if (query.exec(sql)) return true;
    error = query.lastError().text().toStdString();
    return false;
}

bool MigrateJournal(QSqlDatabase& db, bool local, std::string& error) {
    const bool postgres = IsPostgres(db);
    if (!Execute(db, postgres ? "BEGIN" : "BEGIN IMMEDIATE", error)) return false;
    const auto fail = [&] {
        std::string ignored;
        Execute(db, "ROLLBACK", ignored);
        return false;
    };
    if (postgres && !Execute(db, "SELECT pg_advisory_xact_lock(51051)", error)) return fail();
    // Looked up rather than made "if not exists", which the server answers
    // with a notice on the user's terminal.
    if (!HasVersionTable(db, postgres) &&
        !Execute(db, "CREATE TABLE schema_version (version INTEGER NOT NULL)", error)) {
        return fail();
    }
    const int version = CurrentVersion(db);
    if (version > kJournalSchemaVersion) {
        error = settings::Fill(Z51_TR("journal", "журнал создан более новой версией программы (версия схемы %1)"),
                               {std::to_string(version)});
        return fail();
    }
    for (const Step& step : kSteps) {
        if (step.to <= version) continue;
        for (const QString& sql : step.statements(postgres, local)) {
            if (!Execute(db, sql, error)) return fail();
        }
    }
    if (version < kJournalSchemaVersion) {
        const QString set = version == 0 ? QString("INSERT INTO schema_version (version) VALUES (%1)")
                                         : QString("UPDATE schema_version SET version = %1");
        if (!Execute(db, set.arg(kJournalSchemaVersion), error)) return fail();
    }
    return Execute(db, "COMMIT", error) || fail();
}

}  // namespace z51::journal
