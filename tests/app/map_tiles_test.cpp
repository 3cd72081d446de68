// The map's background: tiles from the source the user sets, under the
// track, with the source's credit; kept on disk so that a later run draws
// them with the server gone; a server that fails or never answers leaves
// the grid and never holds the drawing up. Served by a local server.

#include "pages/LogEntryModel.h"
#include "pages/LogPage.h"
#include "pages/MapTiles.h"
#include "pages/TrackMapView.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/tile_server.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using tools::LogEntry;

const QColor kTileColour(20, 200, 40);

std::vector<LogEntry> ShortDrive() {
    std::vector<LogEntry> drive;
    for (std::uint32_t i = 0; i < 5; ++i) {
        LogEntry e;
        e.index = i;
        e.utcSeconds = 1714550400 + 60 * i;
        e.hasPosition = e.validFix = true;
        e.lat = 55.75 + 0.002 * i;
        e.lon = 37.61;
        e.speedKmh = 30;
        drive.push_back(e);
    }
    return drive;
}

// Nothing chosen yet: OpenStreetMap's source, turned off.
bool Unchosen() {
    pages::TileSettings{false, pages::DefaultTileUrl(), pages::DefaultTileAttribution()}.Save();
    return true;
}

// A log page with a short drive on its map, drawn at 600 x 400; with the
// background as the user left it, or (`fresh`) as never chosen.
struct MapPage {
    explicit MapPage(bool fresh = true)
        : unchosen(fresh && Unchosen()),
          settings(settings::ZeroImage()),
          page(nullptr, app::PageContext{settings, dialogs, nullptr}) {
        page.mapView->resize(600, 400);
        page.entries->Append(ShortDrive());
        page.mapView->FitTrack();
    }
    // The map as drawn now; a drawing also asks for the tiles in view.
    QImage Drawn() { return page.mapView->grab().toImage(); }
    // Whether a tile's colour shows at the map's top left, away from the
    // track, the legend and the scale bar.
    bool TileShown() { return Drawn().pixelColor(20, 150) == kTileColour; }

    bool unchosen;
    ScriptedDialogs dialogs;
    settings::SettingsImage settings;
    pages::LogPage page;
};

TEST(MapTiles, TilesLieUnderTheTrackWithTheirCreditAndStayOnDisk) {
    TileServer server(kTileColour);
    {
        MapPage map;
        EXPECT_FALSE(map.page.tilesBox->isChecked()) << "no outside server is asked until the user says so";
        map.Drawn();
        EXPECT_TRUE(server.paths.isEmpty());

        map.dialogs.texts = {server.UrlTemplate(), QStringLiteral("© тестовые рисунки")};
        map.page.tileSourceButton->click();
        EXPECT_TRUE(map.page.tilesBox->isChecked());
        while (!map.TileShown()) Spin(20);
        const int zoom = map.page.mapView->TileZoom();
        for (const QString& path : server.paths) {
            EXPECT_TRUE(path.startsWith(QStringLiteral("/%1/").arg(zoom))) << path.toStdString();
        }
        // The credit sits in the bottom right corner, on a light box.
        const QImage drawn = map.Drawn();
        const QColor credit = drawn.pixelColor(drawn.width() - 4, drawn.height() - 4);
        EXPECT_GT(credit.lightness(), 200) << "the credit's box";
        // The choice is remembered.
        const pages::TileSettings remembered = pages::TileSettings::Load();
        EXPECT_TRUE(remembered.shown);
        EXPECT_EQ(remembered.urlTemplate, server.UrlTemplate());
        EXPECT_EQ(remembered.attribution, QStringLiteral("© тестовые рисунки"));

        // Turned off: the grid alone, and nothing more is asked once the
        // requests already sent are answered.
        map.page.tilesBox->click();
        EXPECT_FALSE(map.TileShown());
        SpinUntil([&] { return map.page.tiles->Pending() == 0; });
        const auto asked = server.paths.size();
        const int requested = map.page.tiles->Requested();
        // A drawing asks for its tiles as it draws: none now.
        for (int i = 0; i < 3; ++i) map.Drawn();
        EXPECT_EQ(map.page.tiles->Requested(), requested);
        EXPECT_EQ(map.page.tiles->Pending(), 0);
        EXPECT_EQ(server.paths.size(), asked);
        map.page.tilesBox->click();
    }
    // A later page, the server gone: the tiles come from the disk cache.
    server.Close();
    MapPage later(false);
    EXPECT_TRUE(later.page.tilesBox->isChecked());
    while (!later.TileShown()) Spin(20);
}

