// A program built without Qt Network (the Windows build's own Qt): the map
// has no background, and the page says so instead of offering one.
#include "pages/MapTiles.h"

namespace z51::pages {

class MapTiles::Fetcher {};

MapTiles::MapTiles(QObject* parent, const QString&) : QObject(parent) {}

MapTiles::~MapTiles() = default;

bool MapTiles::Available() { return false; }

void MapTiles::SetUrlTemplate(const QString& urlTemplate) { urlTemplate_ = urlTemplate; }

void MapTiles::BeginFrame() {}

const QImage* MapTiles::Held(int, int, int) const { return nullptr; }

const QImage* MapTiles::Tile(int, int, int) { return nullptr; }

}  // namespace z51::pages
