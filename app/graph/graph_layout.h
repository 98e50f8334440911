// Where every part of one graph goes at one size: the view of the plane, the ticks, the marks,
// the axes and every text, in pixels from the graph's top-left corner. The drawing only paints
// what it lists, and tests measure the same boxes. A text is placed whole inside the graph,
// apart from every other text, mark, axis and tick, and off the curve where a place off it is
// free (otherwise its background covers the curve under it); a tick's number is left out where it
// would break those rules or where a mark's label already says it, and so is the origin's 0.
//   GraphLayout::Of(y = x² − 5x + 6, 256 × 192, 13 px font, zoom 1) -> view x from about -0,4
//     to 5,4; labels "x", "y", "(2,5; -0,25)" under the vertex, "2", "3", "(0; 6) ↑" at the top
// Limit: none when the plot has no room inside its margins (the font too large for the size).
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "app/graph/graph_metrics.h"
#include "solver/plot/parabola_plot.h"
#include "solver/plot/plot_view.h"

namespace torvilek {

struct GraphLabel {
    enum class Kind { kLetter, kVertex, kRoot, kIntercept, kTick };
    QRectF box;
    QString text;
    Kind kind = Kind::kTick;
};

struct GraphLayout {
    static std::optional<GraphLayout> Of(const ParabolaPlot& plot, const QSizeF& size,
                                         const QFont& font, double zoom);

    // The boxes of the marks, the axes with their arrow heads, and the ticks across their axes.
    std::vector<QRectF> MarkBoxes() const;
    std::vector<QRectF> AxisBoxes() const;
    std::vector<QRectF> TickBoxes() const;
    std::vector<GraphLabel> Labels(GraphLabel::Kind kind) const;
    // False when the vertex lies too far from the y axis for both to show: the y axis's boxes are
    // then empty, and the numbers of its ticks stand at the left edge.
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
