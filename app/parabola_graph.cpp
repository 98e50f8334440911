/*
 * Draws a parabola or a line with its axes, grid, ticks, marks and labels, on the widget itself or
 * through another painter. Painting goes through Render, which fills the background, asks SceneIn
 * for the view and the ticks at that size, and hands both to a short-lived Drawing. Drawing works
 * from back to front and remembers the boxes of the texts it has drawn, so that a later label
 * gives way to an earlier one. Scene and colours are worked out anew at each painting, so a
 * changed palette or font needs only a repaint.
 */
#include "parabola_graph.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "ink.h"
#include "text_ink.h"

namespace torvilek {

namespace {

// What grid lines and axes must stand out by from the background.
constexpr double kLineContrast = 3;
// Pieces of the curve each side of the vertex: each is exactly the parabola between its ends.
constexpr int kPieces = 8;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The colour on the way from background to ink that first stands out by `contrast`.
QColor Towards(const QColor& background, const QColor& ink, double contrast) {
    // Tried from the background outwards in whole percents, so the first mix that passes is the
    // nearest to the background among those tried.
    for (int step = 0; step <= 100; ++step) {
        // Multiplied before it is divided, because integer division drops the fraction: from 255
        // to 0 at step 42 gives 255 - 10710 / 100 = 148, while 42 / 100 taken first would be 0
        // until the last step.
        const auto mix = [step](int from, int to) { return from + (to - from) * step / 100; };
        const QColor mixed(mix(background.red(), ink.red()), mix(background.green(), ink.green()),
                           mix(background.blue(), ink.blue()));
        if (Ink::Contrast(mixed, background) >= contrast) {
            return mixed;
        }
    }
    // The last mix tried was the ink's own colour, so the ink serves where the contrast is out of
    // reach.
    return ink;
}

// Ticks as many as leave room between their labels: across, a few characters between labels.
std::vector<Tick> TicksAlong(const QFontMetricsF& metrics, const PlotView& view,
                             DecimalSeparator separator, bool across) {
    const double from = across ? view.xMin : view.yMin;
    const double to = across ? view.xMax : view.yMax;
    const double pixels = across ? view.width : view.height;
    // Across, this is only a first estimate, since the real widths depend on the ticks chosen: 192
    // pixels at an average character of 6 give 192 / 24 = 8 ticks to start from.
    const double room = across ? 4 * metrics.averageCharWidth() : 2 * metrics.height();
    int most = std::max(2, static_cast<int>(pixels / room));
    for (;; --most) {
        auto ticks = NiceTicks(from, to, most, separator);
        // Down the side, labels stack by their height, which the estimate already covers, so the
        // first answer stands. Across, 2 is the floor that ends the loop even when the labels do
        // not fit; Place later drops those that would collide.
        if (!across || most <= 2) {
            return ticks;
        }
        double widest = 0;
        for (const Tick& tick : ticks) {
            widest = std::max(widest, metrics.horizontalAdvance(Q(tick.label)));
        }
        // Measured between the first two ticks and taken for the rest; a lone tick has the whole
        // width to itself.
        const double step =
            ticks.size() < 2 ? pixels : view.PixelX(ticks[1].value) - view.PixelX(ticks[0].value);
        // With characters of 6 pixels, a widest label of 20 needs a step of at least 20 + 18 = 38.
        if (widest + 3 * metrics.averageCharWidth() <= step) {
            return ticks;
        }
    }
}

// Everything the drawing of one graph at one size needs.
class Drawing {
  public:
    // Keeps references to the plot, the scene and the colours, and view_ refers into the scene, so
    // they must outlive the object. Render sees to that by building and using it in one statement.
    Drawing(QPainter& painter, const QRectF& area, const ParabolaPlot& plot,
            const ParabolaGraph::Scene& scene, const ParabolaGraph::Colours& colours,
            const QFont& font, double zoom)
        : painter_(painter),
          area_(area),
          plot_(plot),
          scene_(scene),
          view_(scene.view),
          colours_(colours),
          metrics_(font),
          zoom_(zoom) {
        // The painter must write in the font that metrics_ measures, or the boxes in taken_ would
        // not match the text drawn.
        painter_.setFont(font);
    }

