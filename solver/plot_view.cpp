#include "plot_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "number_text.h"

namespace torvilek {

namespace {

constexpr double kSpareWidth = 0.1;
constexpr double kSpareHeight = 0.05;
// Tick labels in plain digits from 10^-4 to below 10^6.
constexpr long kTickPlainFrom = -4;
constexpr long kTickPlainTo = 6;

struct Range {
    double low = 0;
    double high = 0;
};

Range Around(const std::vector<double>& values, double spare) {
    Range range{*std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end())};
    const double span = range.high - range.low;
    if (span == 0) {
        return {range.low - 1, range.high + 1};  // a single point: a unit either side
    }
    return {range.low - spare * span, range.high + spare * span};
}

// The range grown so its ends land `before` and `after` pixels inside a side `pixels` long.
std::optional<Range> Widened(const Range& range, double pixels, double before, double after) {
    const double inner = pixels - before - after;
    if (!(inner > 0)) {
        return std::nullopt;
    }
    const double perPixel = (range.high - range.low) / inner;
    const Range wide{range.low - before * perPixel, range.high + after * perPixel};
    if (!std::isfinite(wide.low) || !std::isfinite(wide.high) || !(wide.high > wide.low)) {
        return std::nullopt;
    }
    return wide;
}

// n · 10^power written out: "20", "0,05", "-1,5E+12".
std::string TickLabel(long long n, int power, DecimalSeparator separator) {
    if (n == 0) {
        return "0";
    }
    std::string digits = std::to_string(std::llabs(n));
    const long exponent = power + static_cast<long>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return LayoutDigits(n < 0, digits, exponent, separator, kTickPlainFrom, kTickPlainTo);
}

}  // namespace

std::optional<PlotView> PlotView::Frame(const ParabolaPlot& plot, double width, double height,
                                        const PlotMargins& margins) {
    std::vector<double> xs = {0};
    std::vector<double> ys = {0, plot.intercept.y};
    for (const PlotMark& root : plot.roots) {
        xs.push_back(root.x);
    }
    if (plot.vertex) {
        const double h = plot.vertex->x;
        xs.push_back(h);
        xs.push_back(2 * h);  // the y axis's point mirrored
        ys.push_back(plot.vertex->y);
        if (plot.roots.empty()) {
            // a(x − h)² = |k| there: the roots the curve would have, turned over.
            const double half = std::sqrt(std::fabs(plot.vertex->y / plot.a));
            xs.push_back(h - half);
            xs.push_back(h + half);
        }
    }
    if (!std::all_of(xs.begin(), xs.end(), [](double x) { return std::isfinite(x); })) {
        return std::nullopt;
    }
    const Range x = Around(xs, kSpareWidth);
    for (const double end : {x.low, x.high}) {
        ys.push_back(plot.Y(end));
    }
    if (!std::all_of(ys.begin(), ys.end(), [](double y) { return std::isfinite(y); })) {
        return std::nullopt;
    }
    const Range y = Around(ys, kSpareHeight);
    const auto wideX = Widened(x, width, margins.left, margins.right);
    const auto wideY = Widened(y, height, margins.bottom, margins.top);
    if (!wideX || !wideY) {
        return std::nullopt;
    }
    return PlotView{wideX->low, wideX->high, wideY->low, wideY->high, width, height};
}

std::vector<CurvePiece> PlotView::Curve(const ParabolaPlot& plot, int pieces) const {
    std::vector<CurvePiece> curve;
    if (plot.IsLine()) {
        const PlotPoint from = Pixel(xMin, plot.Y(xMin));
        const PlotPoint to = Pixel(xMax, plot.Y(xMax));
        curve.push_back({from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to});
        return curve;
    }
    const double h = std::clamp(plot.vertex->x, xMin, xMax);
    // A parabola between two points is exactly the quadratic Bézier whose control point is
    // where the tangents at the two ends meet; a linear map to pixels keeps that.
    for (const auto& [from, to] : {std::pair(xMin, h), std::pair(h, xMax)}) {
        if (!(to > from)) {
            continue;
        }
        for (int i = 0; i < pieces; ++i) {
            const double u = from + (to - from) * i / pieces;
            const double v = from + (to - from) * (i + 1) / pieces;
            const double slope = 2 * plot.a * (u - plot.vertex->x);
            curve.push_back({Pixel(u, plot.Y(u)),
                             Pixel((u + v) / 2, plot.Y(u) + slope * (v - u) / 2),
                             Pixel(v, plot.Y(v))});
        }
    }
    return curve;
}

std::vector<Tick> NiceTicks(double from, double to, int most, DecimalSeparator separator) {
    std::vector<Tick> ticks;
    if (!(to > from) || most < 1) {
        return ticks;
    }
    const double raw = (to - from) / most;
    if (!std::isfinite(raw) || !(raw > 0)) {
        return ticks;  // a span past the doubles, or a step below them: no power of ten fits
    }
    int power = static_cast<int>(std::floor(std::log10(raw)));
    long long mantissa = 10;
    for (const long long step : {1LL, 2LL, 5LL, 10LL}) {
        if (static_cast<double>(step) * std::pow(10.0, power) >= raw * (1 - 1e-12)) {
            mantissa = step;
            break;
        }
    }
    if (mantissa == 10) {
        mantissa = 1;
        ++power;
    }
    const double step = static_cast<double>(mantissa) * std::pow(10.0, power);
    // Ticks are counted in steps from zero; a range too narrow for its distance from zero, its
    // step within a few units in the last place of its ends, has no ticks a double tells apart.
    constexpr double kCountable = 0x1p50;
    if (!std::isfinite(step) || !(step > 0) || std::fabs(from) / step > kCountable ||
        std::fabs(to) / step > kCountable) {
        return ticks;
    }
    const auto first = static_cast<long long>(std::ceil(from / step));
    const auto last = static_cast<long long>(std::floor(to / step));
    for (long long k = first; k <= last; ++k) {
        ticks.push_back({static_cast<double>(k * mantissa) * std::pow(10.0, power),
                         TickLabel(k * mantissa, power, separator)});
    }
    return ticks;
}

}  // namespace torvilek
