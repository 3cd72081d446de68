// The journal in a build whose Qt has no SQL module (the Windows build's
// own Qt): every operation says the journal is not available, and the
// tracker's operations go on as ever.

#include "journal/Journal.h"

#include "settings/UserText.h"

namespace z51::journal {

namespace {

std::string Unavailable() { return Z51_TR("journal", "Журнал настройки недоступен: программа собрана без Qt SQL"); }

}  // namespace

Journal::Journal(const std::filesystem::path& localFile, std::optional<PostgresAddress> server)
    : localFile_(localFile), server_(std::move(server)), trouble_(Unavailable()) {}

Journal::~Journal() = default;

// The real journal's signature, which keeps the record it is given.
Recorded Journal::Add(tools::JournalRecord) {  // NOLINT(performance-unnecessary-value-param)
    return {false, false, Unavailable()};
}

Pushed Journal::Push() { return {0, 0, Unavailable()}; }

std::size_t Journal::UnsentCount() { return 0; }

std::vector<ListedRecord> Journal::List(const JournalFilter&) { return {}; }

}  // namespace z51::journal
