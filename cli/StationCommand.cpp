// station: the production line from the terminal. Waits for trackers, serves
// each as it appears (several ports at once), prints one line per tracker,
// and ends after --count trackers or on Ctrl+C once the trackers under way
// are done.

#include "cli/Cli.h"
#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"
#include "station/Station.h"
#include "station/StationSettings.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

namespace z51::cli {

namespace {

// Set by the SIGINT/SIGTERM handler and read by the polling loop. StationCommand clears it before
// it installs the handlers, so an interrupt left over from an earlier run in the same process does
// not stop this one.
std::atomic<bool> interrupted{false};

// Only records the signal. The loop in StationCommand decides what an interrupt means, so the
// handler does nothing but store the flag.
void Interrupt(int) { interrupted = true; }

// "12:40:01" in local time, for the station's lines.
std::string LocalClock() {
    // Uses the reentrant localtime_s/localtime_r, which fill the caller's struct instead of a
    // shared static one. The two take their arguments in opposite order.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // "HH:MM:SS" needs 8 characters plus the terminator, well inside 16.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// Prints one stdout line per finished tracker: clock, port, tracker id or "-" when none was read,
// message and seconds with one decimal. Each difference follows on its own line, indented by four
// spaces.
void PrintResult(Cli& cli, const station::StationResult& r) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
    const auto& o = r.outcome;
    // Shows the station's port, adding " -> " and the outcome's port only when that is non-empty
    // and different. For example, r.port "COM3" with o.port "COM7" gives "COM3 -> COM7", and
    // o.port "" or "COM3" gives "COM3".
    const std::string port = o.port.empty() || o.port == r.port ? r.port : r.port + " -> " + o.port;
    cli.Out() << LocalClock() << "  " << port << "  " << (o.trackerId ? std::to_string(*o.trackerId) : "-") << "  "
              << o.message << "  " << seconds << " " << Z51_TR("z51ctl", "с") << std::endl;
    for (const auto& d : o.differences) cli.Out() << "    " << d.Line() << "\n";
}

}  // namespace

// Loads and checks the settings, then optionally attaches the carried firmware image. It polls the
// Station every 20 ms until Over(), prints a summary and retries the journal push; the exit code
// reflects only failed trackers.
int StationCommand(Cli& cli, const CommandArgs& command) {
    constexpr const char* kUsage = "station --settings FILE [--firmware] [--ports PATTERN] [--count N]";
    // Takes no positional operands and requires --settings; either mistake prints the usage line
    // and returns its code before anything else runs.
    if (!command.operands.empty() || !command.settingsFile) return cli.Usage(kUsage);
    // An absent --count passes on as empty, but an explicit 0 is refused here.
    if (command.count && *command.count == 0)
        return cli.Usage(std::string("station: ").append(Z51_TR("z51ctl", "--count должно быть больше нуля")));

    station::StationOptions options;
    options.settingsFile = settings::PathFromUtf8(*command.settingsFile);
    settings::SettingsFileNotes notes;
    // LoadStationSettings fills options and collects notes on values it changed. An error ends the
    // command before any port is touched.
    if (auto error = station::LoadStationSettings(options, &notes, command.encoding))
        return cli.Failed(error->Message());
    if (const auto uncarried = settings::UncarriedValues(options.plan.settings); !uncarried.empty())
        return cli.Failed(*command.settingsFile + ": " + settings::UncarriedRefusal(uncarried));
    // Changed values are warnings on stderr only; the run goes on.
    for (const std::string& line : notes.changedValues) {
        cli.Err() << Z51_TR("z51ctl", "Предупреждение:") << " " << *command.settingsFile << ", " << line << "\n";
    }
    // image is declared outside the if so it stays in scope for the whole function, since
    // options.plan.firmware points into it while the station runs.
    std::optional<tools::FirmwareImage> image;
    if (command.firmware) {
        image = tools::LoadCarriedImage();
        if (!image) return cli.Failed(Z51_TR("z51ctl", "Встроенный образ прошивки не найден"));
        options.plan.firmware = &*image;
    }
    options.plan.backupFolder = tools::BackupFolder();
    // With no --ports the pattern is empty, which selects the waiting message without a port
    // pattern below.
    options.portPattern = command.portPattern.value_or("");
    options.count = command.count;

    journal::Journal* journal = cli.Journal();
    station::Station station(options, journal);
    interrupted = false;
    // The previous handlers are kept so they can be put back after the loop.
    const auto previousInt = std::signal(SIGINT, Interrupt);
    const auto previousTerm = std::signal(SIGTERM, Interrupt);
    cli.Err() << (options.portPattern.empty()
                      ? Z51_TR("z51ctl", "Ожидание трекеров (Ctrl+C - завершить)")
                      : settings::Fill(Z51_TR("z51ctl", "Ожидание трекеров на портах %1 (Ctrl+C - завершить)"),
                                       {options.portPattern}))
              << "\n";
    if (journal) {
        const std::string file = settings::PathText(journal->LocalFile());
        cli.Err() << (journal->HasServer()
                          ? settings::Fill(Z51_TR("z51ctl", "Журнал настройки: %1 и сервер из --journal"), {file})
                          : settings::Fill(Z51_TR("z51ctl", "Журнал настройки: %1"), {file}))
                  << "\n";
    }
    // Makes the interrupt take effect once: StopTaking is called and the under-way count printed a
    // single time, though interrupted stays true.
    bool stopping = false;
    while (!station.Over()) {
        if (interrupted && !stopping) {
            stopping = true;
            // After StopTaking the loop keeps polling, so trackers already in progress finish and
            // their results are still printed; it ends only when Over() reports true.
            station.StopTaking();
            if (station.UnderWay() > 0) {
                cli.Err() << Z51_TR("z51ctl", "Завершение после трекеров, настройка которых идёт:") << " "
                          << station.UnderWay() << "\n";
            }
        }
        // Started ports and journal notes go to stderr and finished results to stdout, so stdout
        // carries only the result lines and the summary.
        const station::StationReport report = station.Poll();
        for (const std::string& port : report.started) {
            cli.Err() << settings::Fill(Z51_TR("z51ctl", "Трекер на %1..."), {port}) << "\n";
        }
        for (const station::StationResult& r : report.finished) PrintResult(cli, r);
        for (const std::string& note : report.journalNotes) {
            cli.Err() << Z51_TR("z51ctl", "Журнал настройки:") << " " << note << "\n";
        }
        // The sleep is skipped once the station is over, so the summary is not delayed.
        if (!station.Over()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Handlers are restored before the summary and the journal push, so a signal from then on gets
    // the previous behaviour.
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    cli.Out() << settings::Fill(Z51_TR("z51ctl", "Трекеров: %1, с ошибкой: %2"),
                                {std::to_string(station.Finished()), std::to_string(station.Failed())})
              << "\n";
    // One more try for what the server could not take during the run.
    if (journal && journal->HasServer() && journal->UnsentCount() > 0) journal->Push();
    // Checked again after the retry; entries still unsent are reported with the command that
    // pushes them later.
    if (journal && journal->UnsentCount() > 0) {
        cli.Err() << settings::Fill(
                         Z51_TR("z51ctl",
                                "Не отправлено на сервер журнала записей: %1 (отправить: z51ctl journal push)"),
                         {std::to_string(journal->UnsentCount())})
                  << "\n";
    }
    // Unsent journal entries do not affect the status; only trackers that failed do.
    return station.Failed() == 0 ? kExitOk : kExitFailure;
}

}  // namespace z51::cli
