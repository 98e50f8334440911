// Numbers as the solver writes and reads them in captions and boxes. Locale-free: the only
// outside influence is the separator the caller hands in. Failures throw SolveFailure.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/notation/decimal_separator.h"
#include "solver/numbers/solution_limits.h"
#include "solver/numbers/surd.h"

namespace torvilek {

// At most 15 significant digits, no trailing zeros, no digit groups; whole numbers below 10^15
// as bare digits; an exponent form outside 1E-4 .. 1E+15. A negative number, and only that,
// starts with "-". Fails only on a value that is not finite.
//   49 -> "49"    -16 -> "-16"    -0.0 -> "0"    0.5 -> "0.5" or "0,5"
//   1e15 -> "1E+15"    0.00001 -> "1E-5"    1.4142135623730951 -> "1.4142135623731"
std::string FormatNumber(double value, DecimalSeparator separator);

// Fifteen digits cannot hold every double: the text reads back as the double nearest it, within
// kRoundTripRelative of the value plus half a unit in the last place of the double read back.
//   |ParseNumber(FormatNumber(x)) - x| <= kRoundTripRelative * |x| + ulp(back) / 2
inline constexpr double kRoundTripRelative = 5e-15;

// An exact value in the same layout, rounded to 15 significant digits, halves away from zero.
//   1/3 -> "0.333333333333333"    -1/3 -> "-0.333333333333333"    29.16 -> "29.16"
//   5/1e16 -> "5E-16"    1e400 -> "1E+400"
std::string FormatNumber(const mpq_class& value, DecimalSeparator separator);
// The same for a real rational + coefficient·√radicand.   √2 -> "1.4142135623731"    (1 - √5)/2 ->
// "-0.618033988749895"
std::string FormatNumber(const Surd& value, DecimalSeparator separator);

// The whole text as a number, either separator: optional sign, digits with at most one "." or
// ",", optional exponent. Fails on anything else, on no digit at all, and on overflow.
//   "7" -> 7    "0,5" -> 0.5    "1E+15" -> 1e15    "-" fails    "" fails    "Label5" fails
//   "inf" fails    "0x10" fails    "1e400" fails
double ParseNumber(std::string_view text);

// Significant digits without trailing zeros whose first stands for 10^exponent, written plainly
// from 10^plainFrom to below 10^plainTo and in E-notation outside, as FormatNumber writes them.
//   (false, "25", 11, Comma, -3, 7) -> "2,5E+11"    (true, "1618", 0, Comma) -> "-1,618"
std::string LayoutDigits(bool negative, const std::string& digits, long exponent,
                         DecimalSeparator separator, long plainFrom = kPlainFrom,
                         long plainTo = kPlainTo);

// The number at the start of a typed text: spaces and tabs skipped, then the longest number;
// the rest is ignored and no digit at all gives 0. "." and "," both separate decimals. Fails on
// overflow.
//   "12abc" -> 12    "  -7" -> -7    "2,5" -> 2.5    "1,2,3" -> 1.2    "" -> 0    "-" -> 0
//   "1e" -> 1    "nan" -> 0    "1e400" fails    "1e-400" -> 0
double ReadLeadingNumber(std::string_view text);

// A number text to a 32-bit integer, rounded to nearest (halves away from zero).
//   "49" -> 49    "5.6" -> 6    "-1,5" -> -2    "2147483648" fails    "x" fails
std::int32_t ParseInteger(std::string_view text);

//   -7 -> "-7"    -2147483648 -> "-2147483648"
std::string FormatInteger(std::int32_t value);

// p / q truncated towards zero.   (-3, 2) -> -1    (14, 0) fails    (INT32_MIN, -1) fails
std::int32_t IntegerDivide(std::int32_t p, std::int32_t q);

}  // namespace torvilek
