// What the window's labels draw, read back from their own pixels and fonts: where two labels'
// text touches, and whether any text is cut off by its box or by the window's edge.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace drawn_text {

// Text pixels of a label's own grab: opaque and dark in the red channel, as blue and black ink
// are and the light background is not.
inline bool StrongInk(QRgb pixel) {
    return qAlpha(pixel) > 200 && qRed(pixel) < 100;
}

// The visible labels, each with its own text, in window coordinates.
inline std::vector<QLabel*> VisibleLabels(const QWidget& window) {
    std::vector<QLabel*> labels;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            labels.push_back(label);
        }
    }
    return labels;
}

// Empty, or the first two labels whose text shares a pixel.
inline QString Overlap(const QWidget& window) {
    std::vector<const QLabel*> owner(static_cast<std::size_t>(window.width() * window.height()),
                                     nullptr);
    for (QLabel* label : VisibleLabels(window)) {
        const QImage own = label->grab().toImage();
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QPoint at = label->pos() + QPoint(x, y);
                if (!StrongInk(own.pixel(x, y)) || !window.rect().contains(at)) {
                    continue;
                }
                const QLabel*& first =
                    owner[static_cast<std::size_t>(at.y() * window.width() + at.x())];
                if (first != nullptr && first != label) {
                    return QString("%1 and %2 at %3,%4")
                        .arg(first->objectName(), label->objectName())
                        .arg(at.x())
                        .arg(at.y());
                }
                first = label;
            }
        }
    }
    return {};
}

// Empty, or the first label whose text does not fit its box or the window.
inline QString Cut(const QWidget& window) {
    for (QLabel* label : VisibleLabels(window)) {
        // The ink, not the advance: a trailing blank draws nothing that could be cut.
        const QFontMetrics metrics(label->font());
        const int wide = metrics.boundingRect(label->text()).right() + 1;
        const QRect box = label->geometry();
        const int left = label->alignment().testFlag(Qt::AlignHCenter)
                             ? box.x() + (box.width() - wide) / 2
                             : box.x();
        if (wide > box.width() || metrics.height() > box.height() || left + wide > window.width() ||
            box.y() + metrics.height() > window.height()) {
            return QString("%1: text %2 x %3 in %4,%5 %6 x %7 of a window %8 x %9")
                .arg(label->objectName())
                .arg(wide)
                .arg(metrics.height())
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height())
                .arg(window.width())
                .arg(window.height());
        }
    }
    return {};
}

}  // namespace drawn_text
