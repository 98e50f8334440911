// The general formula, for every quadratic: D = b² - 4ac with the numbers put in (the
// solution's D), what its sign says, and the roots.
//   (1, -7, 12) -> «x² - 7x + 12 = 0», «D = b² - 4ac = (-7)² - 4 · 1 · 12 = 1»,
//                  «D > 0, значит, уравнение имеет два корня», «x = (-b ± √D)/(2a) = (7 ± 1)/2»,
//                  «x₁ = 4, x₂ = 3»
//   (1, -6, 9)  -> …, «D = 0, значит, уравнение имеет один корень», «x = -b/(2a) = 6/2 = 3»
//   (1, 2, 5)   -> …, «D < 0, значит, действительных корней нет»,
//                  «За пределами школьного курса — комплексные корни: x₁ = -1 + 2i, x₂ = -1 - 2i»
// then the checks and the answer (MethodWriting::Close).
#pragma once

#include "solver/section/methods/method_text.h"

namespace torvilek {

void WriteGeneral(MethodWriting& writing);

}  // namespace torvilek
