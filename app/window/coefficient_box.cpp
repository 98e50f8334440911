#include "app/window/coefficient_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

#include "app/entry/box_equation.h"
#include "app/entry/paste_text.h"
#include "app/window/enter_key.h"

namespace torvilek {

namespace {

// Qt's action in its edit menu, found whatever language the menu is in: later Qt names its edit
// actions ("edit-paste"); Qt 6.4 leaves them unnamed, and there it is the one that shows the
// action's key after its text, which Qt writes from the key sequence.
QAction* StandardAction(const QMenu& menu, const char* name, QKeySequence::StandardKey key) {
    if (auto* named = menu.findChild<QAction*>(QLatin1String(name))) {
        return named;
    }
    const QString shown = QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->text().endsWith(shown)) {
            return action;
        }
    }
    return nullptr;
}

// Far more than any box shows even at the largest zoom; a longer text is measured only this far.
constexpr qsizetype kMeasuredPrefix = 256;
// The tooltip breaks a long text into lines of this many characters.
constexpr qsizetype kTipLine = 64;
// What a line edit leaves on each side of its text inside the contents.
constexpr int kLineEditInset = 2;

// Plain text as a tooltip: a tooltip takes a text that looks like markup for markup.
QString TipOf(const QString& text) {
    QStringList lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype length = std::min(kTipLine, text.size() - start);
        // Never between the two halves of a character outside the basic plane.
        if (start + length < text.size() && text[start + length].isLowSurrogate()) {
            ++length;
        }
        lines.append(text.mid(start, length).toHtmlEscaped());
        start += length;
    }
    return "<p style='white-space:pre'>" + lines.join("<br>") + "</p>";
}

// A tip in `font`'s size: a tip is a window of its own, in the desktop's font at any zoom.
QString InSizeOf(const QString& tip, const QFont& font) {
    const QString size = font.pointSizeF() > 0 ? QString::number(font.pointSizeF()) + "pt"
                                               : QString::number(font.pixelSize()) + "px";
    const QString body = Qt::mightBeRichText(tip) ? tip : tip.toHtmlEscaped();
    return "<div style='font-size:" + size + "'>" + body + "</div>";
}

// The desktop's redo, and both of the usual ones whatever the desktop: Ctrl+Shift+Z and Ctrl+Y.
bool IsRedo(const QKeyEvent& event) {
    const QKeyCombination pressed = event.keyCombination();
    return event.matches(QKeySequence::Redo) ||
           pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

CoefficientBox::CoefficientBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Text set while the box is not being edited would otherwise leave the view at its end.
        if (!hasFocus()) {
            ShowBeginning();
        }
        ShowWholeTextAsTip();
    });
    ShowBeginning();
    ShowWholeTextAsTip();
}

void CoefficientBox::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString pasted = PasteText::Clean(QGuiApplication::clipboard()->text(mode));
    if (TookEquation(pasted)) {
        return;
    }
    if ((pasted.isEmpty() && !hasSelectedText()) ||
        !Fits(text().size() - selectedText().size(), pasted.size())) {
        return;
    }
    insert(pasted);
}

void CoefficientBox::Undo() {
    if (isReadOnly()) {
        return;
    }
    if (isUndoAvailable()) {
        undo();
    } else if (shared_ != nullptr && shared_->CanUndo()) {
        shared_->Undo();
    }
}

void CoefficientBox::Redo() {
    if (isReadOnly()) {
        return;
    }
    if (isRedoAvailable()) {
        redo();
    } else if (shared_ != nullptr && shared_->CanRedo()) {
        shared_->Redo();
    }
}

bool CoefficientBox::CanUndo() const {
    return !isReadOnly() && (isUndoAvailable() || (shared_ != nullptr && shared_->CanUndo()));
}

bool CoefficientBox::CanRedo() const {
    return !isReadOnly() && (isRedoAvailable() || (shared_ != nullptr && shared_->CanRedo()));
}

