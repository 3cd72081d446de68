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
class QTimer;
class QValueAxis;

namespace z51::pages {

class LogEntryModel;

class LogChartsView final : public QWidget {
    Q_OBJECT
public:
    explicit LogChartsView(LogEntryModel& model, QWidget* parent = nullptr);

    // Puts the cursor at the entry's time (a row of the model), with the
    // lines brought up to date first.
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

    QTimer* refresh_;
    bool stale_ = true;  // the lines do not show every entry yet

    // The lines drawn anew from all entries, at most two points (the lowest
    // and the highest) per time slot of about a pixel: a chart redraws its
    // whole line on every change, which for 100 000 points a reply at a time
    // would cost minutes. Only when shown, and at most a few times a second
    // while a read goes on.
    void Rebuild();
    void Changed();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace z51::pages
