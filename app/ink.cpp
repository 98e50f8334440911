/*
 * Keeps a colour that already contrasts enough with its background and otherwise blends it step by
 * step towards white or black. Each step is judged by the contrast ratio, which rests on the
 * luminance of the linearised channels. Nothing is stored between calls.
 */
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace torvilek {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& from, const QColor& to, int step) {
    // The division drops the fraction, so a channel lags towards `from`: 53 to 255 at step 1 is 53
    // + 202 / 255 = 53.
    const auto mix = [step](int a, int b) { return a + (b - a) * step / 255; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

}  // namespace

double Ink::Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double Ink::Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // Ordering by luminance makes the arguments interchangeable, and the 0.05 keeps black from
    // dividing by zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Ink::On(const QColor& wanted, const QColor& background) {
    if (Contrast(wanted, background) >= kLeastContrast) {
        return wanted;
    }
    // Towards white on a dark background, towards black on a light one: the side with room.
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor& towards =
        Contrast(white, background) >= Contrast(black, background) ? white : black;
    // Step 255 would be `towards` itself, which is returned below if no blend gets there.
    for (int step = 1; step < 255; ++step) {
        const QColor mixed = Mixed(wanted, towards, step);
        if (Contrast(mixed, background) >= kAimedContrast) {
            return mixed;
        }
    }
    return towards;
}

}  // namespace torvilek
