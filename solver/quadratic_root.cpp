#include "quadratic_root.h"

#include <algorithm>
#include <cmath>

namespace torvilek {

WorkValue QuadraticRoot(RootSign sign, const WorkValue& a, const WorkValue& b, const WorkValue& c,
                        const WorkValue& discriminant) {
    const double root = std::sqrt(ToNumber(discriminant));
    const double minusB = -ToNumber(b);
    // Adding magnitudes: -b + √D when b < 0, -b - √D otherwise.
    const RootSign wide = minusB > 0 ? RootSign::Plus : RootSign::Minus;
    const double numerator = wide == RootSign::Plus ? minusB + root : minusB - root;
    const WorkValue twoA = Multiply(WorkValue(2.0), a);
    if (twoA.Number() == 0.0) {
        throw SolveFailure("a is 0: no quadratic");
    }
    if (sign == wide || numerator == 0.0) {
        return Divide(WorkValue(numerator), twoA);
    }
    // x1 · x2 = c / a, so the other root is c / (a · x) = c / (numerator / 2).
    return Divide(c, WorkValue(numerator / 2.0));
}

void ScaleUp(WorkValue& a, WorkValue& b, WorkValue& c) {
    const double x = ToNumber(a);
    const double y = ToNumber(b);
    const double z = ToNumber(c);
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (largest == 0.0 || largest >= 1.0) {
        return;
    }
    // Each is scaled on its own: a power of two as large as a subnormal needs would overflow.
    const int lift = -std::ilogb(largest);
    a = WorkValue(std::ldexp(x, lift));
    b = WorkValue(std::ldexp(y, lift));
    c = WorkValue(std::ldexp(z, lift));
}

}  // namespace torvilek
