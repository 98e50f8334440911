/*
 * Paints the button in two passes: the style draws it without text, then the caption's letters go
 * over it in a column. Key presses other than Enter keep the push button's own handling.
 */
#include "app/window/stacked_caption_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBoundaryFinder>

#include "app/window/enter_key.h"

namespace torvilek {

namespace {

QStringList Letters(const QString& text) {
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Cuts at grapheme boundaries, so a letter with a combining accent stays in one cell.
    while (finder.toNextBoundary() != -1) {
        letters.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return letters;
}

}  // namespace

StackedCaptionButton::StackedCaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void StackedCaptionButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button as Space does; a push button outside a dialog ignores it.
    if (IsEnter(*event)) {
        // Holding Enter clicks once; the repeats are still accepted, so they don't travel on to
        // the parent.
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void StackedCaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clears only the option's copy; text() keeps the caption for the letters below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QStringList letters = Letters(text());
    const int line = fontMetrics().height();
    // Height 100 with four letters of 15 starts at 20; a column taller than the button starts
    // above it, losing as much at either end.
    QRect cell(0, (height() - line * static_cast<int>(letters.size())) / 2, width(), line);
    if (isDown()) {
        cell.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QString& letter : letters) {
        painter.drawText(cell, Qt::AlignCenter, letter);
        cell.translate(0, line);
    }
}

}  // namespace torvilek
