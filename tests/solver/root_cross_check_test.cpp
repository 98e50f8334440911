// The shown roots against an independent computation in long double, for coefficient triples
// typed the way users type them: small integers, decimals with either separator, and wide
// magnitudes. Each root must agree to a few units in its 15th significant digit, widened only
// by what rounding the discriminant in double can cost when the roots lie close together.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "number_text.h"
#include "solve_fixture.h"

namespace torvilek {
namespace {

// A coefficient as typed, and its exact value.
struct Typed {
    std::string text;
    long double value;
};

struct Triple {
    Typed a, b, c;
};

std::string Digits(long long k) {
    return std::to_string(k);
}

// k × 10^-places written with the given separator: (-125, 2, ',') -> "-1,25".
Typed Decimal(long long k, int places, char separator) {
    std::string digits = Digits(k < 0 ? -k : k);
    if (places > 0) {
        digits.insert(0, static_cast<std::size_t>(std::max(0, places + 1 - int(digits.size()))),
                      '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, separator);
    }
    return {(k < 0 ? "-" : "") + digits,
            static_cast<long double>(k) / std::pow(10.0L, static_cast<long double>(places))};
}

// m × 10^exponent in exponent form: (-12345, -130) -> "-1.2345e-126".
Typed Scientific(long long m, int exponent, char separator) {
    Typed mantissa = Decimal(m, 4, separator);
    mantissa.text += (exponent % 2 == 0 ? "e" : "E") + std::to_string(exponent);
    mantissa.value *= std::pow(10.0L, static_cast<long double>(exponent));
    return mantissa;
}

class TripleSource {
  public:
    explicit TripleSource(unsigned seed) : random_(seed) {}

    long long Between(long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random_);
    }
    char Separator() { return Between(0, 1) == 0 ? '.' : ','; }

    Triple SmallIntegers() {
        return {Decimal(Between(-20, 20), 0, '.'), Decimal(Between(-40, 40), 0, '.'),
                Decimal(Between(-60, 60), 0, '.')};
    }
    Triple Decimals() {
        const auto one = [&] {
            return Decimal(Between(-99999, 99999), static_cast<int>(Between(1, 4)), Separator());
        };
        return {one(), one(), one()};
    }
    // Each coefficient anywhere from 1e-140 to 1e140: b² and 4ac stay within a double.
    Triple Wide() {
        const auto one = [&] {
            return Scientific(Between(-99999, 99999), static_cast<int>(Between(-140, 140)),
                              Separator());
        };
        return {one(), one(), one()};
    }
    // All three far below 1 together, so b² and 4ac underflow unless the roots are scaled.
    Triple Tiny() {
        const int common = static_cast<int>(Between(-300, -160));
        const auto one = [&] {
            return Scientific(Between(-99999, 99999), common + static_cast<int>(Between(-4, 4)),
                              Separator());
        };
        return {one(), one(), one()};
    }

  private:
    std::mt19937_64 random_;
};

// One unit in the 15th significant digit of x.
long double Unit15(long double x) {
    return std::pow(10.0L, std::floor(std::log10(std::fabs(x))) - 14);
}

void ExpectRoot(const std::string& shown, long double exact, long double relative,
                const std::string& where) {
    SCOPED_TRACE(where + " shows [" + shown + "]");
    double value = 0;
    ASSERT_NO_THROW(value = ParseNumber(shown));
    if (exact == 0) {
        EXPECT_EQ(value, 0.0);
        return;
    }
    const long double tolerance = 4 * Unit15(exact) + std::fabs(exact) * relative;
    EXPECT_LE(std::fabs(value - exact), tolerance) << "exact " << static_cast<double>(exact);
}

void Check(Press& press, const Triple& t) {
    press.Type(t.a.text, t.b.text, t.c.text).Solve();
    const std::string where = "«" + t.a.text + "», «" + t.b.text + "», «" + t.c.text + "»";
    const std::string& answer = press["Label22"];
    const long double a = t.a.value, b = t.b.value, c = t.c.value;
    if (a == 0) {
        EXPECT_EQ(answer, "a = 0: не квадратное") << where;
        return;
    }
    constexpr long double kEps = DBL_EPSILON / 2;
    const long double d = b * b - 4 * a * c;
    // What rounding the coefficients and b² - 4ac to double can move the discriminant by.
    const long double slack = 8 * kEps * (b * b + std::fabs(4 * a * c));
    if (d < -slack) {
        EXPECT_EQ(answer, "корней нет") << where;
        return;
    }
    if (d <= slack && answer == "корней нет") {
        return;  // a double root, or nearly: either answer is as good as double can tell
    }
    ASSERT_EQ(answer.rfind("X1  =  ", 0), 0u) << where << " answers " << answer;
    const long double s = std::sqrt(std::max(d, 0.0L));
    // The root whose numerator adds magnitudes, then the other from the product c / a.
    const long double q = -(b + std::copysign(s, b)) / 2;
    long double x1 = 0, x2 = 0;
    if (q != 0) {
        x1 = b >= 0 ? c / q : q / a;
        x2 = b >= 0 ? q / a : c / q;
    }
    // Both roots inherit the relative error of the wide one, whose √D carries the rounding.
    const long double rootSlack =
        s > 0 ? std::min(slack / (2 * s), std::sqrt(slack)) : std::sqrt(slack);
    const long double wide = std::fabs(q / a);
    const long double relative = 8 * kEps + (wide > 0 ? rootSlack / (2 * std::fabs(a)) / wide : 0);
    ExpectRoot(press["Label11"], x1, relative, where + " x1");
    ExpectRoot(press["Label13"], x2, relative, where + " x2");
}

struct Kind {
    const char* name;
    Triple (TripleSource::*make)();
    int count;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class RootCrossCheck : public ::testing::TestWithParam<Kind> {};

TEST_P(RootCrossCheck, ShownRootsAgreeWithLongDouble) {
    const Kind& kind = GetParam();
    TripleSource source(20240605u + static_cast<unsigned>(kind.count));
    // One window pressed again and again, as a user would, with either separator.
    Press point(DecimalSeparator::Point);
    Press comma(DecimalSeparator::Comma);
    for (int i = 0; i < kind.count; ++i) {
        Check(i % 2 == 0 ? point : comma, (source.*kind.make)());
        if (::testing::Test::HasFailure()) {
            return;  // the first few failures say it all
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RootCrossCheck,
                         ::testing::Values(Kind{"SmallIntegers", &TripleSource::SmallIntegers,
                                                40000},
                                           Kind{"Decimals", &TripleSource::Decimals, 30000},
                                           Kind{"Wide", &TripleSource::Wide, 20000},
                                           Kind{"Tiny", &TripleSource::Tiny, 10000}),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace torvilek
