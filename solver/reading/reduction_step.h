// One line of the working that brings a typed equation to a·x² + b·x + c = 0: both sides as
// lists of terms, after one of the moves a teacher writes. The right side is empty when it is 0.
//   Expanded        «x² + 8x + 16 = 3x + 40»     each typed term multiplied out on its side
//   MovedLeft       «x² + 8x + 16 - 3x - 40 = 0» the right side's terms moved over, signs changed
//   Collected       «x² + 5x - 24 = 0»           like terms added, highest power first
//   Multiplied      «x² - 3x - 18 = 0»           both sides times `factor`: the common denominator
//                                                of the coefficients, negated when a < 0
#pragma once

#include <gmpxx.h>

#include <vector>

#include "solver/reading/equation_term.h"

namespace torvilek {

struct ReductionStep {
    enum class Kind { Expanded, MovedLeft, Collected, Multiplied };

    Kind kind = Kind::Collected;
    std::vector<EquationTerm> left;
    std::vector<EquationTerm> right;
    mpq_class factor = 1;  // Multiplied only: the number both sides were multiplied by
};

}  // namespace torvilek
