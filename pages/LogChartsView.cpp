/*
 * Draws the log model's rows against time: a speed line on the left axis, a second line chosen in
 * secondBox on the right axis, and a dashed vertical cursor. A model change only marks the lines
 * stale. A single-shot 250 ms timer, started only while the view is visible, runs Rebuild; so does
 * the next showEvent or a ShowEntry call. Rebuild collects every row again, sorts each line by
 * time, thins it to at most two points per time bucket, and replaces the series. ShowEntry draws
 * the cursor across the speed axis's current range, so it rebuilds any stale lines first.
 */
#include "pages/LogChartsView.h"

#include "pages/LogEntryModel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace z51::pages {

namespace {

// The order matches the items added to secondBox, because Rebuild compares the box's current index
// with these values.
enum Second { AltitudeLine, SatellitesLine, AnalogLine };

}  // namespace

LogChartsView::LogChartsView(LogEntryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* row = new QHBoxLayout;
    auto* secondLabel = new QLabel(tr("Вторая линия:"));
    secondBox = new QComboBox;
    secondBox->setObjectName(QStringLiteral("secondBox"));
    secondBox->addItems({tr("Высота, м"), tr("Спутники (FULL)"), tr("Аналоговый вход A0 (FULL)")});
    secondLabel->setBuddy(secondBox);
    row->addWidget(secondLabel);
    row->addWidget(secondBox);
    row->addStretch();
    layout->addLayout(row);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    speed = new QLineSeries;
    speed->setName(tr("Скорость, км/ч"));
    second = new QLineSeries;
    cursor = new QLineSeries;
    cursor->setName(tr("Выбранная запись"));
    cursor->setPen(QPen(Qt::black, 1, Qt::DashLine));
    chart_->addSeries(speed);
    chart_->addSeries(second);
    chart_->addSeries(cursor);
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("dd.MM HH:mm"));
    speedAxis_ = new QValueAxis;
    speedAxis_->setTitleText(tr("км/ч"));
    secondAxis_ = new QValueAxis;
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(speedAxis_, Qt::AlignLeft);
    chart_->addAxis(secondAxis_, Qt::AlignRight);
    // The cursor is attached to the speed axis, so its two points at that axis's min and max span
    // the whole plot height.
    for (QLineSeries* s : {speed, cursor}) {
        s->attachAxis(timeAxis_);
        s->attachAxis(speedAxis_);
    }
    second->attachAxis(timeAxis_);
    second->attachAxis(secondAxis_);
    view = new QChartView(chart_);
    view->setObjectName(QStringLiteral("chartView"));
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view, 1);

    // Changed starts this timer only when it is not already running, so a read that sends many
    // batches rebuilds at most once per 250 ms.
    refresh_ = new QTimer(this);
    refresh_->setSingleShot(true);
    refresh_->setInterval(250);
    connect(refresh_, &QTimer::timeout, this, [this] { Rebuild(); });
    connect(secondBox, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
    connect(&model_, &LogEntryModel::EntriesChanged, this, [this] { Changed(); });
    // Gives the empty chart its initial axis ranges and clears stale_, which starts out true.
    Rebuild();
}

namespace {

// Points thinned to at most two (the lowest and highest value) per slot.
QList<QPointF> Thinned(const QList<QPointF>& points, double first, double last, int buckets) {
    // Returns the points unchanged when they average no more than two per bucket. Otherwise the
    // points must already be sorted by x, because each bucket gathers consecutive points.
    if (points.size() <= qsizetype{2} * buckets) return points;
    QList<QPointF> thinned;
    thinned.reserve(2 * buckets + 2);
    // The callers pass last as lastTime + 1, so width is never zero, even when every point has the
    // same time.
    const double width = (last - first) / buckets;
    qsizetype i = 0;
    while (i < points.size()) {
        // The bucket ends after the first point's slot. With first 0, width 10 and a point at x
        // 23, floor(2.3) + 1 = 3 gives an end of 30, and every following point below 30 joins this
        // bucket.
        const double end = first + (std::floor((points[i].x() - first) / width) + 1) * width;
        QPointF low = points[i], high = points[i];
        for (; i < points.size() && points[i].x() < end; ++i) {
            if (points[i].y() < low.y()) low = points[i];
            if (points[i].y() > high.y()) high = points[i];
        }
        // The low and high points are appended in x order so the line never steps backwards in
        // time. When the same point is both the low and the high, it is appended only once.
        if (low.x() <= high.x()) {
            thinned.append(low);
            if (high != low) thinned.append(high);
        } else {
            thinned.append(high);
            thinned.append(low);
        }
    }
    return thinned;
}

}  // namespace

