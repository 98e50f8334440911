// The polynomial a·x² + b·x + c written as a textbook writes it, for the graph's name: a
// coefficient 1 left out, −1 as a bare minus, zero terms dropped, signs merged, whole numbers
// and terminating decimals as they are (with the caller's separator), other rationals as reduced
// fractions in parentheses.
//   (1, 1, -1)        -> "x² + x - 1"          (-1, 2, 8)      -> "-x² + 2x + 8"
//   (2, 7, 0)         -> "2x² + 7x"            (1, 0, -16)     -> "x² - 16"
//   (1/5, -1, 6/5)    -> "0,2x² - x + 1,2"     (1/3, -4/3, 1)  -> "(1/3)x² - (4/3)x + 1"
//   (0, 7, 12)        -> "7x + 12"             (0, 0, 0)       -> "0"
// Limit: a number whose exact form is longer than kLongestExact characters is written as the
// window writes it, rounded to 15 digits ("1E-400"), and put in parentheses beside an x.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>

#include "decimal_separator.h"

namespace torvilek {

inline constexpr std::size_t kLongestExact = 40;

std::string PolynomialText(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           DecimalSeparator separator);

}  // namespace torvilek
