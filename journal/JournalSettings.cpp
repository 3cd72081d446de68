#include "journal/JournalSettings.h"

#include "platform/RememberedSettings.h"
#include "settings/UserText.h"

namespace z51::journal {

namespace {

constexpr const char* kServerKey = "JournalServer";

}  // namespace

std::string RememberedServer() { return tools::RememberedSettings().value(kServerKey).toString().toStdString(); }

void RememberServer(const std::string& url) {
    QSettings settings = tools::RememberedSettings();
    settings.setValue(kServerKey, QString::fromStdString(url));
    settings.sync();
}

std::unique_ptr<Journal> OpenJournal(const std::optional<std::string>& url, std::string& error) {
    const std::string address = url ? *url : RememberedServer();
    std::optional<PostgresAddress> server;
    if (!address.empty()) {
        server = ParsePostgresUrl(address, error);
        if (!server) {
            error = settings::Fill(Z51_TR("journal", "%1; записи журнала остаются на этом компьютере"), {error});
        }
    }
    return std::make_unique<Journal>(Journal::DefaultLocalFile(), server);
}

}  // namespace z51::journal
