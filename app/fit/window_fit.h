// Where the window goes after a press, along each axis alike: as wide (or tall) as the solution
// needs, but never less than at start nor more than the screen's free area, and moved back
// (left, or up) just enough that its frame stays on the screen. Sizes and places in pixels.
//   WindowFit::Extent(300, 227, 1000) -> 300     WindowFit::Extent(100, 227, 1000) -> 227
//   WindowFit::Extent(5000, 227, 1000) -> 1000
//   WindowFit::Start(900, 200, 0, 1024) -> 824   WindowFit::Start(100, 200, 0, 1024) -> 100
//   WindowFit::Size({300, 100}, {227, 209}, {1000, 700}) -> 300 × 209
//   WindowFit::Corner(a frame 200 × 100 at 900, 50, the area 1024 × 768 at 0, 0) -> 824, 50
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace torvilek {

struct WindowFit {
    // The client's width or height for `needed` pixels, `least` at start and `most` free.
    static int Extent(int needed, int least, int most);
    // The frame's left (or top) edge for a frame `extent` long in the free area
    // [areaStart, areaStart + areaExtent).
    static int Start(int start, int extent, int areaStart, int areaExtent);
    // Both axes: the client size, and the frame's top-left corner.
    static QSize Size(const QSize& needed, const QSize& least, const QSize& most);
    static QPoint Corner(const QRect& frame, const QRect& area);
};

}  // namespace torvilek
