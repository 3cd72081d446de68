#pragma once
// The log over time (Qt Charts): speed, and beside it the altitude, the
// satellites or the first analogue input of FULL records, with a cursor at
// the record chosen in the table or on the map.

#include <QWidget>

#include <cstdint>

class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace z51::pages {

class LogEntryModel;

class LogChartsView final : public QWidget {
    Q_OBJECT
public:
    explicit LogChartsView(LogEntryModel& model, QWidget* parent = nullptr);

    // Puts the cursor at the entry's time (a row of the model).
    void ShowEntry(int row);

    QComboBox* secondBox;  // what the second line shows
    QChartView* view;
    QLineSeries* speed;
    QLineSeries* second;
    QLineSeries* cursor;

private:
    LogEntryModel& model_;
    QChart* chart_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* speedAxis_;
    QValueAxis* secondAxis_;

    void Rebuild();
};

}  // namespace z51::pages
