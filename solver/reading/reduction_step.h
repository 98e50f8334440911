// One line of the working that brings a typed equation to a·x² + b·x + c = 0: both sides as
// lists of terms, after one of the moves a teacher writes, in a textbook's order. The right side
// is empty when it is 0.
//   Multiplied  «3(x - 1) + 2x² = 6»          both sides times `factor`: first the typed
//               from «(x - 1)/2 + x²/3 = 1»   denominators, the numerators kept in brackets; after
//                                             collecting, the denominators left, negated when a <
//                                             0, or -1 alone
//   Opened      «x² + 8x + 16 = 3x + 40»      the brackets opened, each term multiplied out
//   Expanded    «x² = 3x» from «x·x = 3x»     products and quotients worked out, no brackets
//   MovedLeft   «x² + 8x + 16 - 3x - 40 = 0»  the right side's terms moved over, signs changed
//   Collected   «x² + 5x - 24 = 0»            like terms added, highest power first
//   Divided     «x² - 2x + 1 = 0»             both sides divided by `factor`: the common factor
//               from «6x² - 12x + 6 = 0»      of whole coefficients, negated when a < 0
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <vector>

#include "solver/reading/equation_term.h"

namespace torvilek {

struct ReductionStep {
    enum class Kind { Multiplied, Opened, Expanded, MovedLeft, Collected, Divided };

    Kind kind = Kind::Collected;
    std::vector<EquationTerm> left;
    std::vector<EquationTerm> right;
    mpq_class factor = 1;  // Multiplied and Divided only: the number both sides were taken by
    // The pupil typed fractions and no decimals: the line keeps its numbers in fractions where
    // they fit, as the typed line does, rather than as the decimals they may also have.
    bool fractions = false;

    // Some term of either side has the unknown, bare or in a bracket: the line is no equality.
    bool HasUnknown() const {
        const auto unknown = [](const EquationTerm& term) {
            return term.power > 0 || !term.factors.empty();
        };
        return std::any_of(left.begin(), left.end(), unknown) ||
               std::any_of(right.begin(), right.end(), unknown);
    }
};

}  // namespace torvilek
