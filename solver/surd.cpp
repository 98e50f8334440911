#include "surd.h"

#include "mpfr_value.h"

namespace torvilek {

namespace {

int SignOf(const mpq_class& x) {
    return sgn(x);
}

// The sign of (s·√d − r).
int CompareRoot(int s, const mpq_class& d, const mpq_class& r) {
    if (s == 0 || SignOf(d) == 0) {
        return -SignOf(r);
    }
    if (s < 0) {
        return -CompareRoot(1, d, -r);
    }
    if (SignOf(r) < 0) {
        return 1;
    }
    return SignOf(mpq_class(d - r * r));
}

}  // namespace

int Surd::Compare(const mpq_class& t) const {
    // (p + s√d)/q − t has the sign of q times that of s√d − (tq − p).
    return SignOf(q) * CompareRoot(s, d, mpq_class(t * q - p));
}

void Surd::Estimate(mpfr_t out) const {
    const mpfr_prec_t precision = mpfr_get_prec(out) + 32;
    MpfrValue root(precision);
    MpfrValue sum(precision);
    mpfr_set_q(root, d.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    if (s < 0) {
        mpfr_neg(root, root, MPFR_RNDN);
    }
    mpfr_set_q(sum, p.get_mpq_t(), MPFR_RNDN);
    const bool cancels = s != 0 && sgn(d) != 0 && sgn(p) != 0 && (sgn(p) > 0) == (s < 0);
    if (cancels) {
        // p + s√d = (p² − d) / (p − s√d), whose denominator adds magnitudes.
        mpfr_sub(sum, sum, root, MPFR_RNDN);
        MpfrValue numerator(precision);
        const mpq_class product = p * p - d;
        mpfr_set_q(numerator, product.get_mpq_t(), MPFR_RNDN);
        mpfr_div(sum, numerator, sum, MPFR_RNDN);
    } else {
        mpfr_add(sum, sum, root, MPFR_RNDN);
    }
    MpfrValue divisor(precision);
    mpfr_set_q(divisor, q.get_mpq_t(), MPFR_RNDN);
    mpfr_div(out, sum, divisor, MPFR_RNDN);
}

}  // namespace torvilek