bool CoefficientBox::Fits(qsizetype kept, qsizetype added) {
    if (kept + added <= maxLength()) {
        return true;
    }
    SayRefused(QString::fromUtf8(kTooLong));
    return false;
}

bool CoefficientBox::TookEquation(const QString& pasted) {
    const std::optional<EquationReading> equation = BoxEquation::Of(pasted);
    if (!equation) {
        return false;
    }
    if (equation->Read()) {
        emit EquationPasted(*equation);
    } else {
        Refuse(*equation);
    }
    return true;
}

void CoefficientBox::Refuse(const EquationReading& reading) {
    // Plain text: a reason may quote the character it is about, «<» too.
    SayRefused(TipOf(QString::fromUtf8(kNotAnEquation) + QString::fromStdString(reading.reason)));
}

void CoefficientBox::SayRefused(const QString& tip) {
    QApplication::beep();
    setToolTip(tip);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), InSizeOf(tip, font()), this);
}

void CoefficientBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ShowWholeTextAsTip();
    }
}

void CoefficientBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // In the box's font, which is the window's at its zoom; a popup would take the desktop's.
    menu->setFont(font());
    // The menu's paste, undo and redo go through the box's own, like the keys.
    if (QAction* paste = StandardAction(*menu, "edit-paste", QKeySequence::Paste)) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
    }
    if (QAction* undo = StandardAction(*menu, "edit-undo", QKeySequence::Undo)) {
        disconnect(undo, &QAction::triggered, this, nullptr);
        undo->setEnabled(CanUndo());
        connect(undo, &QAction::triggered, this, &CoefficientBox::Undo);
    }
    if (QAction* redo = StandardAction(*menu, "edit-redo", QKeySequence::Redo)) {
        disconnect(redo, &QAction::triggered, this, nullptr);
        redo->setEnabled(CanRedo());
        connect(redo, &QAction::triggered, this, &CoefficientBox::Redo);
    }
    if (!menuActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(menuActions_);
    }
    menu->popup(event->globalPos());
    event->accept();
}

void CoefficientBox::dropEvent(QDropEvent* event) {
    // Moving text within the box adds nothing.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = PasteText::Clean(event->mimeData()->text());
    if (TookEquation(dropped)) {
        event->acceptProposedAction();
        return;
    }
    if (!Fits(text().size(), dropped.size())) {
        event->ignore();
        return;
    }
    QMimeData cleaned;
    cleaned.setText(dropped);
    QDropEvent copy(event->position(), event->possibleActions(), &cleaned, event->buttons(),
                    event->modifiers());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

bool CoefficientBox::event(QEvent* event) {
    // The tip in the box's font, which is the window's at its zoom.
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           InSizeOf(toolTip(), font()), this, QRect(), toolTipDuration());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Y is redo here on every desktop, whatever shortcut the window may have for it.
        if (IsRedo(*key)) {
            event->accept();
            return true;
        }
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : passed_) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                // Left unaccepted, the key goes to the window's shortcut.
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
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

void CoefficientBox::keyPressEvent(QKeyEvent* event) {
    // Enter goes on to the next box, and from the last to the button, as a form's fields do;
    // it never solves.
    if (IsEnter(*event)) {
        focusNextChild();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        event->accept();
        return;
    }
    if (IsRedo(*event)) {
        Redo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CoefficientBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the desktop has one (X11).
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CoefficientBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    ShowWholeTextAsTip();
}

void CoefficientBox::ShowBeginning() {
    setCursorPosition(0);
}

void CoefficientBox::ShowWholeTextAsTip() {
    setToolTip(Overflows() ? TipOf(text()) : QString());
}

bool CoefficientBox::Overflows() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    const int room = area.width() - 2 * kLineEditInset;
    const QFontMetrics metrics = fontMetrics();
    if (text().size() > kMeasuredPrefix &&
        metrics.horizontalAdvance(text().left(kMeasuredPrefix)) > room) {
        return true;
    }
    return metrics.horizontalAdvance(text()) > room;
}

}  // namespace torvilek
