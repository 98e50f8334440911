// The boxes a graph's axes take, in pixels from its top-left corner: each axis a line of whole
// pixels across the graph with its arrow head at the far end. An axis whose zero lies outside
// the view has none.
//   y = x² − 5x + 6 at 240 × 180 -> x: line (0, 150, 240 × 1), arrow (234, 147.5, 6 × 6);
//                                   y: line (20, 0, 1 × 180), arrow (17.5, 0, 6 × 6)
#pragma once

#include <QRectF>
#include <optional>
#include <vector>

namespace torvilek {

struct AxisBox {
    QRectF line;
    QRectF arrow;  // the square the arrow head's triangle is drawn in
};

struct AxisBoxes {
    std::optional<AxisBox> x;
    std::optional<AxisBox> y;

    // Every box of both, for the texts to keep clear of.
    std::vector<QRectF> All() const {
        std::vector<QRectF> boxes;
        for (const auto* axis : {&x, &y}) {
            if (*axis) {
                boxes.push_back((*axis)->line);
                boxes.push_back((*axis)->arrow);
            }
        }
        return boxes;
    }
};

}  // namespace torvilek
