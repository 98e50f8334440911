// The answer as a textbook gives it, found exactly from the coefficients the run read: the roots
// as fractions and radicals, the factorisation, the check by Vieta's theorem and the vertex of
// the parabola, or for a = 0 the linear equation solved. One text for each line the window shows
// under the working. Numbers are written in school form (see school_form.h).
//   (3, -7, 4) -> «Точный ответ: X1 = 4/3;  X2 = 1»
//                 «Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)»
//                 «Проверка по теореме Виета: X1 + X2 = 7/3 = -b/a;  X1 · X2 = 4/3 = c/a»
//                 «Вершина параболы: (7/6; -1/12), ось симметрии x = 7/6»
//   (1, 2, 5)  -> «Точный ответ: действительных корней нет; комплексные: X1 = -1 + 2i;
//                   X2 = -1 - 2i»
//   (0, 7, 12) -> «Уравнение линейное: 7x + 12 = 0, x = -12/7»
// No lines when the discriminant or a real root is beyond the largest double, as the window then
// shows no roots either, nor when a coefficient's numerator or denominator is longer than
// kLongestExactCoefficient bits (every double, and tenths to 10^-600, are shorter): such a number
// has no exact form short enough to show, and working with it would cost many milliseconds.
//   (1e-700, 1, 1) -> no lines      (1e-300, 1, 1) -> lines with «≈»
// Whatever the input, finding the answer takes well under a millisecond: every text longer than
// kExactTextLimit is never built in full.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "decimal_separator.h"

namespace torvilek {

inline constexpr std::size_t kLongestExactCoefficient = 2048;

struct ExactAnswer {
    std::vector<std::string> lines;

    bool Empty() const { return lines.empty(); }
};

ExactAnswer AnswerExactly(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                          DecimalSeparator separator);

}  // namespace torvilek
