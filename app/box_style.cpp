/*
 * Gives a line edit's contents the option's whole rectangle less fixed margins, without asking the
 * base style, which still answers for the other sub-elements.
 */
#include "box_style.h"

#include <QStyleOption>

namespace torvilek {

BoxStyle::BoxStyle(const QString& base, const QMargins& margins)
    : QProxyStyle(base), margins_(margins) {}

QRect BoxStyle::subElementRect(SubElement element, const QStyleOption* option,
                               const QWidget* widget) const {
    if (element == SE_LineEditContents && option != nullptr) {
        return option->rect.marginsRemoved(margins_);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace torvilek
