// A reduced quadratic solved by completing the square, where that is the lesson's exercise:
// after dividing by a the coefficients are whole and b is even, or the trinomial is a perfect
// square. The right side (b/2)² - c is D/(4a²), the solution's D.
//   (1, 6, -7) -> «x² + 6x - 7 = 0», «x² + 6x + 9 - 16 = 0», «(x + 3)² = 16», «x + 3 = ±4»,
//                 «x₁ = 1, x₂ = -7»
//   (1, -6, 9) -> «x² - 6x + 9 = 0», «(x - 3)² = 0», «x = 3»
//   (1, 2, 5)  -> …, «(x + 1)² = -4 — корней нет, так как квадрат числа не бывает отрицательным»
// then the checks and the answer (MethodWriting::Close).
#pragma once

#include "solver/section/methods/method_text.h"

namespace torvilek {

bool CompletingSquareApplies(const QuadraticSolution& solution);
void WriteCompletingSquare(MethodWriting& writing);

}  // namespace torvilek
