/*
 * Finds places for a graph's texts one at a time, and a placed text is not moved again. Rings
 * lists spots around a mark in order of preference; Put turns each spot into a box and takes the
 * first that Free accepts and, where the spot asks for a line, that Leader can reach. The label
 * then joins the layout's list, which Free and Leader read for the next text, so a text put
 * earlier has the wider choice.
 */
#include "app/graph/label_placer.h"

#include <QLineF>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace torvilek {

namespace {

// A diagonal place's corner lies this far along each axis, of the reach a straight one has.
constexpr double kDiagonal = 0.75;

}  // namespace

// The boxes of marks, axes and ticks are taken once, here, so the layout must already hold its
// view, origin, ticks and marks. Labels are read from the layout at each call instead.
LabelPlacer::LabelPlacer(const ParabolaPlot& plot, GraphLayout& layout, const QFont& font)
    : plot_(plot), layout_(layout), metrics_(font), marks_(layout.MarkBoxes()) {
    solid_ = layout.Axes().All();
    solid_.insert(solid_.end(), marks_.begin(), marks_.end());
    const std::vector<QRectF> ticks = layout.TickBoxes();
    solid_.insert(solid_.end(), ticks.begin(), ticks.end());
}

// The alignment names the part of the box that lies on the spot: 40 × 16 at (100, 50), right and
// bottom, gives a box from (60, 34). With no flag for an axis, its left or top edge lies there.
QRectF LabelPlacer::Box(const QString& text, const Spot& spot) const {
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

// Each alignment turns the box's near edge or corner to the centre, so longer text grows away from
// the mark. A reach of 5 puts a diagonal corner 3.75 along each axis, about 5.3 from the centre.
LabelPlacer::Spot LabelPlacer::Around(QPointF centre, Side side, double reach) const {
    const double d = reach * kDiagonal;
    switch (side) {
        case Side::kAbove:
            return {centre + QPointF(0, -reach), Qt::AlignHCenter | Qt::AlignBottom, {}};
        case Side::kBelow:
            return {centre + QPointF(0, reach), Qt::AlignHCenter | Qt::AlignTop, {}};
        case Side::kLeft:
            return {centre + QPointF(-reach, 0), Qt::AlignRight | Qt::AlignVCenter, {}};
        case Side::kRight:
            return {centre + QPointF(reach, 0), Qt::AlignLeft | Qt::AlignVCenter, {}};
        case Side::kAboveLeft:
            return {centre + QPointF(-d, -d), Qt::AlignRight | Qt::AlignBottom, {}};
        case Side::kAboveRight:
            return {centre + QPointF(d, -d), Qt::AlignLeft | Qt::AlignBottom, {}};
        case Side::kBelowLeft:
            return {centre + QPointF(-d, d), Qt::AlignRight | Qt::AlignTop, {}};
        case Side::kBelowRight:
            return {centre + QPointF(d, d), Qt::AlignLeft | Qt::AlignTop, {}};
    }
    assert(false && "every side is listed");
    return {centre, Qt::AlignCenter, {}};
}

// False means that no spot would do and the layout is unchanged.
bool LabelPlacer::Put(const QString& text, const std::vector<Spot>& spots, GraphLabel::Kind kind,
                      std::vector<GraphLabel::Kind> with) {
    for (const Spot& spot : spots) {
        const QRectF box = Box(text, spot);
        if (!Free(box)) {
            continue;
        }
        std::optional<QLineF> leader;
        if (spot.leaderFrom) {
            // A free box is still passed over when no line can reach it, and the next spot is
            // tried.
            leader = Leader(*spot.leaderFrom, box);
            if (!leader) {
                continue;
            }
        }
        layout_.labels.push_back({box, text, kind, leader, std::move(with)});
        return true;
    }
    return false;
}

std::vector<LabelPlacer::Spot> LabelPlacer::Rings(QPointF centre, const Preference& order,
                                                  double spread,
                                                  const std::vector<Spot>& first) const {
    const GraphMetrics& m = layout_.metrics;
    std::vector<Spot> spots = first;
    const double near = spread + m.markRadius + m.labelGap;
    // A group goes through all its rings before the next group starts, so a preferred side far out
    // beats a lesser side close by. At zoom 1 with no spread and a height of 16 the reaches are 5,
    // 13, 21 and so on; only the first has no leader.
    for (const auto& group : order) {
        for (int ring = 0; ring <= kRings; ++ring) {
            for (const Side side : group) {
                Spot spot = Around(centre, side, near + ring * Height() / 2);
                if (ring > 0) {
                    spot.leaderFrom = centre;
                }
                spots.push_back(spot);
            }
        }
    }
    return spots;
}

bool LabelPlacer::Free(const QRectF& box) const {
    const QRectF area(QPointF(0, 0), QSizeF(layout_.view.width, layout_.view.height));
    if (!area.contains(box)) {
        return false;
    }
    // Boxes that merely touch do not intersect in QRectF, so a text may lie right against a solid
    // box.
    if (std::any_of(solid_.begin(), solid_.end(),
                    [&box](const QRectF& solid) { return solid.intersects(box); })) {
        return false;
    }
    // Two characters' width between texts side by side, so that «-4 (-3; 0) -2» reads as three.
    const double across = std::max(layout_.metrics.apart, 2 * metrics_.averageCharWidth());
    const double apart = layout_.metrics.apart;
    // With characters 7 wide at zoom 1, this keeps 14 pixels free at the sides but 2 above and
    // below.
    const QRectF clear = box.adjusted(-across, -apart, across, apart);
    for (const GraphLabel& label : layout_.labels) {
        if (label.box.intersects(clear)) {
            return false;
        }
        // A level or upright leader has a box of no height or width, which QRectF never counts as
        // intersecting; the margin gives it an area.
        if (label.leader && QRectF(label.leader->p1(), label.leader->p2())
                                .normalized()
                                .adjusted(-apart, -apart, apart, apart)
                                .intersects(box)) {
            // A leader's own box is only a bound: look along it.
            const QLineF& line = *label.leader;
            // Samples lie less than half a pixel apart, and the added 1 keeps the division below
            // from being by zero.
            const int steps = static_cast<int>(std::ceil(line.length() * 2)) + 1;
            for (int i = 0; i <= steps; ++i) {
                if (box.adjusted(-apart, -apart, apart, apart)
                        .contains(line.pointAt(static_cast<double>(i) / steps))) {
                    return false;
                }
            }
        }
    }
    return !Crosses(box);
}

bool LabelPlacer::Crosses(const QRectF& box) const {
    // Each side of its vertex the curve is monotonic, so its ends over a column and its vertex
    // bound it there.
    const PlotView& view = layout_.view;
    // Half the curve's width and half the gap: 1.75 at zoom 1, added on every side of the box.
    const double pen = layout_.metrics.curveWidth / 2 + layout_.metrics.apart / 2;
    const double start = box.left() - pen;
    const double end = box.right() + pen;
    // A box 40 wide becomes 43.5 with the pen, so 44 columns, the last cut to half a pixel by the
    // min below.
    const int columns = static_cast<int>(std::ceil(end - start));
    for (int column = 0; column < columns; ++column) {
        const double left = start + column;
        const double right = std::min(left + 1, end);
        const double from = view.X(left);
        const double to = view.X(right);
        double top = std::min(view.PixelY(plot_.Y(from)), view.PixelY(plot_.Y(to)));
        double bottom = std::max(view.PixelY(plot_.Y(from)), view.PixelY(plot_.Y(to)));
        // Without this a turn inside the column would be missed, as both ends can lie on the same
        // side of it.
        if (plot_.vertex && plot_.vertex->x >= from && plot_.vertex->x <= to) {
            top = std::min(top, view.PixelY(plot_.vertex->y));
            bottom = std::max(bottom, view.PixelY(plot_.vertex->y));
        }
        if (bottom + pen > box.top() && top - pen < box.bottom()) {
            return true;
        }
    }
    return false;
}

// Pixels from the curve down to the point: 10 when the curve is at 50 and the point at 60,
// negative above the curve, 0 on it.
double LabelPlacer::Beyond(QPointF point) const {
    const PlotView& view = layout_.view;
    return point.y() - view.PixelY(plot_.Y(view.X(point.x())));
}

std::optional<QLineF> LabelPlacer::Leader(QPointF mark, const QRectF& box) const {
    const GraphMetrics& m = layout_.metrics;
    // The box's point nearest the mark: straight across when the mark is level with the box, else
    // a corner. From (50, 50) to a box 60 .. 100 across and 40 .. 56 down it is (60, 50).
    const QPointF nearest(std::clamp(mark.x(), box.left(), box.right()),
                          std::clamp(mark.y(), box.top(), box.bottom()));
    const QLineF towards(mark, nearest);
    const double length = towards.length();
    const double from = m.markRadius + m.labelGap / 2;
    // At zoom 1 the line starts 4 from the centre and the box must be more than 6 away. This also
    // keeps a zero length out of the division below.
    if (length <= from + m.labelGap) {
        return std::nullopt;  // next to the mark, where the places without a line come first
    }
    const QLineF leader(towards.pointAt(from / length), nearest);
    const double apart = m.apart;
    const int steps = static_cast<int>(std::ceil(leader.length() * 2)) + 1;
    // Off the curve once it is clear of the mark, and on the box's side of it.
    const double side = Beyond(nearest);
    // The curve runs through its mark, so the side is tested only farther out than this, 4.5 at
    // zoom 1. Beyond it, a product of 0 or less means the line touches or has crossed the curve.
    const double clearOfCurve = m.markRadius + m.curveWidth;
    for (int i = 0; i <= steps; ++i) {
        const QPointF point = leader.pointAt(static_cast<double>(i) / steps);
        // This keeps a new line off the labels already placed; Free keeps later labels off this
        // line.
        for (const GraphLabel& label : layout_.labels) {
            if (label.box.adjusted(-apart, -apart, apart, apart).contains(point)) {
                return std::nullopt;
            }
        }
        for (const QRectF& other : marks_) {
            // The leader's own mark is known by its centre; QPointF compares with a tolerance, so
            // rounding in the box does not matter.
            if (other.center() != mark &&
                other.adjusted(-apart, -apart, apart, apart).contains(point)) {
                return std::nullopt;
            }
        }
        if (QLineF(mark, point).length() > clearOfCurve && Beyond(point) * side <= 0) {
            return std::nullopt;
        }
    }
    return leader;
}

}  // namespace torvilek
