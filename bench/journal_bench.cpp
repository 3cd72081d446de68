// The time of one provisioning journal record: 1000 records into the local
// SQLite file alone, then, when a PostgreSQL socket folder is given, 1000
// records through a journal with that server (each kept locally and sent
// to the server, each in a transaction of its own). Prints the median and
// the 90th percentile of each, and their ratio.
//
//   z51_journal_bench [PG_SOCKET_FOLDER]

#include "journal/Journal.h"
#include "platform/QtPath.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

z51::tools::JournalRecord Record(std::uint32_t id) {
    z51::tools::JournalRecord r;
    r.utcTime = "2026-12-13T10:00:00Z";
    r.station = "bench-1";
    r.user = "installer";
    r.port = "/dev/ttyACM0";
    r.operation = z51::tools::JournalOperation::Station;
    r.trackerId = id;
    r.versionBefore = "000.008";
    r.versionAfter = "000.009";
    r.settingsFile = "/home/installer/fleet.txt";
    r.settingsSha256 = std::string(64, 'a');
    r.ok = true;
    r.result = "Готово: отключите трекер " + std::to_string(id);
    r.seconds = 12.5;
    r.backupPath = "/home/installer/.local/share/z51-configurator/backups/z51-51000001-20261213-100000Z.txt";
    return r;
}

struct Spread {
    double median, p90;
};

Spread Time(z51::journal::Journal& journal, int count, bool mustSend) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        const z51::journal::Recorded recorded = journal.Add(Record(51000000 + static_cast<std::uint32_t>(i)));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!recorded.local || (mustSend && !recorded.sent)) {
            std::fprintf(stderr, "record %d: %s\n", i, recorded.trouble.c_str());
            std::exit(1);
        }
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 9 / 10]};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kRecords = 1000;
    QTemporaryDir dir;
    z51::journal::Journal local(z51::tools::ToPath(dir.filePath("local.sqlite")), std::nullopt);
    if (!local.Usable()) {
        std::fprintf(stderr, "%s\n", local.Trouble().c_str());
        return 1;
    }
    const Spread sqlite = Time(local, kRecords, false);
    std::printf("SQLite: median %.2f ms, 90%% %.2f ms a record (%d records)\n", sqlite.median, sqlite.p90, kRecords);
    if (argc < 2) return 0;

    z51::journal::PostgresAddress server;
    server.user = "z51";
    server.host = argv[1];
    server.database = "postgres";
    z51::journal::Journal shared(z51::tools::ToPath(dir.filePath("shared.sqlite")), server);
    const Spread postgres = Time(shared, kRecords, true);
    std::printf("SQLite and PostgreSQL on the local socket: median %.2f ms, 90%% %.2f ms a record (%d records)\n",
                postgres.median, postgres.p90, kRecords);
    std::printf("ratio of the medians (with the server / local only): %.2f\n", postgres.median / sqlite.median);
    return 0;
}
