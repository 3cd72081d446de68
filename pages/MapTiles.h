#pragma once
// The map's optional background: square pictures of the world ("tiles",
// 256 pixels, Web Mercator, z/x/y as the common tile servers number them)
// fetched from a URL template the user sets, kept in a disk cache and in
// memory. Asking for a tile never waits: a tile not held yet is requested
// and `TileArrived` follows when it comes; the map is drawn meanwhile, on
// its grid. A program built without Qt Network has no tiles (`Available`).

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

namespace z51::pages {

// What the user chose for the background, remembered between runs.
struct TileSettings {
    bool shown = false;  // off until the user turns it on: no outside server is asked unasked
    QString urlTemplate;
    QString attribution;  // shown on the map while tiles are

    static TileSettings Load();
    void Save() const;
};

// OpenStreetMap's own tiles, and the credit their licence asks for.
QString DefaultTileUrl();
QString DefaultTileAttribution();
// Why a URL template is no use ("" when it is one): http or https, with
// {z}, {x} and {y}.
QString TileUrlProblem(const QString& urlTemplate);
// The address of one tile.
QString TileUrl(const QString& urlTemplate, int z, int x, int y);

class MapTiles final : public QObject {
    Q_OBJECT
public:
    // Tiles cached on disk in `cacheFolder`; the user's cache folder when
    // empty.
    explicit MapTiles(QObject* parent = nullptr, const QString& cacheFolder = {});
    ~MapTiles() override;

    static bool Available();

    // A new source: what was held and what failed is forgotten.
    void SetUrlTemplate(const QString& urlTemplate);
    QString UrlTemplate() const { return urlTemplate_; }

    // Starts a drawing: requests asked for by earlier drawings and not yet
    // sent are dropped, so that only what is in view is fetched.
    void BeginFrame();
    // The tile when held; otherwise it is requested (once) and nothing is
    // returned.
    const QImage* Tile(int z, int x, int y);
    // The tile when held, never requested (for drawing a coarser tile
    // stretched until the finer one comes).
    const QImage* Held(int z, int x, int y) const;
    int Requested() const { return requested_; }  // requests sent since the source was set
    // Requests wanted or sent and not yet answered; of them, those sent.
    int Pending() const;
    int InFlight() const;

signals:
    void TileArrived();

private:
    class Fetcher;
    std::unique_ptr<Fetcher> fetcher_;
    QString urlTemplate_;
    int requested_ = 0;
};

}  // namespace z51::pages
