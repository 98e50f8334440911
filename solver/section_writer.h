// The section «Подробнее» written in Russian: the one place where its words and forms are
// chosen. Numbers are written in school form (school_form.h) with the window's separator; a
// form too long to show becomes its 15-digit value after «≈».
//   ExactRoots {4/3, 1}     -> «Точный ответ: X1 = 4/3;  X2 = 1»
//   Factorisation {3, -7, 4; 4/3, 1; whole 1}
//                           -> «Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)»
//   Vieta {7/3, 4/3; 7/3, 4/3}
//                   -> «Проверка по теореме Виета: X1 + X2 = 7/3 = -b/a;  X1 · X2 = 4/3 = c/a»
//   Vertex {7/6, -1/12}     -> «Вершина параболы: (7/6; -1/12), ось симметрии x = 7/6»
//   ComplexRoots {-1 ± 2i}  -> «Точный ответ: действительных корней нет; комплексные:
//                               X1 = -1 + 2i;  X2 = -1 - 2i»
//   Linear {7, 12}          -> «Уравнение линейное: 7x + 12 = 0, x = -12/7»
// Whatever the values, writing takes well under a millisecond: no text longer than
// kExactTextLimit is built in full.
#pragma once

#include <string>
#include <vector>

#include "decimal_separator.h"
#include "section.h"

namespace torvilek {

std::string WrittenLine(const SectionLine& line, DecimalSeparator separator);
// Every line of the section in order, as the window shows, copies and prints them.
std::vector<std::string> WrittenLines(const Section& section, DecimalSeparator separator);

}  // namespace torvilek
