/*
 * Keeps a line as a widget just big enough for it: SetLine turns the parent's coordinates into a
 * geometry and a local line, which paintEvent repeats once for each pixel of thickness.
 */
#include "app/window/line_widget.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace torvilek {

namespace {

// An exact diagonal counts as not upright, so it thickens downwards.
bool Upright(const QLine& line) {
    return std::abs(line.dy()) > std::abs(line.dx());
}

}  // namespace

LineWidget::LineWidget(const QLine& line, const QColor& colour, QWidget* parent) : QWidget(parent) {
    SetColour(colour);
    SetLine(line, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetLine(const QLine& line, int thickness) {
    thickness_ = std::max(thickness, 1);
    // The rectangle includes both end points: (10, 5) to (50, 5) gives 41 × 1, and thickness 3
    // makes it 41 × 3.
    QRect box = QRect(line.p1(), line.p2()).normalized();
    if (Upright(line)) {
        box.setWidth(box.width() + thickness_ - 1);
    } else {
        box.setHeight(box.height() + thickness_ - 1);
    }
    setGeometry(box);
    // Shifting keeps the slope, so paintEvent thickens the line the same way the box grew.
    line_ = line.translated(-box.topLeft());
    update();
}

void LineWidget::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // One-pixel lines side by side cover whole pixels, as a wide pen's edges would not.
    const QPoint across = Upright(line_) ? QPoint(1, 0) : QPoint(0, 1);
    for (int i = 0; i < thickness_; ++i) {
        painter.drawLine(line_.translated(across * i));
    }
}

}  // namespace torvilek
