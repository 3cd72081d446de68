/*
 * Builds a speed-coloured map of the log's track from the model's rows and paints it with mouse
 * zoom, pan and selection. Take reads the model's rows once each, from taken_ onward, turning
 * valid fixes into Fix entries at Web Mercator world points in [0, 1] and events and fix losses
 * into Marks; EntriesChanged calls it again, and a call with 0 starts over. centre_ and scale_ map
 * world points to widget points through ToWidget and ToWorld, which painting, hit tests, wheel
 * zoom and drag pan all share. paintEvent draws the grid, then tiles, track, legend, scale bar and
 * credit, so each layer lies over the ones before it.
 */
#include "pages/TrackMapView.h"

#include "pages/LogEntryModel.h"
#include "pages/MapTiles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace z51::pages {

namespace {

// The test is strictly greater: fixes exactly 600 seconds apart stay on one part.
constexpr std::int64_t kGapSeconds = std::int64_t{10} * 60;  // positions further apart start a new part of the line
// The equatorial radius 6378137 m gives about 40075017 m round the equator.
constexpr double kEarthCircumference = 2 * std::numbers::pi * 6378137.0;  // metres, as Web Mercator takes it

struct SpeedBand {
    double from;
    QColor colour;
    const char* label;
};

// Ordered by ascending `from`: SpeedColour keeps the last band whose start the speed reaches, so
// 65 km/h gets the 60-90 colour and 90 exactly gets the 90+ colour.
const SpeedBand kBands[] = {
    {0, QColor(40, 90, 200), "0-20"},   {20, QColor(0, 150, 140), "20-40"}, {40, QColor(60, 160, 40), "40-60"},
    {60, QColor(220, 150, 0), "60-90"}, {90, QColor(210, 40, 40), "90+"},
};

const QColor kUnknownSpeed(130, 130, 130);

double Latitude(double worldY) {
    return std::atan(std::sinh(std::numbers::pi * (1 - 2 * worldY))) * 180 / std::numbers::pi;
}

// 1, 2 or 5 times a power of ten, at most `limit`.
double NiceStep(double limit) {
    // Example: limit 37 gives power 10; 50 is too big, so 20 is returned. Limit 7 gives power 1
    // and returns 5.
    const double power = std::pow(10.0, std::floor(std::log10(limit)));
    for (double f : {5.0, 2.0, 1.0}) {
        if (f * power <= limit) return f * power;
    }
    return power;
}

}  // namespace

QColor SpeedColour(double kmh) {
    // Take stores NaN for fixes whose motion is unknown.
    if (std::isnan(kmh)) return kUnknownSpeed;
    // Starting from the first band makes a negative speed take the 0-20 colour.
    QColor colour = kBands[0].colour;
    for (const SpeedBand& band : kBands) {
        if (kmh >= band.from) colour = band.colour;
    }
    return colour;
}

TrackMapView::TrackMapView(LogEntryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("trackMap"));
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(246, 244, 238));
    setPalette(palette);
    connect(&model_, &LogEntryModel::EntriesChanged, this, &TrackMapView::Take);
    // After connecting, so rows already in the model are taken now and later ones as they arrive.
    Take(0);
}

QPointF TrackMapView::Project(double lat, double lon) {
    // Clamped to the Web Mercator limit, where y reaches 0 and 1; at 90 degrees tan and 1/cos
    // diverge. Example: (0, 0) projects to (0.5, 0.5), and longitude 90 to x 0.75.
    const double clamped = std::clamp(lat, -85.05112878, 85.05112878) * std::numbers::pi / 180;
    return {(lon + 180) / 360, (1 - std::log(std::tan(clamped) + 1 / std::cos(clamped)) / std::numbers::pi) / 2};
}

