// One term of an equation brought to polynomial form: an exact coefficient times a power of the
// unknown. The reduction's steps are lists of these, in the order a pupil writes them.
//   {5, 2} -> 5x²    {-1, 1} -> -x    {-24, 0} -> -24
#pragma once

#include <gmpxx.h>

namespace torvilek {

struct EquationTerm {
    mpq_class coefficient;
    int power = 0;  // 0 .. kHighestPower (equation_reader.h)

    friend bool operator==(const EquationTerm&, const EquationTerm&) = default;
};

}  // namespace torvilek
