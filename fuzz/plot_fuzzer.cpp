// Builds the graph of an arbitrary equation with exact coefficients from the tiniest to past the
// largest doubles, frames it on a plot of arbitrary size and margins, draws its curve and ticks
// and checks what the graph promises: its marks and axes in view as the frame keeps them, the
// curve's ends inside the plot's width, ticks in increasing order inside their range with a
// label each, of each axis alone and of both together. Last, ticks for an arbitrary range of
// doubles, which must neither overflow nor run away. The casts from double to integer here are what
// the float-cast check of UndefinedBehaviorSanitizer watches. Input: any bytes; FuzzedDataProvider
// turns them into the choices.
#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solver/plot/parabola_plot.h"
#include "solver/plot/plot_view.h"
#include "window/utf8_sequence.h"

namespace {

using torvilek::DecimalSeparator;
using torvilek::PlotView;
using torvilek::Tick;

[[noreturn]] void Fail(const char* what, double value) {
    std::fprintf(stderr, "%s: %.17g\n", what, value);
    std::abort();
}

// ±m · 10^e / d: zero, a whole or a fraction, with an exponent beyond the doubles both ways.
mpq_class Coefficient(FuzzedDataProvider& input) {
    const auto mantissa = input.ConsumeIntegral<std::int64_t>();
    const int exponent = input.ConsumeIntegralInRange(-340, 340);
    const auto denominator = input.ConsumeIntegralInRange<std::uint32_t>(1, 1000);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    mpq_class value(mpz_class(std::to_string(mantissa)), mpz_class(denominator));
    value *= exponent >= 0 ? mpq_class(power) : mpq_class(1, power);
    value.canonicalize();
    return value;
}

// A little to spare for rounding: of the view's own arithmetic, and a few units in the last
// place of the ends, where a tick n · 10^p lands after rounding 10^p.
bool Within(double value, double low, double high) {
    const double slack = std::max((high - low) * 1e-9, std::max(-low, high) * 1e-15);
    return value >= low - slack && value <= high + slack;
}

void CheckTicks(const std::vector<Tick>& ticks, double from, double to, int most) {
    // A tick at each end of a range exactly `most` steps long makes one more than `most`.
    if (ticks.size() > static_cast<std::size_t>(most) + 1) {
        Fail("more ticks than asked for", static_cast<double>(ticks.size()));
    }
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (!Within(ticks[i].value, from, to)) {
            Fail("tick outside its range", ticks[i].value);
        }
        if (i > 0 && !(ticks[i].value > ticks[i - 1].value)) {
            Fail("ticks out of order", ticks[i].value);
        }
        if (ticks[i].label.empty() || !torvilek::IsValidUtf8(ticks[i].label)) {
            Fail("tick without a label", ticks[i].value);
        }
    }
}

// What the frame promises: the roots, the vertex and the x axis always in view, and for a
// parabola (0; c), its mirror point (-b/a; c) and with them the y axis, unless the vertex lies
// more than eight times as far from the y axis as the roots from the vertex (or, without roots,
// the points where the curve has risen from its vertex as far as the vertex is from the x axis;
// a double root keeps them all). A line shows the origin, its root and its intercept. The scales
// are reckoned in long double, where no quotient of doubles under- or overflows; rows within a
// millionth of the limit go unchecked, as the frame's doubles may fall either side.
void CheckView(const torvilek::ParabolaPlot& plot, const PlotView& view) {
    const auto inView = [&view](double x, double y, const char* what) {
        if (!Within(x, view.xMin, view.xMax)) {
            Fail(what, x);
        }
        if (!Within(y, view.yMin, view.yMax)) {
            Fail(what, y);
        }
    };
    for (const torvilek::PlotMark& root : plot.roots) {
        inView(root.x, root.y, "root out of view");
    }
    if (!Within(0, view.yMin, view.yMax)) {
        Fail("x axis out of view", view.yMin);
    }
    bool held = true;
    if (plot.vertex) {
        inView(plot.vertex->x, plot.vertex->y, "vertex out of view");
        const long double h = plot.vertex->x;
        const long double k = plot.vertex->y;
        const long double a = plot.a;
        if (plot.roots.size() != 1) {
            const long double s =
                plot.roots.size() == 2
                    ? std::fabs(static_cast<long double>(plot.roots[0].x) - plot.roots[1].x) / 2
                    : std::sqrt(std::fabs(k / a));
            const long double reach = 8 * s;
            if (std::fabs(std::fabs(h) - reach) <= 1e-6L * reach) {
                return;
            }
            held = std::fabs(h) < reach;
        }
    }
    if (held) {
        inView(0, 0, "y axis out of view");
        inView(plot.intercept.x, plot.intercept.y, "intercept out of view");
        if (plot.vertex) {
            inView(2 * plot.vertex->x, plot.intercept.y, "mirror point out of view");
        }
    }
}

