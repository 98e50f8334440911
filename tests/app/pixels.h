// What the window tests read from grabbed pixels: where ink lies, and how well it reads.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRect>
#include <map>
#include <utility>

#include "ink.h"

namespace pixels {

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
