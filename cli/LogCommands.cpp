// log bounds | read | stats | clear.

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "platform/LocaleTimeFormatter.h"
#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"
#include "tools/LogExports.h"
#include "tools/LogReader.h"
#include "tools/LogText.h"
#include "tools/TrackExport.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <utility>

namespace z51::cli {

int LogBoundsCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage("log bounds");
    std::uint32_t first = 0, last = 0;
    // A device error is reported through DeviceFailed, whose value is the exit status.
    if (const device::Result r = cli.Device().ReadLogBounds(first, last); device::Failed(r)) return cli.DeviceFailed(r);
    if (cli.Json()) {
        PrintJson(cli.Out(), LogBoundsJson(first, last));
        return kExitOk;
    }
    for (const std::string& line : tools::LogBoundsLines(first, last)) cli.Out() << line << "\n";
    return kExitOk;
}

namespace {

// Gathers the whole log for the files; progress on standard error.
class LogFrontEnd final : public tools::LogReadFrontEnd {
public:
    explicit LogFrontEnd(const Cli& cli) : cli_(cli) {}
    // The header replaces whatever was gathered, so it always opens the text; the first argument
    // is not used.
    void Started(std::uint32_t, std::vector<std::string> header) override { lines = std::move(header); }
    // Lines and entries are moved out of the batch, points are copied; recordsRead is a running
    // total, so it is assigned, not added.
    void Batch(tools::LogBatch batch, std::uint32_t recordsRead, std::uint32_t expected) override {
        lines.insert(lines.end(), std::make_move_iterator(batch.lines.begin()),
                     std::make_move_iterator(batch.lines.end()));
        points.insert(points.end(), batch.points.begin(), batch.points.end());
        entries.insert(entries.end(), std::make_move_iterator(batch.entries.begin()),
                       std::make_move_iterator(batch.entries.end()));
        read = recordsRead;
        cli_.Progress(Z51_TR("z51ctl", "Чтение журнала"), recordsRead, expected);
    }
    // A read here always runs to its end or to a device failure.
    bool StopRequested() override { return false; }

    std::vector<std::string> lines;
    std::vector<tools::TrackPoint> points;
    std::vector<tools::LogEntry> entries;
    // The running total from the last batch; stays 0 if no batch arrived.
    std::uint32_t read = 0;

private:
    const Cli& cli_;
};

}  // namespace

int LogReadCommand(Cli& cli, const CommandArgs& command) {
    const std::optional<std::string>&text = command.output, &kml = command.kml, &gpx = command.gpx, &csv = command.csv;
    if (!command.operands.empty()) {
        return cli.Usage("log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]");
    }
    // One file for two outputs would keep only the last one written.
    std::set<std::filesystem::path> outputs;
    // Each output given on the command line is checked; absent ones are skipped.
    for (const auto& path : {text, kml, gpx, csv}) {
        if (!path) continue;
        std::error_code ec;
        // weakly_canonical resolves the parts that exist, so "a/../x.kml" and "x.kml" compare
        // equal.
        std::filesystem::path same = std::filesystem::weakly_canonical(settings::PathFromUtf8(*path), ec);
        // If resolving fails, the plain absolute path is compared instead.
        if (ec) same = std::filesystem::absolute(settings::PathFromUtf8(*path));
        // insert reports false when an equal path is already there, and the second option naming
        // it is refused.
        if (!outputs.insert(same).second)
            return cli.Usage(settings::Fill(Z51_TR("z51ctl", "файл %1 указан для двух выводов"), {*path}));
    }
    // Every output must be writable before the tracker is asked: a bad path
    // found after a long read would waste it.
    for (const auto& path : {text, kml, gpx, csv}) {
        if (!path) continue;
        if (auto error = settings::CheckWritable(settings::PathFromUtf8(*path))) return cli.Failed(error->Message());
    }

    const tools::LocaleTimeFormatter time;
    LogFrontEnd frontEnd(cli);
    // ReadWholeLog feeds frontEnd through Started and Batch until the log ends.
    const device::Result read = tools::ReadWholeLog(cli.Device(), time, frontEnd);
    // Ended before the failure check, so the progress display is closed on failure too.
    cli.EndProgress();
    if (device::Failed(read)) return cli.DeviceFailed(read);

    // The text file is built once and used both for -o and for standard output.
    const std::string bytes = tools::LogTextFile(frontEnd.lines);
    // The files replace their old versions only once all of them are written.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    if (text) files.emplace_back(settings::PathFromUtf8(*text), bytes);
    for (const auto& [path, format] : {std::pair{kml, tools::TrackFormat::Kml}, std::pair{gpx, tools::TrackFormat::Gpx},
                                       std::pair{csv, tools::TrackFormat::Csv}}) {
        if (!path) continue;
        // Every track format is built from the same lines and points; a build error stops the
        // command before any file is written.
        tools::TrackDocument track = tools::BuildTrack(format, frontEnd.lines, frontEnd.points);
        if (!track.error.empty()) return cli.Failed(track.error);
        files.emplace_back(settings::PathFromUtf8(*path), std::move(track.document));
    }
    if (auto error = settings::WriteFilesReplacing(files)) return cli.Failed(error->Message());
    // Without -o the log text goes to standard output in CP1251, even when track files were
    // written.
    if (!text) {
        if (const int code = WriteOutput(cli, std::nullopt, bytes, OutputText::Cp1251); code != kExitOk) return code;
    }
    // The count goes to the error stream, so standard output holds only the log text.
    cli.Err() << Z51_TR("z51ctl", "Считано записей:") << " " << frontEnd.read << "\n";
    return kExitOk;
}