void TrackMapView::Take(int first) {
    // Only 0 resets; any other value carries on from taken_, the number itself is not used.
    if (first == 0) {
        fixes_.clear();
        marks_.clear();
        taken_ = 0;
        lostSinceFix_ = false;
        speedUnknown_ = false;
        fitted_ = false;
        selected_ = -1;
    }
    const auto& entries = model_.Rows();
    // taken_ persists between calls, so each call looks only at rows added since the last one.
    for (; taken_ < entries.size(); ++taken_) {
        const LogRow& e = entries[taken_];
        const int row = static_cast<int>(taken_);
        // Only the first position of a run without fix gets a mark; with no fix before it there is
        // no place, so no mark, but the run still counts as a loss.
        if (e.hasPosition && !e.validFix) {
            // Marked where the tracker last knew where it was.
            if (!lostSinceFix_ && !fixes_.empty()) {
                marks_.push_back({fixes_.back().world, row, true});
            }
            lostSinceFix_ = true;
        }
        // A fix without a time (utcSeconds 0 or less) is left out of the track.
        if (e.hasPosition && e.validFix && e.utcSeconds > 0) {
            // The previous fix's time is read back from its model row, as Fix holds no time.
            const std::int64_t last =
                fixes_.empty() ? 0 : entries[static_cast<std::size_t>(fixes_.back().row)].utcSeconds;
            // A part starts at the first fix, after a lost fix, after more than 600 s, or when
            // time goes backwards. Example: previous fix at 1000 s, this one at 1700 s, 700 > 600,
            // so a break.
            const bool gap =
                fixes_.empty() || lostSinceFix_ || e.utcSeconds - last > kGapSeconds || e.utcSeconds < last;
            const float speed =
                e.motionUnknown ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(e.speedKmh);
            speedUnknown_ = speedUnknown_ || e.motionUnknown;
            fixes_.push_back({Project(e.lat, e.lon), speed, row, gap});
            lostSinceFix_ = false;
        }
        // An event is marked where the tracker was: its own position, or the
        // last fix before it.
        if (e.eventName != 0 && e.kind != tools::LogKind::StateDump && !fixes_.empty()) {
            const bool own = e.hasPosition && e.validFix;
            // With its own fix this is the same point as the fix pushed just above.
            marks_.push_back({own ? Project(e.lat, e.lon) : fixes_.back().world, row, false});
        }
    }
    // The fit happens once; rows arriving later do not move the view.
    if (!fitted_ && !fixes_.empty()) FitTrack();
    update();
}

QString TrackMapView::MarkText(const Mark& mark) const {
    const LogRow& e = model_.Rows()[static_cast<std::size_t>(mark.row)];
    // The time shown is that of the first position without fix, the mark's row.
    if (mark.fixLost) return tr("Нет координат с ") + LogTimeText(e.utcSeconds);
    return QString::fromStdString(model_.EventNameOf(mark.row)) + QStringLiteral("\n") + LogTimeText(e.utcSeconds);
}

int TrackMapView::Segments() const {
    // The first fix always has breakBefore set, so this is the number of parts, and 0 without
    // fixes.
    return static_cast<int>(std::count_if(fixes_.begin(), fixes_.end(), [](const Fix& f) { return f.breakBefore; }));
}

void TrackMapView::FitTrack() {
    if (fixes_.empty()) return;
    // Bounds start inverted so the first fix sets all four.
    double left = 1, right = 0, top = 1, bottom = 0;
    for (const Fix& f : fixes_) {
        left = std::min(left, f.world.x());
        right = std::max(right, f.world.x());
        top = std::min(top, f.world.y());
        bottom = std::max(bottom, f.world.y());
    }
    centre_ = {(left + right) / 2, (top + bottom) / 2};
    // The 1e-7 floor keeps a one-point track from dividing by zero.
    const double spanX = std::max(right - left, 1e-7), spanY = std::max(bottom - top, 1e-7);
    // A 20-pixel margin on each side. Example: 640x480 widget, spans 0.001 by 0.0005: 600/0.001 =
    // 600000 and 440/0.0005 = 880000, so 600000.
    scale_ = std::min((width() - 40) / spanX, (height() - 40) / spanY);
    // The same bounds as wheel zoom; a widget under 40 pixels wide, before it is laid out, gives a
    // negative scale that this lifts to 64.
    scale_ = std::clamp(scale_, 64.0, 256.0 * (1 << 21));
    fitted_ = true;
    update();
}

void TrackMapView::ShowEntry(int row) {
    // Set even when the row has no fix; then only the selection ring is missing.
    selected_ = row;
    for (const Fix& f : fixes_) {
        if (f.row == row) {
            const QPointF at = ToWidget(f.world);
            // Recentres only when the row's first fix lies outside the widget shrunk by 20 pixels
            // on each side.
            if (!rect().adjusted(20, 20, -20, -20).contains(at.toPoint())) centre_ = f.world;
            break;
        }
    }
    update();
}

