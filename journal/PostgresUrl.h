#pragma once
// A shared journal's address: "postgresql://USER[:PASSWORD]@HOST[:PORT]/DB",
// where HOST may be a Unix socket folder, written percent-encoded
// ("%2Ftmp%2Fpg") or given as "?host=/tmp/pg".

#include <optional>
#include <string>

namespace z51::journal {

struct PostgresAddress {
    std::string user;
    std::string password;
    std::string host;  // a name, an address or a socket folder (starts with '/')
    int port = 5432;
    std::string database;

    // The address without its password, to show.
    std::string Shown() const;
};

// The address, or nothing with `error` saying what is wrong.
std::optional<PostgresAddress> ParsePostgresUrl(const std::string& url, std::string& error);

}  // namespace z51::journal