    // The order matters twice. Later layers cover earlier ones: the curve lies over the grid, and
    // the marks over the curve. Labels also claim their room in turn: the axis letters, the marks'
    // labels, then the tick numbers, which need saidX_ and saidY_ as DrawMarks leaves them.
    void Draw() {
        const QPointF origin = At(0, 0);
        DrawGrid(scene_.xTicks, scene_.yTicks);
        DrawAxes(origin);
        DrawCurve();
        DrawMarks();
        DrawTickLabels(scene_.xTicks, scene_.yTicks, origin);
    }

  private:
    QPointF At(double x, double y) const {
        return {area_.left() + view_.PixelX(x), area_.top() + view_.PixelY(y)};
    }
    // The middle of the pixel a line at this place covers, so a thin line keeps its full ink.
    static double Crisp(double at) { return std::floor(at) + 0.5; }
    double Unit() const { return zoom_; }

    void DrawGrid(const std::vector<Tick>& xTicks, const std::vector<Tick>& yTicks) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 is Qt's cosmetic pen, one device pixel whatever the painter's scale, so the grid
        // does not thicken with the zoom.
        QPen pen(colours_.grid, 0, Qt::DotLine);
        painter_.setPen(pen);
        for (const Tick& tick : xTicks) {
            const double x = Crisp(At(tick.value, 0).x());
            painter_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
        }
        for (const Tick& tick : yTicks) {
            const double y = Crisp(At(0, tick.value).y());
            painter_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        }
    }

    void DrawAxes(const QPointF& origin) {
        // Whole and at least 1, so that the axis keeps sharp edges: zoom 1.4 gives 1, 1.5 gives 2,
        // and 0.4 still gives 1.
        const double width = std::max(1.0, std::round(Unit()));
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colours_.text);
        // Rounded down as in Crisp, so the axis starts on the same pixel as the grid line and the
        // tick at 0.
        const double x = std::floor(origin.x());
        const double y = std::floor(origin.y());
        painter_.drawRect(QRectF(area_.left(), y, area_.width(), width));
        painter_.drawRect(QRectF(x, area_.top(), width, area_.height()));
        painter_.setRenderHint(QPainter::Antialiasing, true);
        const double length = 6 * Unit();
        const double half = 3 * Unit();
        const double midY = y + width / 2;
        const double midX = x + width / 2;
        const QPointF right(area_.right(), midY);
        painter_.drawPolygon(
            QPolygonF({right, right + QPointF(-length, -half), right + QPointF(-length, half)}));
        const QPointF top(midX, area_.top());
        painter_.drawPolygon(
            QPolygonF({top, top + QPointF(-half, length), top + QPointF(half, length)}));
        painter_.setPen(colours_.text);
        const double gap = 2 * Unit();
        const QRectF xLetter = Text("x", QPointF(area_.right() - gap, midY - half - gap),
                                    Qt::AlignRight | Qt::AlignBottom);
        // Drawn without asking Place, and before the other texts, so nothing pushes the letters
        // out and later labels keep clear of them.
        DrawText(xLetter, "x");
        const QRectF yLetter =
            Text("y", QPointF(midX + half + gap, area_.top()), Qt::AlignLeft | Qt::AlignTop);
        DrawText(yLetter, "y");
    }

