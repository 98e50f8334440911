// A coefficient box drawn with the text it held at the last press, in place of the box itself
// on a picture or page of the solution: the working is never shown beside a text typed after
// it. A stand-in box of the same style, font and colours draws it, so it looks as the box does.
//   b solved as «-5», then typed «3»: PaintAsShown draws «-5» where the box shows «3»
// On a page the box shows its text whole: widened to WholeWidth, or, given less, the text broken
// over lines anywhere (a number has no words) in a box made WholeHeight tall.
//   «1.23456789012» in a 33-pixel box -> WholeWidth about 80 pixels, one line
#pragma once

#include <QString>

class QLineEdit;
class QPainter;
class QPoint;
class QRect;
class QWidget;

namespace torvilek {

struct SolvedBox {
    QWidget* label;  // the coefficient's name beside the box
    QLineEdit* box;
    QString text;  // as the box held it at the press

    // The box at its own size with its text as it shows it unfocused, the beginning, over the
    // box drawn at `at`: only where no neighbour covers the box.
    void PaintAsShown(QPainter& painter, const QPoint& at) const;
    // The width the box needs for the whole text on one line, at least its own.
    int WholeWidth() const;
    // The height the box needs for the whole text broken over lines `width` wide, at least
    // its own.
    int WholeHeight(int width) const;
    void PaintWhole(QPainter& painter, const QRect& place) const;
};

}  // namespace torvilek
