// The shown roots against references computed another way: textbook equations whose roots are
// known decimals, built with plain integers; and random equations with irrational roots against
// MPFR at 300 bits, rounded to 15 digits by MPFR's own decimal conversion. Every root must be
// the exact root rounded to 15 significant digits, and no equation with roots may answer
// «корней нет».
#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>
#include <string>

#include "solver/numbers/mpfr_value.h"
#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

// k × 10^-places as typed, with the given separator: (-125, 2, ',') -> "-1,25".
std::string Decimal(long long k, int places, char separator) {
    std::string digits = std::to_string(k < 0 ? -k : k);
    if (places > 0) {
        // Padding leaves at least one digit before the separator: 5 with two places goes from "5"
        // to "005" and then to "0.05".
        if (digits.size() <= static_cast<std::size_t>(places)) {
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, separator);
        // The separator stops this loop, so zeros of the whole part survive: 1000 with two places
        // goes through "10.00" and "10." to "10".
        while (digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.back() == separator) {
            digits.pop_back();
        }
    }
    return (k < 0 && digits != "0" ? "-" : "") + digits;
}

// a(x − r1)(x − r2) with r = k / 100: b = −a(k1 + k2) / 100, c = a·k1·k2 / 10000.
TEST(ExactRoots, TextbookEquationsShowTheBooksRoots) {
    std::mt19937_64 random(20261222u);
    const auto between = [&](long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random);
    };
    Press point(DecimalSeparator::Point);
    Press comma(DecimalSeparator::Comma);
    for (int i = 0; i < 100000; ++i) {
        Press& press = i % 2 == 0 ? point : comma;
        const char written = SeparatorChar(press.separator);
        // Drawn apart from the written separator, so an equation typed with a comma may have to be
        // answered with a point.
        const char typed = between(0, 1) == 0 ? '.' : ',';
        // Tenths as multiples of ten hundredths; every fourth equation has a double root.
        const long long scale = i % 3 == 0 ? 10 : 1;
        const long long k1 = between(-999, 999) / scale * scale;
        const long long k2 = i % 4 == 0 ? k1 : between(-999, 999) / scale * scale;
        // a is positive, so the root with +√D is the greater one and belongs in Label11. With a =
        // 2, k1 = 150 and k2 = -200, b is 100 hundredths, typed "1", and c is -60000
        // ten-thousandths, typed "-6".
        const long long a = between(1, 5);
        const std::string b = Decimal(-a * (k1 + k2), 2, typed);
        const std::string c = Decimal(a * k1 * k2, 4, typed);
        press.Type(std::to_string(a), b, c).Solve();
        SCOPED_TRACE(testing::Message() << "«" << a << "», «" << b << "», «" << c << "»");
        ASSERT_EQ(press["Label11"], Decimal(std::max(k1, k2), 2, written));
        ASSERT_EQ(press["Label13"], Decimal(std::min(k1, k2), 2, written));
    }
}

// A random coefficient as typed, and its exact value.
struct Coefficient {
    std::string text;
    mpq_class value;
};

// The draws share one generator, so adding, dropping or reordering a call changes the equations
// that follow, even with the same seed.
class RandomCoefficients {
  public:
    explicit RandomCoefficients(unsigned seed) : random_(seed) {}

    long long Between(long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random_);
    }
    Coefficient Next(bool nonZero) {
        for (;;) {
            Coefficient made = Make();
            if (!nonZero || sgn(made.value) != 0) {
                return made;
            }
        }
    }

  private:
    Coefficient Make() {
        const char separator = Between(0, 1) == 0 ? '.' : ',';
        switch (Between(0, 2)) {
            case 0: {
                const long k = static_cast<long>(Between(-30, 30));
                return {std::to_string(k), mpq_class(k)};
            }
            case 1: {
                const long k = static_cast<long>(Between(-9999, 9999));
                return {Decimal(k, 2, separator), mpq_class(k, 100L)};
            }
            default: {
                const long p = static_cast<long>(Between(-40, 40));
                const long q = static_cast<long>(Between(1, 40));
                mpq_class value(p, q);
                // p and q may share a factor, as in 6/4, and GMP's rational arithmetic expects
                // lowest terms. The text keeps 6/4 as drawn, so the reader meets unreduced
                // fractions too.
                value.canonicalize();
                return {std::to_string(p) + "/" + std::to_string(q), value};
            }
        }
    }
    std::mt19937_64 random_;
};

// Tells whether √d is rational. d must be in lowest terms: 8/2 equals 4, yet neither 8 nor 2 is a
// square.
bool IsRationalSquare(const mpq_class& d) {
    return mpz_perfect_square_p(d.get_num_mpz_t()) != 0 &&
           mpz_perfect_square_p(d.get_den_mpz_t()) != 0;
}

