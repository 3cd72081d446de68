// settings read | write | text, and codes.

#include "cli/Cli.h"
#include "settings/Cp1251.h"
#include "rules/CodeList.h"
#include "rules/RuleTable.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "tools/BackupFolder.h"
#include "tools/CarriedImage.h"
#include "tools/SettingsBackups.h"

#include <ctime>

#include <iostream>

namespace z51::cli {

namespace {

// Reads a settings file as the import does and builds the settings text,
// listing on standard error what the text cannot carry.
bool LoadSettingsText(Cli& cli, const std::string& file, std::string& text, int& exitCode,
                      settings::SettingsImage* loaded = nullptr) {
    settings::SettingsImage image = settings::ZeroImage();
    settings::SettingsFileNotes notes;
    if (auto error = settings::ReadSettingsFile(file, image, &notes)) {
        exitCode = cli.Failed(error->Message());
        return false;
    }
    for (const std::string& line : notes.unknownLines) {
        std::cerr << "Предупреждение: " << file << ", " << line << " (не задаёт переменную, пропущена)\n";
    }
    for (const std::string& line : notes.longLines) {
        std::cerr << "Предупреждение: " << file << ", " << line << " (пропущена)\n";
    }
    settings::PC_OptionManager manager(image);
    const settings::SettingsText built = settings::BuildSettingsText(manager.ValueList());
    for (const std::string& line : built.omitted) {
        std::cerr << "Не войдет в текст настроек (строка из 50 символов или длиннее): " << line << "\n";
    }
    // The tracker splits its settings text at commas and semicolons too, so
    // such a text arrives cut.
    std::size_t start = 0;
    for (std::size_t end = built.text.find('\n'); end != std::string::npos; end = built.text.find('\n', start)) {
        const std::string line = built.text.substr(start, end - start);
        if (line.find_first_of(",;") != std::string::npos) {
            std::cerr << "Трекер разделит строку на запятой или точке с запятой: " << line << "\n";
        }
        start = end + 1;
    }
    text = built.text;
    if (loaded) *loaded = image;
    return true;
}

int ReadCommand(Cli& cli, Args args) {
    std::optional<std::string> output;
    if (!TakeOption(args, "-o", output) || !args.empty()) return cli.Usage("settings read [-o FILE]");
    std::string text;
    if (const int r = cli.Device().ReadSettings(text); r < 0) return cli.DeviceFailed(r);
    settings::SettingsImage image = settings::ZeroImage();
    settings::PC_OptionManager manager(image);
    settings::ReadSettingsText(manager.ValueList(), text);
    return WriteOutput(cli, output, settings::SettingsFileBytes(image), OutputText::Cp1251);
}

// Keeps what the tracker holds now as a backup before it is overwritten.
int TakeBackup(Cli& cli, bool& taken) {
    device::Z51_Device& d = cli.Device();
    std::uint32_t id = 0;
    std::string text;
    if (const int r = d.ReadId(id); r < 0) return cli.DeviceFailed(r);
    if (const int r = d.ReadSettings(text); r < 0) return cli.DeviceFailed(r);
    settings::SettingsImage held = settings::ZeroImage();
    settings::PC_OptionManager manager(held);
    settings::ReadSettingsText(manager.ValueList(), text);
    std::filesystem::path path;
    if (auto error = tools::WriteBackup(tools::BackupFolder(), id, std::time(nullptr), held, &path)) {
        return cli.Failed("Резервная копия не сохранена: " + error->Message());
    }
    std::cerr << "Резервная копия настроек трекера: " << path.string() << "\n";
    taken = true;
    return kExitOk;
}

int WriteCommand(Cli& cli, Args args) {
    const bool noVerify = TakeFlag(args, "--no-verify");
    const bool noBackup = TakeFlag(args, "--no-backup");
    if (args.size() != 1) return cli.Usage("settings write [--no-verify] [--no-backup] FILE");
    std::string text;
    int exitCode = kExitOk;
    settings::SettingsImage sent = settings::ZeroImage();
    if (!LoadSettingsText(cli, args[0], text, exitCode, &sent)) return exitCode;
    if (!noBackup) {
        bool taken = false;
        if (const int code = TakeBackup(cli, taken); code != kExitOk) {
            std::cerr << "Запись отменена (без резервной копии: --no-backup).\n";
            return code;
        }
    }
    if (const int r = cli.Device().WriteSettings(text); r < 0) return cli.DeviceFailed(r);
    if (noVerify) {
        std::cout << "Настройки записаны.\n";
        return kExitOk;
    }
    std::string back;
    if (const int r = cli.Device().ReadSettings(back); r < 0) {
        std::cout << "Настройки записаны, но не проверены: трекер не отдал их обратно.\n";
        cli.DeviceFailed(r);
        return kExitFailure;
    }
    const auto differences = settings::VerifyWrite(sent, back);
    if (differences.empty()) {
        std::cout << "Настройки записаны и проверены.\n";
        return kExitOk;
    }
    std::cerr << "Трекер хранит не то, что записано (" << differences.size() << "):\n";
    for (const auto& d : differences) std::cerr << "  " << d.Line() << "\n";
    return kExitFailure;
}

// Differences between two files, or between a file and the tracker.
int DiffCommand(Cli& cli, const Args& args) {
    if (args.empty() || args.size() > 2) return cli.Usage("settings diff FILE [FILE]");
    settings::SettingsImage first = settings::ZeroImage(), second = settings::ZeroImage();
    if (auto error = settings::ReadSettingsFile(args[0], first)) return cli.Failed(error->Message());
    if (args.size() == 2) {
        if (auto error = settings::ReadSettingsFile(args[1], second)) return cli.Failed(error->Message());
    } else {
        std::string text;
        if (const int r = cli.Device().ReadSettings(text); r < 0) return cli.DeviceFailed(r);
        settings::PC_OptionManager manager(second);
        settings::ReadSettingsText(manager.ValueList(), text);
    }
    const auto differences = settings::DiffImages(first, second);
    for (const auto& d : differences) std::cout << d.Line() << "\n";
    return differences.empty() ? kExitOk : kExitFailure;
}

int BackupsCommand(Cli& cli, const Args& args) {
    if (!args.empty()) return cli.Usage("settings backups");
    for (const tools::Backup& b : tools::ListBackups(tools::BackupFolder())) {
        std::cout << b.trackerId << "  " << b.utcTime << "  " << b.path.string() << "\n";
    }
    return kExitOk;
}

int TextCommand(Cli& cli, const Args& args) {
    if (args.size() != 1) return cli.Usage("settings text FILE");
    std::string text;
    int exitCode = kExitOk;
    if (!LoadSettingsText(cli, args[0], text, exitCode)) return exitCode;
    return WriteOutput(cli, std::nullopt, text, OutputText::Cp1251);
}

// Lists the rules that cannot work as the user expects; exit 1 when there are any.
int CheckCommand(Cli& cli, const Args& args) {
    if (args.size() != 1) return cli.Usage("settings check FILE");
    settings::SettingsImage image = settings::ZeroImage();
    if (auto error = settings::ReadSettingsFile(args[0], image)) return cli.Failed(error->Message());
    const auto findings = rules::CheckRules(image);
    for (const rules::RuleFinding& f : findings) std::cout << f.Line() << "\n";
    return findings.empty() ? kExitOk : kExitFailure;
}

}  // namespace

int SettingsCommand(Cli& cli, const Args& args) {
    if (args.empty()) return cli.Usage("settings read|write|text|check|diff|backups ...");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "read") return ReadCommand(cli, rest);
    if (args[0] == "write") return WriteCommand(cli, rest);
    if (args[0] == "text") return TextCommand(cli, rest);
    if (args[0] == "check") return CheckCommand(cli, rest);
    if (args[0] == "diff") return DiffCommand(cli, rest);
    if (args[0] == "backups") return BackupsCommand(cli, rest);
    return cli.Usage("settings: неизвестная команда " + args[0]);
}

int CodesCommand(Cli& cli, const Args& args) {
    if (args.size() != 1) return cli.Usage("codes FILE");
    const auto image = tools::LoadCarriedImage();
    if (!image) return cli.Failed("Встроенный образ прошивки не найден");
    if (auto error = rules::WriteCodeList(args[0], settings::Cp1251ToUtf8(image->Version()))) return cli.Failed(error->Message());
    return kExitOk;
}

}  // namespace z51::cli
