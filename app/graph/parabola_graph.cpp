/*
 * Draws a laid-out graph through a painter and keeps the widget's layout ready for it. The
 * setters, resizing and a font change only mark the kept layout stale; the next Layout() call
 * computes it from the plot, the size, the font and the zoom. Render takes that kept layout when
 * the area has the widget's own size and a passing one otherwise, so drawing at another size
 * leaves the widget's layout alone. The drawing then goes down in layers, each setting the pen,
 * brush and antialiasing it needs.
 */
#include "app/graph/parabola_graph.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <cmath>
#include <utility>

#include "app/ink/ink.h"
#include "app/ink/text_ink.h"
#include "app/window/model_text.h"

namespace torvilek {

namespace {

// What grid lines and axes must stand out by from the background.
constexpr double kLineContrast = 3;

// Pieces of the curve each side of the vertex: each is exactly the parabola between its ends.
constexpr int kPieces = 8;

// The colour on the way from background to ink that first stands out by `contrast`.
QColor Towards(const QColor& background, const QColor& ink, double contrast) {
    // The steps run upwards, so the first mix to pass is the one nearest the background. Where
    // even step 100 falls short, the ink itself is returned.
    for (int step = 0; step <= 100; ++step) {
        const QColor mixed = Ink::Mixed(background, ink, step, 100);
        if (Ink::Contrast(mixed, background) >= contrast) {
            return mixed;
        }
    }
    return ink;
}

// Paints one layout: it decides nothing of where things go.
class Drawing {
  public:
    // Plot, layout, metrics and colours are held by reference, metrics inside the layout, so all
    // must outlive the drawing. Render uses it within a single statement.
    Drawing(QPainter& painter, const QRectF& area, const ParabolaPlot& plot,
            const GraphLayout& layout, const ParabolaGraph::Colours& colours, const QFont& font)
        : painter_(painter),
          area_(area),
          plot_(plot),
          layout_(layout),
          metrics_(layout.metrics),
          colours_(colours) {
        painter_.setFont(font);
    }

    void Draw() {
        // From here on coordinates count from the area's corner, as the layout's do. The shift
        // stays on the painter, so the caller must save and restore it.
        painter_.translate(area_.topLeft());
        DrawGrid();
        DrawAxes();
        DrawCurve();
        DrawMarks();
        // Last, because each label fills its box and would otherwise be overdrawn by the curve or
        // the grid.
        DrawLabels();
    }

  private:
    QRectF Area() const { return {QPointF(0, 0), area_.size()}; }

    void DrawGrid() {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 makes a cosmetic pen: one device pixel wide at any scale of the painter.
        painter_.setPen(QPen(colours_.grid, 0, Qt::DotLine));
        const PlotView& view = layout_.view;
        for (const Tick& tick : layout_.xTicks) {
            // To the middle of a pixel, so that the line falls on one column: 57.2 and 57.8 both
            // give 57.5.
            const double x = std::floor(view.PixelX(tick.value)) + 0.5;
            painter_.drawLine(QPointF(x, 0), QPointF(x, area_.height()));
        }
        for (const Tick& tick : layout_.yTicks) {
            const double y = std::floor(view.PixelY(tick.value)) + 0.5;
            painter_.drawLine(QPointF(0, y), QPointF(area_.width(), y));
        }
    }

    void DrawAxes() {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colours_.text);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        const AxisBoxes axes = layout_.Axes();
        for (const auto* axis : {&axes.x, &axes.y}) {
            // An axis out of view has no boxes, hence no line here and no arrow below.
            if (*axis) {
                painter_.drawRect((*axis)->line);
            }
        }
        for (const QRectF& tick : layout_.TickBoxes()) {
            painter_.drawRect(tick);
        }
        painter_.setRenderHint(QPainter::Antialiasing, true);
        if (axes.x) {
            const QRectF& right = axes.x->arrow;
            painter_.drawPolygon(QPolygonF(
                {QPointF(right.right(), right.center().y()), right.topLeft(), right.bottomLeft()}));
        }
        if (axes.y) {
            const QRectF& top = axes.y->arrow;
            painter_.drawPolygon(QPolygonF(
                {QPointF(top.center().x(), top.top()), top.bottomLeft(), top.bottomRight()}));
        }
    }

    void DrawCurve() {
        const std::vector<CurvePiece> pieces = layout_.view.Curve(plot_, kPieces);
        if (pieces.empty()) {
            return;
        }
        const auto at = [](const PlotPoint& point) { return QPointF(point.x, point.y); };
        // Only the first piece's start is used: each later piece is taken to begin where the one
        // before it ended.
        QPainterPath path(at(pieces.front().from));
        for (const CurvePiece& piece : pieces) {
            path.quadTo(at(piece.control), at(piece.to));
        }
        // The clip must end with the curve, since marks and labels near the border may reach past
        // the area.
        painter_.save();
        painter_.setClipRect(Area());
        painter_.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colours_.curve, metrics_.curveWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter_.setPen(pen);
        // DrawAxes left a filled brush set; with it drawPath would close the open curve and fill
        // it.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
        painter_.restore();
    }

