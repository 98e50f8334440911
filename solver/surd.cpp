#include "surd.h"

#include "mpfr_value.h"

namespace torvilek {

namespace {

// The sign of (s·√d − rn/rd), rd > 0. Unreduced: for a sign, the products cost less than the
// greatest common divisors that reducing takes.
int CompareRoot(int s, const mpq_class& d, const mpz_class& rn, const mpz_class& rd) {
    if (s == 0 || sgn(d) == 0) {
        return -sgn(rn);
    }
    if (s < 0) {
        return -CompareRoot(1, d, mpz_class(-rn), rd);
    }
    if (sgn(rn) < 0) {
        return 1;
    }
    return sgn(mpz_class(d.get_num() * rd * rd - rn * rn * d.get_den()));
}

}  // namespace

int Surd::Compare(const mpq_class& t) const {
    // (p + s√d)/q − t has the sign of q times that of s√d − (tq − p).
    const mpz_class rn =
        t.get_num() * q.get_num() * p.get_den() - p.get_num() * t.get_den() * q.get_den();
    const mpz_class rd = t.get_den() * q.get_den() * p.get_den();
    return sgn(q) * CompareRoot(s, d, rn, rd);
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
