// The colour the window draws a control's own colour in, against the background it lies on:
// the model's colour where it reads well, otherwise the same hue made lighter on a dark
// background (darker on a light one) until the contrast is a little above the least allowed.
//   Ink::On(blue, white)          -> blue (8.6:1 already)
//   Ink::On(blue, #353535)        -> a light blue, contrast 7:1
//   Ink::Contrast(black, white)   -> 21
// A dimmed ink is the scheme's dimmed text colour where it reaches kLeastDimmedContrast,
// otherwise moved the same way until it does, a little above:
//   Ink::Dimmed(#bebebe, #efefef) -> a mid grey, contrast 3.5:1
#pragma once

#include <QColor>

namespace torvilek {

struct Ink {
    // The least contrast ratio for text that the accessibility guidelines allow.
    static constexpr double kLeastContrast = 4.5;
    // What a changed ink aims at, the guidelines' enhanced level: a small figure's thin strokes
    // are drawn antialiased and never reach the full ink, and they must still read at 4.5:1.
    static constexpr double kAimedContrast = 7;

    // Text that is shown but no longer current still has to be read.
    static constexpr double kLeastDimmedContrast = 3;
    static constexpr double kAimedDimmedContrast = 3.5;

    static QColor On(const QColor& wanted, const QColor& background);
    // The colour `part` of `whole` of the way from `from` to `to`, each channel rounded towards
    // `from`: Mixed(black, white, 1, 2) -> #7f7f7f. Every mixing of the window's inks is this one.
    static QColor Mixed(const QColor& from, const QColor& to, int part, int whole);
    static QColor Dimmed(const QColor& dimmed, const QColor& background);
    // The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
    static double Contrast(const QColor& one, const QColor& other);
    // Relative luminance of an sRGB colour, 0 for black to 1 for white.
    static double Luminance(const QColor& colour);
};

}  // namespace torvilek
