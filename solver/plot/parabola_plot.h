// What a graph of y = a·x² + b·x + c shows, taken from the press's exact solution and only then
// turned into doubles for drawing: the curve, its roots on the x axis, its vertex, the point
// where it meets the y axis and that point's mirror image about the curve's axis, short labels
// for them, and its name and description in words.
//   (1, 1, -1)  -> name "График y = x² + x - 1", vertex (-0.5, -1.25) "(-0,5; -1,25)",
//                  roots 0.618… "0,618" and -1.618… "-1,618", intercept (0, -1),
//                  mirror (-1, -1) "(-1; -1)",
//                  description "парабола, ветви вверх, вершина (-0,5; -1,25),
//                               пересекает ось x в точках 0,618 и -1,618"
//   (1, 0, 9)   -> no mirror: (0; 9) is the vertex, its own mirror image
//   (0, 7, 12)  -> a line: no vertex, no mirror, root -12/7 "-1,714"
// Roots come in the window's order: X1 = (-b + √D) / 2a first. A label has three decimals, or
// three significant digits below 1; from 10^7 up and, as in the section, below 10^-4 it is in
// E-notation («2,5E+11», «1,23E-5»), every label the exact value correctly rounded.
// Limit: none when the solution is not drawable (solution_limits.h): every value a double holds
// is drawn, a tiny one where the double puts it (1e-320 as a subnormal, 1e-400 at 0).
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/numbers/surd.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

struct PlotMark {
    double x = 0;
    double y = 0;
    std::string label;
};

struct ParabolaPlot {
    // `unknown` is the pupil's letter, that the horizontal axis, the name and the description are
    // written with: «y² − 3y = 0» is "График z = y² - 3y", "… пересекает ось y в точках …".
    static std::optional<ParabolaPlot> Of(const QuadraticSolution& solution,
                                          DecimalSeparator separator, std::string unknown = "x");

    // The curve at x, in the vertex form a(x − h)² + k that keeps its values near the axis
    // free of cancellation; a line is b·x + c.
    double Y(double x) const;
    bool IsLine() const { return !vertex.has_value(); }

    double a = 0;
    double b = 0;
    double c = 0;
    std::optional<PlotMark> vertex;  // none for a line
    std::vector<PlotMark> roots;     // none, one or two
    PlotMark intercept;              // (0; c), labelled with c
    // (-b/a; c), labelled "(-b/a; c)"; none for a line or where b = 0 puts it on (0; c).
    std::optional<PlotMark> mirror;
    std::string name;
    std::string description;
    DecimalSeparator separator = DecimalSeparator::Comma;  // of the labels, for the ticks too
    std::string unknown = "x";                             // the horizontal axis's letter
    // The vertical axis's letter, the left side's value: "y", or "z" when the unknown is y.
    std::string value = "y";
};

// A number as a graph labels it: "0,618", "-1,618", "0,0001", "1000000", "2,5E+11", "1,23E-6".
std::string ShortNumber(const Surd& value, DecimalSeparator separator);

}  // namespace torvilek