TEST(MapTiles, AFailingOrSilentServerLeavesTheGridAndHoldsNothingUp) {
    // Failed tiles are asked for once while the source lasts.
    TileServer failing(kTileColour, TileServer::Mode::Fail);
    MapPage map;
    map.dialogs.texts = {failing.UrlTemplate(), QString()};
    map.page.tileSourceButton->click();
    map.Drawn();
    SpinUntil([&] { return map.page.tiles->Requested() > 0 && map.page.tiles->Pending() == 0; });
    const int asked = map.page.tiles->Requested();
    for (int i = 0; i < 3; ++i) map.Drawn();
    EXPECT_EQ(map.page.tiles->Requested(), asked) << "a failed tile is not asked again";
    EXPECT_EQ(map.page.tiles->Pending(), 0);
    EXPECT_EQ(failing.paths.size(), asked);
    EXPECT_FALSE(map.TileShown());

    // A server that takes the requests and never answers: each drawing
    // comes at once, on the grid, with the track.
    TileServer silent(kTileColour, TileServer::Mode::Silent);
    map.dialogs.texts = {silent.UrlTemplate(), QString()};
    map.page.tileSourceButton->click();
    for (int i = 0; i < 5; ++i) {
        const QImage drawn = map.Drawn();
        EXPECT_NE(drawn.pixelColor(20, 150), kTileColour);
        const QPointF start = map.page.mapView->ToWidget(pages::TrackMapView::Project(55.75, 37.61));
        EXPECT_NE(drawn.pixelColor(start.toPoint()), map.page.mapView->palette().color(QPalette::Window))
            << "the track is drawn";
    }
    // What was sent reaches the server; the rest waits its turn.
    SpinUntil([&] { return map.page.tiles->InFlight() > 0 && silent.paths.size() >= map.page.tiles->InFlight(); });
    EXPECT_LE(map.page.tiles->InFlight(), 6) << "a few requests in flight at most";
    EXPECT_EQ(silent.paths.size(), map.page.tiles->InFlight());
}

TEST(MapTiles, ASourceThatIsNoUrlTemplateIsRefusedNamingIt) {
    MapPage map;
    const pages::TileSettings before = pages::TileSettings::Load();
    for (const QString& url :
         {QStringLiteral("tile.example.org/{z}/{x}/{y}.png"), QStringLiteral("https://tile.example.org/{z}/{x}.png")}) {
        map.dialogs.shown.clear();
        map.dialogs.texts = {url};
        map.page.tileSourceButton->click();
        ASSERT_FALSE(map.dialogs.shown.empty());
        EXPECT_EQ(map.dialogs.shown.back().kind, "error");
        EXPECT_TRUE(map.dialogs.shown.back().text.contains(url)) << map.dialogs.shown.back().text.toStdString();
    }
    const pages::TileSettings after = pages::TileSettings::Load();
    EXPECT_EQ(after.urlTemplate, before.urlTemplate);
    EXPECT_EQ(after.shown, before.shown);
    EXPECT_EQ(after.urlTemplate, pages::DefaultTileUrl()) << "OpenStreetMap until the user sets another";
}

TEST(MapTiles, TheSourcesWordsFollowTheLanguage) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/z51_en.qm")));
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(pages::TileUrlProblem(QStringLiteral("tile.example.org/{z}/{x}/{y}.png")),
              "the address must start with http:// or https://");
    EXPECT_EQ(pages::TileUrlProblem(QStringLiteral("https://tile.example.org/{z}/{x}.png")), "the address has no {y}");
    EXPECT_EQ(pages::DefaultTileAttribution(), "© OpenStreetMap contributors");
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(pages::DefaultTileAttribution(), "© участники OpenStreetMap");
}

}  // namespace
}  // namespace z51::testing
