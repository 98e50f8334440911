// The part of the plane a graph shows and where each point lands on its plot, in pixels from the
// plot's top-left corner. A parabola is framed as a teacher draws it: symmetric about its axis,
// the roots (or, without roots, the points where the curve has risen from its vertex as far as
// the vertex is from the x axis) a third of the way in from the vertex to the sides, and both
// axes in view, unless the y axis lies more than six times as far from the vertex as the roots:
// then the view keeps to the curve and leaves the y axis out. Upwards it shows the curve to its
// height at the sides, but never so high that the vertex comes nearer the x axis than a quarter of
// the height: a y-intercept higher than that lies outside the view (Shows says so). A line shows
// the origin and its root with a tenth to spare and all of itself over that width. At each side the
// view keeps the pixels the caller asks for its marks and labels; pass equal side margins to keep
// the vertex centred.
//   Frame(y = x² + x − 1) -> x from about -2,2 to 1,2, symmetric about -0,5; y from -1,25
//   Frame(y = x² − 5x + 6) -> x from about -0,4 to 5,4; y from -0,25 to 0,75: (0; 6) not shown
//   Frame(y = (x − 1000)² − 1) -> x from 998,5 to 1001,5; the y axis not in view
//   Frame(y = 3) -> x from -1 to 1, y from 0 to 3 and a twentieth to spare
// Limit: none when the plot has no room inside its margins, a span overflows a double, or a
// parabola's a lies below the doubles (1e-330): its curve would be drawn as a level line.
//
// Ticks at a step of 1, 2 or 5 × 10ⁿ, at most `most` of them, in increasing order, each labelled
// exactly with the caller's separator, in E-notation outside 10^-4 .. 10^7 as a mark's label:
//   NiceTicks(-2.3, 1.3, 5) -> -2, -1, 0, 1        NiceTicks(0, 3e12, 4) -> 0, 1E+12, 2E+12, 3E+12
//   NiceTicks(-1e-12, 4e-12, 6) -> -1E-12, 0, 1E-12 … 4E-12    NiceTicks(0, 0.5, 5) -> 0, 0,1 … 0,5
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/plot/parabola_plot.h"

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
    // Whether the point lies inside the view.
    bool Shows(double x, double y) const;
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