QPointF TrackMapView::ToWidget(QPointF world) const {
    // ToWidget and ToWorld are inverses for the same centre_, scale_ and widget size.
    return {(world.x() - centre_.x()) * scale_ + width() / 2.0, (world.y() - centre_.y()) * scale_ + height() / 2.0};
}

QPointF TrackMapView::ToWorld(QPointF p) const {
    return {(p.x() - width() / 2.0) / scale_ + centre_.x(), (p.y() - height() / 2.0) / scale_ + centre_.y()};
}

double TrackMapView::MetresPerPixel() const {
    // A world unit spans the circumference times cos(latitude) on the ground. Example: scale 256
    // at the equator gives about 156543 m per pixel.
    return kEarthCircumference * std::cos(Latitude(centre_.y()) * std::numbers::pi / 180) / scale_;
}

std::vector<QPointF> TrackMapView::FixLosses() const {
    std::vector<QPointF> losses;
    for (const Mark& m : marks_) {
        // Widget points for the current view; they change with zoom and pan.
        if (m.fixLost) losses.push_back(ToWidget(m.world));
    }
    return losses;
}

int TrackMapView::EntryAt(QPointF point, double pixels) const {
    // A mark first: it stands for a record of its own.
    for (const Mark& m : marks_) {
        const QPointF d = ToWidget(m.world) - point;
        if (d.x() * d.x() + d.y() * d.y() <= 36) return m.row;
    }
    int best = -1;
    double bestDistance = pixels * pixels;
    for (const Fix& f : fixes_) {
        const QPointF d = ToWidget(f.world) - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        // With <= a later fix at equal distance replaces an earlier one; fixes beyond `pixels` are
        // never chosen.
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = f.row;
        }
    }
    return best;
}

void TrackMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGrid(p);
    // Without fixes only the grid and this text are drawn: no tiles, legend or scale bar.
    if (fixes_.empty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, tr("В журнале нет координат"));
        return;
    }
    if (tiles_ && tilesShown_) DrawTiles(p);
    DrawTrack(p);
    DrawLegend(p);
    DrawScaleBar(p);
    if (tiles_ && tilesShown_) DrawAttribution(p);
}

void TrackMapView::SetTiles(MapTiles* tiles, bool shown, const QString& attribution) {
    if (tiles_ != tiles) {
        // The old source is disconnected so its TileArrived no longer repaints this view.
        if (tiles_) disconnect(tiles_, nullptr, this, nullptr);
        tiles_ = tiles;
        // qOverload picks the argument-free QWidget::update.
        if (tiles_) connect(tiles_, &MapTiles::TileArrived, this, qOverload<>(&QWidget::update));
    }
    tilesShown_ = shown;
    attribution_ = attribution;
    update();
}

int TrackMapView::TileZoom() const {
    // The zoom whose 256-pixel tiles are drawn closest to their own size.
    return std::clamp(static_cast<int>(std::lround(std::log2(scale_ / 256))), 0, 19);
}

void TrackMapView::DrawTiles(QPainter& p) const {
    // Called before any Tile or Held request of the frame.
    tiles_->BeginFrame();
    const int z = TileZoom();
    const int n = 1 << z;
    const QPointF topLeft = ToWorld({0, 0}), bottomRight = ToWorld({double(width()), double(height())});
    // Tile indices covering the view, clamped to the tile grid; the area outside the world gets no
    // tiles.
    const int x0 = std::clamp(static_cast<int>(std::floor(topLeft.x() * n)), 0, n - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor(bottomRight.x() * n)), 0, n - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(topLeft.y() * n)), 0, n - 1);
    const int y1 = std::clamp(static_cast<int>(std::floor(bottomRight.y() * n)), 0, n - 1);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centre first: the tiles in the middle of the view are asked for first.
    std::vector<std::pair<int, int>> order;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) order.emplace_back(x, y);
    }
    // Half a tile is taken off so distances are measured to tile centres, x + 0.5 and y + 0.5.
    const double cx = centre_.x() * n - 0.5, cy = centre_.y() * n - 0.5;
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return std::hypot(a.first - cx, a.second - cy) < std::hypot(b.first - cx, b.second - cy);
    });
    for (const auto& [x, y] : order) {
        // Corners on whole pixels: neighbouring tiles meet without a seam.
        const QPointF from = ToWidget({double(x) / n, double(y) / n});
        const QPointF to = ToWidget({double(x + 1) / n, double(y + 1) / n});
        const QRectF target(QPointF(std::round(from.x()), std::round(from.y())),
                            QPointF(std::round(to.x()), std::round(to.y())));
        if (const QImage* tile = tiles_->Tile(z, x, y)) {
            p.drawImage(target, *tile);
            continue;
        }
        // Until it comes: the part of a coarser tile held, stretched.
        for (int up = 1; up <= 4 && up <= z; ++up) {
            const QImage* coarse = tiles_->Held(z - up, x >> up, y >> up);
            if (!coarse) continue;
            const int parts = 1 << up;
            // The source rectangle assumes a square coarse tile.
            const double side = double(coarse->width()) / parts;
            const QRectF source((x % parts) * side, (y % parts) * side, side, side);
            p.drawImage(target, *coarse, source);
            break;
        }
    }
    p.restore();
}

