// One root of a·x² + b·x + c with discriminant D ≥ 0, free of cancellation: the root whose
// numerator adds magnitudes comes straight from (-b ± √D) / (2a), the other from the product of
// the roots, c / a. Plus is always the root of -b + √D, Minus the root of -b - √D.
//   (Plus, 1, 7, 12, 1) -> -3    (Minus, 1, 7, 12, 1) -> -4
//   (Minus, 1, 1e8, 1, 1e16 - 4) -> -1e8    (Plus, ...) -> -1e-8, not -7.45e-9
//   a = 0 fails (division by zero); a root that is not finite fails
#pragma once

#include "work_value.h"

namespace torvilek {

enum class RootSign { Plus, Minus };

WorkValue QuadraticRoot(RootSign sign, const WorkValue& a, const WorkValue& b, const WorkValue& c,
                        const WorkValue& discriminant);

// Multiplies a, b and c by one power of two that lifts the largest magnitude to at least 1,
// so b² and 4ac cannot underflow; the roots stay the same, and coefficients already that
// large, or all zero, are left alone. Fails, changing nothing, when one is not a number.
//   (1e-200, 1e-200, -1e-200) -> each times 2^665    (0.5, 7, 12) -> unchanged
void ScaleUp(WorkValue& a, WorkValue& b, WorkValue& c);

}  // namespace torvilek
