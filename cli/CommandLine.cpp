/*
 * Parses the z51ctl command line with CLI11 and runs one command. A Parser registers the global
 * options and one subcommand per kCommands entry, giving each leaf only the options its bit set
 * names, and maps each leaf back to its entry. After parsing, the chain of reached subcommands
 * decides between help text, a usage error and the command to run. Global checks on language,
 * encoding, journal address and trace file all happen before any device work. With no --port or a
 * single one, the command runs in one Cli on the standard streams; several ports go to the fleet
 * runner, which takes only three commands.
 */
#include "cli/CommandLine.h"

#include "settings/SettingsFile.h"

#include "cli/Cli.h"
#include "cli/Fleet.h"
#include "device/Trace.h"
#include "journal/PostgresUrl.h"
#include "platform/Language.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"

#include <CLI/CLI.hpp>
#include <QString>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace z51::cli {
namespace {

// The usage text in the user's language.
std::string UsageText() {
    // The layout of this text is relied on by CommandUsageText: each command's synopsis starts
    // with exactly two spaces and the command name, and its continuation lines start with at least
    // three spaces.
    return Z51_TR(
        "z51ctl",
        "Использование: z51ctl [--port PORT]... [--quiet] [--json] [--trace FILE] [--journal URL] [--lang ru|en] "
        "[--encoding cp1251|utf-8] COMMAND [ARGS]\n"
        "\n"
        "  ports                          порты, которые проверяет поиск\n"
        "  find                           найти трекер и запомнить его порт\n"
        "  id                             идентификационный номер\n"
        "  set-id N                       установить номер (сервисная сборка)\n"
        "  version                        тип и версия прошивки трекера\n"
        "  settings read [-o FILE]        считать настройки в файл настроек\n"
        "  settings write [--no-verify] [--no-backup] [--merge] [--verbose] FILE\n"
        "                                 записать файл настроек в трекер (с резервной\n"
        "                                 копией прежних и проверкой записанного);\n"
        "                                 --merge: менять только переменные из файла,\n"
        "                                 --verbose: перечислить, что изменится\n"
        "  settings text FILE             текст настроек, который будет отправлен\n"
        "  settings check FILE            правила, которые не сработают как ожидается\n"
        "  settings diff FILE [FILE]      отличия двух файлов или файла и трекера\n"
        "  settings backups               резервные копии настроек трекеров\n"
        "  log bounds                     состояние журнала\n"
        "  log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]\n"
        "                                 считать журнал (текст; трек KML, GPX, CSV)\n"
        "  log stats [FILE]               сводка журнала (трекера или файла журнала):\n"
        "                                 записи по видам, время, пройденный путь,\n"
        "                                 перерывы без координат, наибольшая скорость\n"
        "  log clear --yes                стереть журнал\n"
        "  firmware info                  встроенный образ прошивки\n"
        "  firmware update [--yes] [--no-backup]\n"
        "                                 обновить прошивку (с резервной копией настроек)\n"
        "  firmware save-image FILE       сохранить образ (сервисная сборка)\n"
        "  diag [--watch]                 диагностика (--watch: каждые 500 мс)\n"
        "  calibrate AI_VOLTS BAT_VOLTS   калибровка (сервисная сборка)\n"
        "  restart                        перезагрузить трекер\n"
        "  codes FILE                     записать список кодов и переменных\n"
        "  station --settings FILE [--firmware] [--ports PATTERN] [--count N]\n"
        "                                 серийная настройка: каждому подключённому\n"
        "                                 трекеру - резервная копия, прошивка (--firmware,\n"
        "                                 если старше встроенной), настройки с проверкой;\n"
        "                                 Ctrl+C - завершить после начатых трекеров\n"
        "  journal [--id N] [--since DATE] [--csv]\n"
        "                                 журнал настройки трекеров\n"
        "  journal push                   отправить на сервер журнала неотправленные записи\n"
        "\n"
        "Без --port используется запомненный порт (его запоминает find).\n"
        "Несколько --port: settings write FILE, settings read -o ПАПКА и\n"
        "firmware update --yes выполняются на всех трекерах сразу, затем печатается\n"
        "таблица результатов.\n"
        "--quiet: без индикатора хода операции.\n"
        "--lang ru|en: язык сообщений (без него - выбранный в окне программы\n"
        "или язык системы).\n"
        "--encoding cp1251|utf-8: как читать файлы настроек (без него - по их байтам:\n"
        "кодовая страница 1251, если файл не наверняка UTF-8).\n"
        "--trace FILE: дописывать в FILE каждый отправленный и принятый кадр (время, порт,\n"
        "направление, тип, байты) - для службы поддержки.\n"
        "--journal postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА: общий журнал настройки на сервере\n"
        "PostgreSQL (записи всегда сохраняются и на этом компьютере; без --journal -\n"
        "сервер, заданный в окне программы).\n"
        "--json: id, version, find, log bounds, log stats, diag, settings diff, settings check и journal\n"
        "печатают один документ JSON.\n"
        "Файлы настроек и журнала в кодовой странице 1251; на терминал текст выводится в UTF-8.\n"
        "Файл настроек хранит только переменные, отличные от значений по умолчанию:\n"
        "переменные, которых в файле нет, при записи возвращаются к значениям по\n"
        "умолчанию (пустой файл сбрасывает все настройки), если не указан --merge.\n"
        "\n"
        "Код завершения: 0 успех, 1 другая ошибка (файл, отказ), 2 ошибка в команде\n"
        "(и вопрос, на который без --yes некому ответить), 3 порт не открывается,\n"
        "4 нет ответа вовремя, 5 ответ не распознан. settings diff и settings check,\n"
        "как diff(1): 0 нет различий или замечаний, 1 они есть, 2 файл не читается.\n");
}

// One command's part of the usage text ("station" gives its synopsis and
// what it does), then where the rest is; the whole text when the command
// has no part of its own.
std::string CommandUsageText(const std::string& command) {
    // Picks one command's block out of the translated usage text line by line. For "station": the
    // line "  station --settings FILE ..." starts the part, the four lines indented further are
    // appended, and the next line starting with two spaces ("  journal ...") stops it.
    std::string whole = UsageText();
    std::string part;
    std::size_t at = 0;
    while (at < whole.size()) {
        std::size_t end = whole.find('\n', at);
        if (end == std::string::npos) end = whole.size();
        const std::string line = whole.substr(at, end - at);
        // Moves past the newline; on the last line end equals whole.size(), so at goes beyond the
        // size and the loop ends.
        at = end + 1;
        if (part.empty()) {
            const std::string start = "  " + command;
            // The name must be followed by a space or the end of the line, so a name that is a
            // prefix of a longer command's name cannot match that longer command's line.
            if (line.compare(0, start.size(), start) == 0 && (line.size() == start.size() || line[start.size()] == ' '))
                part = line + "\n";
        } else if (line.size() > 2 && line.compare(0, 3, "   ") == 0) {
            part += line + "\n";  // what it does, on the lines below
        } else {
            break;
        }
    }
    // A name with no line of its own in the text, in the current language, falls back to the full
    // usage.
    if (part.empty()) return whole;
    return part + Z51_TR("z51ctl", "Общие параметры (--port, --json, --lang...) и коды завершения: z51ctl --help.") +
           "\n";
}

// The options a command takes, besides its operands.
enum OptionSet : unsigned {
    // Bit flags, combined with | in kCommands; each set bit adds that option group to the
    // command's subcommand in the Parser.
    kNoOptions = 0,
    kOutputOption = 1,  // -o FILE
    kTrackOptions = 2,  // --kml, --gpx, --csv
    kWatchFlag = 4,
    kYesFlag = 8,
    kWriteFlags = 16,       // --no-verify, --no-backup, --merge, --verbose
    // Separate from kWriteFlags so that firmware update gets --no-backup without the
    // settings-write flags.
    kNoBackupFlag = 32,     // --no-backup alone
    kStationOptions = 64,   // --settings, --firmware, --ports, --count
    kJournalOptions = 128,  // --id, --since, --csv
};

// One row per runnable command; group and name together form the words typed on the line, e.g.
// "log" and "read".
struct CommandEntry {
    const char* group;  // "settings", "log", "firmware", or nullptr
    const char* name;
    Command run;
    unsigned options;
    // Passed through settings::Tr in WrongLine, so the plain synopses go through the same
    // translation lookup as the Z51_TEXT-marked ones.
    const char* usage;  // the message of a wrong line for this command (marked for translation)
};

// "journal" appears twice: as a top-level command with no group, and as the group of "push"; the
// Parser's command lambda returns the same subcommand both times.
const CommandEntry kCommands[] = {
    {nullptr, "ports", PortsCommand, kNoOptions, Z51_TEXT("z51ctl", "ports: лишние аргументы")},
    {nullptr, "find", FindCommand, kNoOptions, Z51_TEXT("z51ctl", "find: лишние аргументы")},
    {nullptr, "id", IdCommand, kNoOptions, Z51_TEXT("z51ctl", "id: лишние аргументы")},
    {nullptr, "set-id", SetIdCommand, kNoOptions, "set-id N"},
    {nullptr, "version", VersionCommand, kNoOptions, Z51_TEXT("z51ctl", "version: лишние аргументы")},
    {nullptr, "diag", DiagCommand, kWatchFlag, "diag [--watch]"},
    {nullptr, "calibrate", CalibrateCommand, kNoOptions, "calibrate AI_VOLTS BATTERY_VOLTS"},
    {nullptr, "restart", RestartCommand, kNoOptions, Z51_TEXT("z51ctl", "restart: лишние аргументы")},
    {nullptr, "codes", CodesCommand, kNoOptions, "codes FILE"},
    {"settings", "read", SettingsReadCommand, kOutputOption, "settings read [-o FILE]"},
    {"settings", "write", SettingsWriteCommand, kWriteFlags,
     "settings write [--no-verify] [--no-backup] [--merge] [--verbose] FILE"},
    {"settings", "text", SettingsTextCommand, kNoOptions, "settings text FILE"},
    {"settings", "check", SettingsCheckCommand, kNoOptions, "settings check FILE"},
    {"settings", "diff", SettingsDiffCommand, kNoOptions, "settings diff FILE [FILE]"},
    {"settings", "backups", SettingsBackupsCommand, kNoOptions, "settings backups"},
    {"log", "bounds", LogBoundsCommand, kNoOptions, "log bounds"},
    {"log", "read", LogReadCommand, kOutputOption | kTrackOptions,
     "log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]"},
    {"log", "stats", LogStatsCommand, kNoOptions, "log stats [FILE]"},
    {"log", "clear", LogClearCommand, kYesFlag,
     Z51_TEXT("z51ctl", "log clear --yes (журнал стирается без вопроса, поэтому нужен --yes)")},
    {"firmware", "info", FirmwareInfoCommand, kNoOptions, "firmware info"},
    {"firmware", "update", FirmwareUpdateCommand, kYesFlag | kNoBackupFlag, "firmware update [--yes] [--no-backup]"},
    {"firmware", "save-image", FirmwareSaveImageCommand, kNoOptions, "firmware save-image FILE"},
    {nullptr, "station", StationCommand, kStationOptions,
     "station --settings FILE [--firmware] [--ports PATTERN] [--count N]"},
    {nullptr, "journal", JournalListCommand, kJournalOptions, "journal [--id N] [--since DATE] [--json | --csv]"},
    {"journal", "push", JournalPushCommand, kNoOptions, "journal push"},
};

// Looked up with at() in WrongLine whenever a group is reached without a command, so every group
// name used in kCommands must have a key here.
const std::map<std::string, std::string> kGroupUsage = {
    {"journal", "journal [--id N] [--since DATE] [--json | --csv] | journal push"},
    {"settings", "settings read|write|text|check|diff|backups ..."},
    {"log", "log bounds|read|stats|clear ..."},
    {"firmware", "firmware info|update|save-image ..."},
};

// The parser's output: the global options plus the CommandArgs handed to the chosen command.
struct Parsed {
    std::vector<std::string> ports;
    bool quiet = false;
    bool json = false;
    bool help = false;
    std::optional<std::string> trace;
    std::optional<std::string> journal;
    std::optional<std::string> language;  // chosen before parsing; checked here
    std::optional<std::string> encoding;  // how settings files are read
    CommandArgs args;
};

// The parser: global options, then one sub-command per command, each with
// only its own options. Operands are collected and checked by the command
// itself, so its own message names what is wrong.
struct Parser {
    // Named "z51ctl" with no description; CLI11's own help output is never used, because UsageText
    // replaces it.
    CLI::App app{"", "z51ctl"};
    Parsed parsed;
    std::map<const CLI::App*, const CommandEntry*> leaves;