void TrackMapView::DrawAttribution(QPainter& p) const {
    if (attribution_.isEmpty()) return;
    const QFontMetrics metrics(font());
    // Padding of 8 and 4 pixels; the box sits 2 pixels in from the bottom-right corner.
    const QSize text(metrics.horizontalAdvance(attribution_) + 8, metrics.height() + 4);
    const QRect box(width() - text.width() - 2, height() - text.height() - 2, text.width(), text.height());
    p.save();
    p.setFont(font());  // the font measured, whatever the legend left set
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(box);
    p.setPen(QColor(40, 40, 40));
    p.drawText(box, Qt::AlignCenter, attribution_);
    p.restore();
}

void TrackMapView::DrawGrid(QPainter& p) const {
    // Lines of latitude and longitude a readable distance apart.
    const QPointF topLeft = ToWorld({0, 0}), bottomRight = ToWorld({double(width()), double(height())});
    // About six meridians across the view. Example: a view 3 degrees wide gives limit 0.5, so a
    // 0.5-degree step.
    const double lonStep = NiceStep(std::max((bottomRight.x() - topLeft.x()) * 360 / 6, 1e-6));
    // World y is clamped to [0, 1] so the latitudes stay within about 85.05 degrees.
    const double north = Latitude(std::clamp(topLeft.y(), 0.0, 1.0));
    const double south = Latitude(std::clamp(bottomRight.y(), 0.0, 1.0));
    const double latStep = NiceStep(std::max((north - south) / 5, 1e-6));
    p.setPen(QPen(QColor(210, 206, 196), 1));
    const QColor label(140, 136, 126);
    // The first meridian is the first multiple of the step at or east of the left edge.
    for (double lon = std::ceil((topLeft.x() * 360 - 180) / lonStep) * lonStep; lon <= bottomRight.x() * 360 - 180;
         lon += lonStep) {
        const double x = ToWidget(Project(0, lon)).x();
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
        p.save();
        p.setPen(label);
        // Four decimals below a one-degree step, whole degrees otherwise.
        p.drawText(QPointF(x + 3, height() - 4), QString::number(lon, 'f', lonStep < 1 ? 4 : 0));
        p.restore();
    }
    for (double lat = std::ceil(south / latStep) * latStep; lat <= north; lat += latStep) {
        const double y = ToWidget(Project(lat, 0)).y();
        p.drawLine(QPointF(0, y), QPointF(width(), y));
        p.save();
        p.setPen(label);
        p.drawText(QPointF(3, y - 3), QString::number(lat, 'f', latStep < 1 ? 4 : 0));
        p.restore();
    }
}

