/*
 * Clamps one axis at a time; the two-axis calls just repeat that for x and y.
 */
#include "app/fit/window_fit.h"

#include <algorithm>

namespace torvilek {

int WindowFit::Extent(int needed, int least, int most) {
    // The outer max lets `least` win over a smaller `most`: Extent(100, 227, 200) -> 227.
    return std::max(least, std::min(needed, most));
}

int WindowFit::Start(int start, int extent, int areaStart, int areaExtent) {
    // A frame longer than the area keeps its near edge in view: Start(50, 1200, 0, 1024) -> 0.
    return std::max(areaStart, std::min(start, areaStart + areaExtent - extent));
}

QSize WindowFit::Size(const QSize& needed, const QSize& least, const QSize& most) {
    return {Extent(needed.width(), least.width(), most.width()),
            Extent(needed.height(), least.height(), most.height())};
}

QPoint WindowFit::Corner(const QRect& frame, const QRect& area) {
    return {Start(frame.x(), frame.width(), area.x(), area.width()),
            Start(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace torvilek
