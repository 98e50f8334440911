// Twips to device-independent pixels at the window's logical resolution, 1440 twips an inch.
//   TwipScale{96, 96}.X(3405) -> 227      TwipScale{96, 96}.Y(3135) -> 209
#pragma once

#include <cmath>

namespace torvilek {

struct TwipScale {
    double dpiX = 96;
    double dpiY = 96;

    int X(int twips) const { return static_cast<int>(std::lround(twips * dpiX / 1440.0)); }
    int Y(int twips) const { return static_cast<int>(std::lround(twips * dpiY / 1440.0)); }
};

}  // namespace torvilek
