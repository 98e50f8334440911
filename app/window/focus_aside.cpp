/*
 * Saves the focused widget and, for a line edit, its cursor and selection in the constructor, then
 * replays them in the destructor.
 */
#include "app/window/focus_aside.h"

#include <QLineEdit>
#include <QWidget>

namespace torvilek {

FocusAside::FocusAside(QWidget& window)
    : focused_(window.focusWidget()), box_(qobject_cast<QLineEdit*>(focused_)) {
    // Read before clearFocus(), since losing the focus drops the selection.
    if (box_ != nullptr) {
        cursor_ = box_->cursorPosition();
        selectionStart_ = box_->selectionStart();
        selectionLength_ = box_->selectionLength();
    }
    if (focused_ != nullptr) {
        focused_->clearFocus();
    }
}

// A box drops its selection with the focus, so it is put back by hand.
FocusAside::~FocusAside() {
    if (focused_ != nullptr) {
        focused_->setFocus(Qt::OtherFocusReason);
    }
    if (box_ != nullptr && selectionStart_ >= 0) {
        // A selection of 3 to 7 with the cursor at 3 is set as (7, -4), which leaves the cursor at
        // 3.
        const bool backwards = cursor_ == selectionStart_;
        box_->setSelection(backwards ? selectionStart_ + selectionLength_ : selectionStart_,
                           backwards ? -selectionLength_ : selectionLength_);
    } else if (box_ != nullptr) {
        box_->setCursorPosition(cursor_);
    }
}

}  // namespace torvilek
