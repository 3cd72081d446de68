/*
 * Runs one command on several serial ports at once, then folds the runs into a table or JSON
 * summary and one exit status. RunOnPorts starts a Qt thread per port. Each thread has its own Cli
 * session writing into private string streams, and RunOnPorts waits for all of them. After each
 * run, Outcome picks the one line of that run's output that best says how it ended.
 * PrintFleetResults lays those lines out in columns aligned by character count, and FleetExitCode
 * reduces the per-port statuses to one.
 */
#include "cli/Fleet.h"

#include "cli/JsonOutput.h"
#include "settings/UserText.h"
#include "tools/FirmwareTexts.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include <QThread>

namespace z51::cli {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Empty lines are dropped, so "a\n\nb\n" yields just "a" and "b", and every line kept has
        // a first character.
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The line that says how a run ended: the last one, except that the
// closing "cancelled" lines only say that it stopped (the line before them
// says why), and indented lines are items of a list whose heading says it.
std::string Outcome(const std::string& text) {
    const auto lines = Lines(text);
    // As the sessions said them, in the user's language.
    const std::string writeCancelled = Z51_TR("z51ctl", "Запись отменена");
    const std::string updateCancelled = settings::Tr("firmware_texts", tools::firmware_texts::kCancelled);
    // Scans from the last line upward. rfind at position 0 is a prefix test, so lines starting
    // with either cancelled text are skipped along with indented ones.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::string& line = lines[i];
        if (line.front() == ' ' || line.front() == '\t') continue;
        if (line.rfind(writeCancelled, 0) != 0 && line.rfind(updateCancelled, 0) != 0) return line;
    }
    // When every line was skipped, the last line is returned after all; an empty text gives an
    // empty string.
    return lines.empty() ? std::string() : lines.back();
}

// Characters, not bytes, so Russian texts line up.
std::size_t Width(const std::string& utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted; e.g. a four-letter
    // Cyrillic word is eight bytes but has width 4.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Padded(const std::string& text, std::size_t width) {
    const std::size_t w = Width(text);
    // Text already at or over the width is returned unchanged, never cut.
    return text + std::string(w < width ? width - w : 0, ' ');
}

}  // namespace

std::vector<FleetResult> RunOnPorts(const std::vector<std::string>& ports, Command run, const CommandArgs& args,
                                    device::TraceSink* trace, const std::optional<std::string>& journalServer) {
    // Sized up front so each thread writes only its own slot, and no locking is needed.
    std::vector<FleetResult> results(ports.size());
    {
        // QThreads, not plain threads: the serial port needs a Qt thread.
        std::vector<std::unique_ptr<QThread>> threads;
        for (std::size_t i = 0; i < ports.size(); ++i) {
            // The lambda captures results, ports, run, args, trace and journalServer by reference
            // and i by copy. This holds because every thread is waited for before this block ends.
            threads.emplace_back(QThread::create([&, i] {
                std::ostringstream out, err;
                const auto start = std::chrono::steady_clock::now();
                FleetResult& r = results[i];
                r.port = ports[i];
                {
                    // The session, its device object and its port live and
                    // die on this thread.
                    SessionOutput output{&out, &err, true, false, false, trace, std::nullopt, false};
                    output.journalServer = journalServer;
                    Cli cli(ports[i], output);
                    r.exitCode = run(cli, args);
                    r.trackerId = cli.trackerId;
                }
                r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                // A successful run is summed up from standard output, a failed one from standard
                // error. If that stream gives nothing, both are searched together.
                r.message = Outcome(r.exitCode == kExitOk ? out.str() : err.str());
                if (r.message.empty()) r.message = Outcome(out.str() + err.str());
                r.errors = err.str();
            }));
            threads.back()->start();
        }
        // The unique_ptrs destroy the threads only after every wait has returned.
        for (auto& thread : threads) thread->wait();
    }
    return results;
}

void PrintFleetResults(std::ostream& out, const std::vector<FleetResult>& results, bool json) {
    if (json) {
        Json list = Json::array();
        for (const FleetResult& r : results) {
            list.push_back({{"port", r.port},
                            {"id", r.trackerId ? Json(*r.trackerId) : Json(nullptr)},
                            {"ok", r.exitCode == kExitOk},
                            {"exit_status", r.exitCode},
                            {"message", r.message},
                            {"seconds", r.seconds}});
        }
        PrintJson(out, {{"results", list}});
        return;
    }
    const std::string headers[] = {Z51_TR("z51ctl", "Порт"), Z51_TR("z51ctl", "Трекер"), Z51_TR("z51ctl", "Результат"),
                                   Z51_TR("z51ctl", "Время, с")};
    std::vector<std::array<std::string, 4>> rows;
    for (const FleetResult& r : results) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", r.seconds);
        rows.push_back({r.port, r.trackerId ? std::to_string(*r.trackerId) : "-", r.message, seconds});
    }
    std::array<std::size_t, 4> widths{};
    for (std::size_t c = 0; c < 4; ++c) {
        widths[c] = Width(headers[c]);
        for (const auto& row : rows) widths[c] = std::max(widths[c], Width(row[c]));
    }
    const auto line = [&](const std::array<std::string, 4>& cells) {
        // Columns are separated by two spaces. The last column is not padded, so lines carry no
        // trailing spaces.
        out << Padded(cells[0], widths[0]) << "  " << Padded(cells[1], widths[1]) << "  " << Padded(cells[2], widths[2])
            << "  " << cells[3] << "\n";
    };
    line({headers[0], headers[1], headers[2], headers[3]});
    for (const auto& row : rows) line(row);
    std::size_t ok = 0;
    for (const FleetResult& r : results) ok += r.exitCode == kExitOk;
    out << settings::Fill(Z51_TR("z51ctl", "Успешно: %1 из %2"), {std::to_string(ok), std::to_string(results.size())})
        << "\n";
    // What each failed run said, in full, below the table.
    for (const FleetResult& r : results) {
        // Only failed runs that wrote to standard error get a full section here.
        if (r.exitCode != kExitOk && !r.errors.empty()) out << "\n" << r.port << ":\n" << r.errors;
    }
    out << std::flush;
}

int FleetExitCode(const std::vector<FleetResult>& results) {
    // Example: statuses 0, 2, 2 give 2, and statuses 2 and 3 give kExitFailure. All zero, or no
    // results at all, give kExitOk.
    int shared = kExitOk;
    for (const FleetResult& r : results) {
        if (r.exitCode == kExitOk) continue;
        if (shared == kExitOk) {
            shared = r.exitCode;
        } else if (shared != r.exitCode) {
            return kExitFailure;
        }
    }
    return shared;
}

}  // namespace z51::cli
