// Typesets the two root fractions in pixels. While every numerator and denominator fits on its
// bar where the table puts it, nothing moves. Otherwise both bars lengthen to the right to span
// the widest text plus the table's margin (the gap between a bar and its «=»), the texts are
// centred over them, and the «=» and the value after each bar move right by as much, alike in
// both rows so their «=» stay in line.
//   bar 64..160, numerator at 92 wide 35, denominator at 96 wide 6, margin 8
//       -> unchanged, shift 0
//   bar 64..160, numerator at 92 wide 120, denominator at 96 wide 6, margin 8
//       -> bar 64..192, numerator at 68, denominator at 125, shift 32
#pragma once

#include <array>

namespace torvilek {

struct FractionLayout {
    struct Fraction {
        int barLeft = 0;  // the bar's end points
        int barRight = 0;
        int numeratorLeft = 0;
        int numeratorWidth = 0;
        int denominatorLeft = 0;
        int denominatorWidth = 0;
    };

    std::array<Fraction, 2> fractions;
    int shift = 0;  // how far each «=» and value move right

    static FractionLayout Typeset(const std::array<Fraction, 2>& table, int margin);
};

}  // namespace torvilek
