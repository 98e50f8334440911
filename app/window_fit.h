// Where the window goes after a press: as wide as the solution needs, but never narrower than
// at start nor wider than the screen's free area, and moved left just enough that its frame
// stays on the screen. Widths and places in pixels.
//   WindowFit::Width(300, 227, 1000) -> 300     WindowFit::Width(100, 227, 1000) -> 227
//   WindowFit::Width(5000, 227, 1000) -> 1000
//   WindowFit::Left(900, 200, 0, 1024) -> 824   WindowFit::Left(100, 200, 0, 1024) -> 100
#pragma once

namespace torvilek {

struct WindowFit {
    // The client width for `needed` pixels of labels, `least` at start and `most` free.
    static int Width(int needed, int least, int most);
    // The frame's left edge for a frame `width` wide in the free area [areaLeft, +areaWidth).
    static int Left(int left, int width, int areaLeft, int areaWidth);
};

}  // namespace torvilek
