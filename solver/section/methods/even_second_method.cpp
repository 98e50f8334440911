/*
 * Solves a quadratic through half of its second coefficient and writes the working line by line.
 * EvenSecondApplies is the precondition that WriteEvenSecond asserts. D₁ and its root are scaled
 * from the stored discriminant and its root; the sign of D₁ then decides between two roots, one
 * root and none, and Close ends the text.
 */
#include "solver/section/methods/even_second_method.h"

#include <cassert>

namespace torvilek {

bool EvenSecondApplies(const QuadraticSolution& s) {
    if (!s.IsQuadratic() || sgn(s.b) == 0) {
        return false;
    }
    return s.a.get_den() == 1 && s.b.get_den() == 1 && s.c.get_den() == 1 &&
           mpz_even_p(s.b.get_num_mpz_t()) != 0;
}

void WriteEvenSecond(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    assert(EvenSecondApplies(s));
    const mpq_class k = s.b / 2;
    // D = 4k² - 4ac, so a quarter of it is D₁: for (2, 4, -6), D = 64 and D₁ = 16.
    const mpq_class d1 = s.discriminant / 4;
    const mpq_class minusK = -k;
    w.Equation(s.a, s.b, s.c);
    w.lines.push_back("b = 2k, k = " + k.get_str());
    w.Worked("D₁ = k² - ac",
             " = " + Operand(k, {}) + "² - " + Operand(s.a, {}) + " · " + Operand(s.c, {}),
             " = " + d1.get_str());
    w.WhatItSays("D₁", sgn(d1));
    const std::string over = s.a == 1 ? "" : "/" + Operand(s.a, {});
    if (sgn(d1) > 0) {
        // √D₁ = √D / 2.
        const Surd root = s.discriminantRoot * Surd(mpq_class(1, 2));
        const SchoolText written = WriteSurd(root, OneNotation().With(root).Style(w.separator));
        const std::string sum = minusK.get_str() + " ± " + written.text;
        w.Worked(std::string(w.unknown) + " = (-k ± √D₁)/a",
                 (written.exact ? " = " : " ≈ ") + (over.empty() ? sum : "(" + sum + ")" + over),
                 "");
        w.Roots(s.roots[0], s.roots[1], false);
    } else if (sgn(d1) == 0) {
        std::string line = std::string(w.unknown) + " = -k/a = " + minusK.get_str() + over;
        // With a = 1, -k is already the root, and a second equality would repeat it.
        if (!over.empty()) {
            const SchoolText root =
                WriteSurd(s.roots[0], OneNotation().With(s.roots[0]).Style(w.separator));
            line += std::string(root.exact ? " = " : " ≈ ") + root.text;
        }
        w.lines.push_back(line);
        w.stated.push_back(s.roots[0]);
    }
    w.Close();
}

}  // namespace torvilek
