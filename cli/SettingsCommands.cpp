// settings read | write | text, and codes.

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "cli/TrackerBackupStep.h"
#include "journal/Journal.h"
#include "platform/BackupFolder.h"
#include "platform/CarriedImage.h"
#include "rules/CodeList.h"
#include "rules/RuleTable.h"
#include "settings/Cp1251.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/SystemReason.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"
#include "settings/ValueNotes.h"
#include "tools/SettingsBackups.h"
#include "tools/SettingsWrite.h"
#include "tools/TrackerBackup.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <set>

#include <iostream>

namespace z51::cli {

namespace {

// What becomes of a value the settings text cannot carry: listed beside the
// text that is shown, or the refusal of a write that would send it.
enum class Uncarried { List, Refuse };

// Reads a settings file as the import does and builds the settings text,
// listing on standard error what the text cannot carry (or refusing it).
bool LoadSettingsText(Cli& cli, const std::string& file, std::string& text, int& exitCode,
                      settings::SettingsImage* loaded = nullptr, const settings::SettingsImage* mergeOver = nullptr,
                      settings::SettingsFileNotes* notesOut = nullptr,
                      settings::TextEncoding encoding = settings::TextEncoding::Detect,
                      Uncarried uncarried = Uncarried::List) {
    settings::SettingsImage image = mergeOver ? *mergeOver : settings::ZeroImage();
    settings::SettingsFileNotes notes;
    if (auto error = settings::ReadSettingsFile(
            settings::PathFromUtf8(file), image, &notes,
            mergeOver ? settings::FileReading::Merge : settings::FileReading::Replace, encoding)) {
        exitCode = cli.Failed(error->Message());
        return false;
    }
    for (const std::string& line : notes.unknownLines) {
        cli.Err() << Z51_TR("z51ctl", "Предупреждение:") << " " << file << ", " << line << " "
                  << Z51_TR("z51ctl", "(не задаёт переменную, пропущена)") << "\n";
    }
    for (const std::string& line : notes.longLines) {
        cli.Err() << Z51_TR("z51ctl", "Предупреждение:") << " " << file << ", " << line << " "
                  << Z51_TR("z51ctl", "(пропущена)") << "\n";
    }
    for (const std::string& line : notes.changedValues) {
        cli.Err() << Z51_TR("z51ctl", "Предупреждение:") << " " << file << ", " << line << "\n";
    }
    if (notesOut) *notesOut = notes;
    // One failure, one message: a write names what is too long in its refusal.
    if (uncarried == Uncarried::Refuse) {
        if (const auto values = settings::UncarriedValues(image); !values.empty()) {
            exitCode = cli.Failed(settings::UncarriedRefusal(values));
            return false;
        }
    }
    settings::PC_OptionManager manager(image);
    const settings::SettingsText built = settings::BuildSettingsText(manager.ValueList());
    for (const std::string& line : built.omitted) {
        cli.Err() << Z51_TR("z51ctl", "Не войдет в текст настроек (строка из 50 символов или длиннее):") << " " << line
                  << "\n";
    }
    // The tracker splits its settings text at commas and semicolons too, so
    // such a text arrives cut.
    std::size_t start = 0;
    for (std::size_t end = built.text.find('\n'); end != std::string::npos; end = built.text.find('\n', start)) {
        const std::string line = built.text.substr(start, end - start);
        if (line.find_first_of(",;") != std::string::npos) {
            cli.Err() << Z51_TR("z51ctl", "Трекер разделит строку на запятой или точке с запятой:") << " " << line
                      << "\n";
        }
        start = end + 1;
    }
    text = built.text;
    if (loaded) *loaded = image;
    return true;
}

}  // namespace

int SettingsReadCommand(Cli& cli, const CommandArgs& command) {
    const std::optional<std::string>& output = command.output;
    if (!command.operands.empty()) return cli.Usage("settings read [-o FILE]");
    std::string text;
    if (const device::Result r = cli.Device().ReadSettings(text); device::Failed(r)) return cli.DeviceFailed(r);
    settings::SettingsImage image = settings::ImageFromSettingsText(text);
    const int code = WriteOutput(cli, output, settings::SettingsFileBytes(image), OutputText::Cp1251);
    if (code == kExitOk && output && !cli.Quiet())
        cli.Out() << Z51_TR("z51ctl", "Настройки сохранены:") << " " << *output << "\n";
    return code;
}

namespace {

// "<id>.txt" for the first tracker of this run with that id, "<id>-2.txt"
// and so on for the next ones: two trackers that report the same id (a
// fault, or two fresh boards) keep a file each. A file left by an earlier
// run is replaced as before.
std::string ClaimFileName(const std::filesystem::path& folder, std::uint32_t id) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> claimed;
    const std::lock_guard lock(mutex);
    std::string name = std::to_string(id) + ".txt";
    for (int n = 2; claimed.count(folder / name) > 0; ++n) name = std::to_string(id) + "-" + std::to_string(n) + ".txt";
    claimed.insert(folder / name);
    return name;
}

}  // namespace