namespace {

// E.g. 3725 gives "1 ч 2 мин 5 с", 65 gives "1 мин 5 с", 7 gives "7 с"; once hours show, minutes
// show too, even as 0.
std::string Duration(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    std::string text;
    if (h > 0) text += std::to_string(h) + " " + Z51_TR("z51ctl", "ч") + " ";
    if (h > 0 || m > 0) text += std::to_string(m) + " " + Z51_TR("z51ctl", "мин") + " ";
    return text + std::to_string(s) + " " + Z51_TR("z51ctl", "с");
}

std::string Fixed(double value, int decimals) {
    char text[64];
    // Fixed-point with the given decimals, e.g. (3.14159, 2) gives "3.14".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// The log's summary: records by kind, time span, distance along the fixes,
// the longest time without a fix, the highest speed.
int LogStatsCommand(Cli& cli, const CommandArgs& command) {
    // No operand reads the tracker; one operand reads a saved log text file.
    if (command.operands.size() > 1) return cli.Usage("log stats [FILE]");
    const tools::LocaleTimeFormatter time;
    std::vector<tools::LogEntry> entries;
    std::size_t records = 0;  // those without a line included
    if (command.operands.size() == 1) {
        // A log saved by the log page or by "log read -o".
        std::string error;
        auto text = tools::ReadLogText(settings::PathFromUtf8(command.operands[0]), tools::LocaleTimeParser(), error);
        // The reader's own message explains a file that cannot be read or parsed.
        if (!text) return cli.Failed(error);
        entries = std::move(text->entries);
        records = text->records;
    } else {
        LogFrontEnd frontEnd(cli);
        const device::Result read = tools::ReadWholeLog(cli.Device(), time, frontEnd);
        cli.EndProgress();
        if (device::Failed(read)) return cli.DeviceFailed(read);
        entries = std::move(frontEnd.entries);
        // The record count is the last batch's running total.
        records = frontEnd.read;
    }
    const tools::LogStats s = tools::ComputeLogStats(entries, records);
    // An absent value prints as null instead of being left out.
    const auto optional = [](const auto& value) { return value ? Json(*value) : Json(nullptr); };
    // JSON times are ISO UTC text; the plain output formats them in local time.
    const auto iso = [](const std::optional<std::int64_t>& t) { return t ? Json(tools::IsoUtc(*t)) : Json(nullptr); };
    if (cli.Json()) {
        PrintJson(cli.Out(), {{"records", s.records},
                              {"by_kind",
                               {{"GPS", s.gps},
                                {"FULL", s.full},
                                {"SENSORS", s.sensors},
                                {"EVENT", s.events},
                                {"STATE", s.states},
                                {"other", s.other}}},
                              {"first_time", iso(s.firstTime)},
                              {"last_time", iso(s.lastTime)},
                              {"fixes", s.fixes},
                              {"distance_km", s.distanceKm},
                              {"longest_gap_without_fix_s", s.longestGapWithoutFix},
                              {"gap_from", iso(s.gapFrom)},
                              {"max_speed_kmh", optional(s.maxSpeedKmh)},
                              {"max_speed_at", iso(s.maxSpeedAt)},
                              {"speed_unknown", s.speedUnknown}});
        return kExitOk;
    }
    std::ostream& out = cli.Out();
    using settings::Fill;
    const auto number = [](auto n) { return std::to_string(n); };
    out << Fill(Z51_TR("z51ctl", "Записей: %1 (GPS %2, FULL %3, SENSORS %4, EVENT %5, состояний %6, прочих %7)"),
                {number(s.records), number(s.gps), number(s.full), number(s.sensors), number(s.events),
                 number(s.states), number(s.other)})
        << "\n";
    if (s.firstTime) {
        // The span is shown as the difference of last and first time in Duration's form.
        out << Fill(Z51_TR("z51ctl", "Время: %1 - %2 (%3)"),
                    {time.Format(*s.firstTime), time.Format(*s.lastTime), Duration(*s.lastTime - *s.firstTime)})
            << "\n";
    }
    out << Fill(Z51_TR("z51ctl", "Позиций с координатами: %1"), {number(s.fixes)}) << "\n";
    out << Fill(Z51_TR("z51ctl", "Пройдено: %1 км"), {Fixed(s.distanceKm, 2)}) << "\n";
    // The gap line appears only when a gap start is known.
    if (s.gapFrom) {
        out << Fill(Z51_TR("z51ctl", "Самый долгий перерыв без координат: %1 (с %2)"),
                    {Duration(s.longestGapWithoutFix), time.Format(*s.gapFrom)})
            << "\n";
    }
    if (s.maxSpeedKmh) {
        out << Fill(Z51_TR("z51ctl", "Наибольшая скорость: %1 км/ч (%2)"),
                    {Fixed(*s.maxSpeedKmh, 1), time.Format(*s.maxSpeedAt)})
            << "\n";
    }
    if (s.speedUnknown) {
        out << Z51_TR("z51ctl", "Наибольшая скорость: неизвестна (в тексте журнала нет скоростей)") << "\n";
    }
    return kExitOk;
}

int LogClearCommand(Cli& cli, const CommandArgs& command) {
    // Clearing asks nothing, so it runs only with --yes and without operands.
    if (!command.yes || !command.operands.empty()) {
        return cli.Usage(Z51_TR("z51ctl", "log clear --yes (журнал стирается без вопроса, поэтому нужен --yes)"));
    }
    std::uint32_t last = 0;
    // ClearLog passes back the tracker's last index, which the printed line reports.
    if (const device::Result r = cli.Device().ClearLog(last); device::Failed(r)) return cli.DeviceFailed(r);
    cli.Out() << tools::LogClearedLine(last) << "\n";
    return kExitOk;
}

}  // namespace z51::cli
