// The rules of a graph's layout measured on its boxes: the curve sampled an eighth of a pixel
// apart against every text, and every text against the marks, the axes, the ticks, the leader
// lines and every other text. Shared by the suites that look at the graph on the screen, at
// any frame and on the printed page.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/graph/graph_layout.h"
#include "solver/plot/parabola_plot.h"

namespace graph_geometry {

// The working's blue, and the antialiased edges of a line drawn in it.
inline bool IsCurve(QRgb pixel) {
    return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 80;
}

inline QString Described(const torvilek::GraphLabel& label) {
    return QString("«%1» at %2,%3 %4×%5")
        .arg(label.text)
        .arg(label.box.x())
        .arg(label.box.y())
        .arg(label.box.width())
        .arg(label.box.height());
}

// How many marks of the kind the texts name, a shared label naming each of its marks.
inline std::size_t Named(const torvilek::GraphLayout& layout, torvilek::GraphLabel::Kind kind) {
    std::size_t count = 0;
    for (const auto& label : layout.labels) {
        count += (label.kind == kind ? 1 : 0) +
                 static_cast<std::size_t>(std::count(label.with.begin(), label.with.end(), kind));
    }
    return count;
}

// The curve in pixels across the graph, an eighth of a pixel apart, its vertex among them.
inline std::vector<QPointF> CurvePoints(const torvilek::ParabolaPlot& plot,
                                        const torvilek::GraphLayout& layout) {
    const auto& view = layout.view;
    std::vector<QPointF> points;
    for (int eighth = -8; eighth <= 8 * (view.width + 1); ++eighth) {
        const double x = eighth / 8.0;
        points.emplace_back(x, view.PixelY(plot.Y(view.X(x))));
    }
    if (plot.vertex) {
        points.emplace_back(view.PixelX(plot.vertex->x), view.PixelY(plot.vertex->y));
        std::sort(points.begin(), points.end(),
                  [](const QPointF& one, const QPointF& other) { return one.x() < other.x(); });
    }
    return points;
}

// Whether the segment meets the box (Liang and Barsky's clipping).
inline bool Meets(const QLineF& segment, const QRectF& box) {
    double from = 0;
    double to = 1;
    const double dx = segment.dx();
    const double dy = segment.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {segment.x1() - box.left(), box.right() - segment.x1(),
                         segment.y1() - box.top(), box.bottom() - segment.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        if (from > to) {
            return false;
        }
    }
    return true;
}

// Whether the curve, drawn with its pen, passes through a box.
inline bool CurveCrosses(const std::vector<QPointF>& curve, double pen, const QRectF& box) {
    const QRectF wide = box.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (std::isfinite(curve[i - 1].y()) && std::isfinite(curve[i].y()) &&
            Meets(QLineF(curve[i - 1], curve[i]), wide)) {
            return true;
        }
    }
    return false;
}

// The first rule that the i-th text breaks against the other texts and their leader lines.
inline QString AmongTexts(const torvilek::GraphLayout& layout, std::size_t i, double across) {
    const auto& label = layout.labels[i];
    // A gap as wide as the metrics ask for, and never less than a pixel.
    const double apart = std::max(1.0, layout.metrics.apart) - 1e-9;
    for (std::size_t j = 0; j < layout.labels.size(); ++j) {
        const auto& other = layout.labels[j];
        if (j > i && label.box.adjusted(-across + 1e-9, -apart, across - 1e-9, apart)
                         .intersects(other.box)) {
            return Described(label) + " stands next to " + Described(other);
        }
        if (j != i && other.leader && Meets(*other.leader, label.box)) {
            return "the leader of " + Described(other) + " crosses " + Described(label);
        }
    }
    if (label.leader) {
        for (const QRectF& mark : layout.MarkBoxes()) {
            const bool own =
                QLineF(mark.center(), label.leader->p1()).length() <= layout.metrics.markRadius * 2;
            if (!own && Meets(*label.leader, mark)) {
                return "the leader of " + Described(label) + " crosses a mark";
            }
        }
    }
    return {};
}

// The first rule of the layout that a text breaks; empty when it keeps them all. Two texts side
// by side keep `across` pixels apart, one over another the metrics' gap.
inline QString LayoutFault(const torvilek::ParabolaPlot& plot, const torvilek::GraphLayout& layout,
                           double across) {
    const QRectF area(0, 0, layout.view.width, layout.view.height);
    std::vector<std::pair<QRectF, QString>> solid;
    for (const QRectF& box : layout.Axes().All()) {
        solid.emplace_back(box, "an axis");
    }
    for (const QRectF& box : layout.MarkBoxes()) {
        solid.emplace_back(box, "a mark");
    }
    for (const QRectF& box : layout.TickBoxes()) {
        solid.emplace_back(box, "a tick");
    }
    const std::vector<QPointF> curve = CurvePoints(plot, layout);
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const auto& label = layout.labels[i];
        if (!area.contains(label.box)) {
            return Described(label) + " leaves the graph";
        }
        if (CurveCrosses(curve, layout.metrics.curveWidth, label.box)) {
            return "the curve crosses " + Described(label);
        }
        for (const auto& [box, what] : solid) {
            if (box.intersects(label.box)) {
                return Described(label) + " lies on " + what;
            }
        }
        QString fault = AmongTexts(layout, i, across);
        if (!fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

}  // namespace graph_geometry