void CheckCurve(const std::vector<torvilek::CurvePiece>& curve, const PlotView& view) {
    for (const torvilek::CurvePiece& piece : curve) {
        for (const torvilek::PlotPoint& point : {piece.from, piece.control, piece.to}) {
            if (std::isnan(point.x) || std::isnan(point.y)) {
                Fail("curve point not a number", point.x);
            }
        }
        for (const torvilek::PlotPoint& end : {piece.from, piece.to}) {
            if (!Within(end.x, 0, view.width)) {
                Fail("curve beyond the plot's width", end.x);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const DecimalSeparator separator =
        input.ConsumeBool() ? DecimalSeparator::Comma : DecimalSeparator::Point;
    const mpq_class a = Coefficient(input);
    const mpq_class b = Coefficient(input);
    const mpq_class c = Coefficient(input);
    const auto width = static_cast<double>(input.ConsumeIntegralInRange(0, 8000));
    const auto height = static_cast<double>(input.ConsumeIntegralInRange(0, 8000));
    torvilek::PlotMargins margins;
    for (double* side : {&margins.left, &margins.top, &margins.right, &margins.bottom}) {
        *side = input.ConsumeFloatingPointInRange(0.0, 400.0);
    }
    const int pieces = input.ConsumeIntegralInRange(1, 64);
    const int most = input.ConsumeIntegralInRange(1, 60);
    const double from = input.ConsumeFloatingPoint<double>();
    const double to = input.ConsumeFloatingPoint<double>();

    if (const auto plot =
            torvilek::ParabolaPlot::Of(torvilek::QuadraticSolution::Of(a, b, c), separator)) {
        if (plot->roots.size() > 2) {
            Fail("roots", static_cast<double>(plot->roots.size()));
        }
        if (const auto view = PlotView::Frame(*plot, width, height, margins)) {
            CheckView(*plot, *view);
            CheckCurve(view->Curve(*plot, pieces), *view);
            CheckTicks(torvilek::NiceTicks(view->xMin, view->xMax, most, separator), view->xMin,
                       view->xMax, most);
            CheckTicks(torvilek::NiceTicks(view->yMin, view->yMax, most, separator), view->yMin,
                       view->yMax, most);
            // Both axes' ticks for numbers of 7 px a byte, a few characters apart across.
            const torvilek::TickRoom room{
                [](const std::string& label) { return 7.0 * static_cast<double>(label.size()); },
                20, 30};
            const torvilek::AxisTicks axes = view->Ticks(room, separator);
            CheckTicks(axes.x, view->xMin, view->xMax,
                       std::max(3, static_cast<int>(view->width / room.between)));
            CheckTicks(axes.y, view->yMin, view->yMax,
                       std::max(3, static_cast<int>(view->height / room.along)));
        }
    }
    CheckTicks(torvilek::NiceTicks(from, to, most, separator), from, to, most);
    return 0;
}
