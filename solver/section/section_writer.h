// The section «Подробнее» written in Russian: the one place where its words and forms are
// chosen. Each line writes its numbers in one notation (OneNotation in school_form.h): decimals
// when all of them terminate, else fractions, else — a fraction past 12 digits, a form past
// kExactTextLimit characters — decimals with the rest rounded to 15 digits after «≈».
// «Точный ответ» heads exact roots only, «Ответ приближённо» the rest; the two roots are written
// alike.
//   ExactRoots {4/3, 1}     -> «Точный ответ: X1 = 4/3;  X2 = 1»
//   ExactRoots {1/3, 1/4}   -> «Точный ответ: X1 = 1/3;  X2 = 1/4», not «X2 = 0,25»
//   ApproximateRoots        -> «Ответ приближённо: X1 ≈ -1E-12;  X2 ≈ -1000000000000»
//   Factorisation {3, -7, 4; 4/3, 1; whole 1}
//                           -> «Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)»
//   Factorisation {1, 1, -1; (-1 ± √5)/2}
//                           -> «Разложение: x² + x - 1 = (x + (1 - √5)/2)(x + (1 + √5)/2)»
//   Vieta {7/3, 4/3; 7/3, 4/3}
//                   -> «Проверка по теореме Виета: X1 + X2 = 7/3 = -b/a;  X1 · X2 = 4/3 = c/a»
//   Vieta of complex roots  -> «Проверка по теореме Виета для комплексных корней: …»
//   Vertex {7/6, -1/12}     -> «Вершина параболы: (7/6; -1/12), ось симметрии x = 7/6»
//   ComplexRoots {-1 ± 2i}  -> «Точный ответ: действительных корней нет; комплексные:
//                               X1 = -1 + 2i;  X2 = -1 - 2i»;  rounded «X1 ≈ -5E-13 + i»
//   Linear {7, 12}          -> «Уравнение линейное: 7x + 12 = 0»,
//                              «Перенесём число в правую часть: 7x = -12»,
//                              «Разделим обе части на 7: x = -12/7»
//   TypedEquation           -> «(x + 4)² = 3x + 40», its numbers as typed
//   Reduction {MultiplyBoth 6, «3(x - 1)», 2x² = 6}
//                           -> «Умножим обе части на 6: 3(x - 1) + 2x² = 6»
//   Reduction {OpenBrackets}-> «Раскроем скобки: x² + 8x + 16 = 3x + 40»
//   Reduction {MultiplyOut} -> «Выполним умножение и деление: x² = 3x» for «x·x = 3x»
//   Reduction {DivideBoth 6} -> «Разделим обе части на 6: x² - 2x + 1 = 0»
//   Reduction {Collect, -1 = 0, Equality::False}
//                           -> «Приведём подобные слагаемые: -1 = 0 — неверное равенство, значит,
//                               корней нет»; Equality::True: «0 = 0 — верное равенство: корень —
//                               любое число»
// Whatever the values, writing takes well under a millisecond: no text longer than
// kExactTextLimit is built in full.
#pragma once

#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/notation/school_form.h"
#include "solver/section/section.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

std::string WrittenLine(const SectionLine& line, DecimalSeparator separator);
// Every line of the section in order, as the window shows, copies and prints them.
std::vector<std::string> WrittenLines(const Section& section, DecimalSeparator separator);

// The notation the section writes the solution's own a·x² + b·x + c in, so that another caption
// of the same polynomial (the graph's) agrees with it: the factorisation's or the linear
// equation's, which the roots share; a, b and c's own where that line is rounded or there is none
// (complex roots, b = c = 0, a verdict that shows no section).
//   (3/2, -5, -1/2) -> fractions, «(3/2)x² - 5x - 1/2», as beside the roots (5 ± 2√7)/3
SchoolStyle PolynomialStyle(const QuadraticSolution& solution, DecimalSeparator separator);

}  // namespace torvilek
