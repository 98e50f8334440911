#include "app/graph/mark_labels.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "app/window/model_text.h"

namespace torvilek {

namespace {

using Side = LabelPlacer::Side;
using Kind = GraphLabel::Kind;

// Each side, in the order Side lists them, upside down and left for right.
constexpr Side kFlipped[] = {Side::kBelow,     Side::kAbove,     Side::kLeft,
                             Side::kRight,     Side::kBelowLeft, Side::kBelowRight,
                             Side::kAboveLeft, Side::kAboveRight};
constexpr Side kMirrored[] = {Side::kAbove,      Side::kBelow,      Side::kRight,
                              Side::kLeft,       Side::kAboveRight, Side::kAboveLeft,
                              Side::kBelowRight, Side::kBelowLeft};

LabelPlacer::Preference Turned(LabelPlacer::Preference groups, const Side (&turned)[8]) {
    for (auto& group : groups) {
        for (Side& side : group) {
            side = turned[static_cast<int>(side)];
        }
    }
    return groups;
}

}  // namespace

QPointF MarkLabels::At(double x, double y) const {
    return {layout_.view.PixelX(x), layout_.view.PixelY(y)};
}

void MarkLabels::Place() {
    // The mirror point's own label last, so that it never takes the room of a point that says
    // more; a label it shares comes in its crowd's turn.
    std::vector<Member> later;
    for (const auto& crowd : Crowds(Members())) {
        if (crowd.size() > 1 && PlaceShared(crowd)) {
            for (const Member& member : crowd) {
                Say(member);
            }
            continue;
        }
        // Alone, or no room for one long label: each its own, as near as it finds room.
        for (const Member& member : crowd) {
            if (member.kind == Kind::kMirror) {
                later.push_back(member);
            } else {
                PlaceAlone(member);
            }
        }
    }
    for (const Member& member : later) {
        PlaceAlone(member);
    }
}

void MarkLabels::PlaceBeyond() {
    if (!InterceptSaid() && !layout_.view.Shows(0, plot_.intercept.y)) {
        PlaceInterceptBeyond();
    }
}

std::vector<MarkLabels::Member> MarkLabels::Members() const {
    std::vector<Member> members;
    Vertex(members);
    Roots(members);
    Intercept(members);
    Mirror(members);
    return members;
}

void MarkLabels::Vertex(std::vector<Member>& members) const {
    if (!plot_.vertex || !layout_.view.Shows(plot_.vertex->x, plot_.vertex->y)) {
        return;
    }
    const GraphMetrics& m = layout_.metrics;
    const QPointF v = At(plot_.vertex->x, plot_.vertex->y);
    const bool up = plot_.a > 0;
    const double away = up ? 1 : -1;
    const Qt::Alignment outside = up ? Qt::AlignTop : Qt::AlignBottom;
    const double off = m.markRadius + m.labelGap;
    const QString text = Q(plot_.vertex->label);
    // Under the mark, moved clear of the y axis or in from the side, still under it.
    std::vector<LabelPlacer::Spot> first = {
        {v + QPointF(0, away * off), Qt::AlignHCenter | outside, {}}};
    const double wide = placer_.Width(text);
    const double r = m.markRadius;
    const auto axes = layout_.Axes();
    std::vector<std::pair<double, Qt::AlignmentFlag>> shifts = {
        {layout_.view.width - m.edge, Qt::AlignRight}, {m.edge, Qt::AlignLeft}};
    if (axes.y) {
        shifts.insert(shifts.begin(), {{axes.y->line.right() + m.labelGap, Qt::AlignLeft},
                                       {axes.y->line.left() - m.labelGap, Qt::AlignRight}});
    }
    for (const auto& [x, align] : shifts) {
        const double left = align == Qt::AlignLeft ? x : x - wide;
        if (left <= v.x() - r && left + wide >= v.x() + r) {
            first.push_back({{x, v.y() + away * off}, align | outside, {}});
        }
    }
    // Outside the curve, else beside the mark, else inside.
    LabelPlacer::Preference order = {{Side::kBelow, Side::kBelowRight, Side::kBelowLeft},
                                     {Side::kRight, Side::kLeft},
                                     {Side::kAboveRight, Side::kAboveLeft, Side::kAbove}};
    if (!up) {
        order = Turned(order, kFlipped);
    }
    Member vertex{Kind::kVertex, v, text, text, order, first};
    // On an axis, its label says that axis's number there too.
    if (plot_.vertex->y == 0) {
        vertex.x = plot_.vertex->x;
    }
    if (plot_.vertex->x == 0) {
        vertex.y = plot_.vertex->y;
    }
    members.push_back(vertex);
}

void MarkLabels::Roots(std::vector<Member>& members) const {
    const auto& roots = plot_.roots;
    if (!(roots.size() == 2 || (plot_.IsLine() && roots.size() == 1))) {
        return;  // a double root is the vertex, which says it
    }
    const bool below = plot_.a > 0 || (plot_.IsLine() && plot_.b > 0);
    const double rightmost =
        std::max_element(roots.begin(), roots.end(),
                         [](const PlotMark& one, const PlotMark& other) { return one.x < other.x; })
            ->x;
    for (const PlotMark& root : roots) {
        if (!layout_.view.Shows(root.x, 0)) {
            continue;
        }
        const bool right = plot_.IsLine() || root.x == rightmost;
        // For the rightmost root of a parabola opening upwards: outwards, below before above, as
        // far out as it takes; else straight below or above; inwards last.
        LabelPlacer::Preference order = {{Side::kBelowRight, Side::kAboveRight},
                                         {Side::kBelow, Side::kAbove, Side::kRight},
                                         {Side::kBelowLeft, Side::kAboveLeft, Side::kLeft}};
        if (!below) {
            order = Turned(order, kFlipped);
        }
        if (!right) {
            order = Turned(order, kMirrored);
        }
        const QString text = Q(root.label);
        Member member{Kind::kRoot, At(root.x, 0), text, "(" + text + "; 0)", order, {}};
        member.x = root.x;
        members.push_back(member);
    }
}

bool MarkLabels::InterceptSaid() const {
    return (plot_.vertex && plot_.vertex->x == 0) ||
           std::any_of(plot_.roots.begin(), plot_.roots.end(),
                       [](const PlotMark& root) { return root.x == 0; });
}

void MarkLabels::Intercept(std::vector<Member>& members) const {
    if (InterceptSaid() || !layout_.view.Shows(0, plot_.intercept.y)) {
        return;
    }
    const bool level = plot_.IsLine() && plot_.b == 0;
    const QString value = Q(plot_.intercept.label);
    const double slope = plot_.IsLine() ? plot_.b : -2 * plot_.a * plot_.vertex->x;
    Member member{Kind::kIntercept,     At(0, plot_.intercept.y), level ? "y = " + value : value,
                  "(0; " + value + ")", FreeSides(slope),         {}};
    member.y = plot_.intercept.y;
    members.push_back(member);
}

LabelPlacer::Preference MarkLabels::FreeSides(double slope) {
    const LabelPlacer::Preference falling = {{Side::kAboveRight, Side::kBelowLeft, Side::kRight,
                                              Side::kLeft, Side::kAboveLeft, Side::kBelowRight,
                                              Side::kAbove, Side::kBelow}};
    return slope > 0 ? Turned(falling, kFlipped) : falling;
}

bool MarkLabels::MirrorShown(const ParabolaPlot& plot, const PlotView& view) {
    return plot.mirror && view.Shows(plot.mirror->x, plot.mirror->y) &&
           view.Shows(0, plot.intercept.y);
}

void MarkLabels::Mirror(std::vector<Member>& members) const {
    if (!MirrorShown(plot_, layout_.view)) {
        return;
    }
    const PlotMark& mirror = *plot_.mirror;
    const QString text = Q(mirror.label);
    // The curve rises through it as steeply as it falls through (0; c), and the other way.
    Member member{Kind::kMirror,
                  At(mirror.x, mirror.y),
                  text,
                  text,
                  Turned(FreeSides(-2 * plot_.a * plot_.vertex->x), kMirrored),
                  {}};
    // On the x axis (c = 0) it is a root, and says that root's number.
    if (mirror.y == 0) {
        member.x = mirror.x;
    }
    members.push_back(member);
}

std::vector<std::vector<MarkLabels::Member>> MarkLabels::Crowds(std::vector<Member> members) const {
    // Joined while any two of them are close, in the order the members came.
    const double close = 2 * layout_.metrics.markRadius + placer_.Height() / 2;
    std::vector<std::size_t> crowdOf(members.size());
    std::iota(crowdOf.begin(), crowdOf.end(), 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (QLineF(members[i].at, members[j].at).length() < close) {
                const std::size_t from = crowdOf[j];
                const std::size_t to = crowdOf[i];
                std::replace(crowdOf.begin(), crowdOf.end(), from, to);
            }
        }
    }
    std::vector<std::vector<Member>> crowds;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (crowdOf[i] != i) {
            continue;
        }
        crowds.emplace_back();
        for (std::size_t j = 0; j < members.size(); ++j) {
            if (crowdOf[j] == i) {
                crowds.back().push_back(members[j]);
            }
        }
    }
    return crowds;
}

