// z51ctl against the simulator: what scripts that drive it rely on.

#include "settings/SettingsFile.h"
#include "settings/temp_dir.h"
#include "support/ctl_process.h"
#include "support/sim_process.h"

#include "serial/VcomPort.h"

#include <functional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <QThread>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

QStringList On(const SimProcess& sim, const QStringList& args) {
    return QStringList{"--port", QString::fromStdString(sim.link()), "--quiet"} + args;
}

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
    // The simulator starts at the defaults with one variable of its own.
    EXPECT_EQ(written.out,
              "Запись изменит переменных в трекере: 9 (файл задаёт 8, остальные возвращаются к значениям по "
              "умолчанию; только заданные файлом: --merge)\nНастройки записаны и проверены.\n");

    const CtlRun text = Ctl({"settings", "text", Path(dir / "in.txt")});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, ReadBytes(dir / "tracker-state.txt")) << "the text shown must be the text sent";

    const CtlRun read = Ctl(On(sim, {"settings", "read", "-o", Path(dir / "out.txt")}));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "") << "--quiet";
    EXPECT_EQ(ReadBytes(dir / "out.txt"), file);
    // Without --quiet a file written says so in one line.
    const CtlRun said =
        Ctl({"--port", QString::fromStdString(sim.link()), "settings", "read", "-o", Path(dir / "said.txt")});
    EXPECT_EQ(said.out, "Настройки сохранены: " + Path(dir / "said.txt").toStdString() + "\n");
}

TEST(CliE2E, LongLinesAreListedBeforeWriting) {
    TempDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    WriteBytes(dir / "in.txt", "SMS3_text=" + std::string(45, 'x') + "\r\nSMS4_text=a,b\r\nEvent1=513\r\n");
    const CtlRun written = Ctl(On(sim, {"settings", "write", Path(dir / "in.txt")}));
    // A text the settings text cannot carry would reach the tracker empty:
    // the write is refused before anything is sent, naming its limit.
    EXPECT_EQ(written.status, 1);
    EXPECT_NE(written.err.find("SMS3_text: 45 симв., помещается не больше 39"), std::string::npos) << written.err;
    EXPECT_EQ(written.err.find("Не войдет"), std::string::npos) << "one failure, one message: " << written.err;
    // The text shown, not sent, lists what it leaves out and what the tracker splits.
    const CtlRun shown = Ctl({"settings", "text", Path(dir / "in.txt")});
    EXPECT_NE(shown.err.find("SMS3_text=" + std::string(45, 'x')), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("SMS4_text=a,b"), std::string::npos) << "a comma splits the text on the tracker";
    EXPECT_EQ(written.out.find("Запись изменит"), std::string::npos) << "nothing read or written";
    const CtlRun read = Ctl(On(sim, {"settings", "read"}));
    EXPECT_EQ(read.out.find("Event1=513"), std::string::npos) << read.out;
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
    EXPECT_EQ(clear.out, "Журнал стерт, последний индекс: -1\n");
    // A cleared tracker numbers its records from 0 again: its bounds say the log is empty.
    EXPECT_EQ(Ctl(On(sim, {"log", "bounds"})).out, "Первый индекс:    0\nПоследний индекс: -1\nВсего записей:    0\n");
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
    EXPECT_NE(update.out.find("Трекер перезагружен, версия прошивки: 000.009\n"), std::string::npos)
        << "waited for the tracker to come back: " << update.out;
    const CtlRun version = Ctl(On(sim, {"version"}));
    EXPECT_EQ(version.out, "Тип устройства   : ORTEX Z51\nВерсия прошивки : 000.009\n");
    // Without --yes and without a terminal nobody can answer: refused as a
    // command that needs --yes, before anything is sent.
    const CtlRun again = Ctl(On(sim, {"firmware", "update"}));
    EXPECT_EQ(again.status, 2);
}

