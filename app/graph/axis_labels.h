// The texts of a graph's axes: their letters beside the arrows, and the ticks' numbers, a gap
// from their axis (at the graph's edge when the axis is out of view).
//   y = x² − 5x + 6 at 240 × 180: "x" over the x axis's arrow where the curve leaves it free,
//   "y" right of the y axis's; ticks 1, 2 … 5 along x, numbered where nothing else stands
#pragma once

#include <vector>

#include "app/graph/graph_layout.h"
#include "app/graph/label_placer.h"
#include "app/graph/mark_labels.h"

namespace torvilek {

class AxisLabels {
  public:
    AxisLabels(GraphLayout& layout, LabelPlacer& placer) : layout_(layout), placer_(placer) {}

    // Each letter beside its arrow on the side the curve leaves free, else moved along its axis;
    // the horizontal axis's is the unknown's, the vertical's the letter the plot names its value.
    void PlaceLetters(const QString& unknown, const QString& value);
    // Each tick's number where it breaks no rule, unless 0 or said on its own axis by a mark.
    void PlaceTickNumbers(const MarkLabels::Said& said);

  private:
    GraphLayout& layout_;
    LabelPlacer& placer_;
};

}  // namespace torvilek