void MarkLabels::PlaceAlone(const Member& member) {
    if (placer_.Put(member.alone, placer_.Rings(member.at, member.order, 0, member.first),
                    member.kind)) {
        Say(member);
    }
}

bool MarkLabels::PlaceShared(const std::vector<Member>& crowd) {
    // The points from left to right, the label around their middle, clear of every dot.
    std::vector<Member> byX = crowd;
    std::sort(byX.begin(), byX.end(),
              [](const Member& one, const Member& other) { return one.at.x() < other.at.x(); });
    QPointF middle;
    std::vector<Kind> with;
    std::vector<QPointF> dots;
    QStringList points;
    for (const Member& member : byX) {
        // A point two marks share (a root that is the mirror point) is named once.
        if (!points.contains(member.point)) {
            points.push_back(member.point);
        }
        middle += member.at / static_cast<double>(byX.size());
        dots.push_back(member.at);
        if (&member != &byX.front()) {
            with.push_back(member.kind);
        }
    }
    double spread = 0;
    for (const QPointF& dot : dots) {
        spread = std::max(spread, QLineF(middle, dot).length());
    }
    const QString text = points.join(", ");
    std::vector<LabelPlacer::Spot> spots = placer_.Rings(middle, crowd.front().order, spread, {});
    for (LabelPlacer::Spot& spot : spots) {
        if (spot.leaderFrom) {
            // From the dot nearest the label.
            spot.leaderFrom = *std::min_element(
                dots.begin(), dots.end(), [&spot](const QPointF& one, const QPointF& other) {
                    return QLineF(one, spot.at).length() < QLineF(other, spot.at).length();
                });
        }
    }
    return placer_.Put(text, spots, byX.front().kind, with);
}

