// An exact number of the field a quadratic's roots live in: rational + coefficient·√radicand,
// the radicand a square-free whole number other than 0 and 1 (negative for the complex roots,
// where √-3 stands for i√3), or 1 with a zero coefficient for a rational number. Sums and
// products stay exact, so the roots can be checked against the coefficients.
//   {-1/2, 1/2, 5} + {-1/2, -1/2, 5} -> {-1, 0, 1}          ((-1 + √5)/2 + (-1 - √5)/2 = -1)
//   {-1/2, 1/2, 5} · {-1/2, -1/2, 5} -> {-1, 0, 1}
//   {-1, 2, -1} · {-1, -2, -1} -> {5, 0, 1}                  ((-1 + 2i)(-1 - 2i) = 5)
//   numbers with two different radicands fail to add or multiply (SolveFailure)
#pragma once

#include <gmpxx.h>

namespace torvilek {

struct QuadraticSurd {
    mpq_class rational;
    mpq_class coefficient;
    mpz_class radicand = 1;

    // A rational number, radicand 1.
    static QuadraticSurd Rational(mpq_class value);

    bool IsRational() const { return sgn(coefficient) == 0; }
    bool IsComplex() const { return !IsRational() && sgn(radicand) < 0; }

    QuadraticSurd operator-() const;
    friend QuadraticSurd operator+(const QuadraticSurd& x, const QuadraticSurd& y);
    friend QuadraticSurd operator*(const QuadraticSurd& x, const QuadraticSurd& y);
    friend bool operator==(const QuadraticSurd& x, const QuadraticSurd& y);
};

}  // namespace torvilek
