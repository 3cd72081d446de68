// The local journal in SQLite: records kept whole and listed by tracker and
// time, the schema made once and refused when newer, the shared server's
// address, and a journal that keeps working locally when its server cannot
// be reached.

#include "journal/JournalSchema.h"
#include "journal/JournalSettings.h"
#include "journal/PostgresUrl.h"
#include "journal_support.h"
#include "settings/temp_dir.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using journal::Journal;

void ExpectSame(const tools::JournalRecord& a, const tools::JournalRecord& b) {
    EXPECT_EQ(a.uuid, b.uuid);
    EXPECT_EQ(a.utcTime, b.utcTime);
    EXPECT_EQ(a.station, b.station);
    EXPECT_EQ(a.user, b.user);
    EXPECT_EQ(a.port, b.port);
    EXPECT_EQ(a.operation, b.operation);
    EXPECT_EQ(a.trackerId, b.trackerId);
    EXPECT_EQ(a.versionBefore, b.versionBefore);
    EXPECT_EQ(a.versionAfter, b.versionAfter);
    EXPECT_EQ(a.settingsFile, b.settingsFile);
    EXPECT_EQ(a.settingsSha256, b.settingsSha256);
    EXPECT_EQ(a.ok, b.ok);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.differences, b.differences);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.backupPath, b.backupPath);
}

TEST(Journal, KeepsRecordsWholeAndListsThemByTrackerAndTime) {
    TempDir dir;
    Journal journal(dir / "sub" / "journal.sqlite", std::nullopt);
    ASSERT_TRUE(journal.Usable()) << journal.Trouble();
    tools::JournalRecord first = FullRecord(51000001, "2026-12-01T08:00:00Z");
    first.uuid = "u-1";
    first.differences = "APN: записано internet, хранится inter\nPIN: записано 1234, хранится 0000";
    first.ok = false;
    tools::JournalRecord second = FullRecord(51000002, "2026-12-13T09:30:00Z");
    second.uuid = "u-2";
    tools::JournalRecord noId = FullRecord(0, "2026-12-13T09:40:00Z");
    noId.uuid = "u-3";
    noId.trackerId.reset();  // the tracker never answered
    for (const auto& r : {first, second, noId}) {
        const journal::Recorded recorded = journal.Add(r);
        EXPECT_TRUE(recorded.local) << recorded.trouble;
        EXPECT_FALSE(recorded.sent) << "no server";
        EXPECT_EQ(recorded.trouble, "");
    }
    const auto all = journal.List({});
    ASSERT_EQ(all.size(), 3u);
    ExpectSame(all[0].record, first);
    ExpectSame(all[1].record, second);
    ExpectSame(all[2].record, noId);
    EXPECT_TRUE(all[0].sent) << "nothing waits without a server";
    EXPECT_EQ(journal.UnsentCount(), 0u);

    struct Case {
        std::optional<std::uint32_t> trackerId;
        const char* sinceUtc;
        std::vector<std::string> uuids;
    };
    const Case cases[] = {
        {51000002, "", {"u-2"}},
        {std::nullopt, "2026-12-13", {"u-2", "u-3"}},
        {51000001, "2026-12-02", {}},
        {std::nullopt, "2026-12-13T09:35:00Z", {"u-3"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> uuids;
        for (const auto& listed : journal.List({c.trackerId, c.sinceUtc})) uuids.push_back(listed.record.uuid);
        EXPECT_EQ(uuids, c.uuids) << c.sinceUtc;
    }
}

TEST(Journal, GivesEachRecordItsOwnUuid) {
    TempDir dir;
    Journal journal(dir / "journal.sqlite", std::nullopt);
    journal.Add(FullRecord(1));
    journal.Add(FullRecord(1));
    const auto all = journal.List({});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0].record.uuid.empty());
    EXPECT_NE(all[0].record.uuid, all[1].record.uuid);
}

