// The program's icon drawn at any size: a parabola on squared exercise-book paper crossing the
// x axis at two red roots, on a white tile with rounded, see-through corners.
//   IconPicture::Draw(16)                  -> a 16 x 16 ARGB image, no squares at this size
//   IconPicture::Draw(48).pixel(27, 15)    -> opaque white paper; pixel(0, 0) is see-through
#pragma once

#include <QImage>

namespace torvilek {

struct IconPicture {
    static QImage Draw(int size);
};

}  // namespace torvilek
