// What the window tests read from grabbed pixels: where ink lies, and how well it reads.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "app/ink/ink.h"

namespace pixels {

// A widget's place in the window, also for one inside another, as the section's labels are.
inline QRect InWindow(const QWidget& window, const QWidget& widget) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// Pixels that are not the plain background: text, lines, frames.
inline bool IsInk(QRgb pixel, QRgb background) {
    return qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background)) +
               qAbs(qBlue(pixel) - qBlue(background)) >
           60;
}

// The leftmost and rightmost columns with ink in a region, or an empty pair.
inline std::pair<int, int> InkColumns(const QImage& image, const QRect& region, QRgb background) {
    int first = -1;
    int last = -1;
    const QRect inside = region.intersected(image.rect());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (IsInk(image.pixel(x, y), background)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The top and bottom rows with ink in a region, or an empty pair.
inline std::pair<int, int> InkRows(const QImage& image, const QRect& region, QRgb background) {
    int first = -1;
    int last = -1;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (IsInk(image.pixel(x, y), background)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The columns where two grabs of the same place differ: what a change drew there.
inline std::pair<int, int> ChangedColumns(const QImage& before, const QImage& after) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < after.width(); ++x) {
        for (int y = 0; y < after.height(); ++y) {
            if (IsInk(after.pixel(x, y), before.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// How many columns a text's ink spans, drawn whole in a font at a device pixel ratio.
inline int InkWidth(const QString& text, const QFont& font, qreal ratio) {
    QImage canvas(QSize(40 + 4 * QFontMetrics(font).horizontalAdvance(text), 4 * 40) * ratio,
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(20, 80), text);
    }
    const auto [first, last] = InkColumns(canvas, canvas.rect(), qRgb(255, 255, 255));
    return first < 0 ? 0 : last - first + 1;
}

// Fills a box that does not have the focus with `text` and compares what it shows with the
// text drawn whole: empty when the box shows all of it, else what it shows.
inline QString CutText(QLineEdit* box, const QString& text) {
    box->clear();
    const QImage empty = box->grab().toImage();
    box->setText(text);
    const auto [first, last] = ChangedColumns(empty, box->grab().toImage());
    const int whole = InkWidth(text, box->font(), box->devicePixelRatioF());
    if (first > 0 && qAbs(last - first + 1 - whole) <= 1) {
        return {};
    }
    return QString("%1 shows %2..%3 of %4 columns of %5")
        .arg(box->objectName())
        .arg(first)
        .arg(last)
        .arg(whole)
        .arg(text);
}

// The device pixels a label's text inks when drawn whole, unclipped, where the label puts it:
// on a canvas the window's size or larger, so that ink past the window's edge is there too.
inline QImage WholeText(const QLabel& label, const QWidget& window, qreal ratio) {
    const QRect place = InWindow(window, label);
    const int slack = 4 * QFontMetrics(label.font()).height();
    const QSize size(std::max(window.width(), place.right() + 1) + slack,
                     std::max(window.height(), place.bottom() + 1) + slack);
    QImage canvas(size * ratio, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(place, static_cast<int>(label.alignment()) | Qt::TextDontClip, label.text());
    return canvas;
}

// Empty when a pixel of a label's text lies inside its place, off the controls and off every
// text drawn before it (owner, which it joins); else what is wrong with it.
inline QString TextPixelFault(const QString& name, QPoint at, const QRect& place,
                              const QList<QRect>& controls,
                              std::map<std::pair<int, int>, QString>& owner) {
    const QString where = QString("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
    if (!place.contains(at)) {
        return where + " is cut off";
    }
    for (const QRect& control : controls) {
        if (control.contains(at)) {
            return where + " lies on a control";
        }
    }
    const auto [other, fresh] = owner.emplace(std::make_pair(at.x(), at.y()), name);
    return fresh ? QString() : where + " overlaps " + other->second;
}

// Whether the widget lies inside a scroll area's view.
inline bool Scrolled(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

// Empty when every visible label's text is drawn whole inside its place and the window, off
// the boxes and the button, and no two texts share a pixel; else the first fault.
inline QString TextFault(const QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    const auto device = [ratio](const QRect& logical) {
        return QRect((logical.topLeft() * ratio), logical.size() * ratio);
    };
    QList<QRect> controls;
    for (const char* name : {"Command1", "Text1", "Text2", "Text3"}) {
        controls.append(device(window.findChild<QWidget*>(name)->geometry()));
    }
    // A scrolled view's texts are reached by scrolling; no other text may lie on the view.
    for (const QAbstractScrollArea* view :
         window.findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (view->isVisible()) {
            controls.append(device(view->geometry()));
        }
    }
    std::map<std::pair<int, int>, QString> owner;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || Scrolled(*label)) {
            continue;
        }
        const QString name = label->objectName();
        const QRect place = device(InWindow(window, *label)).intersected(device(window.rect()));
        const QImage text = WholeText(*label, window, ratio);
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x) {
                if (qAlpha(text.pixel(x, y)) <= 60) {
                    continue;
                }
                QString fault = TextPixelFault(name, {x, y}, place, controls, owner);
                if (!fault.isEmpty()) {
                    return fault;
                }
            }
        }
    }
    return {};
}

// Empty when the button's six letters, one under another, fit on it; else what does not.
inline QString ButtonLetterFault(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, button.text());
    qsizetype start = 0;
    int letters = 0;
    while (finder.toNextBoundary() != -1) {
        const QString letter = button.text().mid(start, finder.position() - start);
        start = finder.position();
        ++letters;
        const QRect ink = metrics.boundingRect(letter);
        if (ink.width() + 2 > button.width()) {
            return QString("%1 is %2 wide on a button %3 wide")
                .arg(letter)
                .arg(ink.width())
                .arg(button.width());
        }
    }
    if (letters != 6 || letters * metrics.height() > button.height()) {
        return QString("%1 letters %2 high on a button %3 high")
            .arg(letters)
            .arg(metrics.height())
            .arg(button.height());
    }
    return {};
}

// The region's background, its most common pixel, and the ink that stands out most from it.
struct Reading {
    QColor background;
    QColor ink;
    double contrast = 1;
};

inline Reading Read(const QImage& image, const QRect& region) {
    std::map<QRgb, int> counts;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    Reading reading;
    int most = 0;
    for (const auto& [pixel, count] : counts) {
        if (count > most) {
            most = count;
            reading.background = QColor(pixel);
        }
    }
    for (const auto& [pixel, count] : counts) {
        const double contrast = torvilek::Ink::Contrast(QColor(pixel), reading.background);
        if (contrast > reading.contrast) {
            reading.contrast = contrast;
            reading.ink = QColor(pixel);
        }
    }
    return reading;
}

}  // namespace pixels
