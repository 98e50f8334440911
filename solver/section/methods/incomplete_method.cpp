#include "solver/section/methods/incomplete_method.h"

#include <cassert>

#include "solver/notation/equation_text.h"

namespace torvilek {

bool IncompleteApplies(const QuadraticSolution& s) {
    return s.IsQuadratic() && (sgn(s.b) == 0 || sgn(s.c) == 0);
}

namespace {

// x(a·x + b) = 0 and its two factors, then the root of the second.
void Factored(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    const SchoolStyle style = OneNotation().With(s.a).With(s.b).Style(w.separator);
    const std::string factor = WriteTerms({{s.a, 1}, {s.b, 0}}, w.unknown, style).text;
    const std::string x(w.unknown);
    w.lines.push_back(x + "(" + factor + ") = 0");
    w.lines.push_back(x + " = 0 или " + factor + " = 0");
    // One root is 0, the other -b/a.
    const Surd& other = sgn(s.roots[0].rational) != 0 ? s.roots[0] : s.roots[1];
    w.stated.push_back(Surd());
    w.Roots(other, other, true);
}

// a·x² = -c, x² = -c/a, and its square roots.
void Square(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    const mpq_class right = -s.c / s.a;
    if (s.a != 1 && sgn(s.c) != 0) {
        w.Equation(s.a, 0, 0, -s.c);
    }
    const SchoolStyle style = OneNotation().With(right).Style(w.separator);
    const std::string square = std::string(w.unknown) + "² = " + WriteNumber(right, style).text;
    if (sgn(right) < 0) {
        w.lines.push_back(square + " — корней нет, так как квадрат числа не бывает отрицательным");
        return;
    }
    // x² = 0 is the equation's own line when a = 1.
    if (s.a != 1 || sgn(right) != 0) {
        w.lines.push_back(square);
    }
    if (sgn(right) == 0) {
        w.Roots(Surd(), Surd(), true);
        return;
    }
    // The roots are ±√(-c/a): the positive one written after «±».
    const Surd& positive = s.roots[0].Compare(0) > 0 ? s.roots[0] : s.roots[1];
    const SchoolText root = WriteSurd(positive, OneNotation().With(positive).Style(w.separator));
    w.stated = {positive, -positive};
    w.lines.push_back(std::string(w.unknown) + (root.exact ? " = ±" : " ≈ ±") + root.text);
}

}  // namespace

void WriteIncomplete(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    assert(IncompleteApplies(s));
    w.Equation(s.a, s.b, s.c);
    if (sgn(s.b) != 0) {
        Factored(w);
    } else {
        Square(w);
    }
    w.Close();
}

}  // namespace torvilek
