#include "coefficient_box.h"

#include <QFocusEvent>

namespace torvilek {

CoefficientBox::CoefficientBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // Text set while the box is not being edited would otherwise leave the view at its end.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus()) {
            ShowBeginning();
        }
    });
    ShowBeginning();
}

void CoefficientBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Back from another window: the pupil goes on editing where they were.
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        if (selectionStart_ >= 0) {
            setSelection(selectionStart_, selectionLength_);
        } else {
            setCursorPosition(cursor_);
        }
    }
}

void CoefficientBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu works on the cursor and selection as they are.
    if (event->reason() == Qt::PopupFocusReason) {
        return;
    }
    cursor_ = cursorPosition();
    selectionStart_ = selectionStart();
    selectionLength_ = selectionLength();
    ShowBeginning();
}

void CoefficientBox::ShowBeginning() {
    setCursorPosition(0);
}

}  // namespace torvilek
