#include "journal/PostgresUrl.h"

#include "settings/UserText.h"

#include <QUrl>
#include <QUrlQuery>

namespace z51::journal {

std::string PostgresAddress::Shown() const {
    // Appended piece by piece (g++ 12 warns falsely on "literal" + string
    // temporaries in release builds).
    std::string shown("postgresql://");
    shown.append(user).append("@");
    if (host.find('/') == std::string::npos) {
        shown.append(host);
    } else {
        shown.append(QUrl::toPercentEncoding(QString::fromStdString(host)).toStdString());
    }
    if (port != 5432) shown.append(":").append(std::to_string(port));
    return shown.append("/").append(database);
}

std::optional<PostgresAddress> ParsePostgresUrl(const std::string& text, std::string& error) {
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "postgresql" && url.scheme() != "postgres")) {
        error = Z51_TR("journal", "адрес журнала должен иметь вид postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА:") + " " + text;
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
    if (address.user.empty() || address.database.empty()) {
        error = Z51_TR("journal", "в адресе журнала нет пользователя или базы:") + " " + text;
        return std::nullopt;
    }
    return address;
}

}  // namespace z51::journal
