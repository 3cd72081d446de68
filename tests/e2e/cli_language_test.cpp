// z51ctl and z51-sim in English: with --lang en (or an English locale)
// nothing they print is Russian, on success, on a refused line, on a port
// that fails and on a tracker that stays silent. The tracker's own texts
// would be data, but the simulator's are Latin.

#include "settings/temp_dir.h"
#include "support/ctl_process.h"
#include "support/sim_process.h"
#include "support/station_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fstream>

namespace z51::testing {
namespace {

// Returns true if the UTF-8 text holds any code point from U+0400 to U+04FF, the basic Cyrillic
// block. This finds Russian output without knowing any particular message. The pattern is static,
// so it is compiled once and reused on every call.
bool HasCyrillic(const std::string& utf8) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return QString::fromStdString(utf8).contains(cyrillic);
}

// Puts "--lang en" before the given arguments, so each run asks for English itself whatever the
// test machine's locale is. Shown assumes this same prefix when it prints the command line.
CtlRun English(const QStringList& args) { return Ctl(QStringList{"--lang", "en"} + args); }

// The run's whole output, and the line that ran it, for a failure message.
std::string Shown(const QStringList& args, const CtlRun& run) {
    std::string shown = "z51ctl --lang en ";
    // The exit status goes in the header, then stdout followed by stderr, so a failed expectation
    // shows everything the program printed and on which stream.
    shown += args.join(' ').toStdString() + " (exit " + std::to_string(run.status) + ")\n" + run.out + run.err;
    return shown;
}

// Runs z51ctl over many command lines: refused syntax, commands that only touch files, a port that
// does not exist and real exchanges with a simulator. It checks that none of them prints Cyrillic.
// Exit statuses are not checked here, because many of these lines are meant to fail.
TEST(CliLanguage, EveryCommandSpeaksEnglish) {
    TempDir dir;
    // The simulator holds 30 log records, so log bounds, stats and read have something to print.
    SimProcess sim({"--log-records", "30"});
    ASSERT_TRUE(sim.ready());
    // A file the settings check finds fault with: a rule that sends an SMS
    // with neither number nor text on an empty command, in no mode; values
    // outside their limits; a line that sets nothing; a text too long.
    std::ofstream(dir / "faulty.txt") << "Event0=1280\r\nAction0=0\r\nEAMode0=0\r\nSpeakerVolume=200\r\n"
                                      << "ServerPort=99999\r\nhello\r\nSMS1_text=" << std::string(60, 'x') << "\r\n";
    // A small valid file, so diff has two sides to compare and settings write has something to
    // send.
    std::ofstream(dir / "good.txt") << "AccesPointName=internet\r\nTimerPeriod3=1000\r\n";
    const QString port = QString::fromStdString(sim.link());
    const QString faulty = Path(dir / "faulty.txt"), good = Path(dir / "good.txt");
    const QList<QStringList> lines = {
        // Refused lines.
        {"--help"},
        {"bogus"},
        {"id", "extra"},
        {"settings", "bogus"},
        {"log", "clear"},
        {"--port", port, "--port", port, "id"},
        {"--port", port, "--port", "other", "version"},
        {"journal", "--since", "yesterday"},
        {"--port"},
        // Files.
        {"settings", "text", Path(dir / "missing.txt")},
        {"settings", "text", faulty},
        {"settings", "check", faulty},
        {"settings", "diff", faulty, good},
        {"settings", "backups"},
        {"firmware", "info"},
        {"journal"},
        {"journal", "push"},
        // A port that is not there.
        {"--port", Path(dir / "no-such-port"), "id"},
        // The tracker.
        {"--port", port, "version"},
        {"--port", port, "find"},
        {"--port", port, "settings", "write", "--verbose", good},
        {"--port", port, "settings", "diff", faulty},
        {"--port", port, "settings", "read", "-o", Path(dir / "read.txt")},
        {"--port", port, "log", "bounds"},
        {"--port", port, "log", "stats"},
        {"--port", port, "log", "read", "-o", Path(dir / "log.txt")},
        {"--port", port, "restart"},
        {"--port", port, "settings", "backups"},
        {"--port", port, "journal"},
    };
    // Each line runs in its own process, so one line's failure cannot affect the next. The failure
    // message shows the whole command and its output.
    for (const QStringList& args : lines) {
        const CtlRun run = English(args);
        EXPECT_FALSE(HasCyrillic(run.out + run.err)) << Shown(args, run);
    }
    // And it was English that was said, not nothing.
    EXPECT_NE(English({"--port", port, "version"}).out.find("Firmware version: 000.008"), std::string::npos);
    EXPECT_NE(English({"settings", "check", faulty}).out.find("Rule 0: Command0, SMS0: SMS0 has no number"),
              std::string::npos);
}

// A full firmware update must exit 0 with no Cyrillic. Then a simulator started with --fault
// silence must make id exit with status 4 and print the English no-answer message on stderr.
TEST(CliLanguage, AFirmwareUpdateAndASilentTrackerSpeakEnglish) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    const QStringList update{"--port", QString::fromStdString(sim.link()), "firmware", "update", "--yes"};
    const CtlRun updated = English(update);
    EXPECT_EQ(updated.status, 0) << Shown(update, updated);
    EXPECT_FALSE(HasCyrillic(updated.out + updated.err)) << Shown(update, updated);

