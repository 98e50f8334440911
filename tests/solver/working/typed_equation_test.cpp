// Regression tests: the working and the answer are those of the equation typed, one test for
// each fault that once showed another equation's, stale values or working that does not hold.
#include <gtest/gtest.h>

#include <span>

#include "tests/solver/solve_fixture.h"
#include "window/working_rows.h"

namespace torvilek {
namespace {

class TypedEquationTest : public PressTest {};

INSTANTIATE_TEST_SUITE_P(BothSeparators, TypedEquationTest, BothSeparators(), SeparatorName);

// «2,5» once read as 2, so the line showed 2,5 and computed with 2.
TEST_P(TypedEquationTest, DecimalCommaReadAsItsWholePart) {
    press.Type("2,5", "7", "1").Solve();
    EXPECT_EQ(press["Label6"], press.Expected("D  =  7 - 4 * 2#5 * (1) = 39"));
    EXPECT_EQ(press["Label10"], "5");
    press.Type("1", "-3", "2,25").Solve();
    EXPECT_EQ(press["Label22"], press.Expected("X1  =  1#5,    X2  =  1#5"));
    press.Type("1,2", "0", "0").Solve();
    EXPECT_EQ(press["Label10"], press.Expected("2#4"));
    // The fractional root text is read back whole with either separator.
    press.Type("1", "-2", "4.25").Solve();
    EXPECT_EQ(press["Label9"], press.Expected("2 + 3#60555127546399"));
}

struct AnswerRow {
    const char *a, *b, *c, *answer;
};

// Presses once for each row, on the same window, and checks the answer line.
void ExpectAnswers(Press& press, std::span<const AnswerRow> rows) {
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(std::string(row.a) + "|" + row.b + "|" + row.c);
        press.Type(row.a, row.b, row.c).Solve();
        EXPECT_EQ(press["Label22"], press.Expected(row.answer));
    }
}

// D = 0 once skipped the roots and showed stale or preliminary values.
TEST_P(TypedEquationTest, ZeroDiscriminantLeftWithoutRoots) {
    const AnswerRow rows[] = {
        {"1", "2", "1", "X1  =  -1,    X2  =  -1"},
        {"1", "-3", "2,25", "X1  =  1#5,    X2  =  1#5"},
        {"-1", "0", "0", "X1  =  0,    X2  =  0"},
        {"1", "-4", "4", "X1  =  2,    X2  =  2"},
        {"4", "4", "1", "X1  =  -0#5,    X2  =  -0#5"},
    };
    press.Type("1", "7", "12").Solve();  // leaves -3 and -4 to go stale
    ExpectAnswers(press, rows);
}

// The textbook formula gave -7.45e-9 for the small root of x² + 10⁸x + 1.
TEST_P(TypedEquationTest, SmallRootLostToCancellation) {
    press.Type("1", "100000000", "1").Solve();
    EXPECT_EQ(press["Label11"], "-1E-8");
    EXPECT_EQ(press["Label13"], "-100000000");
    press.Type("1", "-100000000", "1").Solve();
    EXPECT_EQ(press["Label11"], "100000000");
    EXPECT_EQ(press["Label13"], "1E-8");
    press.Type("1", "-1000", "0,001").Solve();
    EXPECT_EQ(press["Label13"], press.Expected("1#000000001E-6"));
}

struct NoRootsRow {
    const char* name;
    const char *a, *b, *c, *answer;
};

void PrintTo(const NoRootsRow& row, std::ostream* out) {
    *out << row.name;
}

const NoRootsRow kNoRootsRows[] = {
    {"a beyond doubles", "1e400", "7", "1", "числа слишком велики"},
    {"b beyond doubles", "1", "1e400", "1", "числа слишком велики"},
    {"negative b beyond doubles", "1", "-1e400", "1", "числа слишком велики"},
    {"c beyond doubles", "1", "1", "-1e400", "числа слишком велики"},
    {"b squared beyond doubles", "1", "1e200", "1", "числа слишком велики"},
    {"a root beyond doubles", "1e-300", "1e10", "1", "числа слишком велики"},
    {"zero a and a vast b", "0", "1e200", "1", "числа слишком велики"},
    {"zero a", "0", "7", "12", "a = 0: не квадратное"},
    {"empty boxes", "", "", "", "a = 0: не квадратное"},
    {"zero a and b", "0", "0", "-1", "a = 0: не квадратное"},
    {"no real roots", "1", "2", "5", "корней нет"},
    {"no real roots with negative b", "1", "-2", "5", "корней нет"},
    {"no real roots with a decimal c", "1", "-2", "4.25", "корней нет"},
    {"a not a number before a vast b", "2x", "1e400", "1", "a: не число"},
    {"b not a number after a vast a", "1e400", "x", "1", "b: не число"},
    {"b not a number with zero a", "0", "abc", "1", "b: не число"},
    {"c with a root sign", "1", "1", "√2", "c: не число"},
    {"no box a number", "x", "y", "z", "a, b, c: не число"},
};

class NoRootsTest : public PressRowTest<NoRootsRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, NoRootsTest, RowsWithBothSeparators(kNoRootsRows),
                         RowAndSeparatorName<NoRootsRow>);