    Parser() {
        // Removes CLI11's built-in help flag so -h/--help only set parsed.help and this code
        // prints the text. allow_extras keeps unknown words in remaining() instead of throwing, so
        // WrongLine can name them.
        app.set_help_flag();
        app.allow_extras();
        app.add_flag("-h,--help", parsed.help);
        // Repeated --port options collect into the vector; allow_extra_args(false) takes exactly
        // one value per occurrence, so a port cannot swallow the command name that follows it.
        app.add_option("--port", parsed.ports)->allow_extra_args(false)->type_name("PORT");
        app.add_flag("--quiet", parsed.quiet);
        app.add_flag("--json", parsed.json);
        app.add_option("--trace", parsed.trace)->allow_extra_args(false)->type_name("FILE");
        app.add_option("--journal", parsed.journal)->allow_extra_args(false)->type_name("URL");
        app.add_option("--lang", parsed.language)->allow_extra_args(false)->type_name("LANG");
        app.add_option("--encoding", parsed.encoding)->allow_extra_args(false)->type_name("ENCODING");
        // Top-level commands and groups by name: "journal" is both a command
        // (the list) and the group of "journal push".
        std::map<std::string, CLI::App*> topLevel;
        // Creates or reuses a subcommand. For top-level names, topLevel[name] binds a reference to
        // the map slot: a stored subcommand is returned, while a new null slot falls through, and
        // the new subcommand is saved in it below.
        const auto command = [&](CLI::App* parent, const std::string& name) {
            if (parent == &app) {
                if (CLI::App*& known = topLevel[name]) return known;
            }
            CLI::App* sub = parent->add_subcommand(name);
            sub->set_help_flag();
            // Each subcommand also keeps unknown words; fallthrough passes options it does not
            // know up to its parent, so global options may follow the command name. With
            // positionals_at_end(false), operands and options may be mixed.
            sub->allow_extras();
            sub->fallthrough();
            sub->positionals_at_end(false);
            if (parent == &app) topLevel[name] = sub;
            return sub;
        };
        // Tracks which subcommands already have the "operands" positional, since the command
        // lambda can return the same top-level subcommand more than once.
        std::set<const CLI::App*> withOperands;
        for (const CommandEntry& entry : kCommands) {
            CLI::App* parent = entry.group ? command(&app, entry.group) : &app;
            CLI::App* leaf = command(parent, entry.name);
            // Every leaf writes into the same operands vector; this works because only one leaf is
            // reached per line.
            if (withOperands.insert(leaf).second) leaf->add_option("operands", parsed.args.operands);
            CommandArgs& a = parsed.args;
            // Every option writes into the single shared CommandArgs; a command reads only the
            // fields its own option bits registered.
            if (entry.options & kOutputOption) leaf->add_option("-o", a.output)->allow_extra_args(false);
            if (entry.options & kTrackOptions) {
                leaf->add_option("--kml", a.kml)->allow_extra_args(false);
                leaf->add_option("--gpx", a.gpx)->allow_extra_args(false);
                leaf->add_option("--csv", a.csv)->allow_extra_args(false);
            }
            if (entry.options & kWatchFlag) leaf->add_flag("--watch", a.watch);
            if (entry.options & kYesFlag) leaf->add_flag("--yes", a.yes);
            if (entry.options & kNoBackupFlag) leaf->add_flag("--no-backup", a.noBackup);
            if (entry.options & kStationOptions) {
                leaf->add_option("--settings", a.settingsFile)->allow_extra_args(false);
                leaf->add_flag("--firmware", a.firmware);
                leaf->add_option("--ports", a.portPattern)->allow_extra_args(false);
                leaf->add_option("--count", a.count)->allow_extra_args(false);
            }
            if (entry.options & kJournalOptions) {
                leaf->add_option("--id", a.trackerIdFilter)->allow_extra_args(false);
                leaf->add_option("--since", a.since)->allow_extra_args(false);
                leaf->add_flag("--csv", a.csvList);
            }
            if (entry.options & kWriteFlags) {
                leaf->add_flag("--no-verify", a.noVerify);
                leaf->add_flag("--no-backup", a.noBackup);
                leaf->add_flag("--merge", a.merge);
                leaf->add_flag("--verbose", a.verbose);
            }
            // Only runnable commands go into leaves. The pure groups settings, log and firmware
            // never do, so reaching one of them alone is a wrong line; "journal" is both a leaf
            // and a parent.
            leaves[leaf] = &entry;
        }
    }

