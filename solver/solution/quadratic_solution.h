// Everything a press shows about a·x² + b·x + c = 0, found once from the exact coefficients: the
// discriminant, the roots with their kind, the vertex, the point on the y axis, and one verdict
// on what can be shown (limits in solution_limits.h). The working's captions, the section and
// the graph are all written from it; none of them solves the equation again.
//   (1, 7, 12)   -> D = 1, Rational, X1 = -3, X2 = -4, vertex (-3,5; -0,25), Shown
//   (1, 1, -1)   -> D = 5, Irrational, X1 = (-1 + √5)/2, rounded 0,618033988749895
//   (1, 2, 5)    -> D = -16, Complex, X1 = -1 + 2i (radicand -1), no real root
//   (0, 7, 12)   -> Linear, X1 = X2 = -12/7, no vertex
//   (1e-300, 1e10, 1) -> TooLarge: X2 ≈ -1E+310 is beyond the largest double
// X1 is always the root of -b + √D, X2 that of -b - √D, as the working writes them.
#pragma once

#include <gmpxx.h>

#include <array>

#include "solver/numbers/rounded_decimal.h"
#include "solver/numbers/solution_limits.h"
#include "solver/numbers/surd.h"

namespace torvilek {

enum class RootKind {
    Rational,    // two rational roots
    Double,      // D = 0: one rational root, twice
    Irrational,  // two real roots with a square root
    Complex,     // D < 0: two complex roots
    Linear,      // a = 0, b ≠ 0: the one root of b·x + c
    None,        // a = b = 0: no root, or every number
};

enum class Verdict {
    Shown,        // the answer, the section and the graph
    NoExactForm,  // a coefficient too long for exact forms: the answer and the graph, no section
    TooLarge,  // D or a real root beyond the largest double: «числа слишком велики», no more
};

struct QuadraticSolution {
    static QuadraticSolution Of(const mpq_class& a, const mpq_class& b, const mpq_class& c);

    mpq_class a, b, c;
    mpq_class discriminant;
    Surd discriminantRoot;          // √|D|, exact
    bool discriminantFits = false;  // D within the largest double: the working shows it
    RootKind kind = RootKind::None;
    // X1 and X2, exact; the radicand square-free unless the section is not written. For a line
    // both are its root; for RootKind::None both are 0.
    std::array<Surd, 2> roots;
    // The real roots rounded to 15 digits, as the answer shows them (RootKind Rational, Double
    // and Irrational, and not TooLarge).
    std::array<RoundedDecimal, 2> rounded;
    // The vertex (a ≠ 0): x = -b/2a, y = -D/4a; the y axis is met at (0; c).
    mpq_class vertexX, vertexY;
    Verdict verdict = Verdict::Shown;
    // Every point of the graph (a, b, c, the vertex, the real roots) within the largest double.
    bool drawable = false;

    bool IsQuadratic() const { return sgn(a) != 0; }
    bool HasRealRoots() const {
        return kind == RootKind::Rational || kind == RootKind::Double ||
               kind == RootKind::Irrational;
    }
};

}  // namespace torvilek
