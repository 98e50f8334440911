#include "app/graph/graph_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/window/model_text.h"

namespace torvilek {

namespace {

// The left (or top) pixel of a line at this place: a thin line covers one whole pixel.
double Crisp(double at) {
    return std::floor(at);
}

struct Spot {
    QPointF at;
    Qt::Alignment align;
};

// Puts texts where the rules allow, in the order asked, each at the first spot that takes it.
class Placer {
  public:
    Placer(const ParabolaPlot& plot, GraphLayout& layout, const QFont& font)
        : plot_(plot), layout_(layout), metrics_(font) {
        const auto add = [this](const std::vector<QRectF>& boxes) {
            solid_.insert(solid_.end(), boxes.begin(), boxes.end());
        };
        add(layout.AxisBoxes());
        add(layout.MarkBoxes());
        add(layout.TickBoxes());
    }

    double Height() const { return metrics_.height(); }
    double Width(const QString& text) const { return metrics_.horizontalAdvance(text); }

    // The box a text takes when its side or corner named by `align` is at `at`.
    QRectF Box(const QString& text, const Spot& spot) const {
        const QSizeF size(Width(text), Height());
        QRectF box(QPointF(0, 0), size);
        const QPointF at = spot.at;
        box.moveLeft(spot.align & Qt::AlignRight     ? at.x() - size.width()
                     : spot.align & Qt::AlignHCenter ? at.x() - size.width() / 2
                                                     : at.x());
        box.moveTop(spot.align & Qt::AlignBottom    ? at.y() - size.height()
                    : spot.align & Qt::AlignVCenter ? at.y() - size.height() / 2
                                                    : at.y());
        return box;
    }

    // At the first spot off the curve, else (when `overCurve`) at the first spot at all.
    bool Put(const QString& text, const std::vector<Spot>& spots, GraphLabel::Kind kind,
             bool overCurve) {
        for (const bool strict : {true, false}) {
            if (!strict && !overCurve) {
                break;
            }
            for (const Spot& spot : spots) {
                const QRectF box = Box(text, spot);
                if (Free(box) && (!strict || !Crosses(box))) {
                    layout_.labels.push_back({box, text, kind});
                    return true;
                }
            }
        }
        return false;
    }

  private:
    // Whole inside the graph, clear of the marks, axes and ticks, and apart from other texts.
    bool Free(const QRectF& box) const {
        const QRectF area(QPointF(0, 0), QSizeF(layout_.view.width, layout_.view.height));
        if (!area.contains(box)) {
            return false;
        }
        if (std::any_of(solid_.begin(), solid_.end(),
                        [&box](const QRectF& solid) { return solid.intersects(box); })) {
            return false;
        }
        const double apart = layout_.metrics.apart;
        const QRectF clear = box.adjusted(-apart, -apart, apart, apart);
        return std::none_of(
            layout_.labels.begin(), layout_.labels.end(),
            [&clear](const GraphLabel& label) { return label.box.intersects(clear); });
    }

    // Whether the curve, with its pen's width, passes through the box. Each side of its vertex
    // the curve is monotonic, so its ends over a column and its vertex bound it there.
    bool Crosses(const QRectF& box) const {
        const PlotView& view = layout_.view;
        const double pen = layout_.metrics.curveWidth;
        const double start = box.left() - pen;
        const double end = box.right() + pen;
        const int columns = static_cast<int>(std::ceil(end - start));
        for (int column = 0; column < columns; ++column) {
            const double left = start + column;
            const double right = std::min(left + 1, end);
            const double from = view.X(left);
            const double to = view.X(right);
            double top = std::min(view.PixelY(plot_.Y(from)), view.PixelY(plot_.Y(to)));
            double bottom = std::max(view.PixelY(plot_.Y(from)), view.PixelY(plot_.Y(to)));
            if (plot_.vertex && plot_.vertex->x >= from && plot_.vertex->x <= to) {
                top = std::min(top, view.PixelY(plot_.vertex->y));
                bottom = std::max(bottom, view.PixelY(plot_.vertex->y));
            }
            if (bottom + pen / 2 > box.top() && top - pen / 2 < box.bottom()) {
                return true;
            }
        }
        return false;
    }