    // The commands the line reached, from the program down to the deepest
    // (a group or a command).
    std::vector<const CLI::App*> Reached() const {
        // Follows the first parsed subcommand at each level, e.g. "z51ctl settings read -o x"
        // gives [app, settings, read].
        std::vector<const CLI::App*> chain{&app};
        for (auto subs = app.get_subcommands(); !subs.empty(); subs = subs.front()->get_subcommands()) {
            chain.push_back(subs.front());
        }
        return chain;
    }
};

// Always writes to std::cerr, not a session's stream, and returns 2; withUsage appends the whole
// usage text.
int UsageError(const std::string& message, bool withUsage) {
    std::cerr << "z51ctl: " << message << "\n";
    if (withUsage) std::cerr << UsageText();
    return kExitUsage;
}

// The message for a line the parser refused, or left things over from,
// at the command it reached.
int WrongLine(const Parser& parser, const std::vector<std::string>& extras, bool missingValue) {
    // The deepest reached subcommand picks the message. A command gives its own synopsis alone. A
    // group gives its synopsis when nothing is left over, otherwise "unknown command" for the
    // first extra word. At top level, the full usage is printed as well.
    const CLI::App* reached = parser.Reached().back();
    if (const auto leaf = parser.leaves.find(reached); leaf != parser.leaves.end()) {
        return UsageError(settings::Tr("z51ctl", leaf->second->usage), false);
    }
    if (reached != &parser.app) {
        const std::string group = reached->get_name();
        if (extras.empty()) return UsageError(kGroupUsage.at(group), false);
        return UsageError(group + ": " + settings::Fill(Z51_TR("z51ctl", "неизвестная команда %1"), {extras.front()}),
                          false);
    }
    // At top level, a parse failure that the caller did not recognise as --trace or --lang is
    // reported as --port without a port name.
    if (missingValue) return UsageError(Z51_TR("z51ctl", "--port без имени порта"), true);
    if (extras.empty()) {
        std::cerr << UsageText();
        return kExitUsage;
    }
    return UsageError(settings::Fill(Z51_TR("z51ctl", "неизвестная команда %1"), {extras.front()}), true);
}

// Compares function pointers, so the check follows the command that runs, not the words that were
// typed.
bool RunsOnManyPorts(const CommandEntry& entry) {
    return entry.run == SettingsWriteCommand || entry.run == SettingsReadCommand || entry.run == FirmwareUpdateCommand;
}

}  // namespace

