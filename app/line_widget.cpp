/*
 * Gives a line a widget of its own, placed in the parent by the line's end points.
 */
#include "line_widget.h"

#include <QPainter>

namespace torvilek {

LineWidget::LineWidget(const QLine& line, const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    const QRect box = QRect(line.p1(), line.p2()).normalized();
    setGeometry(box);
    // Painting starts at the widget's corner: (10, 20) to (50, 20) is kept as (0, 0) to (40, 0).
    line_ = line.translated(-box.topLeft());
    // Clicks go to whatever lies beneath the box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetColour(const QColor& colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.drawLine(line_);
}

}  // namespace torvilek
