// log bounds | read | clear.

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "platform/LocaleTimeFormatter.h"
#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "tools/KmlExport.h"
#include "tools/LogReader.h"
#include "tools/TrackExport.h"

#include <iostream>

#include <filesystem>
#include <set>

namespace z51::cli {

int LogBoundsCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage("log bounds");
    std::uint32_t first = 0, last = 0;
    if (const device::Result r = cli.Device().ReadLogBounds(first, last); device::Failed(r)) return cli.DeviceFailed(r);
    if (cli.Json()) {
        PrintJson(cli.Out(), LogBoundsJson(first, last));
        return kExitOk;
    }
    for (const std::string& line : tools::LogBoundsLines(first, last)) cli.Out() << line << "\n";
    return kExitOk;
}

int LogReadCommand(Cli& cli, const CommandArgs& command) {
    const std::optional<std::string>&text = command.output, &kml = command.kml, &gpx = command.gpx, &csv = command.csv;
    if (!command.operands.empty()) {
        return cli.Usage("log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]");
    }
    // One file for two outputs would keep only the last one written.
    std::set<std::filesystem::path> outputs;
    for (const auto& path : {text, kml, gpx, csv}) {
        if (!path) continue;
        std::error_code ec;
        std::filesystem::path same = std::filesystem::weakly_canonical(settings::PathFromUtf8(*path), ec);
        if (ec) same = std::filesystem::absolute(settings::PathFromUtf8(*path));
        if (!outputs.insert(same).second) return cli.Usage("файл " + *path + " указан для двух выводов");
    }
    // Every output must be writable before the tracker is asked: a bad path
    // found after a long read would waste it.
    for (const auto& path : {text, kml, gpx, csv}) {
        if (!path) continue;
        if (auto error = settings::CheckWritable(*path)) return cli.Failed(error->Message());
    }

    const tools::LocaleTimeFormatter time;
    tools::LogReader reader(cli.Device(), time);
    std::vector<std::string> lines;
    std::vector<tools::TrackPoint> points;
    if (const device::Result r = reader.Start(lines); device::Failed(r)) return cli.DeviceFailed(r);
    while (!reader.Done()) {
        if (const device::Result r = reader.Step(lines, &points); device::Failed(r)) {
            cli.EndProgress();
            return cli.DeviceFailed(r);
        }
        cli.Progress("Чтение журнала", reader.RecordsRead(), reader.Expected());
    }
    cli.EndProgress();

    std::string bytes;
    for (const std::string& line : lines) bytes += settings::Utf8ToCp1251(line) + "\r\n";
    // The files replace their old versions only once all of them are written.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    if (text) files.emplace_back(*text, bytes);
    if (kml) {
        const tools::KmlResult built = tools::BuildKml(lines);
        if (!built.error.empty()) return cli.Failed(built.error);
        files.emplace_back(*kml, built.document);
    }
    if (gpx) files.emplace_back(*gpx, tools::BuildGpx(points));
    if (csv) files.emplace_back(*csv, tools::BuildCsv(points));
    if (auto error = settings::WriteFilesReplacing(files)) return cli.Failed(error->Message());
    if (!text) {
        if (const int code = WriteOutput(cli, std::nullopt, bytes, OutputText::Cp1251); code != kExitOk) return code;
    }
    cli.Err() << "Считано записей: " << reader.RecordsRead() << "\n";
    return kExitOk;
}

int LogClearCommand(Cli& cli, const CommandArgs& command) {
    if (!command.yes || !command.operands.empty()) {
        return cli.Usage("log clear --yes (журнал стирается без вопроса, поэтому нужен --yes)");
    }
    std::uint32_t last = 0;
    if (const device::Result r = cli.Device().ClearLog(last); device::Failed(r)) return cli.DeviceFailed(r);
    cli.Out() << tools::LogClearedLine(last) << "\n";
    return kExitOk;
}

}  // namespace z51::cli
