// The section «Подробнее» written in Russian: the one place where its words and forms are
// chosen. Each line writes its numbers in the notation the line states (SectionLine::notation,
// chosen in section.cpp): decimals when all of them terminate, else fractions, else — a fraction
// past kLongestFractionPart digits, a form past kExactTextLimit characters — decimals with the
// rest rounded to 15 digits after «≈». «Точный ответ» heads ExactRoots, «Ответ приближённо»
// ApproximateRoots; the two roots are written alike. Whole factors, where the line has them,
// stand beside exact factors of the roots or alone where those would be rounded.
//   ExactRoots {4/3, 1}     -> «Точный ответ: X1 = 4/3;  X2 = 1»
//   ExactRoots {1/3, 1/4}   -> «Точный ответ: X1 = 1/3;  X2 = 1/4», not «X2 = 0,25»
//   ApproximateRoots        -> «Ответ приближённо: X1 ≈ -1E-12;  X2 ≈ -1000000000000»
//   Factorisation {3, -7, 4; 4/3, 1; whole 1}
//                           -> «Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)»
//   Factorisation {76565076831, 9002879769496, -27697724999967; 3, -9232574999989/76565076831;
//                  whole 1}
//                           -> «Разложение: 76565076831x² + 9002879769496x - 27697724999967 =
//                               (x - 3)(76565076831x + 9232574999989)»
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
//   LinearAnswer {7, 12}    -> «Ответ: -12/7.»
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

#include <optional>
#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/notation/school_form.h"
#include "solver/section/methods/method.h"
#include "solver/section/section.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

std::string WrittenLine(const SectionLine& line, DecimalSeparator separator);
// Each line of the section in order, in the pupil's letter: one text for each of its lines.
std::vector<std::string> WrittenLines(const Section& section, DecimalSeparator separator);
// The section as the window shows, copies and prints it: its lines with the block of a method
// among them, that of `chosen` where it applies, else the lesson's (methods/method_writer.h).
std::vector<std::string> WrittenSection(const Section& section, DecimalSeparator separator,
                                        std::optional<Method> chosen = std::nullopt);

// The style of PolynomialNotation (section.h): the graph's caption writes a·x² + b·x + c as the
// section does.
//   (3/2, -5, -1/2) -> fractions, «(3/2)x² - 5x - 1/2», as beside the roots (5 ± 2√7)/3
SchoolStyle PolynomialStyle(const QuadraticSolution& solution, DecimalSeparator separator);

}  // namespace torvilek
