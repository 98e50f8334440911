// A polynomial in the unknown with exact coefficients, as the equation reader multiplies the
// typed terms out: the coefficients of x^0, x^1 …, with no zero at the end, so that the zero
// polynomial is empty and the degree is the size less one.
//   {-24, 5, 1} -> x² + 5x - 24    {} -> 0 (degree -1)    {7} -> 7 (degree 0)
#pragma once

#include <gmpxx.h>

#include <vector>

namespace torvilek {

using Polynomial = std::vector<mpq_class>;

// Drops the zeros at the end, so that the degree is the size less one.
void Trim(Polynomial& p);

// -1 for the zero polynomial.
int Degree(const Polynomial& p);

Polynomial Sum(Polynomial p, const Polynomial& q);
Polynomial Negated(Polynomial p);
Polynomial Scaled(Polynomial p, const mpq_class& factor);

}  // namespace torvilek