// Without two real roots the answer line once showed leftovers as if they were roots.
TEST_P(NoRootsTest, AnswerLineForEquationsWithoutTwoRoots) {
    press.Type("1", "-7", "12").Solve();  // quotients and roots that must not survive
    press.Type(row.a, row.b, row.c).Solve();
    EXPECT_EQ(press["Label22"], row.answer);
    EXPECT_EQ(press["Label11"], "");
    EXPECT_EQ(press["Label13"], "");
}

// An unreadable a once left b's first digit standing in for it, and a failed D the last run's.
TEST_P(TypedEquationTest, StaleOrBorrowedDiscriminant) {
    press.Type("1", "7", "12").Solve();
    press.Type("1e400", "7", "1").Solve();
    EXPECT_EQ(press["Label5"], "");
    EXPECT_EQ(press["Label12"], "");
    EXPECT_EQ(press["Label6"], "D  =  7 - 4 * 1E400 * (1) = ");
    EXPECT_EQ(press["Label9"], " - 7 + ");

    press.Type("1", "2", "5").Solve();
    press.Type("1", "1e200", "1").Solve();  // b² overflows
    EXPECT_EQ(press["Label5"], "");
    EXPECT_EQ(press["Label6"], "D  =  1E200 - 4 * 1 * (1) = ");

    press.Type("1", "-1e400", "1").Solve();
    EXPECT_EQ(press["Label6"], "D  =  (-1E400) - 4 * 1 * (1) = ");
    EXPECT_EQ(press["Label9"], "1E400 + ");
    EXPECT_EQ(press["Label15"], "1E400 - ");
}

// On a first run with an unreadable a the denominators showed "Label10" and "Label14".
TEST_P(TypedEquationTest, PlaceholderDenominators) {
    press.Type("1e400", "7", "1").Solve();
    EXPECT_EQ(press["Label10"], "");
    EXPECT_EQ(press["Label14"], "");
    press.Type("2", "-7", "3").Solve();
    EXPECT_EQ(press["Label10"], "4");
}

// Coefficients all far below 1 underflowed b² and 4ac to nothing: «1e-200», «1e-200»,
// «-1e-200» answered 2 and -0.5, and the same with c positive gave roots where there are none.
TEST_P(TypedEquationTest, TinyCoefficientsLostTheDiscriminantToUnderflow) {
    const AnswerRow rows[] = {
        {"1e-200", "1e-200", "-1e-200", "X1  =  0#618033988749895,    X2  =  -1#61803398874989"},
        {"1e-200", "1e-200", "1e-200", "корней нет"},
        {"1e-160", "3e-160", "1e-160", "X1  =  -0#381966011250105,    X2  =  -2#61803398874989"},
        {"2e-320", "-6e-320", "4e-320", "X1  =  2,    X2  =  1"},
        {"1e-300", "0", "-4e-300", "X1  =  2,    X2  =  -2"},
    };
    ExpectAnswers(press, rows);
}