    void DrawMarks() {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colours_.text);
        for (const QPointF& mark : layout_.marks) {
            painter_.drawEllipse(mark, metrics_.markRadius, metrics_.markRadius);
        }
    }

    // Each on the background's own colour, so that no grid line runs through it; a label away
    // from its mark with a thin line to it.
    void DrawLabels() {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(QPen(colours_.text, metrics_.leaderWidth));
        // All leader lines come before the first box, so that no line crosses a text already
        // drawn.
        for (const GraphLabel& label : layout_.labels) {
            if (label.leader) {
                painter_.drawLine(*label.leader);
            }
        }
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(colours_.text);
        for (const GraphLabel& label : layout_.labels) {
            painter_.fillRect(label.box, colours_.background);
            painter_.drawText(label.box, Qt::AlignCenter | Qt::TextDontClip, label.text);
        }
    }

    QPainter& painter_;
    QRectF area_;
    const ParabolaPlot& plot_;
    const GraphLayout& layout_;
    const GraphMetrics& metrics_;
    const ParabolaGraph::Colours& colours_;
};

}  // namespace

ParabolaGraph::Colours ParabolaGraph::OnPalette(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::Text);
    return {background, text, Towards(background, text, kLineContrast),
            palette.color(QPalette::WindowText)};
}

ParabolaGraph::Colours ParabolaGraph::OnPaper() {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return {white, black, Towards(white, black, kLineContrast), black};
}

ParabolaGraph::ParabolaGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ParabolaGraph"));
    // With no plot yet this is 0 by 0.
    resize(SizeWithPlot());
    hide();
}

void ParabolaGraph::SetPlot(std::optional<ParabolaPlot> plot) {
    plot_ = std::move(plot);
    setAccessibleName(plot_ ? Q(plot_->name) : QString());
    setAccessibleDescription(plot_ ? Q(plot_->description) : QString());
    // A new plot at the same zoom leaves the size as it was, and then no resize event comes, so
    // Relayout is called explicitly.
    resize(SizeWithPlot());
    Relayout();
}

void ParabolaGraph::SetZoom(double factor) {
    zoom_ = factor;
    resize(SizeWithPlot());
    // The size hint follows the zoom, so a surrounding Qt layout has to ask for it again.
    updateGeometry();
    Relayout();
}

QSize ParabolaGraph::sizeHint() const {
    return SizeWithPlot();
}

QSize ParabolaGraph::SizeWithPlot() const {
    if (!plot_) {
        return {0, 0};
    }
    // Each side is rounded by itself: zoom 1.33 gives 319.2 by 239.4, so 319 by 239.
    return QSize(static_cast<int>(std::lround(kNormalSize.width() * zoom_)),
                 static_cast<int>(std::lround(kNormalSize.height() * zoom_)));
}

// The window's font, already at its zoom, in pixels.
QFont ParabolaGraph::LabelFont() const {
    return PixelFont(font());
}

std::optional<GraphLayout> ParabolaGraph::LaidOut(const QSizeF& size) const {
    if (!plot_) {
        return std::nullopt;
    }
    return GraphLayout::Of(*plot_, size, LabelFont(), zoom_);
}

std::optional<GraphLayout> ParabolaGraph::SceneIn(const QSizeF& size) const {
    return size == QSizeF(this->size()) ? Layout() : LaidOut(size);
}

const std::optional<GraphLayout>& ParabolaGraph::Layout() const {
    // A separate flag rather than a test for an empty layout_, so that a result of "no layout" is
    // kept too and not worked out at every paint.
    if (stale_) {
        layout_ = LaidOut(size());
        stale_ = false;
    }
    return layout_;
}

void ParabolaGraph::Relayout() {
    // Cheap to repeat: several changes in a row cost one layout, worked out at the next paint or
    // query.
    stale_ = true;
    update();
}

void ParabolaGraph::Render(QPainter& painter, const QRectF& area, const Colours& colours) const {
    painter.save();
    painter.fillRect(area, colours.background);
    // Held in a local so that the reference below has something to refer to; it stays empty when
    // the kept layout serves.
    const auto laidOut = area.size() == QSizeF(size()) ? std::nullopt : LaidOut(area.size());
    const auto& layout = area.size() == QSizeF(size()) ? Layout() : laidOut;
    // Without a layout the area still gets its background.
    if (plot_ && layout) {
        Drawing(painter, area, *plot_, *layout, colours, LabelFont()).Draw();
    }
    painter.restore();
}

void ParabolaGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, rect(), OnPalette(palette()));
}

void ParabolaGraph::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Relayout();
    } else if (event->type() == QEvent::PaletteChange) {
        // The layout holds no colours and paintEvent reads the palette afresh, so repainting is
        // enough.
        update();
    }
}

void ParabolaGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

}  // namespace torvilek
