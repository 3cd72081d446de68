#pragma once
// The live plot of the diagnostic page: the analogue inputs' "out" values
// (channels 0-3 and 12-15) and the GPS satellites over the last 10 minutes,
// on Qt Charts. Clicking a legend entry hides or shows its series. The
// samples since the last clear can be written as CSV.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace z51::pages {

struct DiagnosticSample {
    qint64 msecsUtc = 0;
    std::array<std::uint16_t, 8> out{};  // channels 0, 1, 2, 3, 12, 13, 14, 15
    int satellites = 0;
};

class DiagnosticChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, 8> kChannels = {0, 1, 2, 3, 12, 13, 14, 15};
    static constexpr qint64 kWindowMsecs = qint64{10} * 60 * 1000;

    explicit DiagnosticChart(QWidget* parent = nullptr);

    void AddSample(const DiagnosticSample& sample);
    void Clear();
    const std::vector<DiagnosticSample>& Samples() const { return samples_; }
    // UTF-8, a header row, CR LF: time (ISO 8601 UTC), AI00 ... AI15, satellites.
    std::string Csv() const;

    QChart* Chart() const { return chart_; }
    // Series 0-7: the channels in kChannels order; 8: the satellites.
    QLineSeries* Series(int index) const { return series_[static_cast<std::size_t>(index)]; }

private:
    QChart* chart_;
    QChartView* view_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* valueAxis_;
    QValueAxis* satelliteAxis_;
    std::array<QLineSeries*, 9> series_{};
    std::vector<DiagnosticSample> samples_;

    void FitAxes();
};

}  // namespace z51::pages
