#pragma once
// What the journal's tests share: a record with every field set, and the
// test's own PostgreSQL server (started by tests/journal/postgres_server.sh,
// whose socket folder is named in the file Z51_TEST_PG_RECORD points to).

#include "journal/Journal.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace z51::testing {

inline tools::JournalRecord FullRecord(std::uint32_t id, const std::string& time = "2026-12-13T10:00:00Z") {
    tools::JournalRecord r;
    r.utcTime = time;
    r.station = "bench-1";
    r.user = "installer";
    r.port = "/dev/ttyACM0";
    r.operation = tools::JournalOperation::Station;
    r.trackerId = id;
    r.versionBefore = "000.008";
    r.versionAfter = "000.009";
    r.settingsFile = "/home/installer/парк.txt";
    r.settingsSha256 = std::string(64, 'a');
    r.ok = true;
    r.result = "Настройки записаны и проверены.";
    r.differences = "";
    r.seconds = 12.5;
    r.backupPath = "/home/installer/.local/share/z51-configurator/backups/51000001-20261213T100000Z.txt";
    return r;
}

// The socket folder of the tests' server; empty when none was started.
inline std::string TestServerFolder() {
    const char* record = std::getenv("Z51_TEST_PG_RECORD");
    if (!record) return "";
    std::ifstream in(record);
    std::string folder;
    std::getline(in, folder);
    return folder;
}

inline journal::PostgresAddress TestServer(const std::string& database) {
    journal::PostgresAddress address;
    address.user = "z51";
    address.host = TestServerFolder();
    address.database = database;
    return address;
}

}  // namespace z51::testing
