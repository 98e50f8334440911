// The graph of the equation's left side, y = a·x² + b·x + c (a line when a = 0): axes with
// arrows and their letters, a light grid, ticks at nice steps, the curve in the working's ink,
// and the roots, the vertex, the point on the y axis and its mirror point marked and labelled,
// where GraphLayout places them. It follows a zoom factor and is named and described for
// assistive technology; without a plot it takes no room and draws nothing. The layout is worked
// out once after the plot, the zoom, the size or the font changes, when it is first drawn or
// asked for, and every paint draws the one kept. Whoever places it shows and hides it. The same
// drawing goes onto a printed page in black on white.
//   graph->SetPlot(ParabolaPlot::Of(QuadraticSolution::Of(1, 1, -1), DecimalSeparator::Comma));
//   graph->accessibleName()  -> "График y = x² + x - 1"
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "app/graph/graph_layout.h"
#include "app/graph/graph_metrics.h"
#include "solver/plot/parabola_plot.h"

class QPainter;

namespace torvilek {

class ParabolaGraph : public QWidget {
    Q_OBJECT

  public:
    // The size at zoom 1 with a plot, in device-independent pixels, 4:3: room for the vertex
    // and the roots to lie apart with their labels in the window's font, and at 200 % still
    // beside the working on a 1024 × 768 screen.
    static constexpr QSize kNormalSize{240, 180};

    struct Colours {
        QColor background;
        QColor text;  // axes, ticks, marks and their labels
        QColor grid;  // the faintest that still stands out 3:1 from the background
        QColor curve;
    };
    // From the graph's palette as the solution's ink sets it: the curve in its text colour,
    // the axes and labels in its plain text colour.
    static Colours OnPalette(const QPalette& palette);
    // Black on white, for paper.
    static Colours OnPaper();

    explicit ParabolaGraph(QWidget* parent = nullptr);

    void SetPlot(std::optional<ParabolaPlot> plot);
    const std::optional<ParabolaPlot>& Plot() const { return plot_; }
    void SetZoom(double factor);
    QSize sizeHint() const override;

    // Draws into `area` of any painter, in the painter's units of one device-independent pixel.
    void Render(QPainter& painter, const QRectF& area, const Colours& colours) const;
    // Where everything goes in an area of this size; none without a plot or room for it. At the
    // widget's own size, the layout kept.
    std::optional<GraphLayout> SceneIn(const QSizeF& size) const;
    // The layout kept for the widget's size.
    const std::optional<GraphLayout>& Layout() const;
    GraphMetrics Metrics() const { return GraphMetrics(zoom_); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QFont LabelFont() const;
    // What sizeHint says; not virtual, so the constructor may call it.
    QSize SizeWithPlot() const;
    std::optional<GraphLayout> LaidOut(const QSizeF& size) const;
    // The layout kept is out of date: worked out again when next needed.
    void Relayout();

    std::optional<ParabolaPlot> plot_;
    double zoom_ = 1;
    // Worked out on demand, so that a press does not wait for it before the window is painted.
    mutable std::optional<GraphLayout> layout_;
    mutable bool stale_ = true;
};

}  // namespace torvilek
