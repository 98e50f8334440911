// Whole coefficients with an even b solved by the formula for an even second coefficient:
// b = 2k, D₁ = k² - ac = D/4 (the solution's D, not found again), x = (-k ± √D₁)/a.
//   (2, 4, -6) -> «2x² + 4x - 6 = 0», «b = 2k, k = 2», «D₁ = k² - ac = 2² - 2 · (-6) = 16»,
//                 «D₁ > 0, значит, уравнение имеет два корня», «x = (-k ± √D₁)/a = (-2 ± 4)/2»,
//                 «x₁ = 1, x₂ = -3»
//   (1, -6, 9) -> …, «D₁ = 0, значит, уравнение имеет один корень», «x = -k/a = 3»
// then the checks and the answer (MethodWriting::Close).
#pragma once

#include "solver/section/methods/method_text.h"

namespace torvilek {

bool EvenSecondApplies(const QuadraticSolution& solution);
void WriteEvenSecond(MethodWriting& writing);

}  // namespace torvilek
