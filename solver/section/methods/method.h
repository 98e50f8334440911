// The ways a quadratic is solved at school, in the order a lesson reaches for them: an
// incomplete equation without D, a reduced one with whole roots by Vieta's converse, an even
// second coefficient by D₁, else the general formula; completing the square is offered beside
// them, never first, since the formula that D₁ or D gives is shorter.
//   2x² - 7x = 0 -> Incomplete        x² - 7x + 12 = 0 -> VietaConverse
//   4x² + 4x - 3 = 0 -> EvenSecond    3x² - 7x + 4 = 0 -> General
#pragma once

#include <string_view>

namespace torvilek {

enum class Method {
    Incomplete,        // b = 0 or c = 0: factored or taken square root of, without D
    VietaConverse,     // reduced with whole coefficients and whole roots: found by the converse
    EvenSecond,        // whole coefficients, b even: D₁ = k² - ac
    General,           // D = b² - 4ac, always
    CompletingSquare,  // reduced with an even b, or a perfect square: (x + b/2)² = …
};

// The name the pupil chooses a method by, and the line its block opens with, as a homework task
// says it.
//   Method::EvenSecond -> «По формуле для чётного второго коэффициента»,
//                         «Решим по формуле для чётного второго коэффициента:»
std::string_view MethodName(Method method);
std::string_view MethodTitle(Method method);

}  // namespace torvilek
