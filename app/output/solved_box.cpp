#include "app/output/solved_box.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "app/window/coefficient_box.h"

namespace torvilek {

namespace {

// What a line edit leaves on each side of its text inside its contents.
constexpr int kLineEditInset = 2;
constexpr int kWholeFlags = Qt::AlignCenter | Qt::TextWrapAnywhere;

// A box drawn by the stand-in looks as `like` does. The stand-in has no window to inherit
// from, so it takes every colour and font property as its own, not only those set on `like`.
void Dress(QLineEdit& standIn, const QLineEdit& like) {
    standIn.setStyle(like.style());
    QFont font = like.font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    standIn.setFont(font);
    QPalette palette = like.palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    standIn.setPalette(palette);
    standIn.setAlignment(like.alignment());
    standIn.setFrame(like.hasFrame());
    standIn.resize(like.size());
}

// Where a box of `size` draws its text.
QRect TextArea(const QLineEdit& box, const QSize& size) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(0, 0), size);
    QLineEdit sized;
    Dress(sized, box);
    sized.resize(size);
    return box.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &sized)
        .marginsRemoved(box.textMargins())
        .adjusted(kLineEditInset, 0, -kLineEditInset, 0);
}

}  // namespace

void SolvedBox::PaintAsShown(QPainter& painter, const QPoint& at) const {
    CoefficientBox standIn(text);
    Dress(standIn, *box);
    // Over the box itself, where nothing covers it: its rounded corners would darken where
    // the two frames overlap, and a neighbour drawn over the box stays over it.
    standIn.render(&painter, at, box->visibleRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

int SolvedBox::WholeWidth() const {
    const int around = box->width() - TextArea(*box, box->size()).width();
    // One pixel more: a text exactly as wide as the area is still broken by the wrap.
    return std::max(box->width(), box->fontMetrics().horizontalAdvance(text) + around + 1);
}

int SolvedBox::WholeHeight(int width) const {
    const QRect area = TextArea(*box, QSize(width, box->height()));
    const QFontMetrics metrics = box->fontMetrics();
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 0), kWholeFlags, text);
    // Each line past the first makes the box taller by a line.
    return box->height() + std::max(0, needed.height() - metrics.height());
}

void SolvedBox::PaintWhole(QPainter& painter, const QRect& place) const {
    QLineEdit frame;
    Dress(frame, *box);
    frame.resize(place.size());
    frame.render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
    painter.save();
    painter.setFont(box->font());
    painter.setPen(box->palette().color(QPalette::Text));
    painter.drawText(TextArea(*box, place.size()).translated(place.topLeft()), kWholeFlags, text);
    painter.restore();
}

}  // namespace torvilek
