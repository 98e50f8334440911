// One text of a graph: its box in pixels from the graph's top-left corner, what it says, what it
// names, and, where it stands away from the mark it names, the leader line drawn to that mark.
//   {box (92, 140, 74 × 16), "(2,5; -0,25)", kVertex, no leader}
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <optional>

namespace torvilek {

struct GraphLabel {
    enum class Kind { kLetter, kVertex, kRoot, kIntercept, kTick };
    QRectF box;
    QString text;
    Kind kind = Kind::kTick;
    std::optional<QLineF> leader;  // from the mark's edge to the box's nearest point
};

}  // namespace torvilek
