// Where the window goes after a press, along each axis alike: as wide (or tall) as the solution
// needs, but never less than at start nor more than the screen's free area, and moved back
// (left, or up) just enough that its frame stays on the screen. Sizes and places in pixels.
//   WindowFit::Extent(300, 227, 1000) -> 300     WindowFit::Extent(100, 227, 1000) -> 227
//   WindowFit::Extent(5000, 227, 1000) -> 1000
//   WindowFit::Start(900, 200, 0, 1024) -> 824   WindowFit::Start(100, 200, 0, 1024) -> 100
#pragma once

namespace torvilek {

struct WindowFit {
    // The client's width or height for `needed` pixels, `least` at start and `most` free.
    static int Extent(int needed, int least, int most);
    // The frame's left (or top) edge for a frame `extent` long in the free area
    // [areaStart, areaStart + areaExtent).
    static int Start(int start, int extent, int areaStart, int areaExtent);
};

}  // namespace torvilek
