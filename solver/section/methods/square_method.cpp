/*
 * Rewrites the equation as (x + b/(2a))² = D/(4a²) and lets the sign of the right side decide
 * between no roots, one and two. WriteCompletingSquare asserts CompletingSquareApplies, so callers
 * test that first; all three outcomes end in Close.
 */
#include "solver/section/methods/square_method.h"

#include <cassert>

#include "solver/notation/equation_text.h"

namespace torvilek {

bool CompletingSquareApplies(const QuadraticSolution& s) {
    if (!s.IsQuadratic() || sgn(s.b) == 0) {
        return false;
    }
    // A perfect square needs no whole coefficients: (4, -4, 1) passes here although b/a = -1 is
    // odd.
    if (sgn(s.discriminant) == 0) {
        return true;
    }
    return EvenQuotient(s.b, s.a) && WholeQuotient(s.c, s.a);
}

void WriteCompletingSquare(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    assert(CompletingSquareApplies(s));
    const mpq_class p = s.b / s.a;
    const mpq_class q = s.c / s.a;
    const mpq_class half = p / 2;
    const mpq_class square = half * half;
    // For (1, 6, -7), D = 64 gives 64/4 = 16, while half = 3 gives square = 9.
    const mpq_class right = s.discriminant / (4 * s.a * s.a);
    w.Reduced();
    // At zero the trinomial is already the square, and this line would only repeat the reduced
    // equation.
    if (sgn(right) != 0) {
        const SchoolStyle style = OneNotation().With(p).With(square).With(right).Style(w.separator);
        w.lines.push_back(WriteTerms({{1, 2}, {p, 1}, {square, 0}}, w.unknown, style).text +
                          (sgn(right) > 0 ? " - " : " + ") + WriteNumber(abs(right), style).text +
                          " = 0");
    }
    const SchoolStyle style = OneNotation().With(half).With(right).Style(w.separator);
    const std::string binomial = WriteTerms({{1, 1}, {half, 0}}, w.unknown, style).text;
    const std::string squared = "(" + binomial + ")² = " + WriteNumber(right, style).text;
    if (sgn(right) < 0) {
        w.lines.push_back(squared + " — корней нет, так как квадрат числа не бывает отрицательным");
    } else if (sgn(right) == 0) {
        w.lines.push_back(squared);
        w.Roots(s.roots[0], s.roots[0], true);
    } else {
        w.lines.push_back(squared);
        // √((b/2)² - c) = √D / (2|a|).
        const Surd root = s.discriminantRoot * Surd(mpq_class(1) / (2 * abs(s.a)));
        const SchoolText written = WriteSurd(root, OneNotation().With(root).Style(w.separator));
        w.lines.push_back(binomial + (written.exact ? " = ±" : " ≈ ±") + written.text);
        // x₁ = -b/2 + √…: for a < 0 that is the solution's X2.
        const bool up = sgn(s.a) > 0;
        // For (-1, -6, 7) the solution holds -7 first and 1 second; swapped, x₁ = 1 matches the
        // plus of ±4.
        w.Roots(s.roots[up ? 0 : 1], s.roots[up ? 1 : 0], false);
    }
    w.Close();
}

}  // namespace torvilek