void TrackMapView::DrawTrack(QPainter& p) const {
    // Simplified by pixel: a point closer than 1.5 pixels to the last one
    // drawn adds nothing, so a long track costs what the screen can show.
    // Runs of one colour go out as one polyline.
    QPolygonF run;
    QColor runColour;
    // The view grown by 10 pixels, so pieces just off the edge are still drawn.
    const QRectF area = QRectF(rect()).adjusted(-10, -10, 10, 10);
    const auto flush = [&] {
        if (run.size() > 1) {
            p.setPen(QPen(runColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(run);
        }
        run.clear();
    };
    for (const Fix& f : fixes_) {
        const QPointF at = ToWidget(f.world);
        // A run starts at each break and at the first fix, in that fix's colour.
        if (f.breakBefore || run.isEmpty()) {
            flush();
            run.append(at);
            runColour = SpeedColour(f.speedKmh);
            continue;
        }
        const QPointF d = at - run.back();
        // 2.25 is 1.5 squared; a skipped fix does not change the colour either.
        if (d.x() * d.x() + d.y() * d.y() < 2.25) continue;
        const QColor colour = SpeedColour(f.speedKmh);
        // A piece wholly outside the view is not drawn: the run starts anew.
        if (!area.intersects(QRectF(run.back(), at).normalized().adjusted(-1, -1, 1, 1))) {
            flush();
            run.append(at);
            runColour = colour;
            continue;
        }
        if (colour != runColour) {
            // On a colour change the old run ends at its last point and the new one starts there,
            // so the line stays joined and the piece to `at` takes the new colour.
            const QPointF last = run.back();
            flush();
            run.append(last);
            runColour = colour;
        }
        run.append(at);
    }
    flush();
    // Where the line breaks: a gap of more than 10 minutes or a lost fix.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    // Each break is bridged by a thin dashed line from the fix before it to the fix after it,
    // without simplifying or clipping.
    for (std::size_t i = 1; i < fixes_.size(); ++i) {
        if (fixes_[i].breakBefore) p.drawLine(ToWidget(fixes_[i - 1].world), ToWidget(fixes_[i].world));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 170, 0));
    // Marks that would cover one another are drawn once.
    QPointF lastMark(-100, -100);
    for (const Mark& m : marks_) {
        const QPointF at = ToWidget(m.world);
        // Fix-loss marks are left for the next loop, so they lie over the event marks.
        if (m.fixLost || !rect().contains(at.toPoint())) continue;
        const QPointF d = at - lastMark;
        if (d.x() * d.x() + d.y() * d.y() < 36) continue;
        lastMark = at;
        p.drawPolygon(QPolygonF({at + QPointF(0, -5), at + QPointF(5, 0), at + QPointF(0, 5), at + QPointF(-5, 0)}));
    }
    // Where the fix was lost: a white ring with a red cross, over the events.
    for (const Mark& m : marks_) {
        if (!m.fixLost) continue;
        const QPointF at = ToWidget(m.world);
        if (!rect().contains(at.toPoint())) continue;
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 7, 7);
        p.drawLine(at + QPointF(-3.5, -3.5), at + QPointF(3.5, 3.5));
        p.drawLine(at + QPointF(-3.5, 3.5), at + QPointF(3.5, -3.5));
    }
    // Start and end are drawn even outside the view; the painter clips them.
    const QPointF start = ToWidget(fixes_.front().world), end = ToWidget(fixes_.back().world);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(start, 6, 6);
    p.drawText(start + QPointF(8, -6), tr("Начало"));
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(end - QPointF(5, 5), QSizeF(10, 10)));
    p.drawText(end + QPointF(8, -6), tr("Конец"));
    // The ring appears only when the selected row has a fix.
    if (selected_ >= 0) {
        for (const Fix& f : fixes_) {
            if (f.row != selected_) continue;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(ToWidget(f.world), 8, 8);
            break;
        }
    }
}

