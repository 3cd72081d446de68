#include "journal/PostgresUrl.h"

#include "settings/UserText.h"

#include <QUrl>
#include <QUrlQuery>

namespace z51::journal {

std::string PostgresAddress::Shown() const {
    if (!written.empty()) return written;
    // Appended piece by piece (g++ 12 warns falsely on "literal" + string
    // temporaries in release builds). A socket folder goes in the query,
    // where the address check reads it back.
    std::string shown("postgresql://");
    shown.append(user).append("@");
    const bool folder = host.find('/') != std::string::npos;
    if (!folder) shown.append(host);
    if (port != 5432) shown.append(":").append(std::to_string(port));
    shown.append("/").append(database);
    if (folder) shown.append("?host=").append(host);
    return shown;
}

std::string WithoutPassword(const std::string& text) {
    // "scheme://user:password@host..." -> "scheme://user@host...".
    const std::size_t authority = text.find("://");
    if (authority == std::string::npos) return text;
    const std::size_t at = text.find('@', authority + 3);
    if (at == std::string::npos) return text;
    const std::size_t colon = text.find(':', authority + 3);
    if (colon == std::string::npos || colon > at) return text;
    std::string shown = text.substr(0, colon);
    shown.append(text, at, std::string::npos);
    return shown;
}

std::optional<PostgresAddress> ParsePostgresUrl(const std::string& text, std::string& error) {
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "postgresql" && url.scheme() != "postgres")) {
        error = Z51_TR("journal", "адрес журнала должен иметь вид postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА:") + " " +
                WithoutPassword(text);
        return std::nullopt;
    }
    PostgresAddress address;
    address.user = url.userName(QUrl::FullyDecoded).toStdString();
    address.password = url.password(QUrl::FullyDecoded).toStdString();
    address.host = url.host(QUrl::FullyDecoded).toStdString();
    address.port = url.port(5432);
    address.database = url.path(QUrl::FullyDecoded).mid(1).toStdString();
    const QUrlQuery query(url);
    if (query.hasQueryItem("host")) address.host = query.queryItemValue("host", QUrl::FullyDecoded).toStdString();
    if (address.host.empty()) address.host = "localhost";
    address.written = WithoutPassword(text);
    if (address.user.empty() || address.database.empty()) {
        error = Z51_TR("journal",
                       "в адресе журнала нет пользователя или базы (нужен вид "
                       "postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА):") +
                " " + WithoutPassword(text);
        return std::nullopt;
    }
    return address;
}

}  // namespace z51::journal
