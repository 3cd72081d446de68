// A program killed (SIGKILL) while it writes the journal leaves it
// consistent: every record there is whole, none is half written, each one
// waiting to be sent is there, and the journal takes new records after.

#include "journal_support.h"
#include "settings/temp_dir.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <csignal>

namespace z51::testing {
namespace {

TEST(JournalKill, LeavesEveryRecordAbsentOrWhole) {
    TempDir dir;
    const std::string file = (dir / "journal.sqlite").string();
    constexpr int kRuns = 6;
    std::size_t reported = 0;  // records the writers said they kept
    for (int run = 0; run < kRuns; ++run) {
        QProcess writer;
        writer.start(Z51_JOURNAL_WRITER_PATH, {QString::fromStdString(file)});
        ASSERT_TRUE(writer.waitForStarted());
        // Killed after a varying number of records, at whatever point of a
        // write it then is.
        const int records = 3 + run * 7;
        int seen = 0;
        while (seen < records && writer.waitForReadyRead(-1)) {
            while (writer.canReadLine()) {
                writer.readLine();
                ++seen;
                ++reported;
            }
        }
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(-1);
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after-kill");
        db.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("PRAGMA integrity_check") && query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM unsent WHERE uuid NOT IN (SELECT uuid FROM records)") &&
                    query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << "an unsent entry without its record";
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM records WHERE uuid NOT IN (SELECT uuid FROM unsent)") &&
                    query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << "a record written without its unsent entry";
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("after-kill");

    journal::Journal journal(file, std::nullopt);
    ASSERT_TRUE(journal.Usable()) << journal.Trouble();
    const auto records = journal.List({});
    ASSERT_FALSE(records.empty());
    // Nothing a writer reported kept is lost; at most the record each was
    // committing when killed is there without its report.
    EXPECT_GE(records.size(), reported);
    EXPECT_LE(records.size(), reported + kRuns);
    std::uint32_t last = 0;
    for (const auto& listed : records) {
        tools::JournalRecord expected = FullRecord(*listed.record.trackerId);
        expected.uuid = listed.record.uuid;
        EXPECT_EQ(listed.record.result, expected.result);
        EXPECT_EQ(listed.record.backupPath, expected.backupPath);
        EXPECT_EQ(listed.record.settingsFile, expected.settingsFile);
        EXPECT_EQ(listed.record.station, expected.station);
        last = *listed.record.trackerId;
    }
    EXPECT_TRUE(journal.Add(FullRecord(last + 1)).local);
}

}  // namespace
}  // namespace z51::testing
