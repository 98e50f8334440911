#include "solver/plot/plot_view.h"

#include <algorithm>
#include <cassert>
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
// Without its y-intercept a parabola shows half as far again beyond its roots as they lie from
// its vertex.
constexpr double kCurveHalfWidth = 1.5;
// (0; c) and its mirror point stay in the frame while the vertex lies at most this many times
// as far from the y axis as the roots from the vertex: c then lies at most its square, 64
// times, as far above the vertex as the vertex from the x axis. At the graph's 4:3 size the
// roots' marks still lie a few times their size apart and the vertex's depth shows.
constexpr double kInterceptReach = 8;
// A level line y = c shows up to this many times c, so that it runs clear of the edge.
constexpr double kLevelRoom = 1.5;
// The height of the view is at most this many times that from the vertex's far side to the
// height the curve reaches past its roots, unless (0; c) lies higher.
constexpr double kMostHeights = 2;
// Without (0; c), at most this many times, however wide the margins make the sides.
constexpr double kMostSideHeights = 4;
// An axis shows at least this many ticks where its steps allow.
constexpr std::size_t kLeastTicks = 3;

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

// A parabola whose y axis lies too far off for its vertex and roots to show beside it: around
// them alone, up to where the curve stands at the plot's sides, so that the curve leaves through
// the sides and the band of the top margin (the bottom one, opening downwards) stays free for
// the label that says where (0; c) lies.
std::optional<PlotView> FrameCurve(const ParabolaPlot& plot, const Range& x, double low,
                                   double reach, double width, double height,
                                   const PlotMargins& margins) {
    const auto wide = Widened(x, width, margins.left, margins.right);
    if (!wide) {
        return std::nullopt;
    }
    const double sign = plot.a > 0 ? 1 : -1;
    const double sides = std::max(sign * plot.Y(wide->low), sign * plot.Y(wide->high));
    const double high = std::clamp(sides, reach, low + kMostSideHeights * (reach - low));
    const double spare = kSpareHeight * (high - low);
    Range y{low - spare, high + spare};
    if (sign < 0) {
        y = {-y.high, -y.low};
    }
    if (!std::isfinite(y.low) || !std::isfinite(y.high)) {
        return std::nullopt;
    }
    return Fit(x, y, width, height, margins);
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

// A step of 1, 2 or 5 × 10^power.
struct TickStep {
    long long mantissa = 1;
    int power = 0;
    double value = 1;
};

// The first 1, 2 or 5 × 10^power, from the power below span / most up, that spans the range in
// `most` steps; none for a span past the doubles or a step below them.
std::optional<TickStep> NiceStep(double from, double to, int most) {
    if (!(to > from) || most < 1) {
        return std::nullopt;
    }
    const double span = to - from;
    const double raw = span / most;
    if (!std::isfinite(raw) || !(raw > 0)) {
        return std::nullopt;
    }
    // The steps are multiplied out, not compared with `raw`: the quotient of a subnormal span
    // keeps only a few bits and may fall a power of ten short.
    int power = static_cast<int>(std::floor(std::log10(raw)));
    for (;; ++power) {
        for (const long long mantissa : {1LL, 2LL, 5LL}) {
            const double value = static_cast<double>(mantissa) * std::pow(10.0, power);
            if (value * most >= span * (1 - 1e-12)) {
                return TickStep{mantissa, power, value};
            }
        }
    }
}

// Every multiple of the step inside the range, labelled.
std::vector<Tick> TicksAt(double from, double to, const TickStep& step,
                          DecimalSeparator separator) {
    std::vector<Tick> ticks;
    // Ticks are counted in steps from zero; a range too narrow for its distance from zero, its
    // step within a few units in the last place of its ends, has no ticks a double tells apart.
    constexpr double kCountable = 0x1p50;
    if (!std::isfinite(step.value) || !(step.value > 0) ||
        std::fabs(from) / step.value > kCountable || std::fabs(to) / step.value > kCountable) {
        return ticks;
    }
    const auto first = static_cast<long long>(std::ceil(from / step.value));
    const auto last = static_cast<long long>(std::floor(to / step.value));
    for (long long k = first; k <= last; ++k) {
        ticks.push_back({static_cast<double>(k * step.mantissa) * std::pow(10.0, step.power),
                         TickLabel(k * step.mantissa, step.power, separator)});
    }
    return ticks;
}

struct TickChoice {
    std::optional<TickStep> step;
    std::vector<Tick> ticks;
};

// The finest step whose ticks are readable and at least three; else the coarsest that still
// makes three; else the finest there is. Steps are tried from one a `least` pixels long up.
template <typename Readable>
TickChoice ChooseTicks(double from, double to, double pixels, double least,
                       DecimalSeparator separator, const Readable& readable) {
    std::vector<TickChoice> choices;  // from the finest up
    // No finer than a tick a pixel.
    const double finest = std::min(pixels / least, std::max(pixels, double{kLeastTicks}));
    for (int most = std::max(static_cast<int>(kLeastTicks), static_cast<int>(finest)); most >= 1;
         --most) {
        const auto step = NiceStep(from, to, most);
        if (step && (choices.empty() || choices.back().step->value != step->value)) {
            choices.push_back({step, TicksAt(from, to, *step, separator)});
        }
    }
    const auto enough = [](const TickChoice& choice) { return choice.ticks.size() >= kLeastTicks; };
    for (const TickChoice& choice : choices) {
        if (enough(choice) && readable(choice.ticks)) {
            return choice;
        }
    }
    const auto three = std::find_if(choices.rbegin(), choices.rend(), enough);
    if (three != choices.rend()) {
        return *three;
    }
    return choices.empty() ? TickChoice{} : choices.front();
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
    // Upwards for a > 0; a downward parabola is framed as its mirror image.
    const double sign = a > 0 ? 1 : -1;
    const double vertex = sign * k;
    const double low = std::min(0.0, vertex);
    const double reach = std::max(0.0, vertex) + rise;  // past the roots, as high as the vertex
    const double intercept = sign * plot.intercept.y;
    if (!(std::fabs(h) <= kInterceptReach * s)) {
        return FrameCurve(plot, {h - kCurveHalfWidth * s, h + kCurveHalfWidth * s}, low, reach,
                          width, height, margins);
    }
    // Symmetric about the vertex, out to the y axis and the mirror point of (0; c) with a tenth
    // to spare, or as wide as the curve's own scale asks; a double root off the y axis has no
    // scale of its own, the y axis sets it.
    double half = (1 + kSpareWidth) * std::fabs(h);
    if (plot.roots.size() != 1 || h == 0) {
        half = std::max(half, kCurveHalfWidth * s);
    }
    const Range x{h - half, h + half};
    // Up to the curve's height at the sides, but no higher than twice the vertex's scale unless
    // (0; c) lies higher: then to (0; c), and the branches leave the frame through its top.
    const double ceiling = low + kMostHeights * (reach - low);
    const double ends = sign * plot.Y(x.low);
    const double high = std::max(std::clamp(ends, reach, ceiling), intercept);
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
        // Its ends reckoned in long double, where b·x + c cannot overflow as a double may (two
        // infinite ends have no middle), and cut where the line leaves a band a plot's height
        // above and below the plot.
        using Wide = long double;
        const auto pixelY = [this](Wide y) { return (yMax - y) / (Wide{yMax} - yMin) * height; };
        const Wide left = pixelY(Wide{plot.b} * xMin + plot.c);
        const Wide right = pixelY(Wide{plot.b} * xMax + plot.c);
        const auto cut = [&](Wide y, double side) {
            const Wide edge = std::clamp(y, Wide{-height}, Wide{2 * height});
            // A level line keeps its side; one wholly beyond the band meets it outside the plot.
            const Wide x =
                y == edge || left == right
                    ? side
                    : std::clamp((edge - left) / (right - left) * width, Wide{0}, Wide{width});
            return PlotPoint{static_cast<double>(x), static_cast<double>(edge)};
        };
        const PlotPoint from = cut(left, 0);
        const PlotPoint to = cut(right, width);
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
    const auto step = NiceStep(from, to, most);
    return step ? TicksAt(from, to, *step, separator) : std::vector<Tick>();
}

AxisTicks PlotView::Ticks(const TickRoom& room, DecimalSeparator separator) const {
    assert(room.width && room.between > 0 && room.along > 0);
    const auto readableX = [&](const std::vector<Tick>& ticks) {
        double widest = 0;
        for (const Tick& tick : ticks) {
            widest = std::max(widest, room.width(tick.label));
        }
        return ticks.size() < 2 ||
               PixelX(ticks[1].value) - PixelX(ticks[0].value) >= widest + room.between;
    };
    const auto readableY = [&](const std::vector<Tick>& ticks) {
        return ticks.size() < 2 || PixelY(ticks[0].value) - PixelY(ticks[1].value) >= room.along;
    };
    TickChoice x = ChooseTicks(xMin, xMax, width, room.between, separator, readableX);
    TickChoice y = ChooseTicks(yMin, yMax, height, room.along, separator, readableY);
    // One step for both, the coarser, where the other axis keeps three ticks readable with it.
    if (x.step && y.step && x.step->value != y.step->value) {
        const bool xFiner = x.step->value < y.step->value;
        TickChoice& finer = xFiner ? x : y;
        const TickStep& coarser = *(xFiner ? y : x).step;
        auto ticks = xFiner ? TicksAt(xMin, xMax, coarser, separator)
                            : TicksAt(yMin, yMax, coarser, separator);
        if (ticks.size() >= kLeastTicks && (xFiner ? readableX(ticks) : readableY(ticks))) {
            finer = {coarser, std::move(ticks)};
        }
    }
    return {std::move(x.ticks), std::move(y.ticks)};
}

}  // namespace torvilek
