// Puts a graph's texts where the layout's rules allow, each at the first free place of those
// asked for, in order: whole inside the graph; clear of the curve with its pen, of the marks,
// the axes and the ticks, and of the leader lines already drawn; and two characters' width from
// any text beside it (a couple of pixels above or below). A mark's label tries the eight places
// around the mark, in the order its kind prefers, nearest first, then ring by ring farther out
// with a leader line from the mark, where the line itself runs clear of other texts and marks
// and stays on one side of the curve.
//   placer.Put("2", placer.Rings(root, {{kBelowLeft, kAboveLeft}, ...}, 0, {}), kRoot) -> true,
//   the label below left of the root's mark when that place is free
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "app/graph/graph_label.h"
#include "app/graph/graph_layout.h"
#include "solver/plot/parabola_plot.h"

namespace torvilek {

class LabelPlacer {
  public:
    // Where a text may go: the side or corner of its box named by `align` at `at`; with a leader
    // line to the mark at `leaderFrom` when the place is away from it.
    struct Spot {
        QPointF at;
        Qt::Alignment align;
        std::optional<QPointF> leaderFrom;
    };
    enum class Side {
        kAbove,
        kBelow,
        kLeft,
        kRight,
        kAboveLeft,
        kAboveRight,
        kBelowLeft,
        kBelowRight
    };
    // Groups of sides, the first group's places tried ring by ring before the next group's.
    using Preference = std::vector<std::vector<Side>>;
    // Rings of places around a mark past the nearest: half a line apart, as far as three lines.
    static constexpr int kRings = 6;

    LabelPlacer(const ParabolaPlot& plot, GraphLayout& layout, const QFont& font);

    double Height() const { return metrics_.height(); }
    double Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    // The box a text takes at a spot.
    QRectF Box(const QString& text, const Spot& spot) const;
    // The spot on one side of a mark at `centre`, `reach` pixels from it.
    Spot Around(QPointF centre, Side side, double reach) const;

    // At the first free spot; false, and nothing placed, where none is free.
    bool Put(const QString& text, const std::vector<Spot>& spots, GraphLabel::Kind kind,
             std::vector<GraphLabel::Kind> with = {});
    // Beside the mark at `centre` (or a crowd of marks `spread` pixels around it): the spots in
    // `first`, then for each group of sides in `order`, its places next to the mark, then ring
    // by ring farther out with a leader line from `centre`.
    std::vector<Spot> Rings(QPointF centre, const Preference& order, double spread,
                            const std::vector<Spot>& first) const;

  private:
    bool Free(const QRectF& box) const;
    // Whether the curve, with its pen's width and a pixel to spare, passes through the box.
    bool Crosses(const QRectF& box) const;
    // The leader line from a mark to a box, when it runs clear; none where it would not.
    std::optional<QLineF> Leader(QPointF mark, const QRectF& box) const;
    // Which side of the curve a point lies on: below it on the screen is positive.
    double Beyond(QPointF point) const;

    const ParabolaPlot& plot_;
    GraphLayout& layout_;
    QFontMetricsF metrics_;
    std::vector<QRectF> solid_;
    std::vector<QRectF> marks_;
};

}  // namespace torvilek
