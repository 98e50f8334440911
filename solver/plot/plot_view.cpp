#include "solver/plot/plot_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "solver/notation/number_text.h"
#include "solver/numbers/solution_limits.h"

namespace torvilek {

namespace {

constexpr double kSpareWidth = 0.1;
constexpr double kSpareHeight = 0.05;
// A parabola shows half as far again beyond its roots as they lie from its vertex.
constexpr double kCurveHalfWidth = 1.5;
// The y axis stays in view while it lies at most this many times farther from the vertex than
// the roots do.
constexpr double kAxisReach = 6;
// A level line y = c shows up to this many times c, so that it runs clear of the edge.
constexpr double kLevelRoom = 1.5;
// The height of the view is at most this many times that from the vertex's far side to the
// height the curve reaches past its roots.
constexpr double kMostHeights = 2;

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
    // Pixels are reckoned from the span, so it too must be a double.
    if (!std::isfinite(wide.high - wide.low) || !(wide.high > wide.low)) {
        return std::nullopt;
    }
    return wide;
}

// The ranges grown by the margins, as a view; none when either has no room.
std::optional<PlotView> Fit(const Range& x, const Range& y, double width, double height,
                            const PlotMargins& margins) {
    const auto wideX = Widened(x, width, margins.left, margins.right);
    const auto wideY = Widened(y, height, margins.bottom, margins.top);
    if (!wideX || !wideY) {
        return std::nullopt;
    }
    return PlotView{wideX->low, wideX->high, wideY->low, wideY->high, width, height};
}

// A line has no vertex to centre on: the origin and its root, and all of it over that width.
std::optional<PlotView> FrameLine(const ParabolaPlot& plot, double width, double height,
                                  const PlotMargins& margins) {
    std::vector<double> xs = {0};
    for (const PlotMark& root : plot.roots) {
        xs.push_back(root.x);
    }
    if (!std::all_of(xs.begin(), xs.end(), [](double x) { return std::isfinite(x); })) {
        return std::nullopt;
    }
    const Range x = Around(xs, kSpareWidth);
    std::vector<double> ys = {0, plot.intercept.y, plot.Y(x.low), plot.Y(x.high)};
    if (plot.b == 0) {
        ys.push_back(kLevelRoom * plot.c);  // a level line clear of the frame's edge
    }
    if (!std::all_of(ys.begin(), ys.end(), [](double y) { return std::isfinite(y); })) {
        return std::nullopt;
    }
    return Fit(x, Around(ys, kSpareHeight), width, height, margins);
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
    // Plain as the marks' labels are.
    return LayoutDigits(n < 0, digits, exponent, separator, kPlainFrom, kLabelPlainTo);
}

}  // namespace

std::optional<PlotView> PlotView::Frame(const ParabolaPlot& plot, double width, double height,
                                        const PlotMargins& margins) {
    if (plot.IsLine()) {
        return FrameLine(plot, width, height, margins);
    }
    const double a = plot.a;
    if (a == 0) {
        return std::nullopt;  // a below the doubles: the curve would be drawn flat, its way lost
    }
    const double h = plot.vertex->x;
    const double k = plot.vertex->y;
    // The curve's own scale: its roots (or, without any, where it has risen from its vertex
    // as far as the vertex is from the axis) lie `s` either side of the vertex, and it rises
    // by `rise` over that distance. A double root takes the distance to the y axis instead.
    // |k| and |a| are rooted each on its own: k / a may lie below the doubles (4e-339 for
    // roots at ±7e-170), or beyond them, where its square root does not.
    double s = k != 0 ? std::sqrt(std::fabs(k)) / std::sqrt(std::fabs(a)) : 0;
    // A subnormal k keeps a few bits of the vertex's height, and one below the doubles none:
    // two roots tell their distance better.
    if (!std::isnormal(k) && plot.roots.size() == 2) {
        s = std::fabs(plot.roots[0].x - plot.roots[1].x) / 2;
    }
    if (!(s > 0) && h != 0) {  // a double root, or two that one double holds
        s = std::fabs(h);
    }
    if (!(s > 0)) {
        s = 1;
    }
    const double rise = std::fabs(a) * s * s;
    // Symmetric about the vertex, the y axis in view unless it lies so far off that the roots
    // and the vertex would crowd together.
    double half = kCurveHalfWidth * s;
    if (std::fabs(h) <= kAxisReach * s) {
        half = std::max(half, (1 + kSpareWidth) * std::fabs(h));
    }
    const Range x{h - half, h + half};
    // Upwards for a > 0; a downward parabola is framed as its mirror image.
    const double sign = a > 0 ? 1 : -1;
    const double vertex = sign * k;
    const double low = std::min(0.0, vertex);
    const double reach = std::max(0.0, vertex) + rise;  // past the roots, as high as the vertex
    // The vertex keeps at least a quarter of the height from the x axis: the curve beyond that
    // height, and the y axis's point with it, may leave the frame.
    const double ceiling = low + kMostHeights * (reach - low);
    const double ends = sign * plot.Y(x.low);
    double high = std::clamp(ends, reach, ceiling);
    const double intercept = sign * plot.intercept.y;
    if (intercept <= ceiling) {
        high = std::max(high, intercept);
    }
    const double spare = kSpareHeight * (high - low);
    Range y{low - spare, high + spare};
    if (sign < 0) {
        y = {-y.high, -y.low};
    }
    if (!std::isfinite(x.low) || !std::isfinite(x.high) || !std::isfinite(y.low) ||
        !std::isfinite(y.high)) {
        return std::nullopt;
    }
    return Fit(x, y, width, height, margins);
}

bool PlotView::Shows(double x, double y) const {
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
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
            // The tangents at u and v meet at a · (u − h)(v − h) + k, the end nearer the vertex
            // multiplied in first: at the vertex that is k, and where the curve leaves the
            // largest doubles an infinity, never an infinity times zero or less another one;
            // a times a distance first, as a slope, keeps a tiny curve's product off zero. The
            // middle is taken from halves, which cannot overflow as a sum of the ends may.
            const double u = std::lerp(from, to, static_cast<double>(i) / pieces);
            const double v = std::lerp(from, to, static_cast<double>(i + 1) / pieces);
            double near = u - plot.vertex->x;
            double far = v - plot.vertex->x;
            if (std::fabs(far) < std::fabs(near)) {
                std::swap(near, far);
            }
            const double control = plot.a * near * far + plot.vertex->y;
            curve.push_back(
                {Pixel(u, plot.Y(u)), Pixel(u / 2 + v / 2, control), Pixel(v, plot.Y(v))});
        }
    }
    return curve;
}

std::vector<Tick> NiceTicks(double from, double to, int most, DecimalSeparator separator) {
    std::vector<Tick> ticks;
    if (!(to > from) || most < 1) {
        return ticks;
    }
    const double span = to - from;
    const double raw = span / most;
    if (!std::isfinite(raw) || !(raw > 0)) {
        return ticks;  // a span past the doubles, or a step below them: no power of ten fits
    }
    // The first 1, 2 or 5 × 10^power, from the power below `raw` up, that spans the range in
    // `most` steps. The steps are multiplied out, not compared with `raw`: the quotient of a
    // subnormal span keeps only a few bits and may fall a power of ten short.
    int power = static_cast<int>(std::floor(std::log10(raw)));
    long long mantissa = 0;
    while (mantissa == 0) {
        for (const long long step : {1LL, 2LL, 5LL}) {
            if (static_cast<double>(step) * std::pow(10.0, power) * most >= span * (1 - 1e-12)) {
                mantissa = step;
                break;
            }
        }
        if (mantissa == 0) {
            ++power;
        }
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
