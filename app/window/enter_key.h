// Whether a key press is Enter as the window takes it: the main key or the keypad's, alone.
//   Qt::Key_Return -> true;  Qt::Key_Enter with Qt::KeypadModifier -> true
//   Qt::Key_Return with Qt::ControlModifier -> false
#pragma once

#include <QKeyEvent>

namespace torvilek {

inline bool IsEnter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

}  // namespace torvilek
