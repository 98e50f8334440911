// The part of the plane a graph shows and where each point lands on its plot, in pixels from the
// plot's top-left corner. It frames the roots, the vertex, the point on the y axis and the
// origin, with the y axis's point mirrored in the axis of symmetry so both branches show, and,
// without roots, the points where the curve has risen (or fallen) from its vertex as far as
// the vertex is from the x axis, so the curve's bend shows above or below the axis; a tenth of
// the width and a twentieth of the height to spare beyond them; and at each side the pixels the
// caller keeps free for its marks and labels. The whole curve over the width stays in view.
//   Frame(y = x² + x − 1, 200 × 150, 10 px each side) -> x from about -2,3 to 1,3, y from
//     about -1,8 to 2,4; the x axis and the y axis always in view
//   Frame(y = x² + 1) -> the whole curve above the x axis, the axis in view
// Limit: none when the plot has no room inside its margins or a span overflows a double.
//
// Ticks at a step of 1, 2 or 5 × 10ⁿ, at most `most` of them, in increasing order, each labelled
// exactly with the caller's separator, in E-notation outside 10^-4 .. 10^6:
//   NiceTicks(-2.3, 1.3, 5) -> -2, -1, 0, 1        NiceTicks(0, 3e12, 4) -> 0, 1E+12, 2E+12, 3E+12
//   NiceTicks(-1e-12, 4e-12, 6) -> -1E-12, 0, 1E-12 … 4E-12    NiceTicks(0, 0.5, 5) -> 0, 0,1 … 0,5
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "parabola_plot.h"

namespace torvilek {

struct PlotMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// A piece of the curve in pixels: the quadratic Bézier from `from` through `control` to `to`.
struct CurvePiece {
    PlotPoint from;
    PlotPoint control;
    PlotPoint to;
};

struct PlotView {
    static std::optional<PlotView> Frame(const ParabolaPlot& plot, double width, double height,
                                         const PlotMargins& margins);

    // The curve across the whole width, in pixels: `pieces` each side of the vertex, each
    // exactly the parabola between its ends (a line is one piece).
    std::vector<CurvePiece> Curve(const ParabolaPlot& plot, int pieces) const;
    PlotPoint Pixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }

    double PixelX(double x) const { return (x - xMin) / (xMax - xMin) * width; }
    double PixelY(double y) const { return (yMax - y) / (yMax - yMin) * height; }
    double X(double pixelX) const { return xMin + pixelX / width * (xMax - xMin); }

    double xMin = -1;
    double xMax = 1;
    double yMin = -1;
    double yMax = 1;
    double width = 1;
    double height = 1;
};

struct Tick {
    double value = 0;
    std::string label;
};

std::vector<Tick> NiceTicks(double from, double to, int most, DecimalSeparator separator);

}  // namespace torvilek
