// A number rounded to at most 15 significant decimal digits, halves away from zero, the way the
// window writes every exact value: its sign, its digits without trailing zeros, and the power of
// ten of the first digit. The rounding is exact, so a value and its opposite get the same digits.
//   1/3          -> {false, "333333333333333", -1}
//   √2           -> {false, "14142135623731", 0}        (1.41421356237309504…)
//   -0.5 · 10^-15 − 0.5 · 10^-30   -> {true, "500000000000001", -16}
//   0            -> {false, "0", 0}
#pragma once

#include <gmpxx.h>

#include <string>

#include "solver/numbers/solution_limits.h"
#include "solver/numbers/surd.h"

namespace torvilek {

struct RoundedDecimal {
    bool negative = false;
    std::string digits = "0";
    long exponent = 0;

    // The rounded number itself.
    mpq_class Value() const;
};

// With fewer digits for short labels, rounded the same way (1 to 15 digits).
//   RoundSignificant(√2, 4) -> {false, "1414", 0}
RoundedDecimal RoundSignificant(const Surd& value, int significant = kSignificantDigits);

// 10^power, exactly.
mpq_class PowerOfTen(long power);

}  // namespace torvilek
