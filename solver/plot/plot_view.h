// The part of the plane a graph shows and where each point lands on its plot, in pixels from the
// plot's top-left corner, and the ticks on its axes. A parabola is framed as a teacher draws it:
// the vertex, the real roots, the point (0; c) where it meets the y axis and that point's mirror
// image (-b/a; c), symmetric about its axis with a tenth to spare beyond the y axis and the
// mirror point, and at least half as far again beyond the roots as they lie from the vertex; up
// to the curve's height at the sides, no higher than twice its own scale unless (0; c) lies
// higher. Only where the vertex lies more than eight times as far from the y axis as the roots
// from the vertex (c more than 64 times as far above the vertex as the vertex from the x axis;
// without roots, where the curve has risen as far as the vertex lies from the x axis stands in
// for them; a double root never) would (0; c) press the vertex and the roots into a few pixels:
// then the frame keeps to the curve, x half as far again beyond the roots, y up to where the curve
// stands at the plot's sides, so that the band of the top margin (the bottom one, opening
// downwards) holds no curve and the caller tells (0; c) there with its arrow; the y axis then lies
// over six times the roots' distance from the vertex off, beyond every tick step of a frame
// three of them wide, so it is in view wherever the x range reaches within a step of 0. A line
// shows the origin and its root with a tenth to spare and all of itself over that width. At each
// side the view keeps the pixels the caller asks for its marks and labels; pass equal side margins
// to keep the vertex centred.
//
// Worked cases on the window's 240 × 180 graph at 100 %, its margins and font (steps x | y):
//   x² − 5x + 6       x -0,53 … 5,53, y -1,5 … 7,25; (0; 6), (5; 6) inside; steps 2 | 2
//   x² + 7x + 12      x -7,9 … 0,9, y -2,7 … 14,5; (0; 12), (-7; 12) inside; 2 | 5
//   3x² − 7x + 4      x -0,59 … 2,93, y -0,9 … 4,8; (0; 4), (2,333; 4) inside; 1 | 1
//   2x² − 3x + 1      x -0,24 … 1,74, y -0,35 … 1,23; (0; 1), (1,5; 1) inside; 0,5 | 0,5
//   0,5x² − 1,5x + 1  x -0,32 … 3,32, y -0,35 … 1,23; (0; 1), (3; 1) inside; 1 | 0,5
//   5x² − 8x + 3      x -0,26 … 1,86, y -0,84 … 3,64; (0; 3), (1,6; 3) inside; 0,5 | 1
//   x² − 22x − 23     x -10 … 32, y -209 … 245; (0; -23), (22; -23) inside; 10 | 100
//   x² + 6x + 9       x -6,8 … 0,8, y -2,2 … 13,1; the double root (-3; 0), (0; 9), (-6; 9); 1 | 5
//   2x² + 3x + 5      x -3 … 1,5, y -2,5 … 15,1; no roots, (0; 5), (-1,5; 5) inside; 1 | 5
//   2x − 3            x -0,33 … 1,83, y -4 … 1; the origin, (1,5; 0), (0; -3); 0,5 | 1
//   x² − 20x + 99     x 8,3 … 11,7, y -1,6 … 2,6: (0; 99) far above a vertex 1 deep, told at
//                     the top edge as «← (0; 99)»; the y axis 8,3 off; 1 | 1
// Limit: none when the plot has no room inside its margins, a span overflows a double, or a
// parabola's a lies below the doubles (1e-330): its curve would be drawn as a level line.
//
// Ticks at a step of 1, 2 or 5 × 10ⁿ, in increasing order, each labelled exactly with the
// caller's separator, in E-notation outside 10^-4 .. 10^7 as a mark's label. NiceTicks gives at
// most `most` of them:
//   NiceTicks(-2.3, 1.3, 5) -> -2, -1, 0, 1        NiceTicks(0, 3e12, 4) -> 0, 1E+12, 2E+12, 3E+12
//   NiceTicks(-1e-12, 4e-12, 6) -> -1E-12, 0, 1E-12 … 4E-12    NiceTicks(0, 0.5, 5) -> 0, 0,1 … 0,5
// Ticks gives both axes as a teacher numbers them: on each the finest step whose numbers keep the
// caller's room and that makes at least three ticks (else the coarsest that makes three), and
// one step for both, the coarser, where the other axis still keeps three readable ticks with it.
#pragma once

#include <functional>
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

struct Tick {
    double value = 0;
    std::string label;
};

// What the numbers of the ticks need, in pixels: the width of a number as the graph writes it,
// the room between two numbers along the x axis, and the height two ticks of the y axis keep
// apart, their numbers stacked.
struct TickRoom {
    std::function<double(const std::string&)> width;
    double between = 0;
    double along = 0;
};

struct AxisTicks {
    std::vector<Tick> x;
    std::vector<Tick> y;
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
    // The ticks of both axes, as the rule above the type says.
    AxisTicks Ticks(const TickRoom& room, DecimalSeparator separator) const;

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

std::vector<Tick> NiceTicks(double from, double to, int most, DecimalSeparator separator);

}  // namespace torvilek
