#include "solver/numbers/surd.h"

#include <cassert>
#include <stdexcept>

#include "solver/numbers/mpfr_value.h"

namespace torvilek {

namespace {

// The sign of (cn/cd)·√(mn/md) − un/ud with cd, md, ud > 0 and mn ≥ 0. Unreduced: for a sign, the
// products cost less than the greatest common divisors that reducing takes.
int CompareRoot(const mpz_class& cn, const mpz_class& cd, const mpq_class& m, const mpz_class& un,
                const mpz_class& ud) {
    if (sgn(cn) == 0 || sgn(m) == 0) {
        return -sgn(un);
    }
    if (sgn(cn) < 0) {
        return -CompareRoot(mpz_class(-cn), cd, m, mpz_class(-un), ud);
    }
    if (sgn(un) < 0) {
        return 1;
    }
    // cn·ud·√(mn/md) against un·cd, both sides ≥ 0: compare their squares, times md.
    const mpz_class left = cn * ud;
    const mpz_class right = un * cd;
    return sgn(mpz_class(left * left * m.get_num() - right * right * m.get_den()));
}

// The radicand two numbers share; a rational one takes the other's.
mpq_class Common(const Surd& x, const Surd& y) {
    if (x.IsRational()) {
        return y.radicand;
    }
    if (y.IsRational() || x.radicand == y.radicand) {
        return x.radicand;
    }
    // No root of one equation lives in two fields: a caller mixed numbers of two equations.
    throw std::logic_error("numbers of two different quadratic fields");
}

Surd Made(mpq_class rational, mpq_class coefficient, mpq_class radicand) {
    if (sgn(coefficient) == 0) {
        return Surd(std::move(rational));
    }
    return {std::move(rational), std::move(coefficient), std::move(radicand)};
}

}  // namespace

int Surd::Compare(const mpq_class& t) const {
    assert(IsRational() || sgn(radicand) > 0);
    // rational + c·√m − t has the sign of c·√m − (t − rational).
    const mpz_class un = t.get_num() * rational.get_den() - rational.get_num() * t.get_den();
    const mpz_class ud = t.get_den() * rational.get_den();
    return CompareRoot(coefficient.get_num(), coefficient.get_den(), radicand, un, ud);
}

void Surd::Estimate(mpfr_t out) const {
    assert(IsRational() || sgn(radicand) > 0);
    const mpfr_prec_t precision = mpfr_get_prec(out) + 32;
    if (IsRational()) {
        mpfr_set_q(out, rational.get_mpq_t(), MPFR_RNDN);
        return;
    }
    MpfrValue root(precision);
    MpfrValue sum(precision);
    MpfrValue factor(precision);
    mpfr_set_q(root, radicand.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    mpfr_set_q(factor, coefficient.get_mpq_t(), MPFR_RNDN);
    mpfr_mul(root, root, factor, MPFR_RNDN);
    mpfr_set_q(sum, rational.get_mpq_t(), MPFR_RNDN);
    const bool cancels = sgn(rational) != 0 && sgn(rational) != sgn(coefficient);
    if (cancels) {
        // r + c√m = (r² − c²m) / (r − c√m), whose denominator adds magnitudes.
        mpfr_sub(sum, sum, root, MPFR_RNDN);
        const mpq_class product = rational * rational - coefficient * coefficient * radicand;
        MpfrValue numerator(precision);
        mpfr_set_q(numerator, product.get_mpq_t(), MPFR_RNDN);
        mpfr_div(out, numerator, sum, MPFR_RNDN);
    } else {
        mpfr_add(out, sum, root, MPFR_RNDN);
    }
}

Surd Surd::operator-() const {
    return {-rational, -coefficient, radicand};
}

Surd operator+(const Surd& x, const Surd& y) {
    mpq_class radicand = Common(x, y);
    return Made(x.rational + y.rational, x.coefficient + y.coefficient, std::move(radicand));
}

Surd operator*(const Surd& x, const Surd& y) {
    mpq_class radicand = Common(x, y);
    // (p1 + q1·s)(p2 + q2·s) with s² = radicand.
    mpq_class rational = x.rational * y.rational + x.coefficient * y.coefficient * radicand;
    mpq_class coefficient = x.rational * y.coefficient + y.rational * x.coefficient;
    return Made(std::move(rational), std::move(coefficient), std::move(radicand));
}

bool operator==(const Surd& x, const Surd& y) {
    return x.rational == y.rational && x.coefficient == y.coefficient &&
           (x.IsRational() || x.radicand == y.radicand);
}

}  // namespace torvilek
