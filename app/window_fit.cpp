/*
 * Clamps a width and a left edge; when the limits conflict, the lower or left one wins.
 */
#include "window_fit.h"

#include <algorithm>

namespace torvilek {

int WindowFit::Width(int needed, int least, int most) {
    return std::max(least, std::min(needed, most));
}

int WindowFit::Left(int left, int width, int areaLeft, int areaWidth) {
    return std::max(areaLeft, std::min(left, areaLeft + areaWidth - width));
}

}  // namespace torvilek
