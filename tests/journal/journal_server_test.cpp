// The journal against a real PostgreSQL server that the test run started:
// records reach the server whole, two stations share it, and a server that
// goes away and comes back loses nothing.

#include "journal_support.h"
#include "settings/temp_dir.h"
#include "support/ctl_process.h"
#include "support/sim_process.h"
#include "support/station_process.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>

namespace z51::testing {
namespace {

// A database of the test's own on the server, made fresh.
std::string FreshDatabase() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("t_") + info->name();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "admin");
        db.setHostName(QString::fromStdString(TestServerFolder()));
        db.setUserName("z51");
        db.setDatabaseName("postgres");
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        query.exec(QString::fromStdString("DROP DATABASE IF EXISTS " + name));
        EXPECT_TRUE(query.exec(QString::fromStdString("CREATE DATABASE " + name)));
        db.close();
    }
    QSqlDatabase::removeDatabase("admin");
    return name;
}

// How many records the server holds, and how many distinct ones.
std::pair<int, int> ServerRecords(const std::string& database) {
    std::pair<int, int> counts{-1, -1};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "count");
        db.setHostName(QString::fromStdString(TestServerFolder()));
        db.setUserName("z51");
        db.setDatabaseName(QString::fromStdString(database));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT COUNT(*), COUNT(DISTINCT uuid) FROM records") && query.next()) {
                counts = {query.value(0).toInt(), query.value(1).toInt()};
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("count");
    return counts;
}

void Server(const char* action) {
    const std::string command = std::string(Z51_PG_SCRIPT) + " " + action + " " + std::getenv("Z51_TEST_PG_RECORD");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class JournalServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(TestServerFolder().empty()) << "the test server was not started"; }
};

TEST_F(JournalServer, TakesRecordsWholeFromTwoStations) {
    const std::string database = FreshDatabase();
    TempDir dir;
    journal::Journal first(dir / "first.sqlite", TestServer(database));
    journal::Journal second(dir / "second.sqlite", TestServer(database));
    tools::JournalRecord record = FullRecord(51000123);
    record.uuid = "whole-1";
    const journal::Recorded recorded = first.Add(record);
    EXPECT_TRUE(recorded.local);
    EXPECT_TRUE(recorded.sent) << recorded.trouble;
    EXPECT_TRUE(second.Add(FullRecord(51000124)).sent);
    EXPECT_EQ(ServerRecords(database), std::make_pair(2, 2));

    // The server's copy is the record as written, read back through a
    // journal whose local file is the server's only source here.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "read");
    db.setHostName(QString::fromStdString(TestServerFolder()));
    db.setUserName("z51");
    db.setDatabaseName(QString::fromStdString(database));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("SELECT tracker_id, settings_file, result, backup_path, version_after FROM records "
                               "WHERE uuid = 'whole-1'") &&
                    query.next());
        EXPECT_EQ(query.value(0).toLongLong(), 51000123);
        EXPECT_EQ(query.value(1).toString().toStdString(), record.settingsFile);
        EXPECT_EQ(query.value(2).toString().toStdString(), record.result);
        EXPECT_EQ(query.value(3).toString().toStdString(), record.backupPath);
        EXPECT_EQ(query.value(4).toString().toStdString(), record.versionAfter);
        ASSERT_TRUE(query.exec("SELECT version FROM schema_version") && query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("read");
}

TEST_F(JournalServer, LosesNothingWhenTheServerGoesAndComesBack) {
    const std::string database = FreshDatabase();
    TempDir dir;
    journal::Journal journal(dir / "station.sqlite", TestServer(database));
    EXPECT_TRUE(journal.Add(FullRecord(1)).sent);
    EXPECT_TRUE(journal.Add(FullRecord(2)).sent);
    Server("pause");
    for (std::uint32_t id = 3; id <= 5; ++id) {
        const journal::Recorded recorded = journal.Add(FullRecord(id));
        EXPECT_TRUE(recorded.local);
        EXPECT_FALSE(recorded.sent);
        EXPECT_FALSE(recorded.trouble.empty());
    }
    EXPECT_EQ(journal.UnsentCount(), 3u);
    Server("resume");
    const journal::Pushed pushed = journal.Push();
    EXPECT_EQ(pushed.sent, 3u) << pushed.trouble;
    EXPECT_EQ(pushed.left, 0u);
    EXPECT_EQ(journal.UnsentCount(), 0u);
    EXPECT_EQ(ServerRecords(database), std::make_pair(5, 5));
    EXPECT_EQ(journal.Push().sent, 0u) << "nothing is sent twice";
    EXPECT_EQ(ServerRecords(database), std::make_pair(5, 5));
}

// A station run whose server is stopped after two trackers and started
// again before the fourth: all four reach the server, each once.
TEST_F(JournalServer, AStationRunLosesNothingWhenTheServerIsPulled) {
    const std::string database = FreshDatabase();
    TempDir dir;
    const auto ports = dir / "ports";
    std::filesystem::create_directories(ports);
    std::ofstream(dir / "fleet.txt") << "AccesPointName=fleet\n";
    const QString url = QString::fromStdString("postgresql://z51@/" + database + "?host=" + TestServerFolder());
    StationProcess station(ports, {"--settings", QString::fromStdString((dir / "fleet.txt").string()), "--count", "4"},
                           {"--journal", url});
    std::vector<std::unique_ptr<SimProcess>> trackers;
    const auto plug = [&](int n) {
        trackers.push_back(std::make_unique<SimProcess>((ports / ("ttyACM" + std::to_string(n))).string(),
                                                        QStringList{"--id", QString::number(51000100 + n)}));
        ASSERT_TRUE(trackers.back()->ready());
        EXPECT_NE(station.NextLine().find("Готово"), std::string::npos) << station.lines.back();
    };
    plug(1);
    plug(2);
    Server("pause");
    plug(3);
    Server("resume");
    plug(4);
    EXPECT_EQ(station.Finish(), 0) << station.errors;
    EXPECT_EQ(ServerRecords(database), std::make_pair(4, 4)) << station.errors;
    EXPECT_NE(station.errors.find("будет отправлена позже"), std::string::npos) << "the trouble was said\n"
                                                                                << station.errors;
}

}  // namespace
}  // namespace z51::testing