TEST(Journal, MakesItsSchemaOnceAndRefusesANewerOne) {
    TempDir dir;
    const auto file = dir / "journal.sqlite";
    { Journal journal(file, std::nullopt); }
    {
        Journal again(file, std::nullopt);
        ASSERT_TRUE(again.Usable()) << again.Trouble();
        again.Add(FullRecord(7));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("SELECT COUNT(*), MAX(version) FROM schema_version") && query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
        EXPECT_EQ(query.value(1).toInt(), journal::kJournalSchemaVersion);
        ASSERT_TRUE(query.exec("UPDATE schema_version SET version = 99"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");
    Journal newer(file, std::nullopt);
    EXPECT_FALSE(newer.Usable());
    EXPECT_NE(newer.Trouble().find(file.string()), std::string::npos) << newer.Trouble();
    EXPECT_NE(newer.Trouble().find("более новой версией"), std::string::npos) << newer.Trouble();
    const journal::Recorded recorded = newer.Add(FullRecord(8));
    EXPECT_FALSE(recorded.local);
    EXPECT_FALSE(recorded.trouble.empty());
}

TEST(Journal, NamesTheFileItCannotOpen) {
    TempDir dir;
    std::ofstream(dir / "plain") << "not a folder";
    Journal journal(dir / "plain" / "journal.sqlite", std::nullopt);
    EXPECT_FALSE(journal.Usable());
    EXPECT_NE(journal.Trouble().find((dir / "plain" / "journal.sqlite").string()), std::string::npos)
        << journal.Trouble();
}

TEST(Journal, KeepsRecordsUnsentWhileItsServerCannotBeReached) {
    TempDir dir;
    journal::PostgresAddress nowhere;
    nowhere.user = "z51";
    nowhere.host = (dir / "no-server").string();  // a socket folder with no server
    nowhere.database = "journal";
    Journal journal(dir / "journal.sqlite", nowhere);
    const journal::Recorded recorded = journal.Add(FullRecord(51000001));
    EXPECT_TRUE(recorded.local);
    EXPECT_FALSE(recorded.sent);
    EXPECT_NE(recorded.trouble.find("будет отправлена позже"), std::string::npos) << recorded.trouble;
    EXPECT_NE(recorded.trouble.find("postgresql://z51@"), std::string::npos) << recorded.trouble;
    journal.Add(FullRecord(51000002));
    EXPECT_EQ(journal.UnsentCount(), 2u);
    const journal::Pushed pushed = journal.Push();
    EXPECT_EQ(pushed.sent, 0u);
    EXPECT_EQ(pushed.left, 2u);
    EXPECT_FALSE(pushed.trouble.empty());
    const auto all = journal.List({});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0].sent);
}

// A remembered server address that is none is named, and the records are
// kept locally all the same.
TEST(JournalSettings, AnAddressThatIsNoneKeepsTheLocalJournal) {
    journal::RememberServer("postgres:/fleet");
    std::string error;
    const auto journal = journal::OpenJournal(std::nullopt, error);
    ASSERT_TRUE(journal);
    EXPECT_NE(error.find("postgres:/fleet"), std::string::npos) << error;
    EXPECT_NE(error.find("остаются на этом компьютере"), std::string::npos) << error;
    ASSERT_TRUE(journal->Usable()) << journal->Trouble();
    const journal::Recorded recorded = journal->Add(FullRecord(51000001, "2026-12-13T09:30:00Z"));
    EXPECT_TRUE(recorded.local) << recorded.trouble;
    EXPECT_FALSE(recorded.sent);
    EXPECT_EQ(journal->List({}).size(), 1u);
    journal::RememberServer("");
}

TEST(PostgresUrl, ReadsTheAddressesAStationIsGiven) {
    struct Case {
        std::string url;
        std::string user, password, host;
        int port;
        std::string database;
    };
    const Case cases[] = {
        {"postgresql://station@db.example.org/fleet", "station", "", "db.example.org", 5432, "fleet"},
        {"postgres://station:secret@10.0.0.5:6543/fleet", "station", "secret", "10.0.0.5", 6543, "fleet"},
        {"postgresql://z51@/postgres?host=/tmp/z51-pg.abc", "z51", "", "/tmp/z51-pg.abc", 5432, "postgres"},
        {"postgresql://z51@localhost/journal?host=%2Frun%2Fpostgresql", "z51", "", "/run/postgresql", 5432, "journal"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto address = journal::ParsePostgresUrl(c.url, error);
        ASSERT_TRUE(address) << c.url << ": " << error;
        EXPECT_EQ(address->user, c.user) << c.url;
        EXPECT_EQ(address->password, c.password) << c.url;
        EXPECT_EQ(address->host, c.host) << c.url;
        EXPECT_EQ(address->port, c.port) << c.url;
        EXPECT_EQ(address->database, c.database) << c.url;
        EXPECT_EQ(address->Shown().find("secret"), std::string::npos) << "a password is never shown";
        // Shown as written (a form the check takes again), not rebuilt.
        EXPECT_EQ(address->Shown(), journal::WithoutPassword(c.url));
        EXPECT_TRUE(journal::ParsePostgresUrl(address->Shown(), error)) << address->Shown() << ": " << error;
    }
    EXPECT_EQ(journal::WithoutPassword("postgres://station:secret@10.0.0.5:6543/fleet"),
              "postgres://station@10.0.0.5:6543/fleet");
    for (const std::string bad : {"mysql://a@b/c", "postgresql://db.example.org/fleet", "postgresql://a@b", "fleet"}) {
        std::string error;
        EXPECT_FALSE(journal::ParsePostgresUrl(bad, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace z51::testing
