/*
 * Exact arithmetic on numbers with one square root. Sums and products first take the shared
 * radicand from Common, which throws when two irrational operands differ in it, and then pass
 * their parts through Made. Radicands are compared as they stand, so 8 and 2 count as different.
 */
#include "quadratic_surd.h"

#include "solve_failure.h"

namespace torvilek {

namespace {

// The radicand two numbers share; a rational one takes the other's.
mpz_class Common(const QuadraticSurd& x, const QuadraticSurd& y) {
    if (x.IsRational()) {
        return y.radicand;
    }
    if (y.IsRational() || x.radicand == y.radicand) {
        return x.radicand;
    }
    throw SolveFailure("numbers of two different quadratic fields");
}

QuadraticSurd Made(mpq_class rational, mpq_class coefficient, mpz_class radicand) {
    // (1 + √5) + (1 - √5) loses its root, and the result goes back to radicand 1.
    if (sgn(coefficient) == 0) {
        return QuadraticSurd::Rational(std::move(rational));
    }
    return {std::move(rational), std::move(coefficient), std::move(radicand)};
}

}  // namespace

QuadraticSurd QuadraticSurd::Rational(mpq_class value) {
    return {std::move(value), 0, 1};
}

QuadraticSurd QuadraticSurd::operator-() const {
    return {-rational, -coefficient, radicand};
}

QuadraticSurd operator+(const QuadraticSurd& x, const QuadraticSurd& y) {
    mpz_class radicand = Common(x, y);
    return Made(x.rational + y.rational, x.coefficient + y.coefficient, std::move(radicand));
}

QuadraticSurd operator*(const QuadraticSurd& x, const QuadraticSurd& y) {
    mpz_class radicand = Common(x, y);
    // (p1 + q1·s)(p2 + q2·s) with s² = radicand.
    mpq_class rational = x.rational * y.rational + x.coefficient * y.coefficient * radicand;
    // (1 + √5)(2 + √5) has rational part 2 + 5 and coefficient 1 + 2, giving 7 + 3√5.
    mpq_class coefficient = x.rational * y.coefficient + y.rational * x.coefficient;
    return Made(std::move(rational), std::move(coefficient), std::move(radicand));
}

bool operator==(const QuadraticSurd& x, const QuadraticSurd& y) {
    // Once the coefficients match, a rational x means a rational y, and their radicands no longer
    // matter.
    return x.rational == y.rational && x.coefficient == y.coefficient &&
           (x.IsRational() || x.radicand == y.radicand);
}

}  // namespace torvilek
