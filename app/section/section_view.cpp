/*
 * Works out how much of a section fits in the room given, and moves the section between its window
 * and a scroll area. Scroll and Whole are each other's reverse, and both wrap the move in Keep and
 * GiveBack so that the keyboard focus survives the change of parent.
 */
#include "app/section/section_view.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace torvilek {

QRect SectionView::ViewFor(const QSize& size, const QPoint& at, const QPoint& end, int bar,
                           const QSize& least) {
    const QSize room(end.x() - at.x(), end.y() - at.y());
    // A bar along one side narrows the room for the other.
    bool down = size.height() > room.height();
    // A bar down the side can itself call for one across: 590 × 900 in a room of 600 × 660 with
    // bars of 16 leaves a width of 584, so both are needed.
    const bool across = size.width() > room.width() - (down ? bar : 0);
    // The reverse case: 700 × 650 in the same room needs a bar across, which leaves a height of
    // 644, so one down is added.
    down = down || (across && size.height() > room.height() - bar);
    const QSize shown(std::min(room.width(), size.width() + (down ? bar : 0)),
                      std::min(room.height(), size.height() + (across ? bar : 0)));
    const QSize floor = least.boundedTo(size + QSize(bar, bar));
    return QRect(at, shown.expandedTo(floor));
}

// May be called again while scrolled: the area is reused, placed at the new view and returned to
// its top-left corner.
void SectionView::Scroll(const QRect& view) {
    Keep();
    if (area_ == nullptr) {
        area_ = new QScrollArea(&window_);
        area_->setObjectName(QStringLiteral("DetailView"));
        area_->setAccessibleName(QStringLiteral("Подробнее"));
        area_->setFrameShape(QFrame::NoFrame);
        area_->setFocusPolicy(Qt::StrongFocus);
        area_->setWidgetResizable(false);
        // Under the working, as the section is.
        area_->lower();
    }
    if (area_->widget() != &section_) {
        area_->setWidget(&section_);
        // The area fills the section's background; on the window it is clear.
        section_.setAutoFillBackground(false);
    }
    area_->setGeometry(view);
    area_->horizontalScrollBar()->setValue(0);
    area_->verticalScrollBar()->setValue(0);
    section_.move(0, 0);
    section_.show();
    area_->show();
    GiveBack();
}

void SectionView::Whole() {
    if (!IsScrolled()) {
        return;
    }
    Keep();
    // Read before the move, because changing the parent hides the section; its own hidden flag
    // counts, not whether the window is on screen.
    const bool shown = !section_.isHidden();
    area_->takeWidget();
    area_->hide();
    section_.setParent(&window_);
    // Under the working, where it was made.
    section_.lower();
    section_.setVisible(shown);
    GiveBack();
}

// A focus elsewhere in the window leaves kept_ as it was, so one kept by an earlier move lasts
// until Settle.
void SectionView::Keep() {
    QWidget* focus = window_.focusWidget();
    if (focus != nullptr && (focus == area_ || section_.isAncestorOf(focus))) {
        kept_ = focus;
    }
}

void SectionView::GiveBack() {
    // A widget that is still hidden cannot take the focus yet; it stays kept for the next move.
    if (kept_ != nullptr && kept_->isVisible() && window_.focusWidget() != kept_) {
        kept_->setFocus();
    }
}

bool SectionView::IsScrolled() const {
    return area_ != nullptr && area_->widget() == &section_;
}

}  // namespace torvilek