    const ParabolaPlot& plot_;
    GraphLayout& layout_;
    QFontMetricsF metrics_;
    std::vector<QRectF> solid_;
};

// A mark's label already says the tick's number: the same value to a millionth of a step.
bool Said(const std::vector<double>& said, double value, const std::vector<Tick>& ticks) {
    const double step = ticks.size() < 2 ? 1 : ticks[1].value - ticks[0].value;
    return std::any_of(said.begin(), said.end(),
                       [&](double each) { return std::fabs(each - value) <= 1e-6 * step; });
}

}  // namespace

std::optional<GraphLayout> GraphLayout::Of(const ParabolaPlot& plot, const QSizeF& size,
                                           const QFont& font, double zoom) {
    GraphLayout layout;
    layout.metrics = GraphMetrics(zoom);
    const GraphMetrics& m = layout.metrics;
    const QFontMetricsF fonts(font);
    // Room at the sides for a root's label beside its mark, above and below for a label over
    // or under a mark; the same left and right, so that a vertex stays in the middle.
    double widest = 0;
    for (const PlotMark& root : plot.roots) {
        widest = std::max(widest, fonts.horizontalAdvance(Q(root.label)));
    }
    const double side = std::max(m.markRadius + m.edge, m.markRadius + widest + m.labelGap);
    const double across = m.markRadius + 2 * m.labelGap + fonts.height();
    const auto view =
        PlotView::Frame(plot, size.width(), size.height(), {side, across, side, across});
    if (!view) {
        return std::nullopt;
    }
    layout.view = *view;
    // A few characters between two numbers across, two lines' height between two up the y axis.
    AxisTicks ticks = view->Ticks(
        {[&fonts](const std::string& label) { return fonts.horizontalAdvance(Q(label)); },
         3 * fonts.averageCharWidth(), 2 * fonts.height()},
        plot.separator);
    layout.xTicks = std::move(ticks.x);
    layout.yTicks = std::move(ticks.y);
    layout.origin = {Crisp(view->PixelX(0)), Crisp(view->PixelY(0))};
    const auto at = [&view](double x, double y) {
        return QPointF(view->PixelX(x), view->PixelY(y));
    };
    for (const PlotMark& root : plot.roots) {
        layout.marks.push_back(at(root.x, root.y));
    }
    if (plot.vertex) {
        layout.marks.push_back(at(plot.vertex->x, plot.vertex->y));
    }
    const bool interceptInView = view->Shows(0, plot.intercept.y);
    if (interceptInView) {
        layout.marks.push_back(at(0, plot.intercept.y));
    }

    Placer placer(plot, layout, font);
    const double r = m.markRadius;
    const double gap = m.labelGap;
    const QRectF xAxis = layout.AxisBoxes()[0];
    const QRectF yAxis = layout.AxisBoxes()[1];
    const double width = size.width();
    using Kind = GraphLabel::Kind;
    // The axes' letters beside their arrows, on the side the curve leaves free.
    placer.Put(
        "x",
        {{{width - gap, xAxis.center().y() - m.arrowHalf - gap}, Qt::AlignRight | Qt::AlignBottom},
         {{width - gap, xAxis.center().y() + m.arrowHalf + gap}, Qt::AlignRight | Qt::AlignTop}},
        Kind::kLetter, true);
    if (layout.YAxisShown()) {
        placer.Put("y",
                   {{{yAxis.center().x() + m.arrowHalf + gap, 0}, Qt::AlignLeft | Qt::AlignTop},
                    {{yAxis.center().x() - m.arrowHalf - gap, 0}, Qt::AlignRight | Qt::AlignTop}},
                   Kind::kLetter, true);
    }

    std::vector<double> saidX;  // values the marks' labels say along each axis
    std::vector<double> saidY;
    // The vertex first, as it says the most: outside the curve (under it when it opens
    // upwards), else beside its mark.
    if (plot.vertex) {
        const QPointF v = at(plot.vertex->x, plot.vertex->y);
        const double away = plot.a > 0 ? 1 : -1;
        const Qt::Alignment outside = plot.a > 0 ? Qt::AlignTop : Qt::AlignBottom;
        const Qt::Alignment inside = plot.a > 0 ? Qt::AlignBottom : Qt::AlignTop;
        const double off = r + gap;
        const QString text = Q(plot.vertex->label);
        std::vector<Spot> spots = {{v + QPointF(0, away * off), Qt::AlignHCenter | outside},
                                   {v + QPointF(r, away * off), Qt::AlignLeft | outside},
                                   {v + QPointF(-r, away * off), Qt::AlignRight | outside}};
        // Still under the mark, but moved clear of the y axis or in from the side.
        const double wide = placer.Width(text);
        for (const auto& [x, align] :
             {std::pair(yAxis.right() + gap, Qt::AlignLeft),
              std::pair(yAxis.left() - gap, Qt::AlignRight),
              std::pair(width - m.edge, Qt::AlignRight), std::pair(m.edge, Qt::AlignLeft)}) {
            const double left = align == Qt::AlignLeft ? x : x - wide;
            if (left <= v.x() - r && left + wide >= v.x() + r) {
                spots.push_back({{x, v.y() + away * off}, align | outside});
            }
        }
        spots.insert(spots.end(), {{v + QPointF(off, 0), Qt::AlignLeft | Qt::AlignVCenter},
                                   {v - QPointF(off, 0), Qt::AlignRight | Qt::AlignVCenter},
                                   {v - QPointF(0, away * off), Qt::AlignHCenter | inside}});
        if (placer.Put(text, spots, Kind::kVertex, true)) {
            // On an axis, its label says that axis's number there too.
            if (plot.vertex->y == 0) {
                saidX.push_back(plot.vertex->x);
            }
            if (plot.vertex->x == 0) {
                saidY.push_back(plot.vertex->y);
            }
        }
    }
    // Roots: outwards, on the side of the axis the curve beyond them leaves free.
    if (plot.roots.size() == 2 || (plot.IsLine() && plot.roots.size() == 1)) {
        const bool below = plot.a > 0 || (plot.IsLine() && plot.b > 0);
        const double rightmost = std::max_element(plot.roots.begin(), plot.roots.end(),
                                                  [](const PlotMark& one, const PlotMark& other) {
                                                      return one.x < other.x;
                                                  })
                                     ->x;
        for (const PlotMark& root : plot.roots) {
            const bool right = plot.IsLine() || root.x == rightmost;
            const QPointF o = at(root.x, 0);
            const double out = right ? r : -r;
            const Qt::Alignment outwards = right ? Qt::AlignLeft : Qt::AlignRight;
            const Qt::Alignment inwards = right ? Qt::AlignRight : Qt::AlignLeft;
            const double free = below ? r : -r;
            const Qt::Alignment freeSide = below ? Qt::AlignTop : Qt::AlignBottom;
            const Qt::Alignment curveSide = below ? Qt::AlignBottom : Qt::AlignTop;
            if (placer.Put(
                    Q(root.label),
                    {{o + QPointF(out, free), outwards | freeSide},
                     {o + QPointF(out, -free), outwards | curveSide},
                     {o + QPointF(0, free + (below ? gap : -gap)), Qt::AlignHCenter | freeSide},
                     {o - QPointF(out, -free), inwards | freeSide},
                     {o - QPointF(out, free), inwards | curveSide}},
                    Kind::kRoot, true)) {
                saidX.push_back(root.x);
            }
        }
    }
    // The point on the y axis, unless the vertex or a root there already says its value; a
    // level line is named by its equation there. Beyond the view, its place is named at the
    // edge the curve leaves by.
    const bool said = (plot.vertex && plot.vertex->x == 0) ||
                      std::any_of(plot.roots.begin(), plot.roots.end(),
                                  [](const PlotMark& root) { return root.x == 0; });
    if (!said && interceptInView) {
        const bool level = plot.IsLine() && plot.b == 0;
        const QString text = level ? "y = " + Q(plot.intercept.label) : Q(plot.intercept.label);
        const QPointF o = at(0, plot.intercept.y);
        const double slope = plot.IsLine() ? plot.b : -2 * plot.a * plot.vertex->x;
        const double up = slope <= 0 ? -1 : 1;  // above where it falls, below where it rises
        const Qt::Alignment first = up < 0 ? Qt::AlignBottom : Qt::AlignTop;
        const Qt::Alignment second = up < 0 ? Qt::AlignTop : Qt::AlignBottom;
        const double right = yAxis.right() + gap;
        const double left = yAxis.left() - gap;
        if (placer.Put(text,
                       {{{right, o.y() + up * r}, Qt::AlignLeft | first},
                        {{left, o.y() - up * r}, Qt::AlignRight | second},
                        {{right, o.y() - up * r}, Qt::AlignLeft | second},
                        {{left, o.y() + up * r}, Qt::AlignRight | first}},
                       Kind::kIntercept, true)) {
            saidY.push_back(plot.intercept.y);
        }
    } else if (!said && !layout.YAxisShown()) {
        // Beyond the side, towards the y axis.
        const bool left = view->xMin > 0;
        const QString value = "(0; " + Q(plot.intercept.label) + ")";
        placer.Put(left ? "← " + value : value + " →",
                   {{{left ? m.edge : width - m.edge, 0},
                     (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop}},
                   Kind::kIntercept, true);
    } else if (!said) {
        const bool above = plot.intercept.y > view->yMax;
        const QString text = "(0; " + Q(plot.intercept.label) + (above ? ") ↑" : ") ↓");
        const double edge = above ? 0 : size.height();
        const Qt::Alignment end = above ? Qt::AlignTop : Qt::AlignBottom;
        placer.Put(text,
                   {{{yAxis.left() - m.arrowHalf - gap, edge}, Qt::AlignRight | end},
                    {{yAxis.right() + m.arrowHalf + gap,
                      edge + (above ? 1 : -1) * (placer.Height() + 2 * m.apart)},
                     Qt::AlignLeft | end}},
                   Kind::kIntercept, true);
    }

    // The ticks' numbers, a gap from their axis, where they break no rule.
    const bool under = xAxis.bottom() + m.tickLabelGap + placer.Height() <= size.height();
    for (const Tick& tick : layout.xTicks) {
        if (tick.value == 0 || Said(saidX, tick.value, layout.xTicks)) {
            continue;
        }
        const double x = Crisp(view->PixelX(tick.value)) + 0.5;
        placer.Put(Q(tick.label),
                   {{{x, under ? xAxis.bottom() + m.tickLabelGap : xAxis.top() - m.tickLabelGap},
                     Qt::AlignHCenter | (under ? Qt::AlignTop : Qt::AlignBottom)}},
                   Kind::kTick, false);
    }
    double widestTick = 0;
    for (const Tick& tick : layout.yTicks) {
        widestTick = std::max(widestTick, placer.Width(Q(tick.label)));
    }
    const bool onLeft = layout.YAxisShown() && yAxis.left() - m.tickLabelGap - widestTick >= 0;
    for (const Tick& tick : layout.yTicks) {
        if (tick.value == 0 || Said(saidY, tick.value, layout.yTicks)) {
            continue;
        }
        const double y = Crisp(view->PixelY(tick.value)) + 0.5;
        placer.Put(Q(tick.label),
                   {{{onLeft ? yAxis.left() - m.tickLabelGap : yAxis.right() + m.tickLabelGap, y},
                     (onLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter}},
                   Kind::kTick, false);
    }
    return layout;
}

std::vector<QRectF> GraphLayout::MarkBoxes() const {
    std::vector<QRectF> boxes;
    const double r = metrics.markRadius;
    for (const QPointF& mark : marks) {
        boxes.emplace_back(mark - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    return boxes;
}

std::vector<QRectF> GraphLayout::AxisBoxes() const {
    const double w = metrics.axisWidth;
    const double length = metrics.arrowLength;
    const double half = metrics.arrowHalf;
    const QRectF x(0, origin.y(), view.width, w);
    const QRectF arrowX(view.width - length, x.center().y() - half, length, 2 * half);
    if (!YAxisShown()) {
        return {x, QRectF(), arrowX, QRectF()};
    }
    const QRectF y(origin.x(), 0, w, view.height);
    return {x, y, arrowX, QRectF(y.center().x() - half, 0, 2 * half, length)};
}

std::vector<QRectF> GraphLayout::TickBoxes() const {
    std::vector<QRectF> boxes;
    const double reach = metrics.tickHalf;
    const double across = metrics.axisWidth;
    for (const Tick& tick : xTicks) {
        boxes.emplace_back(Crisp(view.PixelX(tick.value)), origin.y() + across / 2 - reach, 1,
                           2 * reach);
    }
    for (const Tick& tick : YAxisShown() ? yTicks : std::vector<Tick>()) {
        boxes.emplace_back(origin.x() + across / 2 - reach, Crisp(view.PixelY(tick.value)),
                           2 * reach, 1);
    }
    return boxes;
}

std::vector<GraphLabel> GraphLayout::Labels(GraphLabel::Kind kind) const {
    std::vector<GraphLabel> chosen;
    std::copy_if(labels.begin(), labels.end(), std::back_inserter(chosen),
                 [kind](const GraphLabel& label) { return label.kind == kind; });
    return chosen;
}

}  // namespace torvilek
