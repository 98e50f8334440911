// The reduction of a read equation to a·x² + b·x + c = 0: from each side's top-level terms, each
// already multiplied out, to the standard form's whole coefficients and the working a teacher
// writes on the way (opening the brackets, moving the right side over, collecting like terms,
// multiplying by the common denominator and by -1).
//   left {x² + 8x + 16}, right {3x, 40}  -> 1, 5, -24 with Expanded, MovedLeft, Collected
//   left {(1/3)x², -x}, right {6}        -> 1, -3, -18 with Expanded, MovedLeft, Multiplied by 3
// An equation of degree above 2 after collecting is refused (Fault::Degree), and so is a standard
// form with a coefficient beyond the largest double (Fault::NumberSize): the boxes take no more.
#pragma once

#include <vector>

#include "solver/reading/equation_reading.h"
#include "solver/reading/polynomial.h"

namespace torvilek {

// Fills the reading's a, b, c and steps, or its fault and reason. The reading's typed pieces and
// unknown are set before: the steps leave out a line that repeats the one before it, beginning
// with the typed line.
void Reduce(const std::vector<Polynomial>& left, const std::vector<Polynomial>& right,
            EquationReading& reading);

}  // namespace torvilek
