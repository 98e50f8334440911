// An exact real number of the form (p + s·√d) / q with rational p, d ≥ 0, q ≠ 0 and s in
// {-1, 0, +1}: every coefficient, discriminant and root the solver shows is one. It answers
// exactly how it compares with any rational, and gives a close binary estimate of itself.
//   Surd(mpq_class(7, 10)).Compare(7/10)    -> 0
//   Surd(0.7).Compare(7/10)                 -> -1        (the double 0.7 is just under 7/10)
//   Surd{-0, +1, 2, 1}.Compare(1.4142)      -> +1        (√2 > 1.4142)
//   Surd{-7, -1, 1, 2}  is (-7 - √1) / 2    =  -4
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

namespace torvilek {

struct Surd {
    Surd(mpq_class p_, int s_, mpq_class d_, mpq_class q_)
        : p(std::move(p_)), s(s_), d(std::move(d_)), q(std::move(q_)) {}
    explicit Surd(mpq_class value) : p(std::move(value)), s(0), d(0), q(1) {}

    mpq_class p;
    int s;
    mpq_class d;
    mpq_class q;

    // The sign of (this − t): -1, 0 or +1, decided exactly.
    int Compare(const mpq_class& t) const;
    // The value to the precision of `out`, free of the cancellation in p + s·√d.
    void Estimate(mpfr_t out) const;
};

}  // namespace torvilek
