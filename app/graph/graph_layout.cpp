#include "app/graph/graph_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "app/graph/axis_labels.h"
#include "app/graph/label_placer.h"
#include "app/graph/mark_labels.h"
#include "app/window/model_text.h"

namespace torvilek {

namespace {

// The left (or top) pixel of a line at this place: a thin line covers one whole pixel.
double Crisp(double at) {
    return std::floor(at);
}

}  // namespace

std::optional<GraphLayout> GraphLayout::Of(const ParabolaPlot& plot, const QSizeF& size,
                                           const QFont& font, double zoom) {
    const GraphMetrics m(zoom);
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
    return InView(plot, *view, font, zoom);
}

GraphLayout GraphLayout::InView(const ParabolaPlot& plot, const PlotView& view, const QFont& font,
                                double zoom) {
    GraphLayout layout;
    layout.metrics = GraphMetrics(zoom);
    layout.view = view;
    const QFontMetricsF fonts(font);
    // A few characters between two numbers across, two lines' height between two up the y axis.
    AxisTicks ticks = view.Ticks(
        {[&fonts](const std::string& label) { return fonts.horizontalAdvance(Q(label)); },
         3 * fonts.averageCharWidth(), 2 * fonts.height()},
        plot.separator);
    layout.xTicks = std::move(ticks.x);
    layout.yTicks = std::move(ticks.y);
    layout.origin = {Crisp(view.PixelX(0)), Crisp(view.PixelY(0))};
    const auto mark = [&layout, &view](double x, double y) {
        if (view.Shows(x, y)) {
            layout.marks.emplace_back(view.PixelX(x), view.PixelY(y));
        }
    };
    for (const PlotMark& root : plot.roots) {
        mark(root.x, root.y);
    }
    if (plot.vertex) {
        mark(plot.vertex->x, plot.vertex->y);
    }
    mark(0, plot.intercept.y);
    if (MarkLabels::MirrorShown(plot, view)) {
        mark(plot.mirror->x, plot.mirror->y);
    }

    // The marks' labels first, the vertex first among them as it says the most; then the
    // letters, which may move along their axes, and a point beyond the view, named at its edge;
    // the ticks' numbers last, where room is left.
    LabelPlacer placer(plot, layout, font);
    MarkLabels marks(plot, layout, placer);
    marks.Place();
    AxisLabels axes(layout, placer);
    axes.PlaceLetters(QString::fromStdString(plot.unknown), QString::fromStdString(plot.value));
    marks.PlaceBeyond();
    axes.PlaceTickNumbers(marks.Values());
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

AxisBoxes GraphLayout::Axes() const {
    const double w = metrics.axisWidth;
    const double length = metrics.arrowLength;
    const double half = metrics.arrowHalf;
    AxisBoxes axes;
    if (XAxisShown()) {
        const QRectF line(0, origin.y(), view.width, w);
        axes.x =
            AxisBox{line, QRectF(view.width - length, line.center().y() - half, length, 2 * half)};
    }
    if (YAxisShown()) {
        const QRectF line(origin.x(), 0, w, view.height);
        axes.y = AxisBox{line, QRectF(line.center().x() - half, 0, 2 * half, length)};
    }
    return axes;
}

std::vector<QRectF> GraphLayout::TickBoxes() const {
    std::vector<QRectF> boxes;
    const double reach = metrics.tickHalf;
    const double across = metrics.axisWidth;
    if (XAxisShown()) {
        for (const Tick& tick : xTicks) {
            boxes.emplace_back(Crisp(view.PixelX(tick.value)), origin.y() + across / 2 - reach, 1,
                               2 * reach);
        }
    }
    if (YAxisShown()) {
        for (const Tick& tick : yTicks) {
            boxes.emplace_back(origin.x() + across / 2 - reach, Crisp(view.PixelY(tick.value)),
                               2 * reach, 1);
        }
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
