// The graph's geometry at one zoom, in device-independent pixels: every size its layout keeps
// free and its drawing draws, so the two (and the tests that measure them) cannot disagree.
//   GraphMetrics(1).markRadius -> 3    GraphMetrics(2).markRadius -> 6
#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>

namespace torvilek {

struct GraphMetrics {
    explicit GraphMetrics(double zoom)
        : markRadius(3 * zoom),
          labelGap(2 * zoom),
          apart(2 * zoom),
          tickHalf(2 * zoom),
          tickLabelGap(4 * zoom),
          arrowLength(6 * zoom),
          arrowHalf(3 * zoom),
          axisWidth(std::max(1.0, std::round(zoom))),
          curveWidth(1.5 * zoom),
          leaderWidth(zoom),
          edge(4 * zoom) {
        assert(zoom > 0);
    }

    double markRadius;    // a filled dot on the curve
    double labelGap;      // between a mark and its label, and a letter and its arrow
    double apart;         // the least room between two labels, so that two never read as one
    double tickHalf;      // a tick's reach either side of its axis
    double tickLabelGap;  // between an axis and its tick numbers
    double arrowLength;   // an axis's arrow head, along the axis
    double arrowHalf;     // and across it, each side
    double axisWidth;     // whole pixels, so an axis is crisp
    double curveWidth;
    double leaderWidth;  // from a label set apart to its mark
    double edge;         // kept free between a mark and the graph's sides
};

}  // namespace torvilek
