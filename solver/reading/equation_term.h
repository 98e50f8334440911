// One term of a line of the working: an exact coefficient times a power of the unknown, and, in a
// line that keeps the pupil's brackets, those brackets as typed after them. The reduction's steps
// are lists of these, in the order a pupil writes them.
//   {5, 2} -> 5x²    {-1, 1} -> -x    {-24, 0} -> -24    {3, 0, «(x - 1)»} -> 3(x - 1)
//   {1, 0, «x - 1»} -> x - 1: a bracket whose number came to 1, written without it
#pragma once

#include <gmpxx.h>

#include <vector>

#include "solver/reading/typed_piece.h"

namespace torvilek {

struct EquationTerm {
    mpq_class coefficient;
    int power = 0;  // 0 .. kHighestPower (equation_reader.h)
    // Multiplied after the coefficient and the power, as typed; none once the brackets are opened.
    std::vector<TypedPiece> factors = {};

    friend bool operator==(const EquationTerm&, const EquationTerm&) = default;
};

}  // namespace torvilek
