/*
 * Solves a·x² + b·x + c = 0 exactly and records whether the result can be shown and drawn. The
 * rational coefficients are first scaled to coprime whole numbers, from which the discriminant and
 * a first verdict are settled. The linear or quadratic solver then fills in the kind and the exact
 * roots; the quadratic one reads the stored discriminant and verdict, so these must be set before
 * it runs. Real roots are rounded last, which can still turn the verdict to TooLarge, and drawable
 * is taken from the final verdict.
 */
#include "quadratic_solution.h"

#include <cassert>
#include <utility>

#include "square_part.h"

namespace torvilek {

namespace {

bool LongerThanExactForms(const mpq_class& x) {
    return mpz_sizeinbase(x.get_num().get_mpz_t(), 2) > kLongestExactCoefficient ||
           mpz_sizeinbase(x.get_den().get_mpz_t(), 2) > kLongestExactCoefficient;
}

// The two-argument mpq_class constructor does not reduce, while GMP's rational arithmetic expects
// canonical operands; canonicalize also moves a minus to the top. The bottom must not be 0.
mpq_class Fraction(const mpz_class& top, const mpz_class& bottom) {
    mpq_class q(top, bottom);
    q.canonicalize();
    return q;
}

// a, b and c as coprime whole numbers A, B, C and the factor k with a = k·A and so on: the
// discriminant is k²·(B² − 4AC), whose root is simplified once as a whole number.
struct WholeEquation {
    mpz_class a, b, c;
    mpq_class k;
};

// Multiplies by the least common denominator, then divides by the greatest common divisor: (1/5,
// -1, 6/5) has scale 5, giving 1, -5, 6 with content 1, so k = 1/5.
WholeEquation Whole(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), a.get_den().get_mpz_t(), b.get_den().get_mpz_t());
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.get_den().get_mpz_t());
    std::array<mpz_class, 3> whole;
    const std::array<const mpq_class*, 3> typed = {&a, &b, &c};
    mpz_class content;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = typed[i]->get_num() * (scale / typed[i]->get_den());
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), whole[i].get_mpz_t());
    }
    // The gcd starts at 0 and stays there only when a, b and c are all 0; returning here avoids
    // dividing by it.
    if (sgn(content) == 0) {
        return {0, 0, 0, 1};
    }
    for (mpz_class& n : whole) {
        n /= content;
    }
    return {whole[0], whole[1], whole[2], Fraction(content, scale)};
}

// |d| as outside²·inside: completely where the section will write the root, else only as far as
// telling a square from the rest.
SquarePart Split(const mpz_class& magnitude, bool exactForms) {
    if (exactForms && mpz_sizeinbase(magnitude.get_mpz_t(), 2) <= kSplitBits) {
        return SplitSquare(magnitude);
    }
    // Without a full split the inside may keep square factors, but a perfect square is still
    // found, so rational roots are still told from irrational ones.
    if (mpz_perfect_square_p(magnitude.get_mpz_t()) != 0) {
        return {sqrt(magnitude), 1};
    }
    return {1, magnitude};
}

// Only a root that rounds to the largest double's own order needs the exact comparison.
bool Beyond(const Surd& root, const RoundedDecimal& rounded) {
    return rounded.exponent > 308 ||
           (rounded.exponent == 308 &&
            (root.Compare(LargestDouble()) > 0 || root.Compare(-LargestDouble()) < 0));
}

void SolveLinear(QuadraticSolution& s) {
    // With a = 0 the discriminant is b², so its root is |b|.
    s.discriminantRoot = Surd(abs(s.b));
    if (sgn(s.b) == 0) {
        s.kind = RootKind::None;
        return;
    }
    s.kind = RootKind::Linear;
    s.roots[0] = s.roots[1] = Surd(mpq_class(-s.c / s.b));
}

void SolveQuadratic(QuadraticSolution& s, const WholeEquation& whole, const mpz_class& d) {
    s.vertexX = Fraction(-whole.b, 2 * whole.a);
    s.vertexY = -s.discriminant / (4 * s.a);
    if (sgn(d) == 0) {
        s.kind = RootKind::Double;
        s.roots[0] = s.roots[1] = Surd(s.vertexX);
        return;
    }
    const SquarePart part = Split(abs(d), s.verdict == Verdict::Shown);
    const mpq_class outside = abs(whole.k) * part.outside;
    s.discriminantRoot = part.inside == 1 ? Surd(outside) : Surd(0, outside, part.inside);
    // k cancels in √D / (2a), leaving outside / (2A). For x² - 5x + 6, d = 1 and half = 1/2, so
    // 5/2 ± 1/2 gives 3 and 2. A negative A makes half negative, which keeps the root of -b + √D
    // first.
    const mpq_class half = Fraction(part.outside, 2 * whole.a);
    if (sgn(d) > 0 && part.inside == 1) {
        s.kind = RootKind::Rational;
        s.roots = {Surd(mpq_class(s.vertexX + half)), Surd(mpq_class(s.vertexX - half))};
        return;
    }
    s.kind = sgn(d) > 0 ? RootKind::Irrational : RootKind::Complex;
    const mpz_class radicand = sgn(d) * part.inside;
    s.roots = {Surd(s.vertexX, half, radicand), Surd(s.vertexX, -half, radicand)};
}

}  // namespace

QuadraticSolution QuadraticSolution::Of(const mpq_class& a, const mpq_class& b,
                                        const mpq_class& c) {
    QuadraticSolution s;
    s.a = a;
    s.b = b;
    s.c = c;
    const WholeEquation whole = Whole(a, b, c);
    // The one computation of the discriminant: k²·(B² − 4AC) = b² − 4ac.
    const mpz_class d = whole.b * whole.b - 4 * whole.a * whole.c;
    s.discriminant = whole.k * whole.k * d;
    const bool longCoefficient =
        LongerThanExactForms(a) || LongerThanExactForms(b) || LongerThanExactForms(c);
    s.discriminantFits = !BeyondDoubles(s.discriminant);
    // A discriminant beyond doubles outranks a long coefficient when both hold.
    s.verdict = !s.discriminantFits ? Verdict::TooLarge
                : longCoefficient   ? Verdict::NoExactForm
                                    : Verdict::Shown;
    if (!s.IsQuadratic()) {
        SolveLinear(s);
    } else {
        SolveQuadratic(s, whole, d);
    }
    if (s.HasRealRoots() && s.verdict != Verdict::TooLarge) {
        for (std::size_t i = 0; i < s.roots.size(); ++i) {
            s.rounded[i] =
                i > 0 && s.kind == RootKind::Double ? s.rounded[0] : RoundSignificant(s.roots[i]);
            if (Beyond(s.roots[i], s.rounded[i])) {
                s.verdict = Verdict::TooLarge;
            }
        }
    }
    s.drawable = s.verdict != Verdict::TooLarge && !BeyondDoubles(a) && !BeyondDoubles(b) &&
                 !BeyondDoubles(c) && !BeyondDoubles(s.vertexX) && !BeyondDoubles(s.vertexY) &&
                 !(s.kind == RootKind::Linear && BeyondDoubles(s.roots[0].rational));
    return s;
}

}  // namespace torvilek
