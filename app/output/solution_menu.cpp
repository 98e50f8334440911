#include "app/output/solution_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace torvilek {

SolutionMenu::SolutionMenu(QWidget* window) : QMenu(window), window_(window) {
    setObjectName(QStringLiteral("SolutionMenu"));
    setAccessibleName(QStringLiteral("Решение"));
    // A popup of its own, it takes the window's font only when asked to: so it follows the zoom.
    setAttribute(Qt::WA_WindowPropagation);
    equation_ = Add("Equation", QStringLiteral("Уравнение…"), {QKeySequence(Qt::CTRL | Qt::Key_E)});
    addSeparator();
    copyText_ = Add("CopyText", QStringLiteral("Копировать решение"), {QKeySequence::Copy});
    copyPicture_ = Add("CopyPicture", QStringLiteral("Копировать как картинку"), {});
    print_ = Add("Print", QStringLiteral("Печать…"), {QKeySequence::Print});
    addSeparator();
    // Ctrl+= as well, for the keyboards where plus needs Shift.
    larger_ = Add("Larger", QStringLiteral("Крупнее"),
                  {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = Add("Smaller", QStringLiteral("Мельче"), {QKeySequence::ZoomOut});
    normalSize_ =
        Add("NormalSize", QStringLiteral("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    addSeparator();
    details_ = Add("Details", QStringLiteral("Подробнее"), {});
    details_->setCheckable(true);
    details_->setChecked(true);
    about_ = Add("About", QStringLiteral("О программе"), {});
    SetSolved(false);
    // An item pressed through assistive technology leaves the menu open otherwise.
    connect(this, &QMenu::triggered, this, &QMenu::hide);
    window_->installEventFilter(this);
}

void SolutionMenu::SetSolved(bool solved) {
    for (QAction* action : {copyText_, copyPicture_, print_}) {
        action->setEnabled(solved);
    }
}

// A key nothing in the window took reaches the window itself.
bool SolutionMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) {
        return false;
    }
    QWidget* target = window_->focusWidget() != nullptr ? window_->focusWidget() : window_;
    const QPoint at = target->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
    return true;
}

QAction* SolutionMenu::Add(const char* name, const QString& text, const QList<QKeySequence>& keys) {
    auto* action = addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // On the window too, so its shortcuts work while the menu is closed.
    window_->addAction(action);
    return action;
}

}  // namespace torvilek