void TrackMapView::DrawLegend(QPainter& p) const {
    const QFontMetrics fm = fontMetrics();
    const int row = fm.height() + 2;
    // Wide enough for the title or the widest text label after the 34-pixel swatch column; the
    // band labels are not measured.
    int w = fm.horizontalAdvance(tr("Скорость, км/ч")) + 16;
    for (const QString& label : {tr("событие"), tr("нет координат"), tr("неизвестна")}) {
        w = std::max(w, 34 + fm.horizontalAdvance(label) + 8);
    }
    const int bands = static_cast<int>(std::size(kBands)) + (speedUnknown_ ? 1 : 0);
    // The rows are the title, the bands, the event and the lost-fix entry, so 3 plus the bands;
    // the box sits 8 pixels in from the top-right corner.
    const QRect box(width() - w - 8, 8, w, row * (3 + bands) + 8);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(box);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(box.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, tr("Скорость, км/ч"));
    int y = box.top() + 4 + row;
    for (const SpeedBand& band : kBands) {
        p.setPen(QPen(band.colour, 4));
        p.drawLine(box.left() + 8, y + row / 2, box.left() + 28, y + row / 2);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(box.left() + 34, y, w - 34, row), Qt::AlignVCenter, QString::fromLatin1(band.label));
        y += row;
    }
    if (speedUnknown_) {
        p.setPen(QPen(kUnknownSpeed, 4));
        p.drawLine(box.left() + 8, y + row / 2, box.left() + 28, y + row / 2);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(box.left() + 34, y, w - 34, row), Qt::AlignVCenter, tr("неизвестна"));
        y += row;
    }
    const QPointF mark(box.left() + 18, y + row / 2.0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 170, 0));
    p.drawPolygon(
        QPolygonF({mark + QPointF(0, -5), mark + QPointF(5, 0), mark + QPointF(0, 5), mark + QPointF(-5, 0)}));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(box.left() + 34, y, w - 34, row), Qt::AlignVCenter, tr("событие"));
    y += row;
    const QPointF lost(box.left() + 18, y + row / 2.0);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(lost, 6, 6);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(box.left() + 34, y, w - 34, row), Qt::AlignVCenter, tr("нет координат"));
}

void TrackMapView::DrawScaleBar(QPainter& p) const {
    // The bar aims at about 120 pixels, rounded down to a 1, 2 or 5 step. Example: 3 m per pixel
    // gives 360 m, so 200 m over about 67 pixels.
    const double metres = NiceStep(MetresPerPixel() * 120);
    const double pixels = metres / MetresPerPixel();
    const QPointF left(12, height() - 24);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(left, left + QPointF(pixels, 0));
    p.drawLine(left, left + QPointF(0, -5));
    p.drawLine(left + QPointF(pixels, 0), left + QPointF(pixels, -5));
    // Shown in kilometres from 1000 m up.
    p.drawText(left + QPointF(0, -8), metres >= 1000 ? tr("%1 км").arg(metres / 1000) : tr("%1 м").arg(metres));
}

void TrackMapView::wheelEvent(QWheelEvent* event) {
    // Zooms around the point under the cursor.
    const QPointF at = event->position();
    const QPointF world = ToWorld(at);
    // One wheel notch of 120 gives 1.0015^120, about 1.2; positive deltas zoom in, negative ones
    // out.
    const double factor = std::pow(1.0015, event->angleDelta().y());
    scale_ = std::clamp(scale_ * factor, 64.0, 256.0 * (1 << 21));
    // Solves ToWorld(at) = world for the new scale, so the point under the cursor stays put even
    // when the scale was clamped.
    centre_ = world - QPointF((at.x() - width() / 2.0) / scale_, (at.y() - height() / 2.0) / scale_);
    update();
    event->accept();
}

void TrackMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // dragged_ is cleared here; the release reads it to tell a click from a drag.
    dragging_ = true;
    dragged_ = false;
    dragFrom_ = event->position().toPoint();
}

void TrackMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        const QPoint d = at - dragFrom_;
        // The map pans even on small moves; the click is dropped only once a single move event
        // exceeds 2 pixels, as dragFrom_ follows each event.
        if (d.manhattanLength() > 2) dragged_ = true;
        // Subtracted so the map follows the cursor.
        centre_ -= QPointF(d.x() / scale_, d.y() / scale_);
        dragFrom_ = at;
        update();
        return;
    }
    // The first mark within 6 pixels shows its text, including marks the drawing skipped.
    for (const Mark& m : marks_) {
        const QPointF d = ToWidget(m.world) - QPointF(at);
        if (d.x() * d.x() + d.y() * d.y() <= 36) {
            QToolTip::showText(event->globalPosition().toPoint(), MarkText(m), this);
            return;
        }
    }
    QToolTip::hideText();
}

void TrackMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    if (dragged_) return;
    // The default 8-pixel reach for fixes.
    const int row = EntryAt(event->position());
    if (row < 0) return;
    selected_ = row;
    update();
    // Emitted after the view has marked the row itself.
    emit EntrySelected(row);
}

void TrackMapView::resizeEvent(QResizeEvent*) {
    // Fits only while no fit has been made; once fitted, resizing keeps the centre and scale.
    if (!fitted_ && !fixes_.empty()) FitTrack();
}

}  // namespace z51::pages
