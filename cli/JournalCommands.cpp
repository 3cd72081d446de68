// journal [--id N] [--since DATE] [--json | --csv], and journal push.

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "settings/UserText.h"
#include "tools/TrackExport.h"

#include <iostream>

namespace z51::cli {

namespace {

// Empty text when the record has no tracker id; the CSV leaves that field blank and the plain
// listing shows "-" instead.
std::string Id(const tools::JournalRecord& r) { return r.trackerId ? std::to_string(*r.trackerId) : ""; }

}  // namespace

int JournalListCommand(Cli& cli, const CommandArgs& command) {
    // Operands are refused, and so are --json and --csv together, since only one format can be
    // printed.
    if (!command.operands.empty() || (cli.Json() && command.csvList)) {
        return cli.Usage("journal [--id N] [--since DATE] [--json | --csv]");
    }
    // A date the records' UTC times compare with: 2026-12-01, or a whole
    // time 2026-12-01T08:00:00Z.
    if (command.since) {
        const std::string& since = *command.since;
        // True only when the n characters from position `from` are all ASCII digits; a position
        // past the end fails instead of reading outside the string.
        const auto digits = [&](std::size_t from, std::size_t n) {
            for (std::size_t i = from; i < from + n; ++i) {
                if (i >= since.size() || since[i] < '0' || since[i] > '9') return false;
            }
            return true;
        };
        // Checks characters only: four digits, '-', two digits, '-', two digits at the start of
        // the string.
        const bool date =
            since.size() >= 10 && digits(0, 4) && since[4] == '-' && digits(5, 2) && since[7] == '-' && digits(8, 2);
        // Exactly 10 characters (a bare date) or exactly 20 ending in THH:MM:SSZ;
        // "2026-12-01T08:00" (16 characters) or an offset such as "+03:00" is refused.
        const bool whole =
            since.size() == 10 || (since.size() == 20 && since[10] == 'T' && digits(11, 2) && since[13] == ':' &&
                                   digits(14, 2) && since[16] == ':' && digits(17, 2) && since[19] == 'Z');
        if (!date || !whole)
            return cli.Usage(
                std::string("journal --since: ")
                    .append(settings::Fill(Z51_TR("z51ctl", "дата вида 2026-12-01 или 2026-12-01T08:00:00Z, а не %1"),
                                           {since})));
    }
    // Without a journal the command ends with the general failure status.
    journal::Journal* journal = cli.Journal();
    if (!journal) return kExitFailure;
    journal::JournalFilter filter;
    filter.trackerId = command.trackerIdFilter;
    // No --since becomes an empty string in the filter.
    filter.sinceUtc = command.since.value_or("");
    const auto records = journal->List(filter);
    if (cli.Json()) {
        Json list = Json::array();
        for (const journal::ListedRecord& listed : records) {
            const tools::JournalRecord& r = listed.record;
            // A missing id is written as null rather than left out, so every record has the same
            // keys; "sent" comes from the listing, not from the record.
            list.push_back({{"uuid", r.uuid},
                            {"utc_time", r.utcTime},
                            {"station", r.station},
                            {"user", r.user},
                            {"port", r.port},
                            {"operation", tools::OperationName(r.operation)},
                            {"id", r.trackerId ? Json(*r.trackerId) : Json(nullptr)},
                            {"version_before", r.versionBefore},
                            {"version_after", r.versionAfter},
                            {"settings_file", r.settingsFile},
                            {"settings_sha256", r.settingsSha256},
                            {"ok", r.ok},
                            {"result", r.result},
                            {"differences", r.differences},
                            {"seconds", r.seconds},
                            {"backup", r.backupPath},
                            {"sent", listed.sent}});
        }
        PrintJson(cli.Out(), {{"records", list}});
        return kExitOk;
    }
    if (command.csvList) {
        // The column order matches the fields written below; unlike the JSON, the CSV has no uuid
        // column.
        cli.Out() << "utc_time,station,user,port,operation,id,version_before,version_after,settings_file,"
                     "settings_sha256,ok,result,differences,seconds,backup,sent\n";
        for (const journal::ListedRecord& listed : records) {
            const tools::JournalRecord& r = listed.record;
            // Free text goes through CsvField; the operation name, id, hash and numbers are
            // written bare, and the booleans as 1 or 0.
            cli.Out() << tools::CsvField(r.utcTime) << ',' << tools::CsvField(r.station) << ','
                      << tools::CsvField(r.user) << ',' << tools::CsvField(r.port) << ','
                      << tools::OperationName(r.operation) << ',' << Id(r) << ',' << tools::CsvField(r.versionBefore)
                      << ',' << tools::CsvField(r.versionAfter) << ',' << tools::CsvField(r.settingsFile) << ','
                      << r.settingsSha256 << ',' << (r.ok ? 1 : 0) << ',' << tools::CsvField(r.result) << ','
                      << tools::CsvField(r.differences) << ',' << r.seconds << ',' << tools::CsvField(r.backupPath)
                      << ',' << (listed.sent ? 1 : 0) << "\n";
        }
        return kExitOk;
    }
    for (const journal::ListedRecord& listed : records) {
        const tools::JournalRecord& r = listed.record;
        char seconds[32];
        // One decimal place, e.g. 12.34 seconds prints as 12.3.
        std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
        // Records not yet sent to the server get a trailing marker.
        cli.Out() << r.utcTime << "  " << (Id(r).empty() ? "-" : Id(r)) << "  " << tools::OperationName(r.operation)
                  << "  " << r.station << "  " << r.port << "  " << r.result << "  " << seconds << " "
                  << Z51_TR("z51ctl", "с")
                  << (listed.sent ? "" : std::string("  ").append(Z51_TR("z51ctl", "(не отправлено)"))) << "\n";
    }
    // An empty journal still exits 0; the note is left out in quiet mode.
    if (records.empty() && !cli.Quiet()) cli.Out() << Z51_TR("z51ctl", "Записей нет.") << "\n";
    return kExitOk;
}

int JournalPushCommand(Cli& cli, const CommandArgs& command) {
    if (!command.operands.empty()) return cli.Usage("journal push");
    journal::Journal* journal = cli.Journal();
    if (!journal) return kExitFailure;
    // Pushing needs a configured server; without one the command fails with a hint on the
    // --journal form.
    if (!journal->HasServer())
        return cli.Failed(
            Z51_TR("z51ctl", "Сервер журнала не задан (--journal postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА)"));
    const journal::Pushed pushed = journal->Push();
    // The counts are printed even when the push ran into trouble, so a partial push still shows
    // what went.
    cli.Out() << settings::Fill(Z51_TR("z51ctl", "Отправлено записей: %1, осталось: %2"),
                                {std::to_string(pushed.sent), std::to_string(pushed.left)})
              << "\n";
    // Any trouble text makes the command fail after the counts.
    if (!pushed.trouble.empty()) return cli.Failed(pushed.trouble);
    return kExitOk;
}

}  // namespace z51::cli