void MarkLabels::Say(const Member& member) {
    if (!std::isnan(member.x)) {
        said_.x.push_back(member.x);
    }
    if (!std::isnan(member.y)) {
        said_.y.push_back(member.y);
    }
}

void MarkLabels::PlaceInterceptBeyond() {
    const GraphMetrics& m = layout_.metrics;
    const PlotView& view = layout_.view;
    const QString value = "(0; " + Q(plot_.intercept.label) + ")";
    const double step = placer_.Height() / 2;
    std::vector<LabelPlacer::Spot> spots;
    const auto axes = layout_.Axes();
    if (!axes.y) {
        // Beyond a side, towards the y axis: along that side, nearest the point's height first.
        const bool left = view.xMin > 0;
        const double x = left ? m.edge : view.width - m.edge;
        const Qt::Alignment side = left ? Qt::AlignLeft : Qt::AlignRight;
        const double height = std::clamp(view.PixelY(plot_.intercept.y), 0.0, view.height);
        for (int away = 0; away * step <= view.height; ++away) {
            for (const double y : {height - away * step, height + away * step}) {
                spots.push_back({{x, y}, side | Qt::AlignVCenter, {}});
            }
        }
        placer_.Put(left ? "← " + value : value + " →", spots, Kind::kIntercept);
        return;
    }
    // Beyond the top or the foot, by the y axis: beside its arrow first, then along that edge.
    const bool above = plot_.intercept.y > view.yMax;
    const QString text = value + (above ? " ↑" : " ↓");
    const double edge = above ? 0 : view.height;
    const Qt::Alignment end = above ? Qt::AlignTop : Qt::AlignBottom;
    const double inwards = above ? 1 : -1;
    const double left = axes.y->arrow.left() - m.labelGap;
    const double right = axes.y->arrow.right() + m.labelGap;
    for (int steps = 0; steps * step <= view.width; ++steps) {
        const double along = steps * step;
        for (int row = 0; row < 3; ++row) {
            const double y = edge + inwards * row * (placer_.Height() + 2 * m.apart);
            spots.push_back({{left - along, y}, Qt::AlignRight | end, {}});
            spots.push_back({{right + along, y}, Qt::AlignLeft | end, {}});
        }
    }
    placer_.Put(text, spots, Kind::kIntercept);
}

}  // namespace torvilek
