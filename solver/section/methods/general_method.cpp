/*
 * Writes the working by the general formula, reading D and the roots from the solution. The
 * equation, D and the meaning of its sign come first; then the kind of roots picks one of three
 * endings: a complex pair, a double root or two real roots. Each ending finishes with Close, which
 * must come last because it adds the answer.
 */
#include "solver/section/methods/general_method.h"

#include <cassert>

namespace torvilek {

void WriteGeneral(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    assert(s.IsQuadratic());
    const std::string x(w.unknown);
    const mpq_class twiceA = 2 * s.a;
    const mpq_class minusB = -s.b;
    w.Equation(s.a, s.b, s.c);
    {
        const SchoolStyle style =
            OneNotation().With(s.a).With(s.b).With(s.c).With(s.discriminant).Style(w.separator);
        const SchoolText d = WriteNumber(s.discriminant, style);
        if (d.exact) {
            w.Worked("D = b² - 4ac",
                     " = " + Operand(s.b, style) + "² - 4 · " + Operand(s.a, style) + " · " +
                         Operand(s.c, style),
                     " = " + d.text);
        } else {
            // With a rounded D the substituted numbers are left out, because the chain of
            // equalities would not hold.
            w.lines.push_back("D = b² - 4ac ≈ " + d.text);
        }
    }
    w.WhatItSays("D", sgn(s.discriminant));
    if (s.kind == RootKind::Complex) {
        const SchoolStyle style =
            OneNotation().With(s.roots[0]).With(s.roots[1]).Style(w.separator);
        const SchoolText x1 = WriteSurd(s.roots[0], style);
        const SchoolText x2 = WriteSurd(s.roots[1], style);
        const char* relation = x1.exact && x2.exact ? " = " : " ≈ ";
        // This line is pushed directly and not through Roots, so the complex pair does not enter
        // stated.
        w.lines.push_back("За пределами школьного курса — комплексные корни: " + w.Root(1) +
                          relation + x1.text + ", " + w.Root(2) + relation + x2.text);
        w.Close();
        return;
    }
    const SchoolStyle style =
        OneNotation().With(minusB).With(twiceA).With(s.discriminantRoot).Style(w.separator);
    const SchoolText numerator = WriteNumber(minusB, style);
    const SchoolText denominator = WriteNumber(twiceA, style);
    // The divisor disappears when 2a = 1, that is a = 1/2.
    const std::string over = twiceA == 1 ? "" : "/" + Operand(twiceA, style);
    bool exact = numerator.exact && denominator.exact;
    if (s.kind == RootKind::Double) {
        std::string line = x + " = -b/(2a)" + (exact ? " = " : " ≈ ") + numerator.text + over;
        const SchoolText root =
            WriteSurd(s.roots[0], OneNotation().With(s.roots[0]).Style(w.separator));
        if (!over.empty()) {
            line += std::string(root.exact ? " = " : " ≈ ") + root.text;
        }
        w.lines.push_back(line);
        w.stated.push_back(s.roots[0]);
        w.Close();
        return;
    }
    const SchoolText root = WriteSurd(s.discriminantRoot, style);
    exact = exact && root.exact;
    // With b = 0 the sum is a bare «±» term and needs no brackets over the divisor: (1, 0, -4) has
    // D = 16 and gives «±4/2».
    const std::string sum = (sgn(s.b) == 0 ? "±" : numerator.text + " ± ") + root.text;
    w.Worked(x + " = (-b ± √D)/(2a)",
             (exact ? " = " : " ≈ ") +
                 (over.empty() || sgn(s.b) == 0 ? sum + over : "(" + sum + ")" + over),
             "");
    w.Roots(s.roots[0], s.roots[1], false);
    w.Close();
}

}  // namespace torvilek
