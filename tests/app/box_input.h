// Text into a box the ways a pupil puts it there besides the keys: the box's own edit menu and a
// drop from another program.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

// A menu item's text as read: without its accelerator mark and shortcut.
inline QString Plain(const QAction* action) {
    return action->text().section('\t', 0, 0).remove('&');
}

// The box's context menu as a right click opens it, or nothing when none came up.
inline QMenu* OpenBoxMenu(QWidget* box) {
    box->setFocus();
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// The clipboard pasted through the box's menu item «Вставить»; false when there is none.
inline bool PasteThroughMenu(QWidget* box) {
    QMenu* menu = OpenBoxMenu(box);
    if (menu == nullptr) {
        return false;
    }
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        paste = Plain(action) == "Вставить" ? action : paste;
    }
    menu->close();
    if (paste == nullptr) {
        return false;
    }
    paste->trigger();
    return true;
}

// `text` dragged in from outside and dropped in the middle of the box; whether it took the drop.
inline bool DropText(QWidget* box, const QString& text) {
    QMimeData dropped;
    dropped.setText(text);
    const QPointF at = box->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    return drop.isAccepted();
}