    void DrawCurve() {
        const std::vector<CurvePiece> pieces = view_.Curve(plot_, kPieces);
        // An empty vector has no front() to start the path from.
        if (pieces.empty()) {
            return;
        }
        // The pieces are already in the view's pixels and need only the area's offset; At would
        // convert them a second time.
        const auto at = [this](const PlotPoint& point) {
            return QPointF(area_.left() + point.x, area_.top() + point.y);
        };
        // Only the first piece's start is read: each further piece is taken to begin where the one
        // before it ended, which makes a single unbroken stroke.
        QPainterPath path(at(pieces.front().from));
        for (const CurvePiece& piece : pieces) {
            path.quadTo(at(piece.control), at(piece.to));
        }
        // The clip is meant for the curve alone; restoring also brings back the pen and brush set
        // before it.
        painter_.save();
        painter_.setClipRect(area_);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colours_.curve, 1.5 * Unit());
        pen.setCapStyle(Qt::RoundCap);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
        painter_.restore();
    }

    void DrawMarks() {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        const double radius = 3 * Unit();
        const double gap = 2 * Unit();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colours_.text);
        // The dots are all drawn before the first mark's label, so none of them covers one. The
        // pointers refer into plot_, which outlives this list.
        std::vector<const PlotMark*> marks;
        for (const PlotMark& root : plot_.roots) {
            marks.push_back(&root);
        }
        if (plot_.vertex) {
            marks.push_back(&*plot_.vertex);
        }
        marks.push_back(&plot_.intercept);
        for (const PlotMark* mark : marks) {
            painter_.drawEllipse(At(mark->x, mark->y), radius, radius);
        }
        painter_.setPen(colours_.text);
        // The vertex first, as it says the most: outside the curve, else beside its mark.
        if (plot_.vertex) {
            const QPointF at = At(plot_.vertex->x, plot_.vertex->y);
            // Screen y grows downwards, so for a > 0 a side of 1 puts the first place below the
            // vertex, outside the opening. At zoom 1 the text's top edge is then 3 + 2 = 5 pixels
            // under the point.
            const double side = plot_.a > 0 ? 1 : -1;
            const Qt::Alignment away = plot_.a > 0 ? Qt::AlignTop : Qt::AlignBottom;
            const Qt::Alignment toward = plot_.a > 0 ? Qt::AlignBottom : Qt::AlignTop;
            PlaceAny(plot_.vertex->label,
                     {{at + QPointF(0, side * (radius + gap)), Qt::AlignHCenter | away},
                      {at + QPointF(radius + gap, 0), Qt::AlignLeft | Qt::AlignVCenter},
                      {at - QPointF(radius + gap, 0), Qt::AlignRight | Qt::AlignVCenter},
                      {at - QPointF(0, side * (radius + gap)), Qt::AlignHCenter | toward}});
        }
        const bool up = plot_.a > 0 || (plot_.IsLine() && plot_.b < 0);
        // Roots: outwards and on the side of the axis away from the curve beyond them, else on
        // the other side.
        if (plot_.roots.size() == 2 || plot_.IsLine()) {
            for (const PlotMark& root : plot_.roots) {
                // OuterRight returns a reference into the same vector, so comparing addresses
                // tells the two roots apart; a copy would not match. IsLine is asked first because
                // OuterRight reads two roots, and a line may have only one.
                const bool outerRight = plot_.IsLine() || &root == &OuterRight();
                const QPointF at = At(root.x, 0);
                const double across = outerRight ? radius : -radius;
                const Qt::Alignment outwards = outerRight ? Qt::AlignLeft : Qt::AlignRight;
                if (PlaceAny(root.label, {{at + QPointF(across, up ? radius : -radius),
                                           outwards | (up ? Qt::AlignTop : Qt::AlignBottom)},
                                          {at + QPointF(across, up ? -radius : radius),
                                           outwards | (up ? Qt::AlignBottom : Qt::AlignTop)}})) {
                    // Noted only once the label is drawn; otherwise the tick's number must stay to
                    // say this value.
                    saidX_.push_back(root.x);
                }
            }
        }
        // The point on the y axis, unless the vertex or a root there already says its value.
        const bool shown = (plot_.vertex && plot_.vertex->x == 0) ||
                           std::any_of(plot_.roots.begin(), plot_.roots.end(),
                                       [](const PlotMark& root) { return root.x == 0; });
        if (!shown) {
            const QPointF at = At(0, plot_.intercept.y);
            // On the side the curve leaves free: above it where it falls, below where it rises.
            const double slope = plot_.IsLine() ? plot_.b : -2 * plot_.a * plot_.vertex->x;
            const bool above = slope <= 0;
            if (Place(plot_.intercept.label, at + QPointF(radius + gap, above ? -radius : radius),
                      Qt::AlignLeft | (above ? Qt::AlignBottom : Qt::AlignTop))) {
                saidY_.push_back(plot_.intercept.y);
            }
        }
    }

    // A mark's label already says the tick's number: the same value to a millionth of a step.
    static bool Said(const std::vector<double>& said, double value,
                     const std::vector<Tick>& ticks) {
        // The tolerance scales with the step: ticks 0.5 apart allow a difference of 5e-7. With
        // fewer than two ticks there is no step to measure, and 1 stands in.
        const double step = ticks.size() < 2 ? 1 : ticks[1].value - ticks[0].value;
        return std::any_of(said.begin(), said.end(),
                           [&](double each) { return std::fabs(each - value) <= 1e-6 * step; });
    }

    const PlotMark& OuterRight() const {
        return plot_.roots[0].x > plot_.roots[1].x ? plot_.roots[0] : plot_.roots[1];
    }

    void DrawTickLabels(const std::vector<Tick>& xTicks, const std::vector<Tick>& yTicks,
                        const QPointF& origin) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(colours_.text);
        const double tick = 2 * Unit();
        const double gap = 3 * Unit();
        // Decided once for the axis, so its numbers stay in one row. At zoom 1 with text 12 high
        // and the area ending at 144, an axis at 129 still has them below, as 129 + 3 + 12 = 144;
        // any lower and they go above.
        const bool below = origin.y() + gap + metrics_.height() <= area_.bottom();
        for (const Tick& mark : xTicks) {
            const double x = Crisp(At(mark.value, 0).x());
            painter_.drawLine(QPointF(x, origin.y() - tick), QPointF(x, origin.y() + tick));
            // Zero goes without a number on both axes, since it would sit on their crossing. The
            // tick line itself is drawn even when its number is left out or refused.
            if (mark.value != 0 && !Said(saidX_, mark.value, xTicks)) {
                Place(mark.label, QPointF(x, below ? origin.y() + gap : origin.y() - gap),
                      Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom));
            }
        }
        double widest = 0;
        for (const Tick& mark : yTicks) {
            widest = std::max(widest, metrics_.horizontalAdvance(Q(mark.label)));
        }
        // The widest number decides for all, so that the column does not change sides from tick to
        // tick.
        const bool left = origin.x() - gap - widest >= area_.left();
        for (const Tick& mark : yTicks) {
            const double y = Crisp(At(0, mark.value).y());
            painter_.drawLine(QPointF(origin.x() - tick, y), QPointF(origin.x() + tick, y));
            if (mark.value != 0 && !Said(saidY_, mark.value, yTicks)) {
                Place(mark.label, QPointF(left ? origin.x() - gap : origin.x() + gap, y),
                      (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            }
        }
    }

    // The box a text takes when its side or corner named by `align` is at `at`.
    QRectF Text(const std::string& text, const QPointF& at, Qt::Alignment align) const {
        const QSizeF size(metrics_.horizontalAdvance(Q(text)), metrics_.height());
        QRectF box(QPointF(0, 0), size);
        // A box 20 wide at x = 50 starts at 30 with AlignRight and at 40 with AlignHCenter;
        // without either flag it starts at 50.
        box.moveLeft(align & Qt::AlignRight     ? at.x() - size.width()
                     : align & Qt::AlignHCenter ? at.x() - size.width() / 2
                                                : at.x());
        box.moveTop(align & Qt::AlignBottom    ? at.y() - size.height()
                    : align & Qt::AlignVCenter ? at.y() - size.height() / 2
                                               : at.y());
        return box;
    }

    void DrawText(const QRectF& box, const std::string& text) {
        painter_.drawText(box, Qt::AlignCenter | Qt::TextDontClip, Q(text));
        taken_.push_back(box);
    }

    // Draws a label where it is whole inside the area and clear of the labels drawn before.
    bool Place(const std::string& text, const QPointF& at, Qt::Alignment align) {
        const QRectF box = Text(text, at, align);
        // A label that does not fit is refused rather than cut or shifted: PlaceAny then tries its
        // next place, and a tick goes without its number.
        if (!area_.contains(box)) {
            return false;
        }
        // A little apart, so that a root's value and a tick's number never read as one.
        const double apart = 2 * Unit();
        // Only the new box is widened, at zoom 1 by 2 pixels left and right and 1 above and below.
        // The area test before it uses the bare box, so a label may touch the edge.
        const QRectF clear = box.adjusted(-apart, -apart / 2, apart, apart / 2);
        for (const QRectF& other : taken_) {
            if (other.intersects(clear)) {
                return false;
            }
        }
        DrawText(box, text);
        return true;
    }

    // At the first of the places that takes it; false when none does.
    bool PlaceAny(const std::string& text,
                  std::initializer_list<std::pair<QPointF, Qt::Alignment>> places) {
        // The order of the list is the order of preference, and trying stops at the first success,
        // so a label is drawn once at most.
        for (const auto& [at, align] : places) {
            if (Place(text, at, align)) {
                return true;
            }
        }
        return false;
    }

    QPainter& painter_;
    QRectF area_;
    const ParabolaPlot& plot_;
    const ParabolaGraph::Scene& scene_;
    const PlotView& view_;
    const ParabolaGraph::Colours& colours_;
    QFontMetricsF metrics_;
    double zoom_;
    // Boxes of the texts drawn so far, added by DrawText alone, so a refused label blocks no
    // other.
    std::vector<QRectF> taken_;
    std::vector<double> saidX_;  // values the marks' labels say along each axis
    std::vector<double> saidY_;
};

}  // namespace

