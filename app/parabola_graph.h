// The graph of the equation's left side, y = a·x² + b·x + c (a line when a = 0): axes with
// arrows and their letters, a light grid, ticks at nice steps, the curve in the working's ink,
// and the roots, the vertex and the point on the y axis marked and labelled. It follows a zoom
// factor and is named and described for assistive technology; without a plot it takes no
// room and draws nothing. Whoever places it shows and hides it. The same drawing goes onto a
// printed page in black on white.
//   graph->SetPlot(ParabolaPlot::Of(1, 1, -1, DecimalSeparator::Comma));
//   graph->accessibleName()  -> "График y = x² + x - 1"
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <optional>
#include <vector>

#include "parabola_plot.h"
#include "plot_view.h"

class QPainter;

namespace torvilek {

class ParabolaGraph : public QWidget {
    Q_OBJECT

  public:
    // The size at zoom 1 with a plot, in device-independent pixels: as wide as the window's
    // working at start.
    static constexpr QSize kNormalSize{192, 144};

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
    // Where the plot lies in an area of this size, and the ticks along each axis: the places
    // of the marks and grid lines follow from it.
    struct Scene {
        PlotView view;
        std::vector<Tick> xTicks;
        std::vector<Tick> yTicks;
    };
    std::optional<Scene> SceneIn(const QSizeF& size) const;
    // The radius of a mark, in device-independent pixels.
    double MarkRadius() const { return 3 * zoom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QFont LabelFont() const;

    std::optional<ParabolaPlot> plot_;
    double zoom_ = 1;
};

}  // namespace torvilek
