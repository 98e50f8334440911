// The colour the window draws a control's own colour in, against the background it lies on:
// the model's colour where it reads well, otherwise the same hue made lighter on a dark
// background (darker on a light one) just until the contrast reaches the least it allows.
//   Ink::On(blue, white)          -> blue (8.6:1 already)
//   Ink::On(blue, #353535)        -> a light blue, contrast 4.5:1 or more
//   Ink::Contrast(black, white)   -> 21
#pragma once

#include <QColor>

namespace torvilek {

struct Ink {
    // The least contrast ratio for text that the accessibility guidelines allow.
    static constexpr double kLeastContrast = 4.5;

    static QColor On(const QColor& wanted, const QColor& background);
    // The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
    static double Contrast(const QColor& one, const QColor& other);
    // Relative luminance of an sRGB colour, 0 for black to 1 for white.
    static double Luminance(const QColor& colour);
};

}  // namespace torvilek
