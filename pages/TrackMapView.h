#pragma once
// The log's track on a map: Web Mercator, the line coloured by speed (with
// its legend), broken where positions are more than 10 minutes apart or the
// fix was lost, start and end marks, event marks named on hover, a grid of
// latitude and longitude lines and a scale bar. The wheel zooms, dragging
// pans, a click selects the nearest position's record. Positions without a
// valid fix are not drawn.

#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace z51::pages {

class LogEntryModel;
class MapTiles;

class TrackMapView final : public QWidget {
    Q_OBJECT
public:
    explicit TrackMapView(LogEntryModel& model, QWidget* parent = nullptr);

    // Shows the whole track.
    void FitTrack();
    // Marks the entry (a row of the model) and brings it into view.
    void ShowEntry(int row);
    // The record of the mark (an event, or where the fix was lost) or of the
    // nearest drawn position at a point of the widget within `pixels`, as a
    // row of the model; -1 when none.
    int EntryAt(QPointF widgetPoint, double pixels = 8) const;
    // The widget point of a world point (x, y in [0, 1] Web Mercator).
    QPointF ToWidget(QPointF world) const;
    // The Web Mercator point of a latitude and longitude.
    static QPointF Project(double lat, double lon);
    // Ground metres a pixel spans at the view's centre.
    double MetresPerPixel() const;
    int Segments() const;  // parts the line is broken into
    // Where the fix was lost: the last fix before each run of positions
    // without one, as widget points.
    std::vector<QPointF> FixLosses() const;
    int Selected() const { return selected_; }
    // The background: tiles from `tiles` under the track while `shown`,
    // with the source's credit in a corner; the grid where none is held.
    void SetTiles(MapTiles* tiles, bool shown, const QString& attribution);
    // The tile zoom the view draws at now.
    int TileZoom() const;

signals:
    void EntrySelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Small on purpose: a track holds one per position. The time and the
    // texts are read from the model's entry when needed.
    struct Fix {
        QPointF world;
        float speedKmh;
        int row;
        bool breakBefore;  // a new part of the line starts here
    };
    struct Mark {
        QPointF world;
        int row;
        bool fixLost;  // where the fix was lost (else an event)
    };
    // The mark's hover text: the event's name, or since when there was no
    // fix, with its time.
    QString MarkText(const Mark& mark) const;

    void DrawTiles(QPainter& p) const;
    void DrawAttribution(QPainter& p) const;

    LogEntryModel& model_;
    MapTiles* tiles_ = nullptr;
    bool tilesShown_ = false;
    QString attribution_;
    std::vector<Fix> fixes_;
    std::vector<Mark> marks_;
    std::size_t taken_ = 0;      // model rows already looked at
    bool lostSinceFix_ = false;  // a position without a fix came after the last fix
    bool speedUnknown_ = false;  // a fix without its speed (a log read back from its text)
    QPointF centre_{0.5, 0.5};
    double scale_ = 256;  // pixels per world unit
    bool fitted_ = false;
    int selected_ = -1;
    QPoint dragFrom_;
    bool dragging_ = false;
    bool dragged_ = false;

    void Take(int first);
    QPointF ToWorld(QPointF widgetPoint) const;
    void DrawGrid(QPainter& p) const;
    void DrawTrack(QPainter& p) const;
    void DrawLegend(QPainter& p) const;
    void DrawScaleBar(QPainter& p) const;
};

// The colour of a speed on the map and in its legend; grey for a speed
// not known (NaN).
QColor SpeedColour(double kmh);

}  // namespace z51::pages