// (−b ± √D) / (2a) at 300 bits, as 15 significant digits laid out the way the window writes.
std::string Reference(const mpq_class& a, const mpq_class& b, const mpq_class& d, int sign,
                      char separator) {
    // 300 bits are about 90 decimal digits, so even when -b and ±√D nearly cancel, far more than
    // the 15 compared digits remain.
    MpfrValue x(300);
    MpfrValue y(300);
    mpfr_set_q(x, d.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(x, x, MPFR_RNDN);
    if (sign < 0) {
        mpfr_neg(x, x, MPFR_RNDN);
    }
    // Negation yields an expression object in GMP's C++ interface, so it is stored first to have
    // an mpq_t to pass on; twoA exists for the same reason.
    const mpq_class minusB = -b;
    mpfr_set_q(y, minusB.get_mpq_t(), MPFR_RNDN);
    mpfr_add(x, x, y, MPFR_RNDN);
    const mpq_class twoA = 2 * a;
    mpfr_set_q(y, twoA.get_mpq_t(), MPFR_RNDN);
    mpfr_div(x, x, y, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    // The exact root is irrational, so it never lies halfway between two 15-digit decimals and the
    // rule for ties cannot matter. The null buffer makes MPFR allocate the string, which is copied
    // before mpfr_free_str releases it.
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 15, x, MPFR_RNDN);
    std::string text(digits);
    mpfr_free_str(digits);
    // digits "[-]ddd…" stand for 0.ddd… × 10^exponent; laid out as plain decimals here.
    const bool negative = text.front() == '-';
    std::string mantissa = negative ? text.substr(1) : text;
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    const long point = static_cast<long>(exponent);  // digits before the separator
    std::string out = negative ? "-" : "";
    // Digits 123 with exponent -2 give 0.00123, and 1618 with exponent 1 gives 1.618. The drawn
    // coefficients keep the roots roughly between 1E-4 and 1E+4, so few zeros are ever added.
    if (point <= 0) {
        out += std::string("0") + separator + std::string(static_cast<std::size_t>(-point), '0') +
               mantissa;
    } else if (static_cast<std::size_t>(point) >= mantissa.size()) {
        out += mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    } else {
        out += mantissa.substr(0, static_cast<std::size_t>(point)) + separator +
               mantissa.substr(static_cast<std::size_t>(point));
    }
    return out;
}

TEST(ExactRoots, IrrationalRootsAreTheExactRootsRoundedToFifteenDigits) {
    RandomCoefficients source(7u);
    Press point(DecimalSeparator::Point);
    Press comma(DecimalSeparator::Comma);
    int checked = 0;
    while (checked < 100000) {
        const Coefficient a = source.Next(true);
        const Coefficient b = source.Next(false);
        const Coefficient c = source.Next(false);
        const mpq_class d = b.value * b.value - 4 * a.value * c.value;
        // Rational roots are left out because they could sit on a rounding tie; c = 0 falls here
        // too, since D is then b². A skipped draw leaves the counter alone, so the two windows
        // still take turns.
        if (sgn(d) <= 0 || IsRationalSquare(d)) {
            continue;
        }
        Press& press = checked % 2 == 0 ? point : comma;
        const char separator = SeparatorChar(press.separator);
        press.Type(a.text, b.text, c.text).Solve();
        SCOPED_TRACE("«" + a.text + "», «" + b.text + "», «" + c.text + "»");
        // The labels follow the sign before √D, not the size: with a negative a, Label11 holds the
        // smaller root.
        ASSERT_EQ(press["Label11"], Reference(a.value, b.value, d, 1, separator));
        ASSERT_EQ(press["Label13"], Reference(a.value, b.value, d, -1, separator));
        ++checked;
    }
}

TEST(ExactRoots, WithoutBTheRootsDifferOnlyInTheirSign) {
    RandomCoefficients source(11u);
    Press press(DecimalSeparator::Comma);
    for (int i = 0; i < 20000; ++i) {
        const Coefficient a = source.Next(true);
        const Coefficient c = source.Next(true);
        // Equal signs make D = -4ac negative, so there are no real roots to compare. Skipped draws
        // still count toward the 20000.
        if (sgn(a.value) == sgn(c.value)) {
            continue;
        }
        press.Type(a.text, "0", c.text).Solve();
        SCOPED_TRACE("«" + a.text + "», «0», «" + c.text + "»");
        const std::string& x1 = press["Label11"];
        const std::string& x2 = press["Label13"];
        // front() on an empty string is undefined, so an empty caption has to end the test here.
        ASSERT_FALSE(x1.empty());
        ASSERT_EQ(x1.front() == '-' ? x1.substr(1) : "-" + x1, x2);
    }
}

}  // namespace
}  // namespace torvilek