// A hidden view only records that it is stale; showEvent catches it up when the view is shown.
void LogChartsView::Changed() {
    stale_ = true;
    if (isVisible() && !refresh_->isActive()) refresh_->start();
}

void LogChartsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) Rebuild();
}

void LogChartsView::Rebuild() {
    stale_ = false;
    QList<QPointF> speeds, seconds;
    const int which = secondBox->currentIndex();
    // The defaults keep the axes usable with no data: speed runs up to at least 11, and the second
    // axis runs from 0 to 1.1. A firstTime of 0 means no timed row has been seen yet.
    double maxSpeed = 10, minSecond = 0, maxSecond = 1, firstTime = 0, lastTime = 0;
    bool anySecond = false;
    for (const LogRow& e : model_.Rows()) {
        // Rows without a positive time are left out of both lines and out of the time range.
        if (e.utcSeconds <= 0) continue;
        const double t = static_cast<double>(e.utcSeconds) * 1000;
        firstTime = firstTime == 0 ? t : std::min(firstTime, t);
        lastTime = std::max(lastTime, t);
        // Speed comes only from rows with a position, a valid fix and known motion, the same rule
        // the table uses for its Speed column.
        if (e.hasPosition && e.validFix && !e.motionUnknown) {
            speeds.append({t, e.speedKmh});
            maxSpeed = std::max(maxSpeed, e.speedKmh);
        }
        std::optional<double> value;
        if (which == AltitudeLine && e.hasPosition && e.validFix && !e.motionUnknown) value = e.altitude;
        if (which == SatellitesLine && e.kind == tools::LogKind::Full && e.hasSatellites) value = e.satellites;
        if (which == AnalogLine && e.kind == tools::LogKind::Full && !e.analog.empty()) value = e.analog.front();
        if (value) {
            // The first value sets both min and max, replacing the defaults of 0 and 1.
            minSecond = anySecond ? std::min(minSecond, *value) : *value;
            maxSecond = anySecond ? std::max(maxSecond, *value) : *value;
            anySecond = true;
            seconds.append({t, *value});
        }
    }
    // In time order for the buckets (a log is, but a clock set while logging
    // may put a record out of it).
    const auto byTime = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    std::stable_sort(speeds.begin(), speeds.end(), byTime);
    std::stable_sort(seconds.begin(), seconds.end(), byTime);
    // Uses one bucket per pixel of the view's width, but never fewer than 200 buckets.
    const int buckets = std::max(200, view->width());
    speed->replace(Thinned(speeds, firstTime, lastTime + 1, buckets));
    second->replace(Thinned(seconds, firstTime, lastTime + 1, buckets));
    second->setName(secondBox->currentText());
    secondAxis_->setTitleText(secondBox->currentText());
    speedAxis_->setRange(0, maxSpeed * 1.1);
    // When all values are equal, top becomes min + 1 so the range is never empty. For example,
    // altitudes all at 150 give a range of 150 to 151.1.
    const double top = maxSecond <= minSecond ? minSecond + 1 : maxSecond;
    secondAxis_->setRange(minSecond, top + (top - minSecond) * 0.1);
    // With no timed rows, the time axis keeps its previous range.
    if (lastTime > 0) {
        // The time range is at least one second (1000 ms) wide, so a log whose rows share one time
        // still gets a valid range.
        timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(firstTime)),
                            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::max(lastTime, firstTime + 1000))));
    }
    // The cursor is cleared only after the model empties; otherwise it keeps its place until the
    // next ShowEntry.
    if (model_.Rows().empty()) cursor->clear();
}

void LogChartsView::ShowEntry(int row) {
    // Rebuilding first makes speedAxis_'s min and max current before they set the cursor's height.
    if (stale_) Rebuild();
    const auto& entries = model_.Rows();
    // A row that is out of range or has no time hides the cursor.
    if (row < 0 || row >= static_cast<int>(entries.size()) || entries[static_cast<std::size_t>(row)].utcSeconds <= 0) {
        cursor->clear();
        return;
    }
    const double t = static_cast<double>(entries[static_cast<std::size_t>(row)].utcSeconds) * 1000;
    cursor->replace({{t, speedAxis_->min()}, {t, speedAxis_->max()}});
}

}  // namespace z51::pages
