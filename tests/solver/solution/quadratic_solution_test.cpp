/*
 * Checks solved equations in three ways: the roots rounded to 15 digits, the exact values behind
 * them, and the verdict on what can be shown. Coefficients start as typed texts and go through the
 * coefficient reader before QuadraticSolution::Of, so a change in the reader can fail these tests
 * as well. Exact values are compared as fractions and surds, without a tolerance. The first root
 * is the one with +√D, whichever of the two is greater.
 */
#include "solver/solution/quadratic_solution.h"

#include <gtest/gtest.h>

#include <ostream>

#include "solver/notation/number_text.h"
#include "solver/reading/coefficient_reader.h"
#include "tests/row_name.h"

namespace torvilek {
namespace {

// plus and minus are the expected texts of the roots with +√D and -√D. For -1, 0, 4 they are 4 /
// -2 = -2 and -4 / -2 = 2, so plus can be the smaller.
struct RootRow {
    const char* name;
    const char *a, *b, *c;
    const char *plus, *minus;
};

// The kind of each reading is not looked at, so pass only texts that read as numbers.
QuadraticSolution Solve(const char* a, const char* b, const char* c) {
    return QuadraticSolution::Of(ReadCoefficient(a).value, ReadCoefficient(b).value,
                                 ReadCoefficient(c).value);
}

// With b = 100000000, D is 1E+16 - 4, and -b + √D in doubles would lose most digits of the small
// root. In the row of nines the double root is 0.99999999999999995, whose rounding carries all the
// way to 1.
const RootRow kRoots[] = {
    {"whole roots", "1", "7", "12", "-3", "-4"},
    {"a square of a decimal", "1", "-1,4", "0,49", "0,7", "0,7"},
    {"roots in tenths", "3", "-45,6", "170,85", "8,5", "6,7"},
    {"plus and minus root two", "2", "0", "-4", "1,4142135623731", "-1,4142135623731"},
    {"negative a", "-1", "0", "4", "-2", "2"},
    {"fractions", "1/3", "-1", "2/3", "2", "1"},
    {"a third", "3", "-1", "0", "0,333333333333333", "0"},
    {"small root beside a large one", "1", "100000000", "1", "-1E-8", "-100000000"},
    {"golden ratio", "1", "-1", "-1", "1,61803398874989", "-0,618033988749895"},
    {"a half at the 16th digit goes away from zero", "1", "-0,246913578024691",
     "0,01524157875323879257735141137025", "0,123456789012346", "0,123456789012346"},
    {"and the same below zero", "1", "0,246913578024691", "0,01524157875323879257735141137025",
     "-0,123456789012346", "-0,123456789012346"},
    {"nines round up to the next power", "1", "-1,9999999999999999",
     "0,9999999999999999000000000000000025", "1", "1"},
};

// Prints a row by its name in the test list.
void PrintTo(const RootRow& row, std::ostream* out) {
    *out << row.name;
}

class RoundedRootTable : public ::testing::TestWithParam<RootRow> {};

TEST_P(RoundedRootTable, IsTheExactRootRoundedToFifteenDigits) {
    const RootRow& row = GetParam();
    const QuadraticSolution s = Solve(row.a, row.b, row.c);
    ASSERT_TRUE(s.HasRealRoots());
    EXPECT_EQ(FormatNumber(s.rounded[0].Value(), DecimalSeparator::Comma), row.plus);
    EXPECT_EQ(FormatNumber(s.rounded[1].Value(), DecimalSeparator::Comma), row.minus);
    // The exact roots are roots.
    for (const Surd& x : s.roots) {
        // Horner's form in exact arithmetic: for 2x² - 4 at √2 it gives 4 - 4 = 0. A rounded root
        // would leave a remainder, so this checks the exact roots apart from the rounded ones.
        const Surd value = (Surd(s.a) * x + Surd(s.b)) * x + Surd(s.c);
        EXPECT_TRUE(value.IsRational() && sgn(value.rational) == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundedRootTable, ::testing::ValuesIn(kRoots), NamedRow<RootRow>);

// Each kind of root, with D, the vertex and √|D| found once for all of them.
TEST(QuadraticSolution, KnowsTheKindOfItsRoots) {
    // D = 49 - 48 = 1, so the roots are (7 ± 1) / 6, and the vertex is at x = 7/6 with y = 4 -
    // 49/12 = -1/12.
    const QuadraticSolution rational = Solve("3", "-7", "4");
    EXPECT_EQ(rational.kind, RootKind::Rational);
    EXPECT_EQ(rational.discriminant, 1);
    EXPECT_EQ(rational.roots[0], Surd(mpq_class(4, 3)));
    EXPECT_EQ(rational.roots[1], Surd(mpq_class(1)));
    EXPECT_EQ(rational.vertexX, mpq_class(7, 6));
    EXPECT_EQ(rational.vertexY, mpq_class(-1, 12));

    const QuadraticSolution surd = Solve("1/2", "1", "-1");  // D = 3, (−1 ± √3)
    EXPECT_EQ(surd.kind, RootKind::Irrational);
    EXPECT_EQ(surd.discriminant, 3);
    EXPECT_EQ(surd.roots[0], Surd(-1, 1, 3));
    EXPECT_EQ(surd.discriminantRoot, Surd(0, 1, 3));

    // D = 4 - 20 = -16. discriminantRoot is √|D|, the real 4, while the roots -1 ± 2√-1 keep the
    // minus under the radical.
    const QuadraticSolution complex = Solve("1", "2", "5");
    EXPECT_EQ(complex.kind, RootKind::Complex);
    EXPECT_EQ(complex.roots[0], Surd(-1, 2, -1));
    EXPECT_EQ(complex.roots[1], Surd(-1, -2, -1));
    EXPECT_EQ(complex.discriminantRoot, Surd(mpq_class(4)));

    const QuadraticSolution twice = Solve("1", "-1,4", "0,49");
    EXPECT_EQ(twice.kind, RootKind::Double);
    EXPECT_EQ(twice.roots[0], Surd(mpq_class(7, 10)));

    // With a = 0 this is 7x + 12 = 0, and the discriminant is still b² = 49.
    const QuadraticSolution line = Solve("0", "7", "12");
    EXPECT_EQ(line.kind, RootKind::Linear);
    EXPECT_EQ(line.roots[0], Surd(mpq_class(-12, 7)));
    EXPECT_EQ(line.discriminant, 49);
    EXPECT_EQ(Solve("0", "0", "5").kind, RootKind::None);
}

// What can be shown, decided once: the answer, the section and the graph follow it.
TEST(QuadraticSolution, GivesOneVerdictOnWhatCanBeShown) {
    const struct {
        const char *a, *b, *c;
        Verdict verdict;
        bool discriminantFits, drawable;
    } rows[] = {
        {"1", "7", "12", Verdict::Shown, true, true},
        // X2 ≈ -1E+310.
        {"1e-300", "1e10", "1", Verdict::TooLarge, true, false},
        {"1e200", "0", "1e200", Verdict::TooLarge, false, false},
        // Far beyond, told without rounding; and on either side of the largest double.
        {"1e-1000", "1", "1", Verdict::TooLarge, true, false},
        {"1e-308", "1", "0", Verdict::Shown, true, true},      // X2 = -1E+308
        {"5e-309", "1", "0", Verdict::TooLarge, true, false},  // X2 = -2E+308
        {"0", "1e200", "1", Verdict::TooLarge, false, false},
        {"1", "1", "1e-320", Verdict::Shown, true, true},
        {"1", "0", "-1e-305", Verdict::Shown, true, true},
        // 10^-700 has no exact form short enough; the graph puts it at 0.
        {"1", "1", "1e-700", Verdict::NoExactForm, true, true},
        // The vertex's x, -5E+309, is beyond a double: no graph, the rest stays.
        {"1e-320", "1e-10", "1e300", Verdict::Shown, true, false},
        // A line's root beyond a double.
        {"0", "1e-300", "1e300", Verdict::Shown, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " | " + row.b + " | " + row.c);
        // The three results are compared one by one because none settles the others: 0, 1e200, 1
        // has the tiny root -1E-200 but D = 1E+400, beyond a double, while 1, 1, 1e-700 has no
        // exact form and can still be drawn.
        const QuadraticSolution s = Solve(row.a, row.b, row.c);
        EXPECT_EQ(s.verdict, row.verdict);
        EXPECT_EQ(s.discriminantFits, row.discriminantFits);
        EXPECT_EQ(s.drawable, row.drawable);
    }
}

}  // namespace
}  // namespace torvilek
