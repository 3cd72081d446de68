#pragma once
// The provisioning journal: every operation that changed a tracker, kept in
// a local SQLite file that is always written, and, when a shared PostgreSQL
// server is named, sent there too. A record the server could not take waits
// in the local file as unsent and goes with the next push. Each record is
// one transaction in each database, so a program killed while writing
// leaves it either absent or whole.
//
// A journal and its connections belong to the thread that opened it.

#include "journal/PostgresUrl.h"
#include "tools/JournalRecord.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::journal {

// What became of one record.
struct Recorded {
    bool local = false;   // kept in the local file
    bool sent = false;    // taken by the shared server
    std::string trouble;  // what went wrong with either, for the user; empty when nothing
};

// What a push of the unsent records came to.
struct Pushed {
    std::size_t sent = 0;
    std::size_t left = 0;  // still unsent
    std::string trouble;
};

// Which records to list: all, or those of one tracker, or since a time.
struct JournalFilter {
    std::optional<std::uint32_t> trackerId;
    std::string sinceUtc;  // "2026-12-01" or a full time; empty for all
};

struct ListedRecord {
    tools::JournalRecord record;
    bool sent = false;  // on the shared server (always true without one)
};

class Journal {
public:
    // The local file (made with its folder when missing) and the shared
    // server's address, or none. A local file that cannot be opened leaves
    // the journal unusable: `Trouble()` says why.
    Journal(const std::filesystem::path& localFile, std::optional<PostgresAddress> server);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    bool Usable() const { return local_.isEmpty() == false && trouble_.empty(); }
    const std::string& Trouble() const { return trouble_; }
    const std::filesystem::path& LocalFile() const { return localFile_; }
    bool HasServer() const { return server_.has_value(); }

    // Keeps the record locally, then sends what is unsent (this one and any
    // earlier) when there is a server. Fills the record's uuid when empty.
    Recorded Add(tools::JournalRecord record);
    // Sends every unsent record to the server, oldest first.
    Pushed Push();
    std::size_t UnsentCount();
    // The records, oldest first.
    std::vector<ListedRecord> List(const JournalFilter& filter);

    // Where the journal is kept by default: journal.sqlite in the program's
    // data folder.
    static std::filesystem::path DefaultLocalFile();

private:
    std::filesystem::path localFile_;
    std::optional<PostgresAddress> server_;
    QString local_;  // connection names
    QString remote_;
    std::string trouble_;

    bool OpenRemote(std::string& trouble);
    // False when the server failed (the connection is then closed).
    bool SendRecords(const std::vector<tools::JournalRecord>& records, Pushed& pushed);
    void CloseRemote();
};

// The station's host name and the user's login name, for the records.
std::string StationName();
std::string UserName();
// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcNow();
// The SHA-256 of a file's bytes in hexadecimal; empty when it cannot be read.
std::string FileSha256(const std::filesystem::path& file);
// The SHA-256 of `bytes`, in hexadecimal.
std::string Sha256Hex(const std::string& bytes);

}  // namespace z51::journal
