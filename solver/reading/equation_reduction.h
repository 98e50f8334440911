// The reduction of a read equation to a·x² + b·x + c = 0 in a textbook's order, from each side's
// top-level terms as typed to the standard form's coefficients and the working a teacher writes:
//   1. the typed denominators cleared, the numerators kept in brackets
//        «(x - 1)/2 + x²/3 = 1»  -> Умножим обе части на 6: «3(x - 1) + 2x² = 6»
//   2. the brackets opened, or the products worked out; a line with fractions from inside the
//      brackets then has its denominators cleared too
//        «(3x/8 + 6)² = 1»       -> «(9/64)x² + (9/2)x + 36 = 1», Умножим обе части на 64
//   3. the right side moved over; 4. like terms collected, highest power first
//   5. the denominators still left cleared (of decimals: «0,5x² - 2 = 0» -> «x² - 4 = 0»), a
//      common factor of a quadratic's whole coefficients divided out («6x² - 12x + 6 = 0» ->
//      «x² - 2x + 1 = 0»), and a negative leading coefficient made positive, the sign going with
//      the number of the step or a step by -1 of its own.
// A step is written only where it changes the equation: respelling a number («1x²», «7/3×y²»)
// or putting terms in order is none; the order comes with the next step. A linear equation keeps
// a common factor («4x - 6 = 0»): dividing by its coefficient is the step that solves it.
// An equality without the unknown ends the working at its first line without one, with no step
// that multiplies or divides it: «0 = 5» has no step and c = -5; «x² + 1 = x² + 2» ends at
// «-1 = 0», c = -1; «x² = x²» at «0 = 0».
// An equation of degree above 2 after collecting is refused (Fault::Degree), and so is a standard
// form with a coefficient beyond the largest double (Fault::NumberSize): the boxes take no more.
#pragma once

#include <vector>

#include "solver/reading/equation_reading.h"
#include "solver/reading/typed_term.h"

namespace torvilek {

// Fills the reading's a, b, c and steps, or its fault and reason. The reading's typed pieces, to
// which the terms' factors point, and its unknown are set before.
void Reduce(const std::vector<TypedTerm>& left, const std::vector<TypedTerm>& right,
            EquationReading& reading);

}  // namespace torvilek
