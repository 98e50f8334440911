// The labels of a graph's marks: the vertex, the roots, the point (0; c) on the y axis and its
// mirror point (-b/a; c), each at the places around its mark its kind prefers, and the values
// they already say along each axis, so that no tick's number repeats them. Marks too close for
// a label each (their dots less than half a line apart) share one label that names each point,
// «(-1; 0), (0; -23)», and a point two marks share once.
//   y = x² − 5x + 6: the vertex's "(2,5; -0,25)" under its mark, outside the curve; "2" below
//   left of its root and "3" below right, outwards, where the curve beyond them leaves room;
//   "6" beside (0; 6), on the side the curve leaves free, and "(5; 6)" beside (5; 6) on the
//   mirrored side; x says 2 and 3, y says 6
//   y = 2x² − 7x: the root 3,5 and the mirror point (3,5; 0) share "(3,5; 0)"
#pragma once

#include <QPointF>
#include <QString>
#include <limits>
#include <vector>

#include "app/graph/graph_layout.h"
#include "app/graph/label_placer.h"
#include "solver/plot/parabola_plot.h"

namespace torvilek {

class MarkLabels {
  public:
    // The values said along each axis.
    struct Said {
        std::vector<double> x;
        std::vector<double> y;
    };

    MarkLabels(const ParabolaPlot& plot, GraphLayout& layout, LabelPlacer& placer)
        : plot_(plot), layout_(layout), placer_(placer) {}

    // The vertex first, as it says the most: outside the curve (under it when it opens upwards),
    // else beside its mark, else inside. The roots outwards, on the side of the x axis that the
    // curve beyond them leaves free. (0; c) unless the vertex or a root there says it already,
    // on the side the curve leaves free; a level line named by its equation there. The mirror
    // point as (0; c), left for right, its own label placed after every other; where its dot
    // touches another mark's and neither a shared label nor its own finds room, left unnamed.
    void Place();
    // (0; c) beyond the view, named at the edge the curve leaves by, with an arrow.
    void PlaceBeyond();
    // Whether the mirror point is marked: where it and (0; c) are both in view, so that it never
    // stands for (0; c) told at the edge.
    static bool MirrorShown(const ParabolaPlot& plot, const PlotView& view);

    const Said& Values() const { return said_; }

  private:
    // A mark in view and how it is labelled alone or among others.
    struct Member {
        GraphLabel::Kind kind;
        QPointF at;
        QString alone;  // its label by itself
        QString point;  // the point it marks, in a label shared with others
        LabelPlacer::Preference order;
        std::vector<LabelPlacer::Spot> first;                 // tried before the sides
        double x = std::numeric_limits<double>::quiet_NaN();  // said along x, if anything
        double y = std::numeric_limits<double>::quiet_NaN();
    };

    QPointF At(double x, double y) const;
    std::vector<Member> Members() const;
    void Vertex(std::vector<Member>& members) const;
    void Roots(std::vector<Member>& members) const;
    void Intercept(std::vector<Member>& members) const;
    // Placed as (0; c) is, left for right: the curve crosses it at the opposite slope.
    void Mirror(std::vector<Member>& members) const;
    // Where the curve crossing a point at this slope leaves room: above right and below left
    // where it falls.
    static LabelPlacer::Preference FreeSides(double slope);
    // The members whose dots come closer than half a line, together; every other alone.
    std::vector<std::vector<Member>> Crowds(std::vector<Member> members) const;
    void PlaceAlone(const Member& member);
    // One label naming every point of the crowd; false where it finds no room.
    bool PlaceShared(const std::vector<Member>& crowd);
    // The member's values said along the axes.
    void Say(const Member& member);
    void PlaceInterceptBeyond();
    bool InterceptSaid() const;

    const ParabolaPlot& plot_;
    GraphLayout& layout_;
    LabelPlacer& placer_;
    Said said_;
};

}  // namespace torvilek