ParabolaGraph::Colours ParabolaGraph::OnPalette(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::Text);
    // The values follow the order of the fields in Colours: background, text, grid, curve.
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
    resize(sizeHint());
    // Qt keeps an explicitly hidden child hidden when its parent is shown, so the graph waits for
    // a show of its own.
    hide();
}

void ParabolaGraph::SetPlot(std::optional<ParabolaPlot> plot) {
    plot_ = std::move(plot);
    // Reads the member, as the parameter has been moved from by now. Without a plot the name and
    // description become empty, so the former graph is no longer announced.
    setAccessibleName(plot_ ? Q(plot_->name) : QString());
    setAccessibleDescription(plot_ ? Q(plot_->description) : QString());
    resize(sizeHint());
    update();
}

void ParabolaGraph::SetZoom(double factor) {
    zoom_ = factor;
    resize(sizeHint());
    // Tells a surrounding layout to ask for the size hint again.
    updateGeometry();
    update();
}

QSize ParabolaGraph::sizeHint() const {
    if (!plot_) {
        return {0, 0};
    }
    // Each side is rounded on its own: at zoom 1.1, 211.2 becomes 211 and 158.4 becomes 158.
    return QSize(static_cast<int>(std::lround(kNormalSize.width() * zoom_)),
                 static_cast<int>(std::lround(kNormalSize.height() * zoom_)));
}

