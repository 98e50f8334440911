/*
 * Makes text colours readable in two grades, ordinary and dimmed. Both keep a colour that meets
 * their least contrast and hand any other to one shared search, which aims higher than that least.
 * The search blends towards white or black and measures each blend, so the result depends on
 * nothing but the arguments.
 */
#include "app/ink/ink.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace torvilek {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour moved from `wanted` towards white or black, whichever has more room against the
// background, just far enough to reach `aimed`.
QColor Readable(const QColor& wanted, const QColor& background, double aimed) {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Mid grey already counts as light: against (128, 128, 128) white reaches about 3.9:1 and
    // black about 5.3:1, so the ink is darkened.
    const QColor& towards =
        Ink::Contrast(white, background) >= Ink::Contrast(black, background) ? white : black;
    for (int step = 1; step < 255; ++step) {
        const QColor mixed = Ink::Mixed(wanted, towards, step, 255);
        if (Ink::Contrast(mixed, background) >= aimed) {
            return mixed;
        }
    }
    // The aim can be out of reach: on that same grey even black stays below 7:1. The better of
    // black and white still gives at least about 4.5:1 on any background.
    return towards;
}

}  // namespace

double Ink::Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double Ink::Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Ink::Mixed(const QColor& from, const QColor& to, int part, int whole) {
    assert(whole > 0 && part >= 0 && part <= whole);
    // Truncation makes the direction matter: halfway from 255 to 0 is 255 - 127 = 128, but halfway
    // from 0 to 255 is 127.
    const auto mix = [part, whole](int a, int b) { return a + (b - a) * part / whole; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QColor Ink::On(const QColor& wanted, const QColor& background) {
    if (Contrast(wanted, background) >= kLeastContrast) {
        return wanted;
    }
    return Readable(wanted, background, kAimedContrast);
}

QColor Ink::Dimmed(const QColor& dimmed, const QColor& background) {
    if (Contrast(dimmed, background) >= kLeastDimmedContrast) {
        return dimmed;
    }
    return Readable(dimmed, background, kAimedDimmedContrast);
}

}  // namespace torvilek
