/*
 * Turns an exact quadratic solution into what a graph needs: doubles to draw with, and short
 * labels and Russian wording to show. ParabolaPlot::Of does this in one pass, taking every label
 * from the exact numbers through ShortNumber rather than from the doubles, so drawing precision
 * never reaches the text. The intercept comes first because the mirror point reuses its label, and
 * the roots come before the closing words that quote theirs. Y then evaluates the finished plot,
 * with the presence of a vertex telling a parabola from a line.
 */
#include "solver/plot/parabola_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "solver/notation/number_text.h"
#include "solver/notation/school_form.h"
#include "solver/numbers/mpfr_value.h"
#include "solver/numbers/rounded_decimal.h"
#include "solver/numbers/solution_limits.h"
#include "solver/section/section_writer.h"

namespace torvilek {

namespace {

constexpr int kDecimals = 3;
constexpr int kLeastDigits = 3;
constexpr int kLargeDigits = 4;

// The value as a double, to within a unit or so of its last place.
double Approximate(const Surd& value) {
    if (value.IsRational()) {
        return value.rational.get_d();  // a rational needs no estimate
    }
    // 53 bits is the precision of a double's significand, so for a normal value the conversion
    // below does not round a second time.
    MpfrValue estimate(53);
    value.Estimate(estimate);
    return mpfr_get_d(estimate, MPFR_RNDN);
}

// With one root, `line` tells a crossing from a touch, as a parabola's single root is its vertex.
// The default case reads two labels, so it relies on the caller never passing more than two roots.
std::string RootsInWords(const std::vector<PlotMark>& roots, bool line, const std::string& x) {
    switch (roots.size()) {
        case 0:
            return "не пересекает ось " + x;
        case 1:
            return (line ? "пересекает ось " + x + " в точке "
                         : "касается оси " + x + " в точке ") +
                   roots[0].label;
        default:
            return "пересекает ось " + x + " в точках " + roots[0].label + " и " + roots[1].label;
    }
}

// The vertical axis shows the left side's value, y as the book names it; when the unknown is y
// itself (or the Cyrillic «у» that looks the same), z, so that no two axes share a name.
std::string ValueLetter(const std::string& unknown) {
    for (const char* y : {"y", "Y", "\u0443", "\u0423"}) {
        if (unknown == y) {
            return "z";
        }
    }
    return "y";
}

}  // namespace

std::string ShortNumber(const Surd& value, DecimalSeparator separator) {
    // The power of ten only picks how many digits to show, so a binary estimate does; the
    // rounding itself is exact.
    const double magnitude = std::fabs(Approximate(value));
    // The guard keeps log10 from zero and infinity, whose results cannot be cast to long; such
    // values are treated as having exponent 0.
    const long exponent = magnitude > 0 && std::isfinite(magnitude)
                              ? static_cast<long>(std::floor(std::log10(magnitude)))
                              : 0;
    int significant = kLargeDigits;
    if (exponent < kPlainFrom) {
        significant = kLeastDigits;
    } else if (exponent < kLabelPlainTo) {
        // Digits before the point plus three decimals: 12.3456 has exponent 1, so 1 + 1 + 3 = 5
        // digits give 12.346. Below 1 the minimum takes over: 0.01234 would get 2 digits but gets
        // 3, giving 0.0123.
        significant = std::max(kLeastDigits, static_cast<int>(exponent) + 1 + kDecimals);
    }
    const RoundedDecimal rounded = RoundSignificant(value, significant);
    return LayoutDigits(rounded.negative, rounded.digits, rounded.exponent, separator, kPlainFrom,
                        kLabelPlainTo);
}

std::optional<ParabolaPlot> ParabolaPlot::Of(const QuadraticSolution& solution,
                                             DecimalSeparator separator, std::string unknown) {
    if (!solution.drawable) {
        return std::nullopt;
    }
    ParabolaPlot plot;
    plot.separator = separator;
    plot.unknown = std::move(unknown);
    // Reads plot.unknown because the parameter has just been moved from.
    plot.value = ValueLetter(plot.unknown);
    plot.a = solution.a.get_d();
    plot.b = solution.b.get_d();
    plot.c = solution.c.get_d();
    const auto label = [separator](const Surd& number) { return ShortNumber(number, separator); };
    plot.intercept = {0, plot.c, label(Surd(solution.c))};
    std::string shape;
    if (solution.IsQuadratic()) {
        const Surd h(solution.vertexX);
        const Surd k(solution.vertexY);
        plot.vertex = PlotMark{h.rational.get_d(), k.rational.get_d(),
                               "(" + label(h) + "; " + label(k) + ")"};
        if (sgn(solution.b) != 0) {
            // -b/a is twice the vertex's h; its y is c's, labelled once.
            mpq_class mirrorX;
            // Doubling the fraction keeps it exact for the label: with (1, 1, -1) the vertex's
            // -1/2 becomes -1.
            mpq_mul_2exp(mirrorX.get_mpq_t(), solution.vertexX.get_mpq_t(), 1);
            const Surd x(std::move(mirrorX));
            plot.mirror = PlotMark{x.rational.get_d(), plot.c,
                                   "(" + label(x) + "; " + plot.intercept.label + ")"};
        }
        shape = std::string("парабола, ветви ") + (sgn(solution.a) > 0 ? "вверх" : "вниз") +
                ", вершина " + plot.vertex->label + ", ";
    } else if (solution.kind == RootKind::Linear) {
        shape = "прямая, ";
    }
    // The kinds with a single root are settled first, so HasRealRoots only decides between two and
    // none. Only real roots may enter the loop, since Approximate and the label work on real
    // numbers alone.
    const std::size_t roots = solution.kind == RootKind::Double || solution.kind == RootKind::Linear
                                  ? 1
                              : solution.HasRealRoots() ? 2
                                                        : 0;
    for (std::size_t i = 0; i < roots; ++i) {
        const Surd& root = solution.roots[i];
        plot.roots.push_back({Approximate(root), 0, label(root)});
    }
    if (solution.kind == RootKind::None) {
        shape = (sgn(solution.c) == 0 ? "прямая, совпадает с осью " : "прямая, параллельная оси ") +
                plot.unknown;
    } else {
        shape += RootsInWords(plot.roots, !solution.IsQuadratic(), plot.unknown);
    }
    plot.name = "График " + plot.value + " = " +
                WritePolynomial(solution.a, solution.b, solution.c,
                                PolynomialStyle(solution, separator), plot.unknown)
                    .text;
    plot.description = shape;
    return plot;
}

double ParabolaPlot::Y(double x) const {
    if (!vertex) {
        return b * x + c;
    }
    // Chosen by the vertex, not by a == 0, so a quadratic whose tiny coefficient became 0 as a
    // double still passes through its vertex. For (1, 1, -1) at x = 0 the offset is 0.5, and 0.25
    // - 1.25 = -1, which is c.
    const double offset = x - vertex->x;
    return a * offset * offset + vertex->y;
}

}  // namespace torvilek