// Order matters: parse, validate the global options, answer --help, reject leftovers, open the
// trace, then run either one session or the fleet. Each refusal returns before any port is opened.
int RunCommandLine(int argc, char** argv) {
    Parser parser;
    try {
        parser.app.parse(argc, argv);
    } catch (const CLI::ParseError&) {
        // An option left without its value: the only way the parser fails.
        if (argc > 1 && std::string(argv[argc - 1]) == "--trace")
            return UsageError(Z51_TR("z51ctl", "--trace без имени файла"), true);
        if (argc > 1 && std::string(argv[argc - 1]) == "--lang")
            return UsageError(tools::UnknownLanguageText(""), false);
        return WrongLine(parser, {}, true);
    }
    Parsed& p = parser.parsed;
    // The language was applied before parsing; here an unknown name is still refused with exit
    // code 2.
    if (p.language && !tools::LanguageNamed(QString::fromStdString(*p.language))) {
        return UsageError(tools::UnknownLanguageText(*p.language), false);
    }
    if (p.encoding) {
        // Two spellings each are accepted; without --encoding, args.encoding keeps Detect, and
        // files are judged by their bytes.
        if (*p.encoding == "cp1251" || *p.encoding == "windows-1251") {
            p.args.encoding = settings::TextEncoding::Cp1251;
        } else if (*p.encoding == "utf-8" || *p.encoding == "utf8") {
            p.args.encoding = settings::TextEncoding::Utf8;
        } else {
            return UsageError(
                settings::Fill(Z51_TR("z51ctl", "--encoding %1: кодировка может быть cp1251 или utf-8"), {*p.encoding}),
                false);
        }
    }
    // A shared journal's address that is none is refused before anything
    // starts: nothing would be sent to it.
    if (p.journal && !p.journal->empty()) {
        std::string error;
        if (!journal::ParsePostgresUrl(*p.journal, error)) return UsageError("--journal: " + error, false);
    }
    // Whatever the parser left over, at any level the line reached.
    const auto reached = parser.Reached();
    // Help wins over leftovers and wrong lines. A leaf gets its own block, e.g. "station --help";
    // the program or a group alone gets the whole text.
    if (p.help) {
        // "z51ctl station --help": the station's part; the whole text otherwise.
        const auto asked = parser.leaves.find(reached.back());
        if (asked == parser.leaves.end()) {
            std::cout << UsageText();
        } else {
            const CommandEntry& e = *asked->second;
            std::cout << CommandUsageText(e.group ? std::string(e.group) + " " + e.name : std::string(e.name));
        }
        return kExitOk;
    }
    // Each level was allowed extras, so leftovers are gathered from every reached subcommand; any
    // word at all makes the line wrong.
    std::vector<std::string> extras;
    for (const CLI::App* node : reached) {
        for (const std::string& s : node->remaining()) extras.push_back(s);
    }
    const auto leaf = parser.leaves.find(reached.back());
    if (leaf == parser.leaves.end() || !extras.empty()) return WrongLine(parser, extras, false);
    const CommandEntry& entry = *leaf->second;

    // The trace file is opened before anything is sent, and names itself
    // when it cannot be.
    device::FileTrace trace;
    if (p.trace) {
        // Opened before the command runs, so a bad path gives exit code 1 before any frame is
        // sent.
        if (auto error = trace.Open(settings::PathFromUtf8(*p.trace))) {
            std::cerr << "z51ctl: --trace: " << error->Message() << "\n";
            return kExitFailure;
        }
    }
    device::TraceSink* sink = p.trace ? &trace : nullptr;

    // One session on the standard streams, marked interactive and alone; an empty port list means
    // the remembered port.
    if (p.ports.size() <= 1) {
        SessionOutput output{&std::cout, &std::cerr, p.quiet, p.json, true, sink, p.journal, true};
        Cli cli(p.ports.empty() ? std::nullopt : std::optional<std::string>(p.ports.front()), output);
        return entry.run(cli, p.args);
    }

    // Several trackers at once.
    std::set<std::string> seen;
    // A port given twice is refused before anything runs, since two sessions on one port would
    // collide.
    for (const std::string& port : p.ports) {
        if (!seen.insert(port).second)
            return UsageError(settings::Fill(Z51_TR("z51ctl", "порт %1 указан дважды"), {port}), false);
    }
    if (!RunsOnManyPorts(entry)) {
        return UsageError(
            Z51_TR("z51ctl", "несколько --port: только settings write, settings read -o ПАПКА и firmware update --yes"),
            false);
    }
    Command run = entry.run;
    // Fleet sessions cannot ask questions, so the firmware update's confirmation must be given up
    // front with --yes.
    if (entry.run == FirmwareUpdateCommand && !p.args.yes) {
        return UsageError(
            Z51_TR("z51ctl", "firmware update на нескольких трекерах: нужен --yes (вопросы задать некому)"), false);
    }
    // For several trackers, -o names a folder, and the read switches to the variant that names
    // each file by the tracker's id.
    if (entry.run == SettingsReadCommand) {
        if (!p.args.output)
            return UsageError(Z51_TR("z51ctl", "settings read на нескольких трекерах: -o ПАПКА"), false);
        run = SettingsReadIntoFolderCommand;
    }
    // Runs the command on every port, prints one results table (JSON with --json), and takes the
    // exit code from the combined results.
    const auto results = RunOnPorts(p.ports, run, p.args, sink, p.journal);
    PrintFleetResults(std::cout, results, p.json);
    return FleetExitCode(results);
}

}  // namespace z51::cli
