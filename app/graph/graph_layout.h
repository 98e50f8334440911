// Where every part of one graph goes at one size: the view of the plane, the ticks, the marks,
// the axes and every text, in pixels from the graph's top-left corner. The drawing only paints
// what it lists, and tests measure the same boxes. Each text lies whole inside the graph, clear
// of the curve, the marks, the axes, the ticks and every other text and leader line, with two
// characters' width between two texts side by side (so «-2» and «-1» never read as «-2 -1»).
// A mark's label tries the places around its mark in the order its kind prefers (above, below,
// left, right and the diagonals), then the same places farther out with a leader line to the
// mark; marks too close for a label each share one; a label with no free place at all is left
// out, never drawn over the curve. A tick's number is left out where it would break those rules
// or where a mark's label already says it on that axis, and so is the origin's 0. The rules hold
// in any view, not only the one the plot's frame chooses.
//   GraphLayout::Of(y = x² − 5x + 6, 240 × 180, 13 px font, zoom 1) -> labels "x", "y",
//     "(2,5; -0,25)" under the vertex, so "2" and "3" over their roots (outwards where the curve
//     leaves room there), "6" beside (0; 6) and "(5; 6)" beside its mirror point, the ticks'
//     numbers where they fit
//   y = x² − 22x − 23 -> the dots of (−1; 0) and (0; −23) share "(-1; 0), (0; -23)", those of
//     (22; −23) and (23; 0) "(22; -23), (23; 0)"
//   y = x² + 6x + 9 -> "(-3; 0)" under the vertex, the ticks' -4 and -2 left out beside it at
//     100 %
// Limit: none when the plot has no room inside its margins (the font too large for the size).
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "app/graph/axis_boxes.h"
#include "app/graph/graph_label.h"
#include "app/graph/graph_metrics.h"
#include "solver/plot/parabola_plot.h"
#include "solver/plot/plot_view.h"

namespace torvilek {

struct GraphLayout {
    // In the frame the plot chooses for this size, with room at its sides for the labels.
    static std::optional<GraphLayout> Of(const ParabolaPlot& plot, const QSizeF& size,
                                         const QFont& font, double zoom);
    // In a view the caller chose.
    static GraphLayout InView(const ParabolaPlot& plot, const PlotView& view, const QFont& font,
                              double zoom);

    // The boxes of the marks and of the ticks across their axes.
    std::vector<QRectF> MarkBoxes() const;
    AxisBoxes Axes() const;
    std::vector<QRectF> TickBoxes() const;
    std::vector<GraphLabel> Labels(GraphLabel::Kind kind) const;
    // False when the view leaves the axis out: its boxes are then none, and the numbers of its
    // ticks stand at the graph's edge (the left one for y, the bottom one for x).
    bool XAxisShown() const { return view.yMin <= 0 && view.yMax >= 0; }
    bool YAxisShown() const { return view.xMin <= 0 && view.xMax >= 0; }

    PlotView view;
    std::vector<Tick> xTicks;  // every tick, with its grid line; not every one has its number
    std::vector<Tick> yTicks;
    GraphMetrics metrics{1};
    QPointF origin;              // where the axes cross, on the pixel grid
    std::vector<QPointF> marks;  // the centres of the marks in view
    std::vector<GraphLabel> labels;
};

}  // namespace torvilek
