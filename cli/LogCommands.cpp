// log bounds | read | clear.

#include "cli/Cli.h"
#include "settings/Cp1251.h"
#include "settings/TextFile.h"
#include "tools/KmlExport.h"
#include "tools/LocaleTimeFormatter.h"
#include "tools/LogReader.h"
#include "tools/TrackExport.h"

#include <iostream>

namespace z51::cli {

namespace {

int BoundsCommand(Cli& cli, const Args& args) {
    if (!args.empty()) return cli.Usage("log bounds");
    std::uint32_t first = 0, last = 0;
    if (const int r = cli.Device().ReadLogBounds(first, last); r < 0) return cli.DeviceFailed(r);
    for (const std::string& line : tools::LogBoundsLines(first, last)) std::cout << line << "\n";
    return kExitOk;
}

int ReadCommand(Cli& cli, Args args) {
    std::optional<std::string> text, kml, gpx, csv;
    if (!TakeOption(args, "-o", text) || !TakeOption(args, "--kml", kml) || !TakeOption(args, "--gpx", gpx) ||
        !TakeOption(args, "--csv", csv) || !args.empty()) {
        return cli.Usage("log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]");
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
    if (const int r = reader.Start(lines); r < 0) return cli.DeviceFailed(r);
    while (!reader.Done()) {
        if (const int r = reader.Step(lines, &points); r < 0) {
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
    std::cerr << "Считано записей: " << reader.RecordsRead() << "\n";
    return kExitOk;
}

int ClearCommand(Cli& cli, Args args) {
    if (!TakeFlag(args, "--yes") || !args.empty()) {
        return cli.Usage("log clear --yes (журнал стирается без вопроса, поэтому нужен --yes)");
    }
    std::uint32_t last = 0;
    if (const int r = cli.Device().ClearLog(last); r < 0) return cli.DeviceFailed(r);
    std::cout << tools::LogClearedLine(last) << "\n";
    return kExitOk;
}

}  // namespace

int LogCommand(Cli& cli, const Args& args) {
    if (args.empty()) return cli.Usage("log bounds|read|clear ...");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "bounds") return BoundsCommand(cli, rest);
    if (args[0] == "read") return ReadCommand(cli, rest);
    if (args[0] == "clear") return ClearCommand(cli, rest);
    return cli.Usage("log: неизвестная команда " + args[0]);
}

}  // namespace z51::cli
