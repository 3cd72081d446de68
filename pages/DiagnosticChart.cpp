/*
 * Keeps the diagnostic samples and draws them. AddSample appends each sample to samples_ (at most
 * kMaxSamples) and to the nine line series, trims the series to the last kWindowMsecs and refits
 * the axes; Clear empties both and refits. The eight channel series share the left "out" axis, the
 * satellite series the right one, and all share one time axis. Csv writes samples_, not the
 * trimmed series, so a file can cover far more time than the plot shows.
 */
#include "pages/DiagnosticChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cstdio>

namespace z51::pages {

namespace {

// At 2 samples a second, a day of samples; older ones leave the CSV too.
constexpr std::size_t kMaxSamples = std::size_t{2} * 60 * 60 * 24;

}  // namespace

// Series 0-7 get the names AI00, AI01 ... AI15 by zero-padding kChannels to two digits, and series
// 8 the satellites. AddSample and FitAxes address series_[8] and the first kChannels.size() series
// directly, so this order must hold.
DiagnosticChart::DiagnosticChart(QWidget* parent) : QWidget(parent), chart_(new QChart) {
    setObjectName(QStringLiteral("DiagnosticChart"));
    setToolTip(
        tr("Аналоговые входы (out) и спутники GPS, последние 10 минут. Щелчок по легенде скрывает "
           "или показывает линию."));
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("HH:mm:ss"));
    timeAxis_->setTickCount(6);
    valueAxis_ = new QValueAxis;
    valueAxis_->setTitleText(QStringLiteral("out"));
    valueAxis_->setLabelFormat(QStringLiteral("%d"));
    satelliteAxis_ = new QValueAxis;
    satelliteAxis_->setTitleText(tr("спутники"));
    satelliteAxis_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    chart_->addAxis(satelliteAxis_, Qt::AlignRight);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        auto* series = new QLineSeries;
        series->setName(i < kChannels.size() ? QStringLiteral("AI%1").arg(kChannels[i], 2, 10, QChar('0'))
                                             : tr("Спутники"));
        chart_->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(i < kChannels.size() ? valueAxis_ : satelliteAxis_);
        series_[i] = series;
    }
    // A legend entry hides or shows its series.
    for (QLegendMarker* marker : chart_->legend()->markers()) {
        // In Qt Charts, hiding a series also hides its legend marker, so the marker is shown again
        // to stay clickable. Its label fades to 40% alpha while the series is hidden.
        connect(marker, &QLegendMarker::clicked, this, [marker] {
            marker->series()->setVisible(!marker->series()->isVisible());
            marker->setVisible(true);
            QColor color = marker->labelBrush().color();
            color.setAlphaF(marker->series()->isVisible() ? 1.0 : 0.4);
            marker->setLabelBrush(color);
        });
    }
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(230);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Clear also gives the axes their starting ranges, the same ones they get after a user clear.
    Clear();
}

void DiagnosticChart::AddSample(const DiagnosticSample& sample) {
    samples_.push_back(sample);
    // At most 2 * 60 * 60 * 24 = 172800 samples are kept, and the oldest is dropped first.
    if (samples_.size() > kMaxSamples) samples_.erase(samples_.begin());
    const auto x = static_cast<qreal>(sample.msecsUtc);
    for (std::size_t i = 0; i < kChannels.size(); ++i) series_[i]->append(x, sample.out[i]);
    series_[8]->append(x, sample.satellites);
    // Only the last 10 minutes are plotted.
    const qreal from = x - static_cast<qreal>(kWindowMsecs);
    for (QLineSeries* series : series_) {
        int old = 0;
        while (old < series->count() && series->at(old).x() < from) ++old;
        if (old > 0) series->removePoints(0, old);
    }
    FitAxes();
}

void DiagnosticChart::FitAxes() {
    // With no points, the axes show the 10 minutes up to now, 0-4096 for out and 0-12 satellites.
    if (series_[8]->count() == 0) {
        const QDateTime now = QDateTime::currentDateTime();
        timeAxis_->setRange(now.addMSecs(-kWindowMsecs), now);
        valueAxis_->setRange(0, 4096);
        satelliteAxis_->setRange(0, 12);
        return;
    }
    // The time axis follows the samples: from the first one kept to the
    // last (at least a minute), and a sliding 10-minute window once they
    // span more, so new samples are never squeezed against the right edge.
    const qint64 first = static_cast<qint64>(series_[8]->at(0).x());
    const qint64 last = static_cast<qint64>(series_[8]->at(series_[8]->count() - 1).x());
    constexpr qint64 kLeastSpan = qint64{60} * 1000;
    // Example: first = 0 and last = 30000 give from = 0 and to = 60000. first = 0 and last =
    // 900000 give from = 300000 and to = 900000.
    const qint64 from = std::max(first, last - static_cast<qint64>(kWindowMsecs));
    const qint64 to = std::max(last, from + kLeastSpan);
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // Starting at 1 and 12 keeps the out range non-empty when every value is 0, and keeps the
    // satellite axis at least 0-13.
    qreal top = 1, satellites = 12;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        for (const QPointF& p : series_[i]->points()) {
            if (i < kChannels.size()) {
                top = std::max(top, p.y());
            } else {
                satellites = std::max(satellites, p.y());
            }
        }
    }
    // 10% headroom above the highest out value: 4000 gives 4400 before applyNiceNumbers rounds the
    // range.
    valueAxis_->setRange(0, top * 1.1);
    valueAxis_->applyNiceNumbers();
    satelliteAxis_->setRange(0, satellites + 1);
    satelliteAxis_->applyNiceNumbers();
}

void DiagnosticChart::Clear() {
    samples_.clear();
    for (QLineSeries* series : series_) series->clear();
    FitAxes();
}

std::string DiagnosticChart::Csv() const {
    std::string csv = "time";
    for (int channel : kChannels) {
        char name[8];
        // Every name, such as ",AI15", takes five characters plus the terminator, which fits in
        // eight bytes.
        std::snprintf(name, sizeof name, ",AI%02d", channel);
        csv += name;
    }
    csv += ",satellites\r\n";
    for (const DiagnosticSample& s : samples_) {
        // Times are written in UTC with milliseconds, whatever the local time zone.
        csv += QDateTime::fromMSecsSinceEpoch(s.msecsUtc, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
        for (std::uint16_t value : s.out) csv += ',' + std::to_string(value);
        csv += ',' + std::to_string(s.satellites) + "\r\n";
    }
    return csv;
}

}  // namespace z51::pages
