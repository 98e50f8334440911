#include "app/window/box_style.h"

#include <QLineEdit>
#include <QStyleOption>

namespace torvilek {

BoxStyle::BoxStyle(const QString& base, const QMargins& margins)
    : QProxyStyle(base), margins_(margins) {}

void BoxStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setTextMargins(QMargins());
    }
}

QRect BoxStyle::subElementRect(SubElement element, const QStyleOption* option,
                               const QWidget* widget) const {
    if (element == SE_LineEditContents && option != nullptr) {
        // The whole box: some styles give it deep contents margins, which the option leaves out.
        const QRect box = widget != nullptr ? widget->rect() : option->rect;
        return box.marginsRemoved(margins_);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace torvilek
