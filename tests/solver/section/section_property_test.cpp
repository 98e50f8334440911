// The textbook answer checked against the equation over many random equations: small integers,
// two-decimal numbers, fractions and a spread of powers of ten, and equations built from two
// rational roots.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/section/section_writer.h"
#include "solver/solution/quadratic_solution.h"
#include "tests/solver/answer_check.h"

namespace torvilek {
namespace {

// 100,000 equations in four shards of their own seeds, which CTest runs side by side: under the
// sanitizers, which slow every GMP call by much, one shard takes as long as the slowest tests.
constexpr int kShards = 4;
constexpr int kEquations = 100000 / kShards;

// Coefficients as pupils meet them, and some far from it.
class Coefficients {
  public:
    explicit Coefficients(std::uint64_t seed) : random_(seed) {}

    mpq_class Next() {
        switch (Between(0, 9)) {
            case 0:
            case 1:
            case 2:
                return Between(-20, 20);
            case 3:
            case 4:
                return Canonical(Between(-2000, 2000), 100);
            case 5:
            case 6:
                return Fraction(30, 12);
            case 7: {
                mpq_class x = Between(-999, 999);
                const long power = Between(-40, 40);
                mpz_class scale;
                mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power)));
                return power < 0 ? mpq_class(x / scale) : mpq_class(x * scale);
            }
            default:
                return Fraction(1000000, 1000);
        }
    }
    // p/q with |p| ≤ top and 1 ≤ q ≤ bottom.
    mpq_class Fraction(long top, long bottom) {
        return Canonical(Between(-top, top), Between(1, bottom));
    }
    long Between(long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random_);
    }

  private:
    static mpq_class Canonical(long top, long bottom) {
        mpq_class q(top, bottom);
        q.canonicalize();
        return q;
    }
    std::mt19937_64 random_;
};

class ExactAnswerProperty : public ::testing::TestWithParam<int> {};

TEST_P(ExactAnswerProperty, EveryTextReadsBackAsTheTrueValue) {
    Coefficients next(20261222u + static_cast<std::uint64_t>(GetParam()));
    answer_check::Checked checked;
    for (int i = 0; i < kEquations; ++i) {
        const DecimalSeparator separator =
            i % 2 == 0 ? DecimalSeparator::Comma : DecimalSeparator::Point;
        const char mark = SeparatorChar(separator);
        mpq_class a = next.Next(), b = next.Next(), c = next.Next();
        if (i % 3 == 0) {
            // From two rational roots, so that rational and double roots come often.
            const mpq_class r1 = next.Fraction(12, 6);
            const mpq_class r2 = i % 9 == 0 ? r1 : next.Fraction(12, 6);
            a = next.Between(1, 6) * (i % 2 == 0 ? 1 : -1);
            b = -a * (r1 + r2);
            c = a * r1 * r2;
        }
        if (i % 20 == 0) {
            a = 0;
        }
        const Section section = SectionOf(QuadraticSolution::Of(a, b, c));
        if (section.Empty()) {
            continue;  // only for numbers beyond doubles, which these never come near
        }
        answer_check::CheckAnswer(section, a, b, c);
        answer_check::CheckText(section, WrittenLines(section, separator), mark, checked);
        if (::testing::Test::HasFailure()) {
            FAIL() << "a = " << a << ", b = " << b << ", c = " << c;
        }
    }
    // Every kind of answer was met many times.
    EXPECT_GT(checked.exactFactorisations, kEquations / 3);
    EXPECT_GT(checked.radicals, kEquations / 10);
    EXPECT_GT(checked.complexRoots, kEquations / 10);
    EXPECT_GT(checked.approximations, kEquations / 100);
}

INSTANTIATE_TEST_SUITE_P(Shards, ExactAnswerProperty, ::testing::Range(0, kShards));

}  // namespace
}  // namespace torvilek
