// Rounding to 15 significant digits next to a power of ten, where the first digit's place
// changes: checked against MPFR's own decimal conversion at a far higher precision.
#include "solver/numbers/rounded_decimal.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <string>

#include "solver/numbers/mpfr_value.h"

namespace torvilek {
namespace {

// 15 digits of x by MPFR, in RoundedDecimal's layout; x is never a tie at these digits.
RoundedDecimal Reference(mpfr_srcptr x) {
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, kSignificantDigits, x, MPFR_RNDN);
    std::string digits = text;
    mpfr_free_str(text);
    RoundedDecimal rounded;
    rounded.negative = digits.front() == '-';
    if (rounded.negative) {
        digits.erase(0, 1);
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    rounded.digits = digits;
    rounded.exponent = static_cast<long>(exponent) - 1;
    return rounded;
}

// sign·√square for a rational square p/q, as (sign/q)·√(p·q).
Surd SignedRoot(int sign, const mpq_class& square) {
    return Surd(0, mpq_class(sign, square.get_den()), square.get_num() * square.get_den());
}

void ExpectSameRounding(const Surd& value, mpfr_srcptr reference, const std::string& what) {
    const RoundedDecimal rounded = RoundSignificant(value);
    const RoundedDecimal expected = Reference(reference);
    EXPECT_EQ(rounded.negative, expected.negative) << what;
    EXPECT_EQ(rounded.digits, expected.digits) << what;
    EXPECT_EQ(rounded.exponent, expected.exponent) << what;
}

// m · 10^p, exactly, and how the test names it.
struct Offset {
    long m;
    long p;

    mpq_class Value() const { return m * PowerOfTen(p); }
    std::string Name() const { return std::to_string(m) + "e" + std::to_string(p); }
};

// Roots within 10^-14 of 10^k, just below it and just above, of both signs: irrational ones
// √(10^2k · (1 + ε)), and rational ones 10^k · (1 − δ), both as a surd of a square and plainly.
TEST(RoundSignificant, RoundsAtTheRightDigitNextToEveryPowerOfTen) {
    const Offset irrational[] = {{-2, -16}, {-12, -16}, {-3, -15}, {-9, -15}, {-19, -15}, {1, -15}};
    // 1 − δ has 16 digits with no 5 in the last, so no value is a tie at 15 digits.
    const Offset rational[] = {{3, -16}, {7, -16}, {13, -16}, {49, -16}, {97, -16}};
    MpfrValue x(1024);
    for (long k = -300; k <= 300; ++k) {
        const mpq_class power = PowerOfTen(k);
        for (const Offset& epsilon : irrational) {
            const mpq_class square = power * power * (1 + epsilon.Value());
            for (int sign : {1, -1}) {
                mpfr_set_q(x, square.get_mpq_t(), MPFR_RNDN);
                mpfr_sqrt(x, x, MPFR_RNDN);
                mpfr_mul_si(x, x, sign, MPFR_RNDN);
                ExpectSameRounding(SignedRoot(sign, square), x,
                                   std::to_string(sign) + "·√(10^" + std::to_string(2 * k) +
                                       "·(1 + " + epsilon.Name() + "))");
            }
        }
        for (const Offset& delta : rational) {
            const mpq_class root = power * (1 - delta.Value());
            for (int sign : {1, -1}) {
                const mpq_class value = sign * root;
                mpfr_set_q(x, value.get_mpq_t(), MPFR_RNDN);
                const std::string what = std::to_string(sign) + "·10^" + std::to_string(k) +
                                         "·(1 − " + delta.Name() + ")";
                ExpectSameRounding(SignedRoot(sign, root * root), x, what + " as a root");
                ExpectSameRounding(Surd(value), x, what);
            }
        }
    }
}

}  // namespace
}  // namespace torvilek
