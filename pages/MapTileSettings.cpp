/*
 * Stores the map background choice in the remembered settings, and checks and fills tile URL
 * templates. Load reads the three keys with their defaults. When the stored template fails
 * TileUrlProblem, Load goes back to the default template and credit together, so a rejected
 * template is never handed on. Save writes the fields back as they are, without checking them.
 */
#include "pages/MapTiles.h"

#include "platform/RememberedSettings.h"

#include <QCoreApplication>

namespace z51::pages {

namespace {

const char* const kShown = "map/tilesShown";
const char* const kUrl = "map/tileUrl";
const char* const kAttribution = "map/tileAttribution";

}  // namespace

QString DefaultTileUrl() { return QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"); }

// The credit in the program's language; once saved, the user's own text.
QString DefaultTileAttribution() {
    return QCoreApplication::translate("z51::pages::TileSettings", "© участники OpenStreetMap");
}

TileSettings TileSettings::Load() {
    QSettings settings = tools::RememberedSettings();
    TileSettings s;
    s.shown = settings.value(kShown, false).toBool();
    s.urlTemplate = settings.value(kUrl, DefaultTileUrl()).toString();
    s.attribution = settings.value(kAttribution, DefaultTileAttribution()).toString();
    if (!TileUrlProblem(s.urlTemplate).isEmpty()) {
        s.urlTemplate = DefaultTileUrl();
        s.attribution = DefaultTileAttribution();
    }
    return s;
}

void TileSettings::Save() const {
    QSettings settings = tools::RememberedSettings();
    settings.setValue(kShown, shown);
    settings.setValue(kUrl, urlTemplate);
    settings.setValue(kAttribution, attribution);
}

QString TileUrlProblem(const QString& urlTemplate) {
    const QString url = urlTemplate.trimmed();
    if (!url.startsWith(QStringLiteral("http://")) && !url.startsWith(QStringLiteral("https://"))) {
        return QCoreApplication::translate("z51::pages::TileSettings",
                                           "адрес должен начинаться с http:// или https://");
    }
    for (const QString& part : {QStringLiteral("{z}"), QStringLiteral("{x}"), QStringLiteral("{y}")}) {
        if (!url.contains(part))
            return QCoreApplication::translate("z51::pages::TileSettings", "в адресе нет %1").arg(part);
    }
    return {};
}

QString TileUrl(const QString& urlTemplate, int z, int x, int y) {
    QString url = urlTemplate.trimmed();
    url.replace(QStringLiteral("{z}"), QString::number(z));
    url.replace(QStringLiteral("{x}"), QString::number(x));
    url.replace(QStringLiteral("{y}"), QString::number(y));
    return url;
}

}  // namespace z51::pages
