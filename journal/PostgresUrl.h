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
    std::string written;  // the address as the user wrote it, without its password ("" when made in code)

    // The address as the user wrote it, without its password, to show; one
    // made in code in the form "postgresql://USER@/DB?host=FOLDER".
    std::string Shown() const;
};

// `text` with the password of its user part left out.
std::string WithoutPassword(const std::string& text);

// The address, or nothing with `error` saying what is wrong.
std::optional<PostgresAddress> ParsePostgresUrl(const std::string& url, std::string& error);

}  // namespace z51::journal