// An update may reset the tracker's settings: z51ctl keeps them as a backup
// first, as the window does; when it cannot, nothing is sent unless
// --no-backup says to go on without.
TEST(CliE2E, FirmwareUpdateKeepsABackupFirst) {
    TempDir dir;
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    {
        SCOPED_TRACE("the backup kept");
        SimProcess sim;
        ASSERT_TRUE(sim.ready());
        qputenv("XDG_DATA_HOME", Path(dir / "data").toUtf8());
        const CtlRun update = Ctl(On(sim, {"firmware", "update", "--yes"}));
        EXPECT_EQ(update.status, 0) << update.err;
        const auto said = update.err.find("Резервная копия настроек трекера: ");
        ASSERT_NE(said, std::string::npos) << update.err;
        EXPECT_LT(said, update.err.find("Загрузка новой версии программы")) << "kept before the transfer";
        const CtlRun backups = Ctl({"settings", "backups"});
        EXPECT_NE(backups.out.find("51000001  "), std::string::npos) << backups.out;
    }
    {
        SCOPED_TRACE("no backup possible: nothing sent");
        SimProcess sim;
        ASSERT_TRUE(sim.ready());
        WriteBytes(dir / "a-file", "");
        qputenv("XDG_DATA_HOME", Path(dir / "a-file" / "data").toUtf8());
        const CtlRun refused = Ctl(On(sim, {"firmware", "update", "--yes"}));
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("Резервная копия не сохранена: "), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("Обновление не начато (без резервной копии: --no-backup)."), std::string::npos);
        EXPECT_EQ(Ctl(On(sim, {"version"})).out.find("000.009"), std::string::npos) << "the old firmware stays";

        const CtlRun without = Ctl(On(sim, {"firmware", "update", "--yes", "--no-backup"}));
        EXPECT_EQ(without.status, 0) << without.err;
        EXPECT_NE(Ctl(On(sim, {"version"})).out.find("000.009"), std::string::npos);
    }
    qputenv("XDG_DATA_HOME", data);
}

