#pragma once
// The journal's tables, made and brought up to date in a database: a
// `schema_version` table holds the version, and each step from it to the
// newest runs in the same transaction as the version's change. Several
// stations may migrate a shared server at once: on PostgreSQL the steps
// run under an advisory lock, on SQLite under a write lock.

#include <QSqlDatabase>

#include <string>

namespace z51::journal {

// The version this program writes.
constexpr int kJournalSchemaVersion = 1;

// Makes or migrates the tables; `local` adds the local file's own table of
// unsent records. False with `error` when it failed (nothing changed) or
// when the database is newer than this program.
bool MigrateJournal(QSqlDatabase& db, bool local, std::string& error);

// Runs `sql`; false with the database's reason in `error`.
bool Execute(QSqlDatabase& db, const QString& sql, std::string& error);

}  // namespace z51::journal
