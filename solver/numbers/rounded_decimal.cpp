#include "solver/numbers/rounded_decimal.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "solver/numbers/mpfr_value.h"

namespace torvilek {

namespace {

// Compares |x| with t ≥ 0, where sign is the sign of x.
int CompareMagnitude(const Surd& x, int sign, const mpq_class& t) {
    return sign * x.Compare(mpq_class(sign * t));
}

// Digits n (at most `significant` + 1 when rounding carried) whose first stands for 10^exponent.
RoundedDecimal FromScaled(bool negative, const mpz_class& n, long exponent, int significant) {
    RoundedDecimal rounded;
    rounded.negative = negative;
    rounded.exponent = exponent;
    rounded.digits = n.get_str();
    if (rounded.digits.size() > static_cast<std::size_t>(significant)) {
        ++rounded.exponent;  // 999…9.5 rounded up to the next power of ten
        rounded.digits.resize(static_cast<std::size_t>(significant));
    }
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
        rounded.digits.pop_back();
    }
    return rounded;
}

mpz_class TenTo(unsigned long power) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, power);
    return result;
}

// A rational needs no estimate: whole-number arithmetic finds its digits at once.
RoundedDecimal RoundRational(const mpq_class& value, int significant) {
    if (sgn(value) == 0) {
        return {};
    }
    const mpz_class num = abs(value.get_num());
    const mpz_class& den = value.get_den();
    if (den == 1 && mpz_sizeinbase(num.get_mpz_t(), 10) <= static_cast<std::size_t>(significant)) {
        // Most numbers a press writes are small whole numbers: their digits are the number.
        const std::string digits = num.get_str();
        return FromScaled(sgn(value) < 0, num, static_cast<long>(digits.size()) - 1, significant);
    }
    long exponent = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 10));
    // num / den against 10^e, as num · 10^-e against den or num against den · 10^e.
    const auto compare = [&](long e) {
        return e >= 0 ? cmp(num, den * TenTo(static_cast<unsigned long>(e)))
                      : cmp(num * TenTo(static_cast<unsigned long>(-e)), den);
    };
    while (compare(exponent) < 0) {
        --exponent;
    }
    while (compare(exponent + 1) >= 0) {
        ++exponent;
    }
    const long shift = significant - 1 - exponent;
    mpz_class top = num;
    mpz_class bottom = den;
    if (shift >= 0) {
        top *= TenTo(static_cast<unsigned long>(shift));
    } else {
        bottom *= TenTo(static_cast<unsigned long>(-shift));
    }
    // Nearest, a half away from zero: floor((2·top + bottom) / (2·bottom)).
    const mpz_class n = (2 * top + bottom) / (2 * bottom);
    return FromScaled(sgn(value) < 0, n, exponent, significant);
}

}  // namespace

const mpq_class& LargestDouble() {
    static const mpq_class largest(std::numeric_limits<double>::max());
    return largest;
}

bool BeyondDoubles(const mpq_class& value) {
    return abs(value) > LargestDouble();
}

mpq_class PowerOfTen(long power) {
    const mpz_class magnitude = TenTo(static_cast<unsigned long>(std::labs(power)));
    return power >= 0 ? mpq_class(magnitude) : mpq_class(mpz_class(1), magnitude);
}

mpq_class RoundedDecimal::Value() const {
    const mpq_class value = mpq_class(mpz_class(digits, 10)) *
                            PowerOfTen(exponent - static_cast<long>(digits.size()) + 1);
    return negative ? mpq_class(-value) : value;
}

RoundedDecimal RoundSignificant(const Surd& x, int significant) {
    assert(significant >= 1 && significant <= kSignificantDigits);
    if (x.IsRational()) {
        return RoundRational(x.rational, significant);
    }
    // A binary estimate picks the digits; exact comparisons then settle them.
    MpfrValue estimate(128);
    x.Estimate(estimate);
    const int sign = mpfr_sgn(estimate.get());  // exact: the estimate is free of cancellation
    if (sign == 0) {
        return {};
    }
    mpfr_abs(estimate, estimate, MPFR_RNDN);
    // log10 from the binary exponent; MPFR's own logarithm costs more than the whole press.
    long binary = 0;
    const double mantissa = mpfr_get_d_2exp(&binary, estimate, MPFR_RNDN);
    long exponent = static_cast<long>(
        std::floor(std::log10(mantissa) + static_cast<double>(binary) * std::log10(2.0)));
    // The logarithm is a guess: a value a hair below a power of ten lands on the power. The
    // exponent is the one with 10^exponent ≤ |x| < 10^(exponent + 1), decided exactly.
    while (CompareMagnitude(x, sign, PowerOfTen(exponent)) < 0) {
        --exponent;
    }
    while (CompareMagnitude(x, sign, PowerOfTen(exponent + 1)) >= 0) {
        ++exponent;
    }
    const mpz_class smallest = TenTo(static_cast<unsigned long>(significant - 1));
    const mpz_class largest = TenTo(static_cast<unsigned long>(significant));
    const mpq_class half(1, 2);
    MpfrValue scaled(128);
    mpz_class n;
    // n has `significant` digits for the right exponent; 10^significant is a carry that the
    // layout takes up.
    for (bool settled = false; !settled;) {
        const long shift = significant - 1 - exponent;
        const mpq_class unit = PowerOfTen(-shift);
        mpfr_set_q(scaled, PowerOfTen(shift).get_mpq_t(), MPFR_RNDN);
        mpfr_mul(scaled, scaled, estimate, MPFR_RNDN);
        mpfr_get_z(n.get_mpz_t(), scaled, MPFR_RNDN);
        if (n >= smallest && n <= largest) {
            // n is right when |x| lies in [n − ½, n + ½) units: a half goes away from zero.
            while (CompareMagnitude(x, sign, mpq_class((n - half) * unit)) < 0) {
                --n;
            }
            while (CompareMagnitude(x, sign, mpq_class((n + half) * unit)) >= 0) {
                ++n;
            }
        }
        settled = n >= smallest && n <= largest;
        exponent += n < smallest ? -1 : n > largest ? 1 : 0;
    }
    return FromScaled(sign < 0, n, exponent, significant);
}

}  // namespace torvilek
