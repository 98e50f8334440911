#include "solution_menu.h"

namespace torvilek {

SolutionMenu::SolutionMenu(QWidget* window) : QMenu(window), window_(window) {
    setObjectName(QStringLiteral("SolutionMenu"));
    setAccessibleName(QStringLiteral("Решение"));
    copyText_ = Add("CopyText", QStringLiteral("Копировать решение"), {QKeySequence::Copy});
    copyPicture_ = Add("CopyPicture", QStringLiteral("Копировать как картинку"), {});
    addSeparator();
    // Ctrl+= as well, for the keyboards where plus needs Shift.
    larger_ = Add("Larger", QStringLiteral("Крупнее"),
                  {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = Add("Smaller", QStringLiteral("Мельче"), {QKeySequence::ZoomOut});
    normalSize_ =
        Add("NormalSize", QStringLiteral("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // An item pressed through assistive technology leaves the menu open otherwise.
    connect(this, &QMenu::triggered, this, &QMenu::hide);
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
