// The tiles fetched with Qt Network: at most a few requests in flight, the
// newest wishes first, every answer kept in a disk cache that a later run
// reads before it asks the server again.
#include "pages/MapTiles.h"

#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QStandardPaths>

#include <deque>

namespace z51::pages {

namespace {

constexpr int kInFlight = 6;                     // tile servers ask clients to keep to a few connections
constexpr int kHeldKb = 48 * 1024;               // decoded tiles kept in memory (about 190)
constexpr qint64 kDiskCacheBytes = 200LL << 20;  // tiles kept on disk
constexpr int kTransferTimeoutMs = 20000;        // a tile that hangs frees its place

quint64 Key(int z, int x, int y) {
    return (static_cast<quint64>(z) << 50) | (static_cast<quint64>(x) << 25) | static_cast<quint64>(y);
}

}  // namespace

class MapTiles::Fetcher {
public:
    Fetcher(MapTiles& owner, const QString& cacheFolder)
        : owner_(owner),
          held_(kHeldKb),
          cacheFolder_(cacheFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                                   QStringLiteral("/z51-configurator/tiles")
                                             : cacheFolder) {}

    void Reset() {
        for (QNetworkReply* reply : inFlight_) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
        inFlight_.clear();
        wanted_.clear();
        asked_.clear();
        failed_.clear();
        held_.clear();
    }

    void BeginFrame() {
        for (const Wish& w : wanted_) asked_.remove(w.key);
        wanted_.clear();
    }

    const QImage* Held(quint64 key) const { return held_.object(key); }
    int Pending() const { return static_cast<int>(inFlight_.size() + wanted_.size()); }
    int InFlight() const { return static_cast<int>(inFlight_.size()); }

    bool Want(quint64 key, const QString& url) {
        if (asked_.contains(key) || failed_.contains(key)) return false;
        asked_.insert(key);
        wanted_.push_back({key, url});
        Send();
        return true;
    }

private:
    struct Wish {
        quint64 key;
        QString url;
    };

    void Send() {
        // The disk cache makes its folders when it is set up: only once a
        // tile is asked for, so a map never shown on tiles writes nothing.
        if (!wanted_.empty() && !network_.cache()) {
            auto* cache = new QNetworkDiskCache(&network_);
            cache->setCacheDirectory(cacheFolder_);
            cache->setMaximumCacheSize(kDiskCacheBytes);
            network_.setCache(cache);
        }
        while (inFlight_.size() < kInFlight && !wanted_.empty()) {
            const Wish wish = wanted_.front();
            wanted_.pop_front();
            QNetworkRequest request{QUrl(wish.url)};
            // Tile servers ask every program to name itself.
            request.setHeader(QNetworkRequest::UserAgentHeader,
                              QStringLiteral("z51-configurator/%1").arg(QCoreApplication::applicationVersion()));
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
            request.setTransferTimeout(kTransferTimeoutMs);
            QNetworkReply* reply = network_.get(request);
            inFlight_.insert(reply);
            QObject::connect(reply, &QNetworkReply::finished, &owner_,
                             [this, reply, key = wish.key] { Finished(reply, key); });
        }
    }

    void Finished(QNetworkReply* reply, quint64 key) {
        inFlight_.remove(reply);
        reply->deleteLater();
        asked_.remove(key);
        QImage image;
        if (reply->error() != QNetworkReply::NoError || !image.loadFromData(reply->readAll())) {
            // Not asked again while this source lasts: a server that fails
            // is not hammered, and the grid shows there.
            failed_.insert(key);
        } else {
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int kb = std::max(1, static_cast<int>(image.sizeInBytes() / 1024));
            held_.insert(key, new QImage(std::move(image)), kb);
            emit owner_.TileArrived();
        }
        Send();
    }

    MapTiles& owner_;
    QNetworkAccessManager network_;
    QCache<quint64, QImage> held_;
    QString cacheFolder_;  // the disk cache's, set up with the first tile asked for
    QSet<QNetworkReply*> inFlight_;
    std::deque<Wish> wanted_;
    QSet<quint64> asked_;  // wanted or in flight
    QSet<quint64> failed_;
};

MapTiles::MapTiles(QObject* parent, const QString& cacheFolder)
    : QObject(parent), fetcher_(std::make_unique<Fetcher>(*this, cacheFolder)) {}

MapTiles::~MapTiles() { fetcher_->Reset(); }

bool MapTiles::Available() { return true; }

void MapTiles::SetUrlTemplate(const QString& urlTemplate) {
    if (urlTemplate == urlTemplate_) return;
    urlTemplate_ = urlTemplate;
    requested_ = 0;
    fetcher_->Reset();
}

void MapTiles::BeginFrame() { fetcher_->BeginFrame(); }

const QImage* MapTiles::Held(int z, int x, int y) const { return fetcher_->Held(Key(z, x, y)); }

int MapTiles::Pending() const { return fetcher_->Pending(); }

int MapTiles::InFlight() const { return fetcher_->InFlight(); }

const QImage* MapTiles::Tile(int z, int x, int y) {
    if (const QImage* image = fetcher_->Held(Key(z, x, y))) return image;
    if (!urlTemplate_.isEmpty() && fetcher_->Want(Key(z, x, y), TileUrl(urlTemplate_, z, x, y))) ++requested_;
    return nullptr;
}

}  // namespace z51::pages