// --trace appends every frame of the run to a file for support; a file that
// cannot be opened stops the run before anything is sent.
TEST(CliE2E, TraceFileHoldsEveryFrame) {
    TempDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    const QString trace = Path(dir / "trace.txt");
    ASSERT_EQ(Ctl(On(sim, {"--trace", trace, "id"})).status, 0);
    ASSERT_EQ(Ctl(On(sim, {"--trace", trace, "version"})).status, 0);
    const std::string text = ReadBytes(dir / "trace.txt");
    for (const char* expected :
         {"  -> MSG_TYPE_REQUEST_TRACKER_ID (8 байт): 0A 00 00 00 00 00 00 00\n",
          "  <- MSG_TYPE_TRACKER_ID (12 байт): 0B 00 04 00 C1 32 0A 03 00 00 00 00\n", "  <- MSG_TYPE_TEXT ("}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_NE(text.find(sim.link()), std::string::npos) << "the port is named";

    WriteBytes(dir / "a-file", "");
    const CtlRun refused = Ctl(On(sim, {"--trace", Path(dir / "a-file" / "trace.txt"), "id"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("a-file/trace.txt"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    const CtlRun missing = Ctl({"--trace"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--trace без имени файла"), std::string::npos) << missing.err;
}

// Every output of a log read is checked before the tracker is asked, and the
// files are replaced only when all are written: a bad --kml path leaves the
// text file as it was.
TEST(CliE2E, LogReadChecksItsOutputsFirst) {
    TempDir dir;
    WriteBytes(dir / "log.txt", "old log");
    SimProcess sim({"--fault", "silence"});  // a read that started would wait for the time-out
    ASSERT_TRUE(sim.ready());
    const CtlRun r = Ctl(On(sim, {"log", "read", "-o", Path(dir / "log.txt"), "--kml", Path(dir / "no" / "t.kml")}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find((dir / "no" / "t.kml").string()), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir / "log.txt"), "old log");

    SimProcess good({"--log-records", "30"});
    ASSERT_TRUE(good.ready());
    const CtlRun all = Ctl(On(good, {"log", "read", "-o", Path(dir / "log.txt"), "--gpx", Path(dir / "t.gpx"), "--csv",
                                     Path(dir / "t.csv")}));
    ASSERT_EQ(all.status, 0) << all.err;
    const std::string csv = ReadBytes(dir / "t.csv");
    EXPECT_EQ(csv.rfind("time,latitude,longitude,", 0), 0u);
    EXPECT_NE(ReadBytes(dir / "t.gpx").find("<trkpt "), std::string::npos);
}

// A transfer that breaks off says what the tracker holds: the old firmware,
// and the update can be started again.
TEST(CliE2E, BrokenTransferSaysTheOldFirmwareStays) {
    SimProcess sim({"--drop-fragment", "3"});
    ASSERT_TRUE(sim.ready());
    const CtlRun update = Ctl(On(sim, {"firmware", "update", "--yes"}));
    EXPECT_EQ(update.status, 4);
    EXPECT_NE(update.err.find("в трекере осталась прежняя прошивка. Обновление можно начать заново."),
              std::string::npos)
        << update.err;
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
    // A file written says so in one line; --quiet says nothing.
    const CtlRun codes = Ctl({"codes", Path(dir / "codes.txt")});
    EXPECT_EQ(codes.status, 0);
    EXPECT_EQ(codes.out, "Список кодов записан: " + Path(dir / "codes.txt").toStdString() + "\n");
    EXPECT_EQ(Ctl({"--quiet", "codes", Path(dir / "codes.txt")}).out, "");
}

// Every way a port can fail names the port and the reason, after the common
// failure text, with the exit status of a port that did not open (or of no
// reply, for a link lost in the middle of a read).
TEST(CliE2E, PortFailuresNameThePortAndTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir / "a-directory");
    WriteBytes(dir / "a-file.txt", "Protocol=1\r\n");
    struct Case {
        const char* what;
        std::string port;
        int status;
        std::string reason;
    };
    const Case cases[] = {
        {"missing path", "/dev/z51-no-such-port", 3, "Порт /dev/z51-no-such-port не существует."},
        {"directory", (dir / "a-directory").string(), 3,
         (dir / "a-directory").string() + " не является последовательным портом."},
        {"regular file", (dir / "a-file.txt").string(), 3,
         (dir / "a-file.txt").string() + " не является последовательным портом."},
        {"/dev/null", "/dev/null", 3, "/dev/null не является последовательным портом."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CtlRun r = Ctl({"--port", QString::fromStdString(c.port), "id"});
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find("Устройство не подключено или занято\n" + c.reason), std::string::npos) << r.err;
        // One failure, one message: nothing of the port layer's own before it.
        EXPECT_EQ(r.err.find("Статус порта"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Параметры"), std::string::npos) << r.err;
    }
    {
        SCOPED_TRACE("a write to a port that does not exist: --no-backup would not help, so it is not named");
        WriteBytes(dir / "w.txt", "ServerPort=1\r\n");
        const CtlRun r = Ctl({"--port", "/dev/z51-no-such-port", "settings", "write", Path(dir / "w.txt")});
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err.find("--no-backup"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Запись отменена."), std::string::npos) << r.err;
    }

    {
        SCOPED_TRACE("busy: another program holds the port");
        SimProcess sim;
        ASSERT_TRUE(sim.ready());
        serial::VCOM_Port holder(sim.link());
        ASSERT_TRUE(holder.Open());
        const CtlRun r = Ctl(On(sim, {"id"}));
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find("Порт " + sim.link() + " занят другой программой."), std::string::npos) << r.err;
        // Who holds it, as the system tells: the simulator keeps the line
        // open, and so does this test.
        EXPECT_NE(r.err.find(" Порт открыт: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("z51-sim (PID " + std::to_string(sim.pid()) + ")"), std::string::npos) << r.err;
    }
    {
        SCOPED_TRACE("link lost in the middle of a log read");
        SimProcess sim({"--fault", "hangup", "--log-records", "50"});
        ASSERT_TRUE(sim.ready());
        const CtlRun r = Ctl(On(sim, {"log", "read"}));
        EXPECT_EQ(r.status, 4);
        EXPECT_NE(r.err.find("Связь с портом " + sim.link() + " потеряна во время обмена"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("не открывается"), std::string::npos) << r.err;
    }
}

// A port the user may not read and write: the usual case on Linux for a user
// outside the dialout group. Run as an unprivileged user (root may open any).
TEST(CliE2E, PortWithoutPermissionSaysHowToFixIt) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    QString program = QStringLiteral(Z51_CTL_PATH);
    QStringList args = On(sim, {"id"});
    if (getuid() == 0) {
        if (QStandardPaths::findExecutable("setpriv").isEmpty()) GTEST_SKIP() << "setpriv is missing";
        args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args;
        program = QStringLiteral("setpriv");
        ASSERT_EQ(chmod(sim.link().c_str(), 0600), 0);
    } else {
        ASSERT_EQ(chmod(sim.link().c_str(), 0), 0);
    }
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 3) << err;
    EXPECT_NE(err.find("Нет прав на чтение и запись порта " + sim.link()), std::string::npos) << err;
    EXPECT_NE(err.find("dialout"), std::string::npos);
}

// The tracker's texts are code page 1251: a version with Cyrillic reaches the
// terminal as readable UTF-8, in "version" and in "find".
TEST(CliE2E, TrackerTextsAreDecodedFromCodePage1251) {
    TempDir dir;
    SimProcess sim({"--version", "001.002-тест"});
    ASSERT_TRUE(sim.ready());
    const CtlRun version = Ctl(On(sim, {"version"}));
    EXPECT_EQ(version.out, "Тип устройства   : ORTEX Z51\nВерсия прошивки : 001.002-тест\n");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", Path(dir.path()));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(Z51_CTL_PATH), On(sim, {"find"}));
    process.waitForFinished(-1);
    EXPECT_NE(process.readAllStandardOutput().toStdString().find("Версия: 001.002-тест\n"), std::string::npos);
}

TEST(CliE2E, SettingsCheckListsRulesThatCannotWork) {
    TempDir dir;
    WriteBytes(dir / "sound.txt", "Event0=2\r\nAction0=260\r\nEAMode0=1\r\n");
    const CtlRun sound = Ctl({"settings", "check", Path(dir / "sound.txt")});
    EXPECT_EQ(sound.status, 0);
    EXPECT_EQ(sound.out, "Замечаний нет.\n");
    EXPECT_EQ(Ctl({"--quiet", "settings", "check", Path(dir / "sound.txt")}).out, "");
    WriteBytes(dir / "faulty.txt", "Event0=2\r\nAction0=1\r\nEAMode0=1\r\nSMS1_number=+79001234567\r\n");
    const CtlRun faulty = Ctl({"settings", "check", Path(dir / "faulty.txt")});
    EXPECT_EQ(faulty.status, 1);
    EXPECT_EQ(faulty.out, "Правило 0: DI2_On, SMS1: у SMS1 пустой текст\n");
}

// Every write is checked against what the tracker then holds; a tracker
// that stores one value differently is caught with exactly that variable.
TEST(CliE2E, VerifiedWritesDiffsAndBackups) {
    TempDir dir;
    WriteBytes(dir / "a.txt", "ServerPort=8001\r\nAccesPointName=apn\r\n");
    WriteBytes(dir / "b.txt", "ServerPort=8002\r\nAccesPointName=apn\r\n");
    {
        SimProcess sim({"--alter", "ServerPort=9999"});
        ASSERT_TRUE(sim.ready());
        const CtlRun r = Ctl(On(sim, {"settings", "write", Path(dir / "a.txt")}));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("ServerPort (порт сервера): \"8001\" -> \"9999\""), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("AccesPointName"), std::string::npos) << "only the altered variable";
        const CtlRun unverified =
            Ctl(On(sim, {"settings", "write", "--no-verify", "--no-backup", Path(dir / "a.txt")}));
        EXPECT_EQ(unverified.status, 0);
        EXPECT_EQ(unverified.out, "Настройки записаны.\n");
    }
    struct Case {
        const char* what;
        QStringList args;
        int status;
        std::string out;
    };
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    ASSERT_EQ(Ctl(On(sim, {"settings", "write", Path(dir / "a.txt")})).status, 0);
    const Case cases[] = {
        {"equal files", {"settings", "diff", Path(dir / "a.txt"), Path(dir / "a.txt")}, 0, "Различий нет.\n"},
        {"files that differ",
         {"settings", "diff", Path(dir / "a.txt"), Path(dir / "b.txt")},
         1,
         "ServerPort (порт сервера): \"8001\" -> \"8002\"\n"},
        {"a file and the tracker, equal (--quiet)", On(sim, {"settings", "diff", Path(dir / "a.txt")}), 0, ""},
        {"a file and the tracker", On(sim, {"settings", "diff", Path(dir / "b.txt")}), 1,
         "ServerPort (порт сервера): \"8002\" -> \"8001\"\n"},
        // As diff(1): trouble is 2, never taken for differences or findings.
        {"a file that does not exist", {"settings", "diff", Path(dir / "a.txt"), Path(dir / "none.txt")}, 2, ""},
        {"check of a file that does not exist", {"settings", "check", Path(dir / "none.txt")}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CtlRun r = Ctl(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
    // Each write took a backup first: listed with the tracker's id.
    const CtlRun backups = Ctl({"settings", "backups"});
    EXPECT_EQ(backups.status, 0);
    EXPECT_NE(backups.out.find("51000001  "), std::string::npos) << backups.out;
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
        {"--port", "a", "--port", "b", "id"},                      // one tracker at a time
        {"--port", "a", "--port", "b", "firmware", "update"},      // nobody to answer its questions
        {"--port", "a", "--port", "b", "settings", "read"},        // needs a folder
        {"--port", "a", "--port", "a", "settings", "write", "f"},  // one tracker twice
    };
    for (const QStringList& args : cases) EXPECT_EQ(Ctl(args).status, 2) << args.join(' ').toStdString();
}

// A shared journal's address that is none stops the line before anything
// starts, naming it and the form it should have.
TEST(CliE2E, AJournalAddressThatIsNoneIsAUsageError) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    TempDir dir;
    WriteBytes(dir / "fleet.txt", "ServerPort=9000\r\n");
    const CtlRun run = Ctl({"--journal", "postgres:/fleet", "--port", QString::fromStdString(sim.link()), "settings",
                            "write", Path(dir / "fleet.txt")});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("postgres:/fleet"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Запись изменит"), std::string::npos) << "nothing started";
    EXPECT_EQ(Ctl(On(sim, {"settings", "read"})).out.find("ServerPort=9000"), std::string::npos);
}

// --help after a command gives that command's part of the help; alone, the whole.
TEST(CliE2E, HelpOfOneCommand) {
    const CtlRun station = Ctl({"station", "--help"});
    EXPECT_EQ(station.status, 0);
    EXPECT_EQ(station.out.rfind("  station --settings FILE", 0), 0u) << station.out;
    EXPECT_NE(station.out.find("серийная настройка"), std::string::npos) << station.out;
    EXPECT_EQ(station.out.find("settings write"), std::string::npos) << "only the station's part";
    EXPECT_NE(station.out.find("z51ctl --help"), std::string::npos) << "where the rest is";
    const CtlRun list = Ctl({"journal", "--help"});
    EXPECT_NE(list.out.find("журнал настройки трекеров"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("journal push"), std::string::npos) << list.out;
    EXPECT_NE(Ctl({"--help"}).out.find("settings write"), std::string::npos);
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
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(),
              "Порт: " + sim.link() + "\nТип: ORTEX Z51\nВерсия: 000.008\nНомер: 7\n");
    // The next run without --port uses the remembered port.
    process.start(QStringLiteral(Z51_CTL_PATH), {"id"});
    process.waitForFinished(-1);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "7\n");
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

QJsonObject JsonOf(const CtlRun& run) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    EXPECT_TRUE(document.isObject()) << run.out;
    return document.object();
}

// --json gives one document per command, with the documented keys.
// One count of records everywhere: the read, the tracker's summary and the
// summary of the saved text agree, the kinds add up, and what the text
// cannot carry (speeds) is unknown, not 0.
TEST(CliE2E, LogStatsAgreeBetweenTheTrackerAndItsSavedText) {
    TempDir dir;
    SimProcess sim({"--log-records", "300"});
    ASSERT_TRUE(sim.ready());
    const CtlRun read = Ctl({"--port", QString::fromStdString(sim.link()), "log", "read", "-o", Path(dir / "log.txt")});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.err.find("Считано записей: 300"), std::string::npos) << read.err;
    const QJsonObject tracker = JsonOf(Ctl(On(sim, {"--json", "log", "stats"})));
    const QJsonObject text = JsonOf(Ctl({"--json", "log", "stats", Path(dir / "log.txt")}));
    for (const QJsonObject& o : {tracker, text}) {
        EXPECT_EQ(o["records"].toInteger(), 300);
        qint64 kinds = 0;
        for (const auto& n : o["by_kind"].toObject()) kinds += n.toInteger();
        EXPECT_EQ(kinds, 300) << "the kinds add up to the records";
    }
    EXPECT_EQ(text["by_kind"].toObject(), tracker["by_kind"].toObject());
    for (const char* key : {"first_time", "last_time", "fixes", "longest_gap_without_fix_s", "gap_from"})
        EXPECT_EQ(text[key], tracker[key]) << key;
    EXPECT_NEAR(text["distance_km"].toDouble(), tracker["distance_km"].toDouble(), 0.005);
    EXPECT_GT(tracker["max_speed_kmh"].toDouble(), 0);
    EXPECT_TRUE(text["max_speed_kmh"].isNull()) << "the lines carry no speed";
    EXPECT_TRUE(text["speed_unknown"].toBool());
    const CtlRun said = Ctl({"log", "stats", Path(dir / "log.txt")});
    EXPECT_NE(said.out.find("Записей: 300 (GPS 75, FULL 38, SENSORS 76, EVENT 37, состояний 37, прочих 37)"),
              std::string::npos)
        << said.out;
    EXPECT_NE(said.out.find("Наибольшая скорость: неизвестна"), std::string::npos) << said.out;
}

TEST(CliE2E, JsonDocuments) {
    TempDir dir;
    SimProcess sim({"--id", "51000077", "--log-records", "12"});
    ASSERT_TRUE(sim.ready());
    WriteBytes(dir / "a.txt", "ServerPort=9000\r\nEvent0=2\r\nAction0=1\r\nEAMode0=1\r\nSMS1_number=+79001234567\r\n");
    WriteBytes(dir / "b.txt", "ServerPort=9001\r\n");

    struct Case {
        QStringList args;
        int status;
        std::function<void(const QJsonObject&)> check;
    };
    const Case cases[] = {
        {{"id"}, 0, [](const QJsonObject& o) { EXPECT_EQ(o["id"].toInteger(), 51000077); }},
        {{"version"},
         0,
         [](const QJsonObject& o) {
             EXPECT_EQ(o["type"].toString(), "ORTEX Z51");
             EXPECT_FALSE(o["version"].toString().isEmpty());
         }},
        {{"log", "bounds"},
         0,
         [](const QJsonObject& o) {
             EXPECT_EQ(o["first"].toInteger(), 1);
             EXPECT_EQ(o["last"].toInteger(), 12);
             EXPECT_EQ(o["records"].toInteger(), 12);
         }},
        {{"diag"},
         0,
         [](const QJsonObject& o) {
             EXPECT_EQ(o["discrete_inputs"].toArray().size(), 6);
             EXPECT_EQ(o["analog_inputs"].toArray().size(), 8);
             EXPECT_TRUE(o["gps"].toObject().contains("satellites"));
             EXPECT_TRUE(o["modem"].toObject().contains("imei"));
         }},
        {{"find"},
         0,
         [&](const QJsonObject& o) {
             EXPECT_TRUE(o["found"].toBool());
             EXPECT_EQ(o["port"].toString().toStdString(), sim.link());
         }},
        {{"settings", "diff", Path(dir / "a.txt"), Path(dir / "b.txt")},
         1,
         [](const QJsonObject& o) {
             EXPECT_FALSE(o["equal"].toBool());
             const QJsonArray list = o["differences"].toArray();
             ASSERT_FALSE(list.isEmpty());
             bool port = false;
             for (const auto& d : list) {
                 if (d.toObject()["name"].toString() != "ServerPort") continue;
                 port = true;
                 EXPECT_EQ(d.toObject()["first"].toString(), "9000");
                 EXPECT_EQ(d.toObject()["second"].toString(), "9001");
             }
             EXPECT_TRUE(port);
         }},
        {{"settings", "check", Path(dir / "a.txt")},
         1,
         [](const QJsonObject& o) {
             EXPECT_FALSE(o["ok"].toBool());
             ASSERT_EQ(o["findings"].toArray().size(), 1);
             EXPECT_EQ(o["findings"].toArray()[0].toObject()["rule"].toInt(), 0);
             EXPECT_FALSE(o["findings"].toArray()[0].toObject()["reason"].toString().isEmpty());
         }},
        {{"settings", "check", Path(dir / "b.txt")},
         0,
         [](const QJsonObject& o) { EXPECT_TRUE(o["findings"].toArray().isEmpty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CtlRun run = Ctl(On(sim, QStringList{"--json"} + c.args));
        EXPECT_EQ(run.status, c.status) << run.err;
        c.check(JsonOf(run));
    }
}

// Several --port: every tracker written at once with its own backup and
// check, a silent tracker and one that stores another value failing alone,
// and one table of results.
TEST(CliE2E, FleetWritesEveryTrackerAndReportsEach) {
    TempDir dir;
    SimProcess first({"--id", "51000101", "--state", Path(dir / "state1.txt")});
    SimProcess second({"--id", "51000102", "--state", Path(dir / "state2.txt")});
    SimProcess silent({"--id", "51000103", "--fault", "silence"});
    SimProcess altering({"--id", "51000104", "--alter", "ServerPort=1"});
    ASSERT_TRUE(first.ready() && second.ready() && silent.ready() && altering.ready());
    WriteBytes(dir / "in.txt", "ServerPort=9123\r\n");
    QStringList ports;
    for (const SimProcess* sim : {&first, &silent, &second, &altering})
        ports << "--port" << QString::fromStdString(sim->link());

    const CtlRun run = Ctl(ports + QStringList{"settings", "write", Path(dir / "in.txt")});
    EXPECT_EQ(run.status, 1) << "failures of different kinds (4 and 1): " << run.out;
    for (const auto& state : {dir / "state1.txt", dir / "state2.txt"}) {
        EXPECT_NE(ReadBytes(state).find("ServerPort=9123"), std::string::npos) << state;
    }
    // The table: a header, the ports in the order given, the count, then
    // what the failed runs said.
    const auto lines = QString::fromStdString(run.out).split('\n');
    ASSERT_GE(lines.size(), 6) << run.out;
    EXPECT_TRUE(lines[0].startsWith("Порт")) << run.out;
    EXPECT_TRUE(lines[1].startsWith(QString::fromStdString(first.link())) && lines[1].contains("51000101") &&
                lines[1].contains("Настройки записаны и проверены."))
        << run.out;
    EXPECT_TRUE(lines[2].startsWith(QString::fromStdString(silent.link())) && lines[2].contains("Нет ответа"))
        << run.out;
    EXPECT_TRUE(lines[3].contains("51000102") && lines[3].contains("Настройки записаны и проверены.")) << run.out;
    EXPECT_TRUE(lines[4].contains("51000104") && lines[4].contains("Трекер хранит не то, что записано (1):"))
        << run.out;
    EXPECT_EQ(lines[5], "Успешно: 2 из 4");
    EXPECT_NE(run.out.find("ServerPort (порт сервера): \"9123\" -> \"1\""), std::string::npos) << run.out;

    // Reading into a folder: one file per tracker, named by its id; as JSON.
    const CtlRun read =
        Ctl(QStringList{"--json", "--port", QString::fromStdString(first.link()), "--port",
                        QString::fromStdString(second.link()), "settings", "read", "-o", Path(dir / "fleet")});
    EXPECT_EQ(read.status, 0) << read.out;
    const QJsonArray results = JsonOf(read)["results"].toArray();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].toObject()["id"].toInteger(), 51000102);
    EXPECT_TRUE(results[1].toObject()["ok"].toBool());
    EXPECT_NE(ReadBytes(dir / "fleet" / "51000101.txt").find("ServerPort=9123"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "fleet" / "51000102.txt").find("ServerPort=9123"), std::string::npos);

    // Firmware on both at once, answering its questions with --yes; each
    // waits for its tracker to come back with the new version.
    const CtlRun update = Ctl(QStringList{"--port", QString::fromStdString(first.link()), "--port",
                                          QString::fromStdString(second.link()), "firmware", "update", "--yes"});
    EXPECT_EQ(update.status, 0) << update.out;
    EXPECT_EQ(QString::fromStdString(update.out).count("Трекер перезагружен, версия прошивки: 000.009"), 2)
        << update.out;
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// A settings file holds only what differs from the defaults: a write says
// how many variables it changes on the tracker (the list with --verbose);
// --merge changes only what the file names.
TEST(CliE2E, ShortFileMeansDefaultsForTheRestAndSaysSo) {
    TempDir dir;
    SimProcess sim({"--state", Path(dir / "state.txt")});
    ASSERT_TRUE(sim.ready());
    WriteBytes(dir / "full.txt", "AccesPointName=apn\r\nInCommingNumber0=+79001234567\r\nServerPort=8001\r\n");
    WriteBytes(dir / "port.txt", "ServerPort=9000\r\n");
    ASSERT_EQ(Ctl(On(sim, {"settings", "write", Path(dir / "full.txt")})).status, 0);

    const CtlRun merged = Ctl(On(sim, {"settings", "write", "--merge", "--verbose", Path(dir / "port.txt")}));
    EXPECT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out,
              "Запись изменит переменных в трекере: 1 (файл задаёт 1, остальные не меняются)\n"
              "  ServerPort (порт сервера): \"8001\" -> \"9000\"\n"
              "Настройки записаны и проверены.\n");
    EXPECT_NE(ReadBytes(dir / "state.txt").find("AccesPointName=apn\n"), std::string::npos);

    const CtlRun replaced = Ctl(On(sim, {"settings", "write", Path(dir / "port.txt")}));
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(replaced.out.rfind("Запись изменит переменных в трекере: 2 (файл задаёт 1, остальные возвращаются к "
                                 "значениям по умолчанию; только заданные файлом: --merge)\n",
                                 0),
              0u)
        << replaced.out;
    EXPECT_EQ(ReadBytes(dir / "state.txt").find("AccesPointName"), std::string::npos);
}

// Values not stored as written are named on standard error by every command
// that reads a file; the check also names stored values outside their limits.
TEST(CliE2E, ValuesChangedOnReadingAreNamed) {
    TempDir dir;
    WriteBytes(dir / "odd.txt", "TrackMode=abc\r\nSpeakerVolume=999\r\n");
    const CtlRun text = Ctl({"settings", "text", Path(dir / "odd.txt")});
    EXPECT_EQ(text.status, 0);
    const std::string file = (dir / "odd.txt").string();
    EXPECT_EQ(text.err, "Предупреждение: " + file +
                            ", строка 1: TrackMode=abc → TrackMode=0 (не число)\n"
                            "Предупреждение: " +
                            file +
                            ", строка 2: SpeakerVolume=999 → SpeakerVolume=999 "
                            "(вне допустимого диапазона 0 … 100)\n");
    const CtlRun check = Ctl({"settings", "check", Path(dir / "odd.txt")});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out,
              "строка 1: TrackMode=abc → TrackMode=0 (не число)\n"
              "строка 2: SpeakerVolume=999 → SpeakerVolume=999 (вне допустимого диапазона 0 … 100)\n");
}

// z51ctl says what happened once, in Russian, and a success that printed
// nothing says so in one line.
TEST(CliE2E, SaysWhatHappenedOnceInOneLanguage) {
    TempDir dir;
    {
        SCOPED_TRACE("two trackers with one id keep a file each");
        SimProcess a, b;
        ASSERT_TRUE(a.ready() && b.ready());
        const CtlRun r = Ctl({"--port", QString::fromStdString(a.link()), "--port", QString::fromStdString(b.link()),
                              "settings", "read", "-o", Path(dir / "fleet")});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(std::filesystem::exists(dir / "fleet" / "51000001.txt"));
        EXPECT_TRUE(std::filesystem::exists(dir / "fleet" / "51000001-2.txt"));
    }
    {
        SCOPED_TRACE("one file for two outputs");
        const CtlRun r =
            Ctl({"--port", "/dev/z51-no-such-port", "log", "read", "-o", Path(dir / "x"), "--kml", Path(dir / "x")});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("файл " + (dir / "x").string() + " указан для двух выводов"), std::string::npos) << r.err;
    }
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    {
        SCOPED_TRACE("find prints its result once, with --quiet too");
        const QStringList loud{"--port", QString::fromStdString(sim.link()), "find"};
        for (const QStringList& args : {loud, On(sim, {"find"})}) {
            const CtlRun r = Ctl(args);
            EXPECT_EQ(r.status, 0);
            const std::string both = r.out + r.err;
            const std::size_t first = both.find("51000001");
            ASSERT_NE(first, std::string::npos) << both;
            EXPECT_EQ(both.find("51000001", first + 1), std::string::npos) << both;
        }
    }
    {
        SCOPED_TRACE("no English prefix, the system's reasons in Russian");
        std::filesystem::create_directory(dir / "folder");
        const CtlRun notSerial = Ctl({"--port", "/dev/null", "id"});
        EXPECT_EQ(notSerial.err.find("Error"), std::string::npos) << notSerial.err;
        const CtlRun directory = Ctl({"settings", "text", Path(dir / "folder")});
        EXPECT_NE(directory.err.find("Это каталог"), std::string::npos) << directory.err;
        const CtlRun missing = Ctl({"settings", "text", Path(dir / "missing.txt")});
        EXPECT_NE(missing.err.find("Нет такого файла или каталога"), std::string::npos) << missing.err;
    }
    {
        SCOPED_TRACE("a success says so");
        // A data folder of its own: other tests of this process kept backups.
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Path(dir / "empty-data").toUtf8());
        EXPECT_EQ(Ctl({"settings", "backups"}).out, "Резервных копий нет.\n");
        qputenv("XDG_DATA_HOME", data);
        EXPECT_EQ(Ctl({"--port", QString::fromStdString(sim.link()), "restart"}).out,
                  "Команда перезагрузки отправлена.\n");
        EXPECT_EQ(Ctl(On(sim, {"restart"})).out, "") << "--quiet";
    }
    {
        SCOPED_TRACE("firmware update without --yes and without a terminal to ask on");
        const CtlRun r = Ctl(On(sim, {"firmware", "update"}));
        // The status of "log clear" without --yes: nobody could answer.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(Ctl(On(sim, {"log", "clear"})).status, 2);
        EXPECT_NE(r.err.find("firmware update --yes (вопрос задать некому, поэтому нужен --yes)"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("Подготовка к обновлению"), std::string::npos) << "nothing sent";
    }
}

// A tracker that goes away in the middle of a read (unplugged, its port
// gone) ends it as a lost link, not as a port that never was.
TEST(CliE2E, PortGoneDuringAReadIsALostLink) {
    auto sim = std::make_unique<SimProcess>(QStringList{"--log-records", "300", "--baud", "9600"});
    ASSERT_TRUE(sim->ready());
    QProcess read;
    read.start(QStringLiteral(Z51_CTL_PATH), {"--port", QString::fromStdString(sim->link()), "log", "read"});
    ASSERT_TRUE(read.waitForStarted());
    // Cut the line once the records are being read: however slowly z51ctl
    // starts on a busy machine, the tracker is then gone in the middle of
    // the read (300 records at 9600 bit/s take seconds).
    ASSERT_TRUE(sim->WaitForRequest("MSG_TYPE_REQUEST_LOG_RECORDS")) << "the simulator ended";
    sim.reset();
    read.waitForFinished(-1);
    const std::string err = read.readAllStandardError().toStdString();
    EXPECT_EQ(read.exitCode(), 4) << err;
    EXPECT_NE(err.find("потеряна"), std::string::npos) << err;
    EXPECT_EQ(err.find("не существует"), std::string::npos) << err;
}

}  // namespace
}  // namespace z51::testing
