// The labels of a graph's marks: the vertex, the roots and the point (0; c) on the y axis, each
// at the places around its mark its kind prefers, and the values they already say along each
// axis, so that no tick's number repeats them.
//   y = x² − 5x + 6: the vertex's "(2,5; -0,25)" under its mark, outside the curve; "2" below
//   left of its root and "3" below right, outwards, where the curve beyond them leaves room;
//   "6" beside (0; 6), on the side the curve leaves free; x says 2 and 3, y says 6
#pragma once

#include <vector>

#include "app/graph/graph_layout.h"
#include "app/graph/label_placer.h"
#include "solver/plot/parabola_plot.h"

namespace torvilek {

class MarkLabels {
  public:
    // The values said along each axis.
    struct Said {
        std::vector<double> x;
        std::vector<double> y;
    };

    MarkLabels(const ParabolaPlot& plot, GraphLayout& layout, LabelPlacer& placer)
        : plot_(plot), layout_(layout), placer_(placer) {}

    // The vertex first, as it says the most: outside the curve (under it when it opens upwards),
    // else beside its mark, else inside.
    void PlaceVertex();
    // Outwards, on the side of the x axis that the curve beyond them leaves free.
    void PlaceRoots();
    // Unless the vertex or a root there says it already; a level line named by its equation.
    // Beyond the view, its place is named at the edge the curve leaves by, with an arrow.
    void PlaceIntercept();

    const Said& Values() const { return said_; }

  private:
    QPointF At(double x, double y) const;
    void PlaceInterceptBeyond();

    const ParabolaPlot& plot_;
    GraphLayout& layout_;
    LabelPlacer& placer_;
    Said said_;
};

}  // namespace torvilek
