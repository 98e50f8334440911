// The equation a solution belongs to, written out in full as the exercise book states it
// before the working: the polynomial in school form (school_form.h) and «= 0». A zero term is
// left out, so a = 0 gives the linear equation and all three zero give «0 = 0»; a coefficient
// whose exact form runs past kExactTextLimit characters is written as its 15-digit value, as
// WritePolynomial writes it.
//   (1, -5, 6)           -> «x² - 5x + 6 = 0»
//   (0, 7, 12)           -> «7x + 12 = 0»
//   (-1/2, 0, 5/4) comma -> «-0,5x² + 1,25 = 0»
//   (1/3, -1, 0)         -> «(1/3)x² - x = 0»
//   (0, 0, 0)            -> «0 = 0»
#pragma once

#include <gmpxx.h>

#include <string>

#include "solver/notation/decimal_separator.h"

namespace torvilek {

std::string WriteEquationLine(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                              DecimalSeparator separator);

}  // namespace torvilek
