// One root of a·x² + b·x + c = 0 with discriminant D ≥ 0, exact: (-b ± √D) / (2a) rounded to
// 15 significant digits, halves away from zero, as the decimal the window shows. Plus is always
// the root of -b + √D, Minus the root of -b - √D; a root and its opposite get the same digits.
//   (Plus, 1, 7, 1) -> -3           (Minus, 1, 7, 1) -> -4
//   (Plus, 1, -1.4, 0) -> 0.7       (Plus, 3, -45.6, 29.16) -> 8.5
//   (Plus, 2, 0, 32) -> 1.4142135623731      (Minus, 2, 0, 32) -> -1.4142135623731
//   a = 0 fails; D < 0 fails; a root beyond the largest double fails
#pragma once

#include <gmpxx.h>

namespace torvilek {

enum class RootSign { Plus, Minus };

mpq_class QuadraticRoot(RootSign sign, const mpq_class& a, const mpq_class& b,
                        const mpq_class& discriminant);

}  // namespace torvilek
