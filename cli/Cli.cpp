/*
 * Implements the session that every z51ctl command shares. A Cli builds one device object on the
 * first Device() call, giving it the --port name, the trace sink and a reporter that prints on the
 * session's error stream. The failure helpers turn device results and messages into exit codes on
 * that stream. Progress and questions use the terminal only when the streams really are terminals.
 * The provisioning journal is opened once, on first use, and Record fills in station, user and
 * port before adding each record.
 */
#include "cli/Cli.h"
#include "settings/UserText.h"

#include "journal/JournalSettings.h"
#include "settings/Cp1251.h"
#include "settings/TextFile.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace z51::cli {
namespace {

// The same terminal test on both platforms; Progress, EndProgress, CanAsk and WriteOutput all
// decide through it.
bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

}  // namespace

// The text is kept before the quiet check, so "find" can read lastText even when nothing is
// printed; tabs and newlines become spaces so each report stays on a single line.
void StderrReporter::ShowMessage(const std::string& caption, const std::string& text) {
    lastText = text;
    if (quiet) return;
    std::string line = text;
    std::replace(line.begin(), line.end(), '\t', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    // The port's own caption "Error" is the one English word left: said in Russian here.
    err_ << (caption == "Error" ? Z51_TR("z51ctl", "Ошибка") : caption) << ": " << line << "\n";
}

Cli::Cli(std::optional<std::string> port, SessionOutput output)
    : port_(std::move(port)), output_(std::move(output)), reporter_(*output_.err) {}

// Built only once per session: the port name and trace sink are applied at creation, and later
// calls return the same object with whatever state earlier exchanges left.
device::Z51_Device& Cli::Device() {
    if (!device_) {
        device_ = std::make_unique<device::Z51_Device>(std::make_unique<serial::VcomLink>(), &store_, &reporter_);
        if (port_) device_->SetPortName(*port_);
        device_->SetTrace(output_.trace);
    }
    return *device_;
}

// Exit codes: a lost port gives 4 (kExitTimeout), the same as a missing reply; PortClosed gives 3;
// Timeout gives 4; any other result, including a bad reply, gives 5. Before any device exists, the
// text comes from DeviceFailureText with empty details.
int Cli::DeviceFailed(device::Result result) const {
    // A port that was there for earlier exchanges of this command and is
    // gone now: the line was lost (unplugged), which is no missing port.
    if (device_ && device_->LostPort()) {
        Err() << device_->FailureText(result) << "\n";
        return kExitTimeout;
    }
    Err() << (device_ ? device_->FailureText(result) : device::DeviceFailureText(result, {}, {})) << "\n";
    switch (result) {
        case device::Result::PortClosed: return kExitNoPort;
        case device::Result::Timeout: return kExitTimeout;
        default: return kExitBadReply;
    }
}

int Cli::Usage(const std::string& message) const {
    Err() << "z51ctl: " << message << "\n";
    return kExitUsage;
}

int Cli::Failed(const std::string& message, int status) const {
    Err() << message << "\n";
    return status;
}

// Writes to stderr directly, not to Err(), and starts with a carriage return so each call
// overwrites the previous count on one terminal line, e.g. "read: 40 / 120".
void Cli::Progress(const std::string& what, std::size_t done, std::size_t total) const {
    if (output_.quiet || !IsTerminal(stderr)) return;
    std::fprintf(stderr, "\r%s: %zu / %zu", what.c_str(), done, total);
    std::fflush(stderr);
}

// Ends the overwritten progress line with a newline; it is skipped under the same conditions as
// Progress, so no stray blank line appears in quiet or piped runs.
void Cli::EndProgress() const {
    if (output_.quiet || !IsTerminal(stderr)) return;
    std::fprintf(stderr, "\n");
}

bool Cli::CanAsk() const { return output_.interactive && IsTerminal(stdin); }

// Only "y", "Y", "yes", "д" and "да" count as yes; an empty line, end of input or anything else is
// no. When no question can be asked, the question is still printed with the note that the answer
// is taken as no.
bool Cli::Confirm(const std::string& question) const {
    if (!CanAsk()) {
        Err() << question << " " << Z51_TR("z51ctl", "(нет ответа: считаю \"нет\")") << "\n";
        return false;
    }
    std::cerr << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "д" || answer == "да";
}

// Conversion to UTF-8 happens only for code page 1251 text when Out() is std::cout and stdout is a
// terminal; a fleet session's own buffer or a pipe gets the bytes unchanged. With a path, the file
// is replaced and a write error gives kExitFailure.
int WriteOutput(Cli& cli, const std::optional<std::string>& path, const std::string& bytes, OutputText kind) {
    if (!path) {
        const bool toTerminal = &cli.Out() == &std::cout && IsTerminal(stdout);
        cli.Out() << (kind == OutputText::Cp1251 && toTerminal ? settings::Cp1251ToUtf8(bytes) : bytes) << std::flush;
        return kExitOk;
    }
    if (auto error = settings::WriteFileReplacing(settings::PathFromUtf8(*path), bytes))
        return cli.Failed(error->Message());
    return kExitOk;
}

}  // namespace z51::cli

namespace z51::cli {

// journalTried_ makes this a one-time attempt: if the opened journal is not usable it is reset,
// and every later call returns null without trying again. A non-empty error is only reported; the
// journal may still be usable.
journal::Journal* Cli::Journal() {
    if (!journalTried_) {
        journalTried_ = true;
        std::string error;
        journal_ = journal::OpenJournal(output_.journalServer, error);
        // A remembered address that is none is named at every start; the
        // records stay on this computer meanwhile.
        if (!error.empty()) Err() << Z51_TR("z51ctl", "Журнал настройки:") << " " << error << "\n";
        if (!journal_->Usable()) {
            Err() << journal_->Trouble() << "\n";
            journal_.reset();
        }
    }
    return journal_.get();
}

// The port is taken from the device only when the record has none and a device was created; with
// no journal the record is dropped silently, since the reason was already printed when opening
// failed.
void Cli::Record(tools::JournalRecord record) {
    record.station = journal::StationName();
    record.user = journal::UserName();
    if (record.port.empty() && device_) record.port = device_->PortName();
    journal::Journal* journal = Journal();
    if (!journal) return;
    const journal::Recorded recorded = journal->Add(std::move(record));
    if (!recorded.trouble.empty()) Err() << Z51_TR("z51ctl", "Журнал настройки:") << " " << recorded.trouble << "\n";
}

}  // namespace z51::cli