// Coefficients went through binary doubles first: (x − 0,7)² gave D = -2,2E-16 and no roots,
// roots in tenths came out as 8,50000000000001, and ±√2 with different last digits.
TEST_P(TypedEquationTest, TypedEquationSolvedAsADifferentOne) {
    const AnswerRow rows[] = {
        {"1", "-1,4", "0,49", "X1  =  0#7,    X2  =  0#7"},
        {"3", "-45.6", "170.85", "X1  =  8#5,    X2  =  6#7"},
        {"2", "0", "-4", "X1  =  1#4142135623731,    X2  =  -1#4142135623731"},
        {"1", "0", "-1/9", "X1  =  0#333333333333333,    X2  =  -0#333333333333333"},
        {"1/3", "-1", "2/3", "X1  =  2,    X2  =  1"},
        {"1e-400", "0", "-1e-400", "X1  =  1,    X2  =  -1"},
    };
    ExpectAnswers(press, rows);
    press.Type("1", "-1,4", "0,49").Solve();
    EXPECT_EQ(press["Label6"], press.Expected("D  =  (-1#4) - 4 * 1 * (0#49) = 0"));
    press.Type("3", "-45,6", "170,85").Solve();
    EXPECT_EQ(press["Label6"], press.Expected("D  =  (-45#6) - 4 * 3 * (170#85) = 29#16"));
}

// «−5» from a book, «- 5», «1/2», «1 000» and «-1е3» read as 0, 1 or -1, beside the typed text.
TEST_P(TypedEquationTest, NumbersAsPupilsWriteThemReadAsSomethingElse) {
    const AnswerRow rows[] = {
        {"1", "\u22125", "6", "X1  =  3,    X2  =  2"},
        {"1", "\u2013 5", "6", "X1  =  3,    X2  =  2"},
        {"1", "- 5", "6", "X1  =  3,    X2  =  2"},
        {"1/2", "-3/2", "1", "X1  =  2,    X2  =  1"},
        {"1", "-1 001", "1 000", "X1  =  1000,    X2  =  1"},
        {"1", "-1\u04353", "0", "X1  =  1000,    X2  =  0"},
        {"\u00A01 ", " 7\t", "12\u2009", "X1  =  -3,    X2  =  -4"},
    };
    ExpectAnswers(press, rows);
}

// Without roots the fraction rows still showed √|D| over 2a, and denominators of 0.
TEST_P(TypedEquationTest, FalseWorkingShownWithoutRoots) {
    constexpr auto rootRows = WorkingRows::RootRows();
    const AnswerRow withoutRoots[] = {
        {"1", "1", "1", "корней нет"},
        {"0", "7", "12", "a = 0: не квадратное"},
        {"1", "1e400", "1", "числа слишком велики"},
        {"1", "2x", "1", "b: не число"},
    };
    for (const AnswerRow& row : withoutRoots) {
        SCOPED_TRACE(row.answer);
        press.Type(row.a, row.b, row.c).Solve();
        ASSERT_EQ(press["Label22"], row.answer);
        for (const char* name : rootRows) {
            EXPECT_FALSE(press.model.Get(name).visible) << name;
        }
        for (const char* name : {"Label7", "Label21", "Label22"}) {
            EXPECT_TRUE(press.model.Get(name).visible) << name;
        }
        // A box that is not a number leaves no equation to write a discriminant for.
        const bool written = std::string_view(row.answer).find("не число") == std::string::npos;
        for (const char* name : {"Label6", "Label23"}) {
            EXPECT_EQ(press.model.Get(name).visible, written) << name;
        }
        press.Type("1", "7", "12").Solve();
        for (const char* name : rootRows) {
            EXPECT_TRUE(press.model.Get(name).visible) << name;
        }
    }
}

}  // namespace
}  // namespace torvilek