    // A second simulator of its own, so the silence fault cannot touch the update that ran on the
    // first one.
    SimProcess silent({"--fault", "silence"});
    ASSERT_TRUE(silent.ready());
    const QStringList id{"--port", QString::fromStdString(silent.link()), "id"};
    const CtlRun unanswered = English(id);
    EXPECT_EQ(unanswered.status, 4);
    EXPECT_NE(unanswered.err.find("No answer from the tracker"), std::string::npos) << Shown(id, unanswered);
    EXPECT_FALSE(HasCyrillic(unanswered.out + unanswered.err)) << Shown(id, unanswered);
}

TEST(CliLanguage, TheStationSpeaksEnglish) {
    TempDir dir;
    const auto ports = dir / "ports";
    std::filesystem::create_directories(ports);
    std::ofstream(dir / "fleet.txt") << "AccesPointName=fleet\n";
    StationProcess station(ports, {"--settings", Path(dir / "fleet.txt"), "--count", "1"}, {"--lang", "en"});
    // The simulator's link is created inside the directory the station watches, after the station
    // has started. --id fixes the number that the "Done" line must name.
    SimProcess tracker((ports / "ttyACM0").string(), {"--id", "51000001"});
    ASSERT_TRUE(tracker.ready());
    std::string rest;
    // Finish gives the station's exit status and fills rest with its output. Both rest and
    // station.errors are checked for Cyrillic below.
    EXPECT_EQ(station.Finish(&rest), 0) << rest << station.errors;
    EXPECT_NE(rest.find("Done: unplug tracker 51000001"), std::string::npos) << rest;
    EXPECT_NE(rest.find("Trackers: 1, failed: 0"), std::string::npos) << rest;
    EXPECT_FALSE(HasCyrillic(rest + station.errors)) << rest << station.errors;
}

TEST(CliLanguage, TheLocaleChoosesAndAnUnknownLanguageIsRefused) {
    // Starts Z51_CTL_PATH through QProcess rather than Ctl, so that LANG can be replaced in a copy
    // of the current environment. Returns stdout followed by stderr.
    const auto help = [](const char* lang, const QStringList& args) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", lang);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(Z51_CTL_PATH), args);
        // -1 waits with no time limit.
        process.waitForFinished(-1);
        return process.readAllStandardOutput().toStdString() + process.readAllStandardError().toStdString();
    };
    // rfind(text, 0) == 0 is a starts-with test: the output must begin with the usage line, not
    // merely contain it.
    EXPECT_EQ(help("en_GB.UTF-8", {"--help"}).rfind("Usage: z51ctl", 0), 0u);
    EXPECT_EQ(help("C.UTF-8", {"--help"}).rfind("Использование: z51ctl", 0), 0u) << "C names no language";
    EXPECT_EQ(help("en_GB.UTF-8", {"--lang", "ru", "--help"}).rfind("Использование: z51ctl", 0), 0u)
        << "--lang over the locale";

    // Ctl is used, not English, because the point is refusing de. The expected message is in
    // Russian, since no accepted language was chosen.
    const CtlRun unknown = Ctl({"--lang", "de", "id"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "z51ctl: --lang de: язык может быть ru или en\n");
}

// Runs z51-sim with --lang en four ways: help, no link at all, an unreadable baud and an unknown
// fault. Each run must print something, and nothing in Cyrillic.
TEST(SimLanguage, TheSimulatorSpeaksEnglish) {
    for (const QStringList& args : QList<QStringList>{{"--lang", "en", "--help"},
                                                      {"--lang", "en"},
                                                      {"--lang", "en", "--link", "/tmp/x", "--baud", "fast"},
                                                      {"--lang", "en", "--link", "/tmp/x", "--fault", "bogus"}}) {
        QProcess process;
        process.start(QStringLiteral(Z51_SIM_PATH), args);
        process.waitForFinished(-1);
        const std::string said =
            process.readAllStandardOutput().toStdString() + process.readAllStandardError().toStdString();
        // Non-empty output is required, so a program that exits silently cannot pass the Cyrillic
        // check.
        EXPECT_FALSE(said.empty()) << args.join(' ').toStdString();
        EXPECT_FALSE(HasCyrillic(said)) << args.join(' ').toStdString() << "\n" << said;
    }
}

}  // namespace
}  // namespace z51::testing