// The window's font, already at its zoom, in pixels.
QFont ParabolaGraph::LabelFont() const {
    return PixelFont(font());
}

std::optional<ParabolaGraph::Scene> ParabolaGraph::SceneIn(const QSizeF& size) const {
    if (!plot_) {
        return std::nullopt;
    }
    const QFontMetricsF metrics(LabelFont());
    const double radius = MarkRadius();
    const double gap = 2 * zoom_;
    double sides = 0;
    for (const PlotMark& root : plot_->roots) {
        sides = std::max(sides, metrics.horizontalAdvance(Q(root.label)));
    }
    // Room for the widest root label, which DrawMarks starts one radius away from its root: at
    // zoom 1 a label of 20 gives max(7, 3 + 20 + 2) = 25. The first term keeps a margin when there
    // are no roots.
    const double side = std::max(radius + 4 * zoom_, radius + sides + gap);
    // Fits the vertex's label, which starts radius + gap from its point, and leaves one more gap
    // to spare.
    const double label = radius + 2 * gap + metrics.height();
    const auto view =
        PlotView::Frame(*plot_, size.width(), size.height(), {side, label, side, label});
    if (!view) {
        return std::nullopt;
    }
    return Scene{*view, TicksAlong(metrics, *view, plot_->separator, true),
                 TicksAlong(metrics, *view, plot_->separator, false)};
}

void ParabolaGraph::Render(QPainter& painter, const QRectF& area, const Colours& colours) const {
    // The painter belongs to the caller, so the font, pen, brush and hints changed below are put
    // back at the end.
    painter.save();
    painter.fillRect(area, colours.background);
    const auto scene = SceneIn(area.size());
    // Without a plot or a frame for it, only the background is painted.
    if (plot_ && scene) {
        Drawing(painter, area, *plot_, *scene, colours, LabelFont(), zoom_).Draw();
    }
    painter.restore();
}

void ParabolaGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, rect(), OnPalette(palette()));
}

void ParabolaGraph::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // A repaint is enough: the size hint depends on the plot and the zoom, and not on the font
        // or palette.
        update();
    }
}

}  // namespace torvilek
