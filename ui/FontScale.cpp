/*
 * Scales designed sizes by how far the widget's font exceeds 9 points, judged by its point size
 * when set and otherwise by its pixel size against 12 pixels, with the factor held at 1 or more
 * and results rounded: a 12-point font turns 300 into 400.
 */
#include "ui/FontScale.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace z51::app {

namespace {

constexpr double kDesignedPoints = 9;
constexpr double kDesignedPixels = 12;  // 9 points at 96 dots an inch

}  // namespace

double FontScale(const QWidget& widget) {
    const QFont& font = widget.font();
    const double scale =
        font.pointSizeF() > 0 ? font.pointSizeF() / kDesignedPoints : font.pixelSize() / kDesignedPixels;
    return std::max(1.0, scale);
}

int ScaledToFont(const QWidget& widget, int designed) {
    return static_cast<int>(std::lround(designed * FontScale(widget)));
}

QSize ScaledToFont(const QWidget& widget, QSize designed) {
    return {ScaledToFont(widget, designed.width()), ScaledToFont(widget, designed.height())};
}

}  // namespace z51::app
