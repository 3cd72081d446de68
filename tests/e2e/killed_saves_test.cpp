// z51ctl killed with SIGKILL while it replaces a file of each kind: half the
// kills at a random moment of the run, half aimed at the write itself (as
// soon as the temporary file appears). The file is always its old content or
// its complete new content, never empty or partial; at most one temporary
// file is left, which the next save removes; and a real share of the aimed
// kills did land while the file was being written, or the test proves
// nothing.

#include "settings/temp_dir.h"
#include "support/sim_process.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace z51::testing {
namespace {

// Qt's serial port lock of a killed process can outlive it (an empty lock
// file, written before the pid, counts as stale only after 30 s); the trials
// remove the lock of the simulator's port, which only the killed process held.
void RemovePortLock(const std::string& port) {
    std::string name = port;
    std::replace(name.begin(), name.end(), '/', '_');
    for (const char* folder : {"/var/lock", "/run/lock", "/tmp"}) {
        const std::filesystem::path lock = std::filesystem::path(folder) / ("LCK.." + name);
        std::error_code ec;
        std::filesystem::remove(lock, ec);
    }
}

std::filesystem::path TempOf(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".~tmp";
    return temp;
}

// Waits until the save's temporary file appears or the run ends.
void AwaitTempFile(const std::filesystem::path& file, QProcess& run) {
    const std::filesystem::path temp = TempOf(file);
    std::error_code ec;
    while (!std::filesystem::exists(temp, ec)) {
        if (run.state() != QProcess::Running || run.waitForFinished(0)) return;
    }
}

int Leftovers(const std::filesystem::path& file) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().rfind(file.filename().string() + ".~tmp", 0) == 0) ++count;
    }
    return count;
}

TEST(KilledSaves, FileIsOldOrNewNeverBroken) {
    SimProcess sim({"--log-records", "300"});
    ASSERT_TRUE(sim.ready());
    TempDir dir;
    const QString port = QString::fromStdString(sim.link());
    struct Kind {
        const char* what;
        std::filesystem::path file;
        QStringList args;
    };
    const auto path = [&](const char* name) { return dir / name; };
    const auto q = [](const std::filesystem::path& p) { return QString::fromStdString(p.string()); };
    const Kind kinds[] = {
        {"settings file",
         path("settings.txt"),
         {"--port", port, "--quiet", "settings", "read", "-o", q(path("settings.txt"))}},
        {"code list", path("codes.txt"), {"codes", q(path("codes.txt"))}},
        {"log text", path("log.txt"), {"--port", port, "--quiet", "log", "read", "-o", q(path("log.txt"))}},
        {"KML",
         path("track.kml"),
         {"--port", port, "--quiet", "log", "read", "-o", q(path("log2.txt")), "--kml", q(path("track.kml"))}},
    };
    std::mt19937 random(51);
    const std::string old = "old content\r\n";
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // One whole run gives the new content and how long a run takes.
        WriteBytes(kind.file, old);
        QProcess whole;
        QElapsedTimer timer;
        timer.start();
        whole.start(QStringLiteral(Z51_CTL_PATH), kind.args);
        ASSERT_TRUE(whole.waitForFinished(-1));
        ASSERT_EQ(whole.exitCode(), 0) << whole.readAllStandardError().toStdString();
        ASSERT_EQ(Leftovers(kind.file), 0);
        const auto runMs = static_cast<int>(timer.elapsed());
        const std::string fresh = ReadBytes(kind.file);
        ASSERT_NE(fresh, old);

        int killedMidway = 0;
        int aimed = 0, duringWrite = 0;
        for (int trial = 0; trial < 100; ++trial) {
            WriteBytes(kind.file, old);
            QProcess run;
            run.start(QStringLiteral(Z51_CTL_PATH), kind.args);
            ASSERT_TRUE(run.waitForStarted(-1));
            const bool aim = trial % 2 == 1;
            if (aim) {
                AwaitTempFile(kind.file, run);
                ++aimed;
            } else {
                QThread::msleep(std::uniform_int_distribution<int>(0, runMs + 5)(random));
            }
            run.kill();  // SIGKILL
            run.waitForFinished(-1);
            RemovePortLock(sim.link());
            const std::string now = ReadBytes(kind.file);
            ASSERT_TRUE(now == old || now == fresh)
                << "trial " << trial << ": " << now.size() << " bytes, neither old nor new";
            killedMidway += now == old;
            ASSERT_LE(Leftovers(kind.file), 1) << "trial " << trial;
            // A temporary file left behind: the kill came between its creation
            // and the rename.
            if (aim && Leftovers(kind.file) == 1) ++duringWrite;
        }
        EXPECT_GE(duringWrite * 4, aimed)
            << duringWrite << " of " << aimed << " aimed kills landed while the file was being written";
        // The next save clears what a killed one left.
        QProcess again;
        again.start(QStringLiteral(Z51_CTL_PATH), kind.args);
        ASSERT_TRUE(again.waitForFinished(-1));
        EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
        EXPECT_TRUE(ReadBytes(kind.file) == fresh);
        EXPECT_EQ(Leftovers(kind.file), 0);
        RecordProperty(kind.what, std::to_string(killedMidway) + " kept the old content, " +
                                      std::to_string(duringWrite) + " killed while writing");
    }
}

}  // namespace
}  // namespace z51::testing
