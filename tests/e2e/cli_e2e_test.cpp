// z51ctl against the simulator: what scripts that drive it rely on.

#include "settings/SettingsFile.h"
#include "settings/temp_dir.h"
#include "support/sim_process.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

struct CtlRun {
    int status;
    std::string out, err;
};

CtlRun Ctl(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(Z51_CTL_PATH), args);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

QStringList On(const SimProcess& sim, const QStringList& args) {
    return QStringList{"--port", QString::fromStdString(sim.link()), "--quiet"} + args;
}

QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

TEST(CliE2E, SettingsWriteThenReadGivesTheSameFile) {
    TempDir dir;
    SimProcess sim({"--state", Path(dir / "tracker-state.txt")});
    ASSERT_TRUE(sim.ready());
    const std::string file =
        "Protocol=1\r\nEvent0=512\r\nAction0=516\r\nEAMode0=-1\r\nTimerPeriod1=300000\r\n"
        "AccesPointName=internet.mts.ru\r\nServerPort=0465\r\nSMS0_text=\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0\r\n";
    WriteBytes(dir / "in.txt", file);

    const CtlRun written = Ctl(On(sim, {"settings", "write", Path(dir / "in.txt")}));
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "Настройки записаны.\n");

    const CtlRun text = Ctl({"settings", "text", Path(dir / "in.txt")});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, ReadBytes(dir / "tracker-state.txt")) << "the text shown must be the text sent";

    const CtlRun read = Ctl(On(sim, {"settings", "read", "-o", Path(dir / "out.txt")}));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(ReadBytes(dir / "out.txt"), file);
}

TEST(CliE2E, LongLinesAreListedBeforeWriting) {
    TempDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    WriteBytes(dir / "in.txt", "SMS3_text=" + std::string(45, 'x') + "\r\nSMS4_text=a,b\r\nEvent1=513\r\n");
    const CtlRun written = Ctl(On(sim, {"settings", "write", Path(dir / "in.txt")}));
    EXPECT_EQ(written.status, 0);
    EXPECT_NE(written.err.find("SMS3_text=" + std::string(45, 'x')), std::string::npos) << written.err;
    EXPECT_NE(written.err.find("SMS4_text=a,b"), std::string::npos) << "a comma splits the text on the tracker";
}

TEST(CliE2E, LogReadGivesLinesAndATrack) {
    TempDir dir;
    SimProcess sim({"--log-records", "40"});
    ASSERT_TRUE(sim.ready());
    const CtlRun bounds = Ctl(On(sim, {"log", "bounds"}));
    EXPECT_EQ(bounds.out, "Первый индекс:    1\nПоследний индекс: 40\nВсего записей:    40\n");

    const CtlRun read = Ctl(On(sim, {"log", "read", "-o", Path(dir / "log.txt"), "--kml", Path(dir / "track.kml")}));
    ASSERT_EQ(read.status, 0) << read.err;
    const std::string log = ReadBytes(dir / "log.txt");
    // 40 records: every eighth (sensors state 111) has no line; plus the header.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 36);
    EXPECT_EQ(log.rfind("\xB9, ", 0), 0u) << "the header starts with № in code page 1251";
    const std::string kml = ReadBytes(dir / "track.kml");
    std::size_t points = 0;
    for (std::size_t at = kml.find(",0\r\n"); at != std::string::npos; at = kml.find(",0\r\n", at + 1)) ++points;
    EXPECT_EQ(points, 15u);  // 10 GPS and 5 FULL records

    const CtlRun clear = Ctl(On(sim, {"log", "clear", "--yes"}));
    EXPECT_EQ(clear.out, "Журнал стерт, последний индекс: 40\n");
    const CtlRun empty = Ctl(On(sim, {"log", "read"}));
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(std::count(empty.out.begin(), empty.out.end(), '\n'), 1);
}

TEST(CliE2E, FirmwareUpdateRunsToTheRestart) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    const CtlRun info = Ctl({"firmware", "info"});
    EXPECT_EQ(info.out.substr(0, info.out.find("\nCRC")), "Тип: ORTEX Z51\nВерсия: 000.009\nДлина: 131084");
    const CtlRun update = Ctl(On(sim, {"firmware", "update", "--yes"}));
    EXPECT_EQ(update.status, 0) << update.err;
    const CtlRun version = Ctl(On(sim, {"version"}));
    EXPECT_EQ(version.out, "Тип устройства   : ORTEX Z51\nВерсия прошивки : 000.009\n");
    // Now equal to the image: without --yes and without a terminal the answer is no.
    const CtlRun again = Ctl(On(sim, {"firmware", "update"}));
    EXPECT_EQ(again.status, 1);
}

TEST(CliE2E, ExitStatusesFollowTheFaults) {
    TempDir dir;
    {
        SimProcess sim({"--fault", "wrong-type"});
        ASSERT_TRUE(sim.ready());
        const CtlRun r = Ctl(On(sim, {"id"}));
        EXPECT_EQ(r.status, 5);
        EXPECT_NE(r.err.find("Устройство не подключено или занято"), std::string::npos);
    }
    {
        SimProcess sim({"--fault", "silence"});
        ASSERT_TRUE(sim.ready());
        EXPECT_EQ(Ctl(On(sim, {"id"})).status, 4);
    }
    EXPECT_EQ(Ctl({"--port", "/dev/z51-no-such-port", "id"}).status, 3);
    EXPECT_EQ(Ctl({"settings", "text", Path(dir / "missing.txt")}).status, 1);
    EXPECT_EQ(Ctl({"codes", Path(dir / "no" / "codes.txt")}).status, 1);
    EXPECT_EQ(Ctl({"codes", Path(dir / "codes.txt")}).status, 0);
}

TEST(CliE2E, UsageErrors) {
    const QStringList cases[] = {
        {},
        {"bogus"},
        {"settings"},
        {"settings", "read", "-o"},
        {"log", "clear"},
        {"id", "extra"},
        {"--port"},
        {"firmware", "save-image", "x.bin"},  // a service function
        {"set-id", "5"},
    };
    for (const QStringList& args : cases) EXPECT_EQ(Ctl(args).status, 2) << args.join(' ').toStdString();
}

TEST(CliE2E, FindRemembersThePort) {
    TempDir dir;
    SimProcess sim({"--id", "7"});
    ASSERT_TRUE(sim.ready());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", Path(dir.path()));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(Z51_CTL_PATH), {"--port", QString::fromStdString(sim.link()), "find"});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(),
              "Порт: " + sim.link() + "\nТип: ORTEX Z51\nВерсия: 000.008\nНомер: 7\n");
    // The next run without --port uses the remembered port.
    process.start(QStringLiteral(Z51_CTL_PATH), {"id"});
    process.waitForFinished(60000);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "7\n");
}

}  // namespace
}  // namespace z51::testing
