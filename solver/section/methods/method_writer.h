// A method's block of the section written in Russian: its title, then its lines as the
// method's own file writes them (incomplete_method.h, vieta_method.h, even_second_method.h,
// general_method.h, square_method.h), ending with the checks and «Ответ: …».
//   {(1, -7, 12)}, VietaConverse -> «Решим по теореме, обратной теореме Виета:»,
//                                   «x² - 7x + 12 = 0», «x₁ + x₂ = 7, x₁ · x₂ = 12», …,
//                                   «Ответ: 3; 4.»
#pragma once

#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/numbers/surd.h"
#include "solver/section/methods/method_block.h"

namespace torvilek {

// `method` must apply to the block's equation. The real roots its lines state, in their order.
std::vector<Surd> WriteMethod(const MethodBlock& block, Method method, DecimalSeparator separator,
                              std::vector<std::string>& lines);

}  // namespace torvilek
