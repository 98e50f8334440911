// One text of a graph: its box in pixels from the graph's top-left corner, what it says, what it
// names, and, where it stands away from the mark it names, the leader line drawn to that mark.
// Marks too close for a label each share one, which names them all.
//   {box (92, 140, 74 × 16), "(2,5; -0,25)", kVertex, no leader, with nothing}
//   {box (8, 96, 104 × 16), "(-1; 0), (0; -23)", kRoot, no leader, with kIntercept}
//   {box (150, 20, 40 × 16), "(5; 6)", kMirror, no leader, with nothing}: (-b/a; c)
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace torvilek {

struct GraphLabel {
    enum class Kind { kLetter, kVertex, kRoot, kIntercept, kMirror, kTick };
    QRectF box;
    QString text;
    Kind kind = Kind::kTick;
    std::optional<QLineF> leader;  // from the mark's edge to the box's nearest point
    std::vector<Kind> with;        // the other marks a shared label names
};

}  // namespace torvilek
