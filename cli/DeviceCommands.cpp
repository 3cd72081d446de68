// ports, find, id, set-id, version, restart, diag, calibrate.

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "device/MessageDump.h"
#include "settings/Cp1251.h"
#include "settings/UserText.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>
#include <thread>

#include <algorithm>

namespace z51::cli {

namespace {

// Fixed at compile time by Z51_SERVICE_BUILD. set-id and calibrate check it first, so in other
// builds they answer with usage before their operands are looked at.
bool ServiceBuild() {
#ifdef Z51_SERVICE_BUILD
    return true;
#else
    return false;
#endif
}

// Volts as the calibration takes them: times 1000, truncated toward zero;
// refused when the millivolts do not fit the 16-bit field.
bool ToMillivolts(const std::string& text, std::uint16_t& millivolts) {
    char* end = nullptr;
    const double volts = std::strtod(text.c_str(), &end);
    // strtod leaves end at the first unread character, so a text such as "1.2V" fails on its
    // trailing letter. An empty text is refused explicitly, and the infinities and NaN that texts
    // such as "inf" produce are refused by isfinite.
    if (text.empty() || *end != '\0' || !std::isfinite(volts)) return false;
    // Example: "1.2345" gives 1234.5 and is stored as 1234. "65.5359" still fits as 65535, while
    // "65.536" becomes 65536 and is refused.
    const double mv = std::trunc(volts * 1000);
    if (mv < 0 || mv > 65535) return false;
    millivolts = static_cast<std::uint16_t>(mv);
    return true;
}

// Set only by the SIGINT handler that DiagCommand installs. Being volatile sig_atomic_t makes the
// write from the handler and the reads in the watch loop well defined.
volatile std::sig_atomic_t diagInterrupted = 0;
void OnDiagInterrupt(int) { diagInterrupted = 1; }

}  // namespace

int PortsCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage(Z51_TR("z51ctl", "ports: лишние аргументы"));
    for (const std::string& port : serial::CandidatePorts()) cli.Out() << port << "\n";
    return kExitOk;
}

int FindCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage(Z51_TR("z51ctl", "find: лишние аргументы"));
    // A port named with --port (a simulator's pseudo-terminal, say) is tried
    // first. The scan's report is printed once, here, whatever --quiet says.
    cli.Reporter().quiet = true;
    const bool found = cli.Device().FindDevice(serial::CandidatePortsFrom(cli.Device().PortName()));
    cli.Reporter().quiet = false;
    if (!found) {
        if (cli.Json()) {
            PrintJson(cli.Out(), {{"found", false}, {"port", nullptr}, {"message", cli.Reporter().lastText}});
        } else {
            // Tabs in the report become spaces, and a newline is added only when the report does
            // not already end in one, so an empty report still prints one empty line.
            std::string line = cli.Reporter().lastText;
            std::replace(line.begin(), line.end(), '\t', ' ');
            cli.Err() << line << (line.empty() || line.back() != '\n' ? "\n" : "");
        }
        return kExitFailure;
    }
    // On success the report goes to standard output with the same tab-to-space replacement, but no
    // newline is added.
    std::string text = cli.Reporter().lastText;
    if (cli.Json()) {
        PrintJson(cli.Out(), {{"found", true}, {"port", cli.Device().PortName()}, {"message", text}});
        return kExitOk;
    }
    std::string out;
    for (char c : text) out += c == '\t' ? std::string(" ") : std::string(1, c);
    cli.Out() << out;
    return kExitOk;
}

int IdCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage(Z51_TR("z51ctl", "id: лишние аргументы"));
    std::uint32_t id = 0;
    if (const device::Result r = cli.Device().ReadId(id); device::Failed(r)) return cli.DeviceFailed(r);
    // Remembered on the session so that a fleet run can show which tracker answered on each port.
    cli.trackerId = id;
    if (cli.Json()) {
        PrintJson(cli.Out(), {{"id", id}});
        return kExitOk;
    }
    cli.Out() << id << "\n";
    return kExitOk;
}

int SetIdCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!ServiceBuild())
        return cli.Usage(std::string("set-id: ").append(Z51_TR("z51ctl", "доступно только в сервисной сборке")));
    if (args.size() != 1) return cli.Usage("set-id N");
    char* end = nullptr;
    const long long id = std::strtoll(args[0].c_str(), &end, 10);
    // strtoll in base 10 must consume the whole operand; anything else, including an empty
    // operand, is reported as not a valid integer.
    if (args[0].empty() || *end != '\0' || id < INT32_MIN || id > UINT32_MAX) {
        return cli.Failed("'" + args[0] + "' is not a valid integer value");
    }
    if (const device::Result r = cli.Device().SetId(static_cast<std::uint32_t>(id)); device::Failed(r))
        return cli.DeviceFailed(r);
    cli.Out() << Z51_TR("z51ctl", "Установлен серийный номер:") << static_cast<std::uint32_t>(id) << "\n";
    return kExitOk;
}

int VersionCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage(Z51_TR("z51ctl", "version: лишние аргументы"));
    std::string text;
    if (const device::Result r = cli.Device().ReadVersion(text); device::Failed(r)) return cli.DeviceFailed(r);
    device::VersionRecord record;
    // SplitVersionText fills the record's fixed-size type and version fields, and RecordText reads
    // each field bounded by its sizeof.
    cli.Device().SplitVersionText(record, text);
    if (cli.Json()) {
        PrintJson(cli.Out(), VersionJson(device::RecordText(record.type, sizeof record.type),
                                         device::RecordText(record.version, sizeof record.version)));
        return kExitOk;
    }
    // The tracker's texts are code page 1251.
    cli.Out() << Z51_TR("z51ctl", "Тип устройства   : ")
              << settings::Cp1251ToUtf8(device::RecordText(record.type, sizeof record.type)) << "\n"
              << Z51_TR("z51ctl", "Версия прошивки : ")
              << settings::Cp1251ToUtf8(device::RecordText(record.version, sizeof record.version)) << "\n";
    return kExitOk;
}

int RestartCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!args.empty()) return cli.Usage(Z51_TR("z51ctl", "restart: лишние аргументы"));
    if (const device::Result r = cli.Device().Restart(); device::Failed(r)) return cli.DeviceFailed(r);
    if (!cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Команда перезагрузки отправлена.") << "\n";
    return kExitOk;
}

int DiagCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    const bool watch = command.watch;
    if (!args.empty()) return cli.Usage("diag [--watch]");
    // From here on Ctrl+C only sets the flag, so a watch run finishes its current read and print
    // and then returns with status 0.
    std::signal(SIGINT, OnDiagInterrupt);
    do {
        ortex::tlm::messages::DiagnosticBlock block{};
        if (const device::Result r = cli.Device().ReadDiagnostic(block); device::Failed(r)) return cli.DeviceFailed(r);
        if (cli.Json()) {
            // --watch gives one document per line (JSON Lines).
            PrintJson(cli.Out(), DiagnosticJson(ortex::tlm::messages::DiagnosticView::Read(block)), watch);
        } else {
            cli.Out() << ortex::tlm::messages::DumpMessage(ortex::tlm::messages::DiagnosticMessage(block));
            // The flush makes each block appear as soon as it is read, even when output is piped.
            if (watch) cli.Out() << "\n" << std::flush;
        }
        // Five 100 ms sleeps give about half a second between reads while checking the flag every
        // 100 ms. Without --watch this loop does not run and the do-while body runs once.
        for (int i = 0; watch && i < 5 && !diagInterrupted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (watch && !diagInterrupted);
    return kExitOk;
}

int CalibrateCommand(Cli& cli, const CommandArgs& command) {
    const Args& args = command.operands;
    if (!ServiceBuild())
        return cli.Usage(std::string("calibrate: ").append(Z51_TR("z51ctl", "доступно только в сервисной сборке")));
    if (args.size() != 2) return cli.Usage("calibrate AI_VOLTS BATTERY_VOLTS");
    std::uint16_t analog = 0, battery = 0;
    // Both operands are converted in order, analog input first. The first one that fails is named
    // in the error, and nothing is sent to the tracker.
    for (const auto& [text, mv] : {std::pair{&args[0], &analog}, std::pair{&args[1], &battery}}) {
        if (!ToMillivolts(*text, *mv)) {
            return cli.Failed(
                settings::Fill(Z51_TR("z51ctl", "'%1' is not a valid floating point value (0 ... 65.535 В)"), {*text}));
        }
    }
    // The values go to the tracker in millivolts; e.g. a battery operand of 12.5 is sent as 12500.
    if (const device::Result r = cli.Device().StartCalibration(analog, battery); device::Failed(r))
        return cli.DeviceFailed(r);
    // A zero status only means the start was accepted. The calibration goes on in the tracker, and
    // the text asks the user to wait for its sound signal.
    cli.Out() << Z51_TR("z51ctl", "Калибровка запущена.\nДождитесь звукового сигнала ...\n");
    return kExitOk;
}

}  // namespace z51::cli
