// Numbers and polynomials written the way a school exercise book writes them: whole numbers as
// they are, a fraction reduced («4/3», «-1/7»), a root simplified and over one denominator in
// lowest terms with one sign in front («(-1 + √5)/2», «-1 + √2», «2√3», «(-1 + i√3)/2»).
// Terminating decimals are written as decimals («0,2», «2,5»), as Russian answer keys write
// them, whether the coefficients were typed as decimals, fractions or whole numbers; a style
// may ask for fractions («3/2») instead. A form longer than kExactTextLimit
// characters is written instead as its value rounded to 15 significant digits, not exact.
//   4/3 -> «4/3»    (fractions) 3/2 -> «3/2»    (decimals) 3/2 -> «1,5»    -5 -> «-5»
//   {-1/2, 1/2, 5} -> «(-1 + √5)/2»    {-1, -2, -1} -> «-1 - 2i»    {0, 1/2, 5} -> «√5/2»
//   1/3 + 10^-50 -> «0,333333333333333», not exact
// A polynomial drops zero terms and the coefficient 1, writes -1 as a bare minus, merges signs
// and puts fractional coefficients in parentheses:
//   (1, -5, 6) -> «x² - 5x + 6»    (-1, 2, 8) -> «-x² + 2x + 8»    (2, 7, 0) -> «2x² + 7x»
//   (1/5, -1, 6/5) -> «0,2x² - x + 1,2»    (1/3, -4/3, 1) -> «(1/3)x² - (4/3)x + 1»    0 -> «0»
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>

#include "decimal_separator.h"
#include "solution_limits.h"
#include "surd.h"

namespace torvilek {

struct SchoolStyle {
    DecimalSeparator separator = DecimalSeparator::Comma;
    bool decimals = false;  // terminating fractions as decimals

    // An answer's style: terminating fractions as decimals, with the window's separator.
    static SchoolStyle For(DecimalSeparator separator) { return {separator, true}; }
};

// A number or polynomial as the book writes it, and whether that is its exact form.
struct SchoolText {
    std::string text;
    bool exact = true;  // false: the 15-digit value of a form too long to show
};

SchoolText WriteNumber(const mpq_class& value, const SchoolStyle& style);
// A whole radicand.
SchoolText WriteSurd(const Surd& value, const SchoolStyle& style);
// A number in front of x or of a bracket: 1 left out, -1 a bare minus, fractions in parentheses.
//   4/3 -> «(4/3)»    -1 -> «-»    -2,5 -> «-2,5»
SchoolText WriteMultiplier(const mpq_class& value, const SchoolStyle& style);
// a·x² + b·x + c; `exact` is false when a coefficient had to be rounded.
SchoolText WritePolynomial(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           const SchoolStyle& style);

}  // namespace torvilek
