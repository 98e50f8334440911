#include "app/fit/window_fit.h"

#include <algorithm>

namespace torvilek {

int WindowFit::Extent(int needed, int least, int most) {
    return std::max(least, std::min(needed, most));
}

int WindowFit::Start(int start, int extent, int areaStart, int areaExtent) {
    return std::max(areaStart, std::min(start, areaStart + areaExtent - extent));
}

}  // namespace torvilek