int SettingsReadIntoFolderCommand(Cli& cli, const CommandArgs& command) {
    const std::filesystem::path folder = settings::PathFromUtf8(*command.output);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return cli.Failed(settings::Fill(Z51_TR("z51ctl", "Не удалось создать папку \"%1\": %2"),
                                         {*command.output, settings::SystemReason(ec)}));
    std::uint32_t id = 0;
    if (const device::Result r = cli.Device().ReadId(id); device::Failed(r)) return cli.DeviceFailed(r);
    cli.trackerId = id;
    CommandArgs args = command;
    args.output = settings::PathText(folder / ClaimFileName(folder, id));
    return SettingsReadCommand(cli, args);
}

namespace {

// Journals a write that was sent, with the file it came from and the backup
// kept before it.
void JournalWrite(Cli& cli, const tools::SettingsWriteOutcome& outcome, bool verify, const std::string& file,
                  const std::string& utcTime, std::chrono::steady_clock::time_point start) {
    tools::JournalRecord r = tools::SettingsWriteRecord(outcome, verify);
    r.utcTime = utcTime;
    r.trackerId = cli.trackerId;
    r.settingsFile = file;
    r.settingsSha256 = journal::FileSha256(settings::PathFromUtf8(file));
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!cli.backupPath.empty()) r.backupPath = settings::PathText(cli.backupPath);
    cli.Record(std::move(r));
}

}  // namespace

int SettingsWriteCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    const bool noVerify = command.noVerify;
    const bool noBackup = command.noBackup;
    if (args.size() != 1) return cli.Usage("settings write [--no-verify] [--no-backup] [--merge] [--verbose] FILE");
    std::string text;
    int exitCode = kExitOk;
    settings::SettingsImage sent = settings::ZeroImage();
    settings::SettingsFileNotes notes;
    // The file is read and checked before the tracker is asked anything; a
    // merge lists what it says once it is read over the tracker's settings.
    if (command.merge) {
        if (auto error = settings::ReadSettingsFile(settings::PathFromUtf8(args[0]), sent, &notes,
                                                    settings::FileReading::Replace, command.encoding))
            return cli.Failed(error->Message());
    } else if (!LoadSettingsText(cli, args[0], text, exitCode, &sent, nullptr, &notes, command.encoding,
                                 Uncarried::Refuse)) {
        return exitCode;
    }
    // A value the settings text cannot carry would reach the tracker as its
    // default: the write is refused before anything is sent.
    if (const auto uncarried = settings::UncarriedValues(sent); !uncarried.empty())
        return cli.Failed(settings::UncarriedRefusal(uncarried));
    settings::SettingsImage held = settings::ZeroImage();
    const bool readHeld = !noBackup || command.merge;
    if (readHeld) {
        tools::TrackerBackup backup =
            tools::KeepTrackerBackup(cli.Device(), tools::BackupFolder(), std::time(nullptr), !noBackup);
        if (backup.Read()) held = backup.held;
        if (const int code = ReportBackup(cli, backup, !noBackup); code != kExitOk) {
            // --no-backup helps only where the tracker answered but its
            // backup could not be kept; a tracker that does not answer
            // cannot be written either way.
            if (!noBackup && backup.Read()) {
                cli.Err() << Z51_TR("z51ctl", "Запись отменена") << " "
                          << Z51_TR("z51ctl", "(без резервной копии: --no-backup).") << "\n";
            } else {
                cli.Err() << Z51_TR("z51ctl", "Запись отменена.") << "\n";
            }
            return code;
        }
    }
    if (command.merge) {
        // Only the file's variables change, over what the tracker holds.
        if (!LoadSettingsText(cli, args[0], text, exitCode, &sent, &held, nullptr, command.encoding, Uncarried::Refuse))
            return exitCode;
    }
    if (readHeld) {
        // A settings file holds only what differs from the defaults: without
        // --merge every variable it does not name returns to its default.
        const auto changes = settings::DiffImages(held, sent);
        const std::string counts[] = {std::to_string(changes.size()), std::to_string(notes.namedVariables)};
        cli.Out() << settings::Fill(command.merge ? Z51_TR("z51ctl",
                                                           "Запись изменит переменных в трекере: %1 (файл задаёт %2, "
                                                           "остальные не меняются)")
                                                  : Z51_TR("z51ctl",
                                                           "Запись изменит переменных в трекере: %1 (файл задаёт %2, "
                                                           "остальные возвращаются к значениям по умолчанию; только "
                                                           "заданные файлом: --merge)"),
                                    {counts[0], counts[1]})
                  << "\n";
        if (command.verbose) {
            for (const auto& d : changes) cli.Out() << "  " << d.Line() << "\n";
        }
    }
    const std::string utcTime = journal::UtcNow();
    const auto start = std::chrono::steady_clock::now();
    const tools::SettingsWriteOutcome outcome = tools::WriteSettingsAndVerify(cli.Device(), sent, !noVerify);
    JournalWrite(cli, outcome, !noVerify, args[0], utcTime, start);
    if (device::Failed(outcome.written)) return cli.DeviceFailed(outcome.written);
    if (noVerify) {
        cli.Out() << Z51_TR("z51ctl", "Настройки записаны.") << "\n";
        return kExitOk;
    }
    if (device::Failed(outcome.readBack)) {
        cli.Out() << Z51_TR("z51ctl", "Настройки записаны, но не проверены: трекер не отдал их обратно.") << "\n";
        cli.DeviceFailed(outcome.readBack);
        return kExitFailure;
    }
    const auto& differences = outcome.differences;
    if (differences.empty()) {
        cli.Out() << Z51_TR("z51ctl", "Настройки записаны и проверены.") << "\n";
        return kExitOk;
    }
    cli.Err() << settings::Fill(Z51_TR("z51ctl", "Трекер хранит не то, что записано (%1):"),
                                {std::to_string(differences.size())})
              << "\n";
    for (const auto& d : differences) cli.Err() << "  " << d.Line() << "\n";
    return kExitFailure;
}

