/*
 * Checks the roots of a quadratic against their exact values rounded to fifteen digits.
 * Coefficients start as typed text, become exact rationals, and the discriminant is formed from
 * those before QuadraticRoot sees it. The result is compared as comma-separated text, so a
 * difference in any written digit fails the row.
 */
#include "quadratic_root.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../row_name.h"
#include "coefficient_reader.h"
#include "number_text.h"
#include "solve_failure.h"

namespace torvilek {
namespace {

// The expected texts follow the sign before the square root, not the size of the root: for -x² + 4
// the discriminant is 16, and plus gives 4 / -2 = -2.
struct RootRow {
    const char* name;
    const char *a, *b, *c;
    const char *plus, *minus;
};

mpq_class Read(const char* text) {
    return ReadCoefficient(text).value;
}

std::string Root(RootSign sign, const char* a, const char* b, const char* c) {
    // Rational arithmetic keeps this exact. In doubles, 1e16 - 4 for b = 100000000 would leave the
    // small root -1E-8 at the mercy of cancellation.
    const mpq_class d = Read(b) * Read(b) - 4 * Read(a) * Read(c);
    return FormatNumber(QuadraticRoot(sign, Read(a), Read(b), d), DecimalSeparator::Comma);
}

// The last three rows have a zero discriminant and test the rounding alone: 0,246913578024691 / 2
// is 0,1234567890123455, whose final 5 rounds up to 346.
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

class QuadraticRootTable : public ::testing::TestWithParam<RootRow> {};

TEST_P(QuadraticRootTable, IsTheExactRootRoundedToFifteenDigits) {
    const RootRow& row = GetParam();
    EXPECT_EQ(Root(RootSign::Plus, row.a, row.b, row.c), row.plus);
    EXPECT_EQ(Root(RootSign::Minus, row.a, row.b, row.c), row.minus);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuadraticRootTable, ::testing::ValuesIn(kRoots), NamedRow<RootRow>);

TEST(QuadraticRoot, FailsWithoutAQuadraticARealRootOrARootADoubleHolds) {
    EXPECT_THROW(Root(RootSign::Plus, "0", "7", "12"), SolveFailure);
    EXPECT_THROW(Root(RootSign::Minus, "1", "2", "5"), SolveFailure);
    // The minus root is near -1e310, beyond a double, while the plus root of the same equation is
    // near -1e-10 and must still be returned.
    EXPECT_THROW(Root(RootSign::Minus, "1e-300", "1e10", "1"), SolveFailure);
    EXPECT_NO_THROW(Root(RootSign::Plus, "1e-300", "1e10", "1"));
}

}  // namespace
}  // namespace torvilek
