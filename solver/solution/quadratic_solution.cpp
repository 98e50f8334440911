#include "solver/solution/quadratic_solution.h"

#include <cassert>
#include <utility>

#include "solver/numbers/mpfr_value.h"
#include "solver/numbers/square_part.h"

namespace torvilek {

namespace {

bool LongerThanExactForms(const mpq_class& x) {
    return mpz_sizeinbase(x.get_num().get_mpz_t(), 2) > kLongestExactCoefficient ||
           mpz_sizeinbase(x.get_den().get_mpz_t(), 2) > kLongestExactCoefficient;
}

mpq_class Fraction(const mpz_class& top, const mpz_class& bottom) {
    mpq_class q(top, bottom);
    q.canonicalize();
    return q;
}

// k with a = k·A, b = k·B, c = k·C for coprime whole numbers A, B and C: D / k² is then the
// whole number B² − 4AC, whose root is simplified once: √(4/9) is 2/3 and √12 is 2√3.
mpq_class WholeScale(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), a.get_den().get_mpz_t(), b.get_den().get_mpz_t());
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.get_den().get_mpz_t());
    mpz_class content;
    for (const mpq_class* x : {&a, &b, &c}) {
        const mpz_class whole = x->get_num() * (scale / x->get_den());
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), whole.get_mpz_t());
    }
    assert(sgn(content) > 0);
    return Fraction(content, scale);
}

// √|D| as outside·√inside: simplified through the whole equation where the section writes it
// (completely for a whole number short enough to split, else only told apart from a square);
// elsewhere √D itself, only told apart from a rational.
struct RootOfD {
    mpq_class outside;
    mpq_class inside;
};

RootOfD RootOfDiscriminant(const QuadraticSolution& s, const mpq_class& magnitude) {
    if (s.verdict == Verdict::Shown) {
        const mpq_class k = WholeScale(s.a, s.b, s.c);
        const mpq_class quotient = magnitude / (k * k);
        assert(quotient.get_den() == 1);
        const mpz_class& whole = quotient.get_num();
        if (mpz_sizeinbase(whole.get_mpz_t(), 2) <= kSplitBits) {
            const SquarePart part = SplitSquare(whole);
            return {k * part.outside, mpq_class(part.inside)};
        }
        if (mpz_perfect_square_p(whole.get_mpz_t()) != 0) {
            return {k * sqrt(whole), 1};
        }
        return {k, quotient};
    }
    const mpz_class& p = magnitude.get_num();
    const mpz_class& q = magnitude.get_den();
    if (mpz_perfect_square_p(p.get_mpz_t()) != 0 && mpz_perfect_square_p(q.get_mpz_t()) != 0) {
        return {mpq_class(sqrt(p), sqrt(q)), 1};
    }
    return {1, magnitude};
}

// A root far beyond the largest double is told by its estimate, without the cost of rounding it:
// past 2^1030 it is beyond whatever the estimate's last bits are.
bool FarBeyond(const Surd& root) {
    MpfrValue estimate(64);
    root.Estimate(estimate);
    return mpfr_regular_p(estimate.get()) != 0 && mpfr_get_exp(estimate.get()) > 1030;
}

// Only a root that rounds to the largest double's own order needs the exact comparison.
bool Beyond(const Surd& root, const RoundedDecimal& rounded) {
    return rounded.exponent > 308 ||
           (rounded.exponent == 308 &&
            (root.Compare(LargestDouble()) > 0 || root.Compare(-LargestDouble()) < 0));
}

void SolveLinear(QuadraticSolution& s) {
    s.discriminantRoot = Surd(abs(s.b));
    if (sgn(s.b) == 0) {
        s.kind = RootKind::None;
        return;
    }
    s.kind = RootKind::Linear;
    s.roots[0] = s.roots[1] = Surd(mpq_class(-s.c / s.b));
}

void SolveQuadratic(QuadraticSolution& s) {
    s.vertexX = -s.b / (2 * s.a);
    s.vertexY = -s.discriminant / (4 * s.a);
    const int sign = sgn(s.discriminant);
    if (sign == 0) {
        s.kind = RootKind::Double;
        s.roots[0] = s.roots[1] = Surd(s.vertexX);
        return;
    }
    const RootOfD root = RootOfDiscriminant(s, abs(s.discriminant));
    s.discriminantRoot = root.inside == 1 ? Surd(root.outside) : Surd(0, root.outside, root.inside);
    const mpq_class half = root.outside / (2 * s.a);
    if (sign > 0 && root.inside == 1) {
        s.kind = RootKind::Rational;
        s.roots = {Surd(mpq_class(s.vertexX + half)), Surd(mpq_class(s.vertexX - half))};
        return;
    }
    s.kind = sign > 0 ? RootKind::Irrational : RootKind::Complex;
    const mpq_class radicand = sign * root.inside;
    s.roots = {Surd(s.vertexX, half, radicand), Surd(s.vertexX, -half, radicand)};
}

}  // namespace

QuadraticSolution QuadraticSolution::Of(const mpq_class& a, const mpq_class& b,
                                        const mpq_class& c) {
    QuadraticSolution s;
    s.a = a;
    s.b = b;
    s.c = c;
    // The one computation of the discriminant.
    s.discriminant = b * b - 4 * a * c;
    const bool longCoefficient =
        LongerThanExactForms(a) || LongerThanExactForms(b) || LongerThanExactForms(c);
    s.discriminantFits = !BeyondDoubles(s.discriminant);
    s.verdict = !s.discriminantFits ? Verdict::TooLarge
                : longCoefficient   ? Verdict::NoExactForm
                                    : Verdict::Shown;
    if (!s.IsQuadratic()) {
        SolveLinear(s);
    } else {
        SolveQuadratic(s);
    }
    if (s.HasRealRoots() && s.verdict != Verdict::TooLarge) {
        for (std::size_t i = 0; i < s.roots.size() && s.verdict != Verdict::TooLarge; ++i) {
            if (FarBeyond(s.roots[i])) {
                s.verdict = Verdict::TooLarge;
                break;
            }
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
