/*
 * Tests both rows against their bars, returning the table untouched if they fit, and otherwise
 * derives one shift from both before moving either.
 */
#include "app/working/fraction_layout.h"

#include <algorithm>

namespace torvilek {

namespace {

bool Fits(const FractionLayout::Fraction& fraction, int inset) {
    // Only the right end is tested, and half the margin must stay free there.
    const int end = fraction.barRight - inset;
    return fraction.numeratorLeft + fraction.numeratorWidth <= end &&
           fraction.denominatorLeft + fraction.denominatorWidth <= end;
}

}  // namespace

FractionLayout FractionLayout::Typeset(const std::array<Fraction, 2>& table, int margin) {
    const int inset = margin / 2;
    if (std::all_of(table.begin(), table.end(),
                    [inset](const Fraction& fraction) { return Fits(fraction, inset); })) {
        return {table, 0};
    }
    // One shift for both rows, so the «=» signs stay in line.
    int shift = 0;
    for (const Fraction& fraction : table) {
        const int widest = std::max(fraction.numeratorWidth, fraction.denominatorWidth);
        const int length = fraction.barRight - fraction.barLeft;
        // Starting from 0 keeps bars from shrinking: a 96 bar with widest text 100 and margin 8
        // gives 12.
        shift = std::max(shift, widest + margin - length);
    }
    FractionLayout layout{table, shift};
    // Runs even at shift 0, when a text was merely off centre.
    for (Fraction& fraction : layout.fractions) {
        fraction.barRight += shift;
        const int length = fraction.barRight - fraction.barLeft;
        fraction.numeratorLeft = fraction.barLeft + (length - fraction.numeratorWidth) / 2;
        fraction.denominatorLeft = fraction.barLeft + (length - fraction.denominatorWidth) / 2;
    }
    return layout;
}

}  // namespace torvilek
