#include "pages/LogChartsView.h"

#include "pages/LogEntryModel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace z51::pages {

namespace {

enum Second { AltitudeLine, SatellitesLine, AnalogLine };

}  // namespace

LogChartsView::LogChartsView(LogEntryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* row = new QHBoxLayout;
    auto* secondLabel = new QLabel(QStringLiteral("Вторая линия:"));
    secondBox = new QComboBox;
    secondBox->setObjectName(QStringLiteral("secondBox"));
    secondBox->addItems(
        {QStringLiteral("Высота, м"), QStringLiteral("Спутники (FULL)"), QStringLiteral("Аналоговый вход A0 (FULL)")});
    secondLabel->setBuddy(secondBox);
    row->addWidget(secondLabel);
    row->addWidget(secondBox);
    row->addStretch();
    layout->addLayout(row);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    speed = new QLineSeries;
    speed->setName(QStringLiteral("Скорость, км/ч"));
    second = new QLineSeries;
    cursor = new QLineSeries;
    cursor->setName(QStringLiteral("Выбранная запись"));
    cursor->setPen(QPen(Qt::black, 1, Qt::DashLine));
    chart_->addSeries(speed);
    chart_->addSeries(second);
    chart_->addSeries(cursor);
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("dd.MM HH:mm"));
    speedAxis_ = new QValueAxis;
    speedAxis_->setTitleText(QStringLiteral("км/ч"));
    secondAxis_ = new QValueAxis;
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(speedAxis_, Qt::AlignLeft);
    chart_->addAxis(secondAxis_, Qt::AlignRight);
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

    connect(secondBox, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
    connect(&model_, &LogEntryModel::EntriesChanged, this, [this] { Rebuild(); });
    Rebuild();
}

void LogChartsView::Rebuild() {
    QList<QPointF> speeds, seconds;
    const int which = secondBox->currentIndex();
    double maxSpeed = 10, minSecond = 0, maxSecond = 1;
    bool anySecond = false;
    for (const tools::LogEntry& e : model_.Entries()) {
        if (e.utcSeconds <= 0) continue;
        const double t = static_cast<double>(e.utcSeconds) * 1000;
        if (e.hasPosition && e.validFix) {
            speeds.append({t, e.speedKmh});
            maxSpeed = std::max(maxSpeed, e.speedKmh);
        }
        std::optional<double> value;
        if (which == AltitudeLine && e.hasPosition && e.validFix) value = e.altitude;
        if (which == SatellitesLine && e.kind == tools::LogKind::Full && e.satellites) value = *e.satellites;
        if (which == AnalogLine && e.kind == tools::LogKind::Full && !e.analog.empty()) value = e.analog.front();
        if (value) {
            minSecond = anySecond ? std::min(minSecond, *value) : *value;
            maxSecond = anySecond ? std::max(maxSecond, *value) : *value;
            anySecond = true;
            seconds.append({t, *value});
        }
    }
    speed->replace(speeds);
    second->replace(seconds);
    second->setName(secondBox->currentText());
    secondAxis_->setTitleText(secondBox->currentText());
    speedAxis_->setRange(0, maxSpeed * 1.1);
    if (maxSecond <= minSecond) maxSecond = minSecond + 1;
    secondAxis_->setRange(minSecond, maxSecond + (maxSecond - minSecond) * 0.1);
    if (!speeds.isEmpty() || !seconds.isEmpty()) {
        const double first = std::min(speeds.isEmpty() ? seconds.front().x() : speeds.front().x(),
                                      seconds.isEmpty() ? speeds.front().x() : seconds.front().x());
        const double last = std::max(speeds.isEmpty() ? seconds.back().x() : speeds.back().x(),
                                     seconds.isEmpty() ? speeds.back().x() : seconds.back().x());
        timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)),
                            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::max(last, first + 1000))));
    }
}

void LogChartsView::ShowEntry(int row) {
    const auto& entries = model_.Entries();
    if (row < 0 || row >= static_cast<int>(entries.size()) || entries[static_cast<std::size_t>(row)].utcSeconds <= 0) {
        cursor->clear();
        return;
    }
    const double t = static_cast<double>(entries[static_cast<std::size_t>(row)].utcSeconds) * 1000;
    cursor->replace({{t, speedAxis_->min()}, {t, speedAxis_->max()}});
}

}  // namespace z51::pages
