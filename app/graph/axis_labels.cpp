#include "app/graph/axis_labels.h"

#include <algorithm>
#include <cmath>

#include "app/window/model_text.h"

namespace torvilek {

namespace {

using Kind = GraphLabel::Kind;

// A mark's label already says the tick's number: the same value to a millionth of a step.
bool Said(const std::vector<double>& said, double value, const std::vector<Tick>& ticks) {
    const double step = ticks.size() < 2 ? 1 : ticks[1].value - ticks[0].value;
    return std::any_of(said.begin(), said.end(),
                       [&](double each) { return std::fabs(each - value) <= 1e-6 * step; });
}

// The middle of the pixel a tick's line covers.
double Crisp(double at) {
    return std::floor(at) + 0.5;
}

}  // namespace

void AxisLabels::PlaceLetters(const QString& unknown, const QString& value) {
    const GraphMetrics& m = layout_.metrics;
    const AxisBoxes axes = layout_.Axes();
    const double gap = m.labelGap;
    const double step = placer_.Height() / 2;
    if (axes.x) {
        const double middle = axes.x->line.center().y();
        std::vector<LabelPlacer::Spot> spots;
        const double right = layout_.view.width - gap;
        for (int along = 0; right - along * step >= layout_.view.width * 3 / 4; ++along) {
            const double x = right - along * step;
            spots.push_back(
                {{x, middle - m.arrowHalf - gap}, Qt::AlignRight | Qt::AlignBottom, {}});
            spots.push_back({{x, middle + m.arrowHalf + gap}, Qt::AlignRight | Qt::AlignTop, {}});
        }
        placer_.Put(unknown, spots, Kind::kLetter);
    }
    if (axes.y) {
        const double middle = axes.y->line.center().x();
        std::vector<LabelPlacer::Spot> spots;
        for (int down = 0; down * step <= layout_.view.height / 4; ++down) {
            const double y = down * step;
            spots.push_back({{middle + m.arrowHalf + gap, y}, Qt::AlignLeft | Qt::AlignTop, {}});
            spots.push_back({{middle - m.arrowHalf - gap, y}, Qt::AlignRight | Qt::AlignTop, {}});
        }
        placer_.Put(value, spots, Kind::kLetter);
    }
}

void AxisLabels::PlaceTickNumbers(const MarkLabels::Said& said) {
    const GraphMetrics& m = layout_.metrics;
    const PlotView& view = layout_.view;
    const AxisBoxes axes = layout_.Axes();
    // Under the x axis where there is room, else over it; at the foot when it is out of view.
    double row = view.height;
    Qt::Alignment rowSide = Qt::AlignBottom;
    if (axes.x) {
        const QRectF& line = axes.x->line;
        const bool under = line.bottom() + m.tickLabelGap + placer_.Height() <= view.height;
        row = under ? line.bottom() + m.tickLabelGap : line.top() - m.tickLabelGap;
        rowSide = under ? Qt::AlignTop : Qt::AlignBottom;
    }
    for (const Tick& tick : layout_.xTicks) {
        if (tick.value == 0 || Said(said.x, tick.value, layout_.xTicks)) {
            continue;
        }
        placer_.Put(Q(tick.label),
                    {{{Crisp(view.PixelX(tick.value)), row}, Qt::AlignHCenter | rowSide, {}}},
                    Kind::kTick);
    }
    // Left of the y axis where they fit, else right of it; beside the left edge when it is out
    // of view.
    double widest = 0;
    for (const Tick& tick : layout_.yTicks) {
        widest = std::max(widest, placer_.Width(Q(tick.label)));
    }
    double column = m.tickLabelGap;
    Qt::Alignment columnSide = Qt::AlignLeft;
    if (axes.y) {
        const QRectF& line = axes.y->line;
        const bool onLeft = line.left() - m.tickLabelGap - widest >= 0;
        column = onLeft ? line.left() - m.tickLabelGap : line.right() + m.tickLabelGap;
        columnSide = onLeft ? Qt::AlignRight : Qt::AlignLeft;
    }
    for (const Tick& tick : layout_.yTicks) {
        if (tick.value == 0 || Said(said.y, tick.value, layout_.yTicks)) {
            continue;
        }
        placer_.Put(Q(tick.label),
                    {{{column, Crisp(view.PixelY(tick.value))}, columnSide | Qt::AlignVCenter, {}}},
                    Kind::kTick);
    }
}

}  // namespace torvilek
