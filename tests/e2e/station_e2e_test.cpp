// z51ctl station against simulated trackers plugged into a folder of ports:
// trackers served at once, a restarted one followed to its new port, an
// unplugged one reported, each journaled with its backup, and Ctrl+C
// ending after the tracker under way.

#include "support/ctl_process.h"
#include "support/sim_process.h"
#include "support/station_process.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>

namespace z51::testing {
namespace {

// Writes a two-line fleet settings file into dir and returns its path; the temporary stream is
// closed at the end of the statement, so the whole text is on disk before any station process
// reads it.
std::filesystem::path FleetFile(const TempDir& dir) {
    const auto file = dir / "fleet.txt";
    std::ofstream(file) << "AccesPointName=fleet\nServerPort=7000\n";
    return file;
}

// The journal's records by tracker id.
std::map<int, QJsonObject> JournalById(const std::string& id = {}) {
    // Runs z51ctl journal with JSON output, narrowed to one tracker when an id is given; output
    // that is not an object with a records array yields an empty map.
    QStringList args{"--json", "journal"};
    if (!id.empty()) args << "--id" << QString::fromStdString(id);
    const CtlRun run = Ctl(args);
    std::map<int, QJsonObject> records;
    for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["records"].toArray()) {
        // Records sharing an id collapse into the last one, so the map's size counts distinct
        // trackers, not journal entries.
        records[v["id"].toInt()] = v.toObject();
    }
    return records;
}

TEST(StationE2E, ServesTrackersFollowsARestartAndReportsAnUnplug) {
    TempDir dir;
    const auto ports = dir / "ports";
    std::filesystem::create_directories(ports);
    const auto fleet = FleetFile(dir);
    // A count of 3 matches the three simulators plugged in below, so Finish returns once each has
    // been served or has failed.
    StationProcess station(ports, {"--settings", QString::fromStdString(fleet.string()), "--firmware", "--count", "3"});
    // One that leaves its port when it restarts and comes back on another,
    // one with the new firmware already, and one unplugged in the middle.
    SimProcess moving((ports / "ttyACM0").string(), {"--id", "51000001", "--reenumerate-on-restart",
                                                     QString::fromStdString((ports / "ttyACM5").string())});
    SimProcess current((ports / "ttyACM1").string(), {"--id", "51000002", "--version", "000.009"});
    SimProcess unplugged((ports / "ttyACM2").string(), {"--id", "51000003", "--version", "000.009", "--delay", "600"});
    ASSERT_TRUE(moving.ready() && current.ready() && unplugged.ready());
    // Unplugged while its backup is read: the reply is 600 ms away.
    ASSERT_TRUE(unplugged.WaitForRequest("MSG_TYPE_REQUEST_SETTINGS"));
    // The unplug lands while the 600 ms settings reply is still pending, so the station sees its
    // port vanish mid-exchange rather than after a finished tracker.
    unplugged.Unplug();

    std::string rest;
    const int status = station.Finish(&rest);
    const std::string out = rest;
    // Exit status 1 because one of the three trackers, the unplugged one, failed.
    EXPECT_EQ(status, 1) << "one tracker failed\n" << out << station.errors;
    // The moving tracker's line names both its first port and the one it came back on after its
    // restart.
    EXPECT_NE(out.find("ttyACM0 -> " + (ports / "ttyACM5").string() + "  51000001  Готово: отключите трекер 51000001"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("51000002  Готово: отключите трекер 51000002"), std::string::npos) << out;
    EXPECT_NE(out.find("Связь с трекером потеряна: порт " + (ports / "ttyACM2").string() + " исчез"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Трекеров: 3, с ошибкой: 1"), std::string::npos) << out;

    // Three records, one per tracker id, including the failed one.
    auto journal = JournalById();
    ASSERT_EQ(journal.size(), 3u) << station.errors;
    ASSERT_EQ(journal.count(51000001), 1u) << out;
    ASSERT_EQ(journal.count(51000003), 1u) << out;
    const QJsonObject updated = journal.at(51000001);
    EXPECT_TRUE(updated["ok"].toBool());
    EXPECT_EQ(updated["operation"].toString(), "station");
    // The moving tracker is started without a version, so its record shows a real update to
    // 000.009.
    EXPECT_EQ(updated["version_before"].toString(), "000.008");
    EXPECT_EQ(updated["version_after"].toString(), "000.009");
    EXPECT_EQ(updated["port"].toString().toStdString(), (ports / "ttyACM5").string());
    EXPECT_EQ(updated["settings_file"].toString().toStdString(), fleet.string());
    // 64 is the hex length of a SHA-256 digest (32 bytes, two digits each).
    EXPECT_EQ(updated["settings_sha256"].toString().size(), 64);
    EXPECT_TRUE(std::filesystem::exists(updated["backup"].toString().toStdString())) << "the backup is linked";
    EXPECT_FALSE(journal.at(51000003)["ok"].toBool());
    // The tracker that already had 000.009 is still journaled, once.
    EXPECT_EQ(JournalById("51000002").size(), 1u);
}

// The settings are read once, at the start: a file edited during the run
// changes neither what the next tracker gets nor the hash its record
// carries.
TEST(StationE2E, RecordsTheSettingsItReadNotTheFileAsEditedLater) {
    TempDir dir;
    const auto ports = dir / "ports";
    std::filesystem::create_directories(ports);
    const auto fleet = FleetFile(dir);
    // The bytes are read from disk before the station starts, and hashed to the same lowercase hex
    // SHA-256 the journal's settings_sha256 is compared against.
    std::string read;
    {
        std::ifstream in(fleet, std::ios::binary);
        read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString(read), QCryptographicHash::Sha256).toHex().toStdString();
    StationProcess station(ports, {"--settings", QString::fromStdString(fleet.string()), "--count", "2"});
    SimProcess first((ports / "ttyACM0").string(), {"--id", "51000021"});
    ASSERT_TRUE(first.ready());
    // Reads station output until the first tracker is done; an empty line means the output ended
    // before that.
    for (std::string line = station.NextLine(); line.find("51000021  Готово") == std::string::npos;
         line = station.NextLine()) {
        ASSERT_FALSE(line.empty()) << "the station ended first: " << station.errors;
    }
    // Edited only after the first tracker finished and before the second is plugged in, so the
    // second tracker is the one that shows whether the edit was picked up.
    std::ofstream(fleet) << "AccesPointName=edited\nServerPort=7001\n";
    SimProcess second((ports / "ttyACM1").string(), {"--id", "51000022"});
    ASSERT_TRUE(second.ready());
    EXPECT_EQ(station.Finish(), 0) << station.errors;
    // Reads the second tracker's settings straight from its simulator: it must still hold the
    // original value.
    const CtlRun held = Ctl({"--port", QString::fromStdString(second.link()), "settings", "read"});
    EXPECT_NE(held.out.find("AccesPointName=fleet"), std::string::npos) << held.out;
    for (const char* id : {"51000021", "51000022"}) {
        const auto records = JournalById(id);
        ASSERT_EQ(records.size(), 1u) << id;
        EXPECT_EQ(records.begin()->second["settings_sha256"].toString().toStdString(), hash) << id;
    }
}

TEST(StationE2E, CtrlCEndsAfterTheTrackerUnderWay) {
    TempDir dir;
    const auto ports = dir / "ports";
    std::filesystem::create_directories(ports);
    StationProcess station(ports, {"--settings", QString::fromStdString(FleetFile(dir).string())});
    SimProcess slow((ports / "ttyACM0").string(), {"--id", "51000009", "--delay", "300"});
    ASSERT_TRUE(slow.ready());
    // Waiting for the first request makes the interrupt arrive while this tracker is being set up,
    // not before it was found.
    ASSERT_TRUE(slow.WaitForRequest());  // the station is at it
    station.Interrupt();
    std::string rest;
    const int status = station.Finish(&rest);
    // Interrupting yields status 0 and the started tracker still reaches its done line; the notice
    // counting trackers still under way goes to stderr.
    EXPECT_EQ(status, 0) << rest << station.errors;
    EXPECT_NE(rest.find("51000009  Готово: отключите трекер 51000009"), std::string::npos) << rest << station.errors;
    EXPECT_NE(station.errors.find("Завершение после трекеров, настройка которых идёт: 1"), std::string::npos)
        << station.errors;
}

// A tracker on USB leaves the bus when it restarts after its update and
// may come back under another name: z51ctl's update follows it there by its
// id and journals the update with the port it ended on.
TEST(StationE2E, FirmwareUpdateFollowsTheTrackerToItsNewPort) {
    TempDir ports;
    const std::string before = (ports / "ttyACM0").string(), after = (ports / "ttyACM1").string();
    // No station here: a single z51ctl firmware update must find the tracker on its new port by
    // itself.
    SimProcess sim(before, {"--id", "51000404", "--reenumerate-on-restart", QString::fromStdString(after)});
    ASSERT_TRUE(sim.ready());
    QProcess ctl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The folder of ports is passed through the environment so z51ctl can look for the restarted
    // tracker by its id among the ports there.
    env.insert("Z51_PORTS_DIR", QString::fromStdString(ports.path().string()));
    ctl.setProcessEnvironment(env);
    ctl.start(Z51_CTL_PATH, {"--quiet", "--port", QString::fromStdString(before), "firmware", "update", "--yes"});
    // Waits with no time limit; the test relies on z51ctl ending on its own.
    ctl.waitForFinished(-1);
    const std::string out = ctl.readAllStandardOutput().toStdString(), err = ctl.readAllStandardError().toStdString();
    EXPECT_EQ(ctl.exitCode(), 0) << out << err;
    EXPECT_NE(err.find("Трекер вернулся на порт " + after), std::string::npos) << err;
    EXPECT_NE(out.find("Трекер перезагружен, версия прошивки: 000.009"), std::string::npos) << out;
    const auto journal = JournalById("51000404");
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal.at(51000404)["operation"].toString(), "firmware-update");
    // The journal keeps the port the update ended on, not the one given on the command line.
    EXPECT_EQ(journal.at(51000404)["port"].toString().toStdString(), after);
    EXPECT_TRUE(journal.at(51000404)["ok"].toBool());
}

TEST(StationE2E, RefusesAMissingSettingsFileAndADateThatIsNone) {
    TempDir dir;
    // A missing settings file gives status 1 with its path in the message; no settings option at
    // all gives status 2.
    const CtlRun run = Ctl({"station", "--settings", QString::fromStdString((dir / "нет.txt").string())});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find((dir / "нет.txt").string()), std::string::npos) << run.err;
    EXPECT_EQ(Ctl({"station"}).status, 2);
    // Each rejected date gives status 2 and is quoted back in the error; only a plain date or a
    // full ISO time with a Z zone is accepted.
    for (const char* since : {"yesterday", "01.12.2026", "2026-12-1", "2026-12-01 08:00"}) {
        const CtlRun wrong = Ctl({"journal", "--since", since});
        EXPECT_EQ(wrong.status, 2) << since;
        EXPECT_NE(wrong.err.find(since), std::string::npos) << wrong.err;
    }
    EXPECT_EQ(Ctl({"journal", "--since", "2026-12-01"}).status, 0);
    EXPECT_EQ(Ctl({"journal", "--since", "2026-12-01T08:00:00Z"}).status, 0);
}

}  // namespace
}  // namespace z51::testing
