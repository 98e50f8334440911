// A reduced quadratic with whole roots solved by Vieta's converse: the sum and product the
// roots must have, and the roots found to fit them, ascending; an equation with a ≠ 1 is
// divided by a first where that leaves whole coefficients.
//   (1, -7, 12) -> «x² - 7x + 12 = 0», «x₁ + x₂ = 7, x₁ · x₂ = 12»,
//                  «по теореме, обратной теореме Виета, подбором: x₁ = 3, x₂ = 4»
//   (2, 4, -6)  -> «Разделим обе части на 2: x² + 2x - 3 = 0», …
// then the checks and the answer (MethodWriting::Close).
#pragma once

#include "solver/section/methods/method_text.h"

namespace torvilek {

bool VietaConverseApplies(const QuadraticSolution& solution);
void WriteVietaConverse(MethodWriting& writing);

}  // namespace torvilek
