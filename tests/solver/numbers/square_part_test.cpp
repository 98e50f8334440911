// The square taken out of a radicand: completely below 10^24, by trial division and then by a
// factor search for what is left; above it as before. And the time the exact answer takes on the
// hardest radicands below 10^24, in the calling thread's CPU time.
#include "solver/numbers/square_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "solver/section/section.h"
#include "solver/section/section_writer.h"
#include "solver/solution/quadratic_solution.h"
#include "tests/row_name.h"
#include "tests/thread_cpu_timer.h"

namespace torvilek {
namespace {

struct SplitRow {
    const char* name;
    const char *n, *outside, *inside;
};

void PrintTo(const SplitRow& row, std::ostream* out) {
    *out << row.name;
}

// Primes written out: p and q near 10^8 are 99990001 and 99980003.
const SplitRow kSplitRows[] = {
    // A square prime factor between 10^6 and 10^12, with or without a cofactor of large primes.
    {"the prime just above 10^6 squared times one near 10^12", "999995999941999867999937",
     "1000003", "999989999993"},
    {"a square and a prime both just above 10^6", "1000195011907216513", "1000081", "1000033"},
    {"a prime near 10^9 squared times the prime just above 10^6", "980102926439958469000147",
     "989999993", "1000003"},
    {"p and q near 10^8 in p squared times q", "999600099986001399920003", "99990001", "99980003"},
    {"a prime near 3 times 10^8 squared times one near 10^7", "900001752000080290000931",
     "300000007", "10000019"},
    {"a cube of a prime near 10^8", "999700059993000599970001", "99990001", "99990001"},
    {"small primes beside a square of a large one", "144001248002772001836", "4000006", "9000051"},
    {"a prime near 10^11 squared times 99", "990000000059400000000891", "300000000009", "11"},
    {"a prime near 6 times 10^11 squared times 3", "999999067399541100002523", "577349999971", "3"},
    // No square in them: products of large primes, and primes.
    {"two primes near 10^12", "999998999988000011000011", "1", "999998999988000011000011"},
    {"a prime near 10^7 times one near 10^17", "999991899980999929999867", "1",
     "999991899980999929999867"},
    {"three primes near 10^8", "999400219956005999560021", "1", "999400219956005999560021"},
    {"the largest prime below 10^24", "999999999999999999999743", "1", "999999999999999999999743"},
    {"the first prime above 10^18", "1000000000000000003", "1", "1000000000000000003"},
    // Squares, and the edge.
    {"the square of the largest prime below 10^12", "999999999978000000000121", "999999999989",
     "1"},
    {"10^24 - 1", "999999999999999999999999", "3", "111111111111111111111111"},
    {"10^24", "1000000000000000000000000", "1000000000000", "1"},
    // Above 10^24, as before: squares of the trial primes and a square rest come out; the square
    // of a prime above them beside a cofactor stays under the root.
    {"a square above 10^24", "1000012000054000108000081", "1000006000009", "1"},
    {"a square rest above 10^24", "11999999999736000000001452", "1999999999978", "3"},
    {"a square of a large prime times another above 10^24", "1000003014000042049000147", "1",
     "1000003014000042049000147"},
};

class SplitSquareBelowTenToTheTwentyFour : public ::testing::TestWithParam<SplitRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, SplitSquareBelowTenToTheTwentyFour, ::testing::ValuesIn(kSplitRows),
                         NamedRow<SplitRow>);

TEST_P(SplitSquareBelowTenToTheTwentyFour, TakesOutEverySquareFactor) {
    const SplitRow& row = GetParam();
    const mpz_class n(row.n);
    const SquarePart part = SplitSquare(n);
    EXPECT_EQ(part.outside, mpz_class(row.outside));
    EXPECT_EQ(part.inside, mpz_class(row.inside));
    EXPECT_EQ(part.outside * part.outside * part.inside, n);
}

// The factor search walks differently for every number, and may meet p, q, p² or p·q first:
// whichever it meets, the square comes out.
TEST(SplitSquare, FindsTheSquareOfEveryKindOfLargeFactorsBelowTenToTheTwentyFour) {
    std::mt19937_64 random(2024);
    // A prime from 10^6 on, up to about 10^6 · 100^spread.
    const auto prime = [&](double spread) {
        const double exponent = 6 + spread * static_cast<double>(random() % 1000) / 500;
        const mpz_class from(static_cast<unsigned long>(std::pow(10.0, exponent)));
        mpz_class found;
        mpz_nextprime(found.get_mpz_t(), from.get_mpz_t());
        return found;
    };
    const mpz_class limit("1000000000000000000000000");
    for (int i = 0; i < 60; ++i) {
        const mpz_class p = prime(1);
        const mpz_class q = prime(1 + i % 3);
        const mpz_class r = prime(1);
        if (p == q || q == r || p == r || p * p * q >= limit || p * q * r >= limit) {
            continue;
        }
        const SquarePart square = SplitSquare(p * p * q);
        EXPECT_EQ(square.outside, p) << p << "² · " << q;
        EXPECT_EQ(square.inside, q) << p << "² · " << q;
        const SquarePart none = SplitSquare(p * q * r);
        EXPECT_EQ(none.outside, 1) << p << " · " << q << " · " << r;
    }
}

TEST(SplitSquare, TheSectionWritesTheRootReduced) {
    for (const DecimalSeparator separator : {DecimalSeparator::Point, DecimalSeparator::Comma}) {
        const std::vector<std::string> lines = WrittenLines(
            SectionOf(QuadraticSolution::Of(1, 0, mpq_class("-1000195011907216513"))), separator);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find("X1 = 1000081√1000033"), std::string::npos) << lines.front();
    }
}

// The hardest radicands below 10^24: a square found only by the factor search at its longest, a
// product of two primes too large for it to find (the whole search), and three primes.
TEST(SplitSquare, TheExactAnswerOfTheHardestRadicandsTakesUnderAMillisecond) {
    for (const char* c : {"-999600099986001399920003", "-999998999988000011000011",
                          "-999400219956005999560021", "-999999999999999999999743"}) {
        double fastest = 1e9;
        // The fastest of a few runs: the machine's other work can slow one down, never speed it.
        for (int run = 0; run < 5; ++run) {
            const ThreadCpuTimer timer;
            const std::vector<std::string> lines = WrittenLines(
                SectionOf(QuadraticSolution::Of(1, 0, mpq_class(c))), DecimalSeparator::Comma);
            fastest = std::min(fastest, timer.Milliseconds());
            EXPECT_FALSE(lines.empty());
        }
        EXPECT_LT(fastest, 1.0 * kThisBuildSlowdown) << c;
        RecordProperty(std::string("milliseconds ") + c, std::to_string(fastest));
    }
}

}  // namespace
}  // namespace torvilek
