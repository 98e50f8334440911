// A line control of the window model in pixels: from its corner to the corner its width and
// height reach, at a twip scale.
//   left 960, top 2880, width 1440, height 0 at 96 dpi -> QLine(64, 192, 160, 192)
#pragma once

#include <QLine>

#include "app/window/twip_scale.h"
#include "window/window_model.h"

namespace torvilek {

inline QLine TwipLine(const Control& line, const TwipScale& scale) {
    return QLine(scale.X(line.left), scale.Y(line.top), scale.X(line.left + line.width),
                 scale.Y(line.top + line.height));
}

}  // namespace torvilek
