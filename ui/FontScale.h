#pragma once
// The windows were laid out for the usual 9-point desktop font. A user who
// needs larger text sets a larger font; the windows then open as much
// larger, so that their layouts have the room the texts take.

#include <QSize>

class QWidget;

namespace z51::app {

// How much larger than 9 points the widget's font is; never below 1.
double FontScale(const QWidget& widget);
QSize ScaledToFont(const QWidget& widget, QSize designed);
int ScaledToFont(const QWidget& widget, int designed);

}  // namespace z51::app
