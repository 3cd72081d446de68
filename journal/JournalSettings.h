#pragma once
// Which journal a program writes: the local file in the data folder, and the
// shared server named on the command line or remembered by the window (the
// same setting serves both, so a station set up in the window journals to
// the same server from z51ctl).

#include "journal/Journal.h"

#include <memory>
#include <optional>
#include <string>

namespace z51::journal {

// The remembered server address ("" for none).
std::string RememberedServer();
void RememberServer(const std::string& url);

// The journal on the default local file, with `url` as its server, or the
// remembered one when `url` is not given ("" given: no server). The local
// journal is kept whatever the address says: an address that is not one
// sets `error` (naming it) and the records wait locally.
std::unique_ptr<Journal> OpenJournal(const std::optional<std::string>& url, std::string& error);

}  // namespace z51::journal