// Differences between two files, or between a file and the tracker.
int SettingsDiffCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (args.empty() || args.size() > 2) return cli.Usage("settings diff FILE [FILE]");
    settings::SettingsImage first = settings::ZeroImage(), second = settings::ZeroImage();
    // As diff(1): 0 the same, 1 differences, 2 or more trouble (a file that
    // cannot be read; a tracker that does not answer gives its own status).
    if (auto error = settings::ReadSettingsFile(settings::PathFromUtf8(args[0]), first, nullptr,
                                                settings::FileReading::Replace, command.encoding))
        return cli.Failed(error->Message(), kExitUsage);
    if (args.size() == 2) {
        if (auto error = settings::ReadSettingsFile(settings::PathFromUtf8(args[1]), second, nullptr,
                                                    settings::FileReading::Replace, command.encoding))
            return cli.Failed(error->Message(), kExitUsage);
    } else {
        std::string text;
        if (const device::Result r = cli.Device().ReadSettings(text); device::Failed(r)) return cli.DeviceFailed(r);
        second = settings::ImageFromSettingsText(text);
    }
    const auto differences = settings::DiffImages(first, second);
    if (cli.Json()) {
        PrintJson(cli.Out(), DifferencesJson(differences));
    } else {
        for (const auto& d : differences) cli.Out() << d.Line() << "\n";
        if (differences.empty() && !cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Различий нет.") << "\n";
    }
    return differences.empty() ? kExitOk : kExitFailure;
}

int SettingsBackupsCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage("settings backups");
    const auto backups = tools::ListBackups(tools::BackupFolder());
    for (const tools::Backup& b : backups) {
        cli.Out() << b.trackerId << "  " << b.utcTime << "  " << b.path.string() << "\n";
    }
    if (backups.empty() && !cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Резервных копий нет.") << "\n";
    return kExitOk;
}

int SettingsTextCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (args.size() != 1) return cli.Usage("settings text FILE");
    std::string text;
    int exitCode = kExitOk;
    if (!LoadSettingsText(cli, args[0], text, exitCode, nullptr, nullptr, nullptr, command.encoding)) return exitCode;
    return WriteOutput(cli, std::nullopt, text, OutputText::Cp1251);
}

// Lists the rules that cannot work as the user expects; exit 1 when there are any.
int SettingsCheckCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (args.size() != 1) return cli.Usage("settings check FILE");
    settings::SettingsImage image = settings::ZeroImage();
    settings::SettingsFileNotes notes;
    // 0 clean, 1 findings, 2 a file that cannot be read (as diff(1)).
    if (auto error = settings::ReadSettingsFile(settings::PathFromUtf8(args[0]), image, &notes,
                                                settings::FileReading::Replace, command.encoding))
        return cli.Failed(error->Message(), kExitUsage);
    const auto findings = rules::CheckRules(image);
    // Values not stored as written, then stored values outside their limits.
    std::vector<std::string> values = notes.changedValues;
    for (std::string& line : settings::ValuesOutsideLimits(image)) {
        // A value the import already named is not named twice.
        const std::string name = line.substr(0, line.find('=') + 1);
        const bool named =
            std::any_of(notes.changedValues.begin(), notes.changedValues.end(),
                        [&name](const std::string& n) { return n.find(": " + name) != std::string::npos; });
        if (!named) values.push_back(std::move(line));
    }
    if (cli.Json()) {
        PrintJson(cli.Out(), FindingsJson(findings, values));
    } else {
        for (const std::string& line : values) cli.Out() << line << "\n";
        for (const rules::RuleFinding& f : findings) cli.Out() << f.Line() << "\n";
        if (findings.empty() && values.empty() && !cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Замечаний нет.") << "\n";
    }
    return findings.empty() && values.empty() ? kExitOk : kExitFailure;
}

int CodesCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (args.size() != 1) return cli.Usage("codes FILE");
    const auto image = tools::LoadCarriedImage();
    if (!image) return cli.Failed(Z51_TR("z51ctl", "Встроенный образ прошивки не найден"));
    if (auto error = rules::WriteCodeList(settings::PathFromUtf8(args[0]), settings::Cp1251ToUtf8(image->Version())))
        return cli.Failed(error->Message());
    if (!cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Список кодов записан:") << " " << args[0] << "\n";
    return kExitOk;
}

}  // namespace z51::cli
