// What the methods' lines share, written as the exercise book writes them with the pupil's
// letter: the equation, the roots, the sentence on what D says, the check by substitution and
// the answer as a key writes it. Minus is «-» and a product «·», as in the section's other lines;
// each line writes its numbers in one notation (OneNotation).
//   Equation(2, -7, 0), letter y  -> «2y² - 7y = 0»
//   Close() of (1, -7, 12)        -> «Проверка: 3² - 7 · 3 + 12 = 9 - 21 + 12 = 0 — верно»,
//                                    «Проверка: 4² - 7 · 4 + 12 = …», «Ответ: 3; 4.»
//   AnswerLine of (1, 2, 5)       -> «Ответ: корней нет.»
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/notation/school_form.h"
#include "solver/numbers/surd.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

// One method's lines being written: the solution, the letter, the separator, and the lines.
struct MethodWriting {
    const QuadraticSolution& solution;
    std::string_view unknown;
    DecimalSeparator separator;
    std::vector<std::string>& lines;
    // The real roots the lines state, in the order they are written.
    std::vector<Surd> stated;

    // x₁ or x₂ in the pupil's letter: `index` 1 or 2.
    std::string Root(int index) const;
    // a·x² + b·x + c = right in one notation, as a line or as the text of one.
    std::string EquationText(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                             const mpq_class& right = 0) const;
    void Equation(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                  const mpq_class& right = 0);
    // «Разделим обе части на 2: x² + 2x - 3 = 0», for a ≠ 1; else the equation alone.
    void Reduced();
    // «x₁ = 1, x₂ = -3», or «x = 3» for one root; both stated.
    void Roots(const Surd& x1, const Surd& x2, bool one);
    // A formula, the numbers put in, and what it comes to: «D = b² - 4ac» «= 7² - 4 · 1 · 12»
    // «= 1»; the numbers left out where the line would be wider than the section's widest.
    void Worked(const std::string& formula, const std::string& substituted,
                const std::string& result);
    // «D > 0, значит, уравнение имеет два корня» for D, or D₁ under its own `name`.
    void WhatItSays(std::string_view name, int sign);
    // The checks by substitution of the rational roots, then the answer.
    void Close();
};

// A number written so it can stand after «·» or under «²»: negatives and fractions bracketed.
//   -3 -> «(-3)»    1/2 -> «(1/2)»    (decimals) 1/2 -> «0,5»
std::string Operand(const mpq_class& value, const SchoolStyle& style);

// Whether n/d is whole, and whether it is an even whole number, tested without the quotient
// where both are whole, as a press's coefficients mostly are. d ≠ 0.
//   (6, 3) -> whole, even    (9, 3) -> whole, odd    (1, 2) -> neither    (3, 1/2) -> whole, even
bool WholeQuotient(const mpq_class& n, const mpq_class& d);
bool EvenQuotient(const mpq_class& n, const mpq_class& d);

// The answer as a key writes it, the real roots ascending, each once.
std::string AnswerLine(const QuadraticSolution& solution, DecimalSeparator separator);
// The same for b·x + c = 0: «Ответ: -12/7.», «Ответ: любое число.» for 0 = 0.
// The style is the notation of the linear equation's line.
std::string LinearAnswerLine(const mpq_class& b, const mpq_class& c, const SchoolStyle& style);

}  // namespace torvilek
