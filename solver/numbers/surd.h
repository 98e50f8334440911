// An exact number of the field a quadratic's roots live in: rational + coefficient·√radicand
// (a negative radicand for the complex roots, where √-3 stands for i√3). Every
// coefficient, discriminant, root and vertex the solver shows is one. A real one (radicand ≥ 0)
// answers exactly how it compares with any rational and gives a close binary estimate of itself;
// sums and products stay exact, so the roots can be checked against the coefficients.
//   Surd(mpq_class(7, 10)).Compare(7/10)            -> 0
//   Surd(0, 1, 2).Compare(1.4142)                   -> +1        (√2 > 1.4142)
//   Surd(-1/2, 1/2, 5) + Surd(-1/2, -1/2, 5)        -> Surd(-1)  ((-1 + √5)/2 + (-1 - √5)/2)
//   Surd(-1, 2, -1) · Surd(-1, -2, -1)              -> Surd(5)   ((-1 + 2i)(-1 - 2i) = 5)
//   numbers with two different radicands are a caller's fault (std::logic_error)
// The radicand is a square-free whole number for the roots the section writes; one with square
// factors (√12) or a fraction (√(5/3)) is still the same number, only not in its simplest form.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

namespace torvilek {

struct Surd {
    Surd() = default;
    explicit Surd(mpq_class value) : rational(std::move(value)) {}
    Surd(mpq_class rational_, mpq_class coefficient_, mpq_class radicand_)
        : rational(std::move(rational_)),
          coefficient(std::move(coefficient_)),
          radicand(std::move(radicand_)) {}

    mpq_class rational;
    mpq_class coefficient;
    mpq_class radicand = 1;

    bool IsRational() const { return sgn(coefficient) == 0 || sgn(radicand) == 0; }
    bool IsComplex() const { return !IsRational() && sgn(radicand) < 0; }

    // The sign of (this − t): -1, 0 or +1, decided exactly; a real number only.
    int Compare(const mpq_class& t) const;
    // The value to the precision of `out`, free of the cancellation in rational + coefficient·√m;
    // a real number only.
    void Estimate(mpfr_t out) const;

    Surd operator-() const;
    friend Surd operator+(const Surd& x, const Surd& y);
    friend Surd operator*(const Surd& x, const Surd& y);
    friend bool operator==(const Surd& x, const Surd& y);
};

}  // namespace torvilek
