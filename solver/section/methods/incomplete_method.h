// An incomplete quadratic (b = 0 or c = 0) solved without D, as the lesson does first:
//   c = 0      «2x² - 7x = 0», «x(2x - 7) = 0», «x = 0 или 2x - 7 = 0», «x = 3,5»
//   b = 0      «3x² - 12 = 0», «3x² = 12», «x² = 4», «x = ±2»    (1, 0, -5) -> «x = ±√5»
//              (1, 0, 9) -> «x² = -9 — корней нет, так как квадрат числа не бывает отрицательным»
//   b = c = 0  «5x² = 0», «x² = 0», «x = 0»
// then the checks and the answer (MethodWriting::Close).
#pragma once

#include "solver/section/methods/method_text.h"

namespace torvilek {

bool IncompleteApplies(const QuadraticSolution& solution);
void WriteIncomplete(MethodWriting& writing);

}  // namespace torvilek
