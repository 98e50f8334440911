#include "app/output/copy_passer.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace torvilek {

bool CopyPasser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || box->hasSelectedText() ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        return false;
    }
    // Left unaccepted, the key goes to the window's shortcut instead of the box.
    event->ignore();
    return true;
}

}  // namespace torvilek
