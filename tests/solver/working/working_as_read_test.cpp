// The working writes each coefficient as it was read, in one clean spelling, with the exact
// square root of the discriminant, and says which boxes hold no number.
#include <gtest/gtest.h>

#include <span>

#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

// Adds nothing to PressTest; the separate name ties the instantiation below to the tests of this
// file.
class WorkingAsReadTest : public PressTest {};

// Runs each TEST_P below once for every value of BothSeparators(). Without an instantiation their
// bodies would not run at all.
INSTANTIATE_TEST_SUITE_P(BothSeparators, WorkingAsReadTest, BothSeparators(), SeparatorName);

// Three texts as typed into the boxes and the captions one press must leave. The expected texts
// write # where the decimal mark belongs and go through press.Expected before they are compared.
struct LineRow {
    const char* name;
    const char *a, *b, *c;
    const char *label6, *label9, *label15;
};

// The captions hold no square: the 2 over b is drawn by another control. So "5 - 4 * 1 * (6) = 1"
// means 25 - 24 = 1, and the bare separators row gives 25 - 4 * 1 * 0.5 = 23.
TEST_P(WorkingAsReadTest, WritesEveryCoefficientInItsCleanSpelling) {
    // The rows fix the brackets: c always has them, a when it is negative, a fraction or a mixed
    // number, and b when it is negative. In the two numerators b changes sign instead: 5 becomes "
    // - 5", while -5 becomes "5" with no sign in front. A root of zero is still written, as "+ 0"
    // and "- 0".
    const LineRow rows[] = {
        {"empty boxes", "", "", "", "D  =  0 - 4 * 0 * (0) = 0", " - 0 + 0", " - 0 - 0"},
        {"plus signs", "+1", "+5", "+6", "D  =  5 - 4 * 1 * (6) = 1", " - 5 + 1", " - 5 - 1"},
        {"bare separators", "1,", "5.", ",5", "D  =  5 - 4 * 1 * (0#5) = 23",
         " - 5 + 4#79583152331272", " - 5 - 4#79583152331272"},
        {"negative a", "-2", "5", "3", "D  =  5 - 4 * (-2) * (3) = 49", " - 5 + 7", " - 5 - 7"},
        {"negative fraction a", "-1/2", "0", "1/2", "D  =  0 - 4 * (-1/2) * (1/2) = 1", " - 0 + 1",
         " - 0 - 1"},
        {"hyphen", "1", "\u20105", "6", "D  =  (-5) - 4 * 1 * (6) = 1", "5 + 1", "5 - 1"},
        {"em dash", "1", "\u20145", "6", "D  =  (-5) - 4 * 1 * (6) = 1", "5 + 1", "5 - 1"},
        {"negative fraction b", "1", "-1/3", "0", "D  =  (-1/3) - 4 * 1 * (0) = 0#111111111111111",
         "1/3 + 0#333333333333333", "1/3 - 0#333333333333333"},
        // Zeros a teacher would not write are left out, and a zero has no sign.
        {"negative zero b", "1", "-0", "-4", "D  =  0 - 4 * 1 * (-4) = 16", " - 0 + 4", " - 0 - 4"},
        {"leading and trailing zeros", "2,0", "-007", "0,50", "D  =  (-7) - 4 * 2 * (0#5) = 45",
         "7 + 6#70820393249937", "7 - 6#70820393249937"},
        {"zeros in whole numbers", "1,000", "-0,0", "-0", "D  =  0 - 4 * 1 * (0) = 0", " - 0 + 0",
         " - 0 - 0"},
        {"zeros in fractions", "001/002", "-03/01", "0/5", "D  =  (-3/1) - 4 * (1/2) * (0/5) = 9",
         "3/1 + 3", "3/1 - 3"},
        // a in brackets as b is: bare, «4 * 1 1/2 * (-1)» would read as 4 · 1 · 1/2.
        {"mixed number a", "1 1/2", "1", "-1", "D  =  1 - 4 * (1 1/2) * (-1) = 7",
         " - 1 + 2#64575131106459", " - 1 - 2#64575131106459"},
        {"vulgar fraction a", "½", "1", "0", "D  =  1 - 4 * (1/2) * (0) = 1", " - 1 + 1",
         " - 1 - 1"},
        {"zeros around an exponent's mantissa", "1", "-01,50e03", "0",
         "D  =  (-1#5E3) - 4 * 1 * (0) = 2250000", "1#5E3 + 1500", "1#5E3 - 1500"},
        {"mixed separators", "1", "-1.4", "0,49", "D  =  (-1#4) - 4 * 1 * (0#49) = 0", "1#4 + 0",
         "1#4 - 0"},
        {"digit groups", "1 000", "-1 000 000", "1",
         "D  =  (-1000000) - 4 * 1000 * (1) = 999999996000", "1000000 + 999999#998",
         "1000000 - 999999#998"},
        {"mixed number and vulgar fraction", "1", "1 1/2", "\u00BD",
         "D  =  (1 1/2) - 4 * 1 * (1/2) = 0#25", " - 1 1/2 + 0#5", " - 1 1/2 - 0#5"},
        {"sign in the denominator", "1", "1/-2", "0", "D  =  (-1/2) - 4 * 1 * (0) = 0#25",
         "1/2 + 0#5", "1/2 - 0#5"},
        {"brackets", "(2)", "(-5)", "(2)", "D  =  (-5) - 4 * 2 * (2) = 9", "5 + 3", "5 - 3"},
        {"exponent", "1", "1,5e3", "0", "D  =  1#5E3 - 4 * 1 * (0) = 2250000", " - 1#5E3 + 1500",
         " - 1#5E3 - 1500"},
        {"full width", "\uFF11", "\uFF0D\uFF15", "\uFF16", "D  =  (-5) - 4 * 1 * (6) = 1", "5 + 1",
         "5 - 1"},
        {"pasted line ends and invisible characters", "1\r\n", "-5\u200B", "\u00AD6\n",
         "D  =  (-5) - 4 * 1 * (6) = 1", "5 + 1", "5 - 1"},
    };
    // One press serves all the rows, so each row also shows that nothing of the row before it
    // stays in the three captions.
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.name);
        press.Type(row.a, row.b, row.c).Solve();
        EXPECT_EQ(press["Label6"], press.Expected(row.label6));
        EXPECT_EQ(press["Label9"], press.Expected(row.label9));
        EXPECT_EQ(press["Label15"], press.Expected(row.label15));
        // The square stands right after b as the line shows it.
        const Control& line = press.model.Get("Label6");
        // exponentAfter counts bytes up to the end of b. In "D  =  5 - 4 * 1 * (6) = 1" that is 7,
        // and in "D  =  (-5) - 4 * 1 * (6) = 1" it is 10, past the closing bracket. An offset one
        // byte out would cut a different four bytes here.
        EXPECT_EQ(line.caption.substr(line.exponentAfter, 4), " - 4");
    }
}

// Label12 is the register that keeps the root of |D|, and Label22 is the answer line. Keep b at
// "0" in new rows, because the test builds the numerator with a fixed " - 0 + " in front.
struct RootRow {
    const char* name;
    const char *a, *b, *c;
    const char* label12;
    const char* label22;
};

// √|D| is the exact root of the exact D, rounded to 15 digits, and shown with every root.
TEST_P(WorkingAsReadTest, WritesTheExactSquareRootOfTheDiscriminant) {
    // With c = -1/9, D is 4/9, its root 2/3 and the answers 1/3 and -1/3. With c = -2e-400, D is
    // 8e-400, which a double cannot hold although its root can. In the fifth row D is
    // 1.7976931348623156e308, which still fits a double, but rounded to 15 digits it would not, so
    // the root must not be taken from a rounded D. The last row has D = -8: the root of 8 is
    // written even though the answer is that there are no roots.
    const RootRow rows[] = {
        {"4/9", "1", "0", "-1/9", "0#666666666666667",
         "X1  =  0#333333333333333,    X2  =  -0#333333333333333"},
        {"16/81", "1", "0", "-4/81", "0#444444444444444",
         "X1  =  0#222222222222222,    X2  =  -0#222222222222222"},
        {"1/9", "1", "0", "-1/36", "0#333333333333333",
         "X1  =  0#166666666666667,    X2  =  -0#166666666666667"},
        {"below the smallest double", "1", "0", "-2e-400", "2#82842712474619E-200",
         "X1  =  1#4142135623731E-200,    X2  =  -1#4142135623731E-200"},
        {"rounding past the largest double", "1", "0", "-4,494232837155789e307",
         "1#34078079299426E+154", "X1  =  6#7039039649713E+153,    X2  =  -6#7039039649713E+153"},
        {"negative", "1", "0", "2", "2#82842712474619", "корней нет"},
    };
    for (const RootRow& row : rows) {
        SCOPED_TRACE(row.name);
        press.Type(row.a, row.b, row.c).Solve();
        // Label12 is compared with the literal first, so the next line may use it to build the
        // expected numerator.
        EXPECT_EQ(press["Label12"], press.Expected(row.label12));
        EXPECT_EQ(press["Label9"], press.Expected(" - 0 + ") + press["Label12"]);
        EXPECT_EQ(press["Label22"], press.Expected(row.label22));
    }
}

// For rows where only the answer line matters.
struct AnswerRow {
    const char* name;
    const char *a, *b, *c;
    const char* answer;
};

// Solves each row right after a complete solution and compares only the answer. 1, -7, 12 gives D
// = 49 - 48 = 1 and the roots 4 and 3, so a press that left Label22 alone would fail. The trace
// names the row, since every failure is reported from the same line of this helper.
void ExpectAnswers(Press& press, std::span<const AnswerRow> rows) {
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        press.Type("1", "-7", "12").Solve();  // a whole working that must not survive
        press.Type(row.a, row.b, row.c).Solve();
        EXPECT_EQ(press["Label22"], press.Expected(row.answer));
    }
}

TEST_P(WorkingAsReadTest, NamesEveryBoxThatIsNotANumberAndWritesNoDiscriminant) {
    // The bad boxes are named in the order a, b, c, whatever else is wrong. In the last row b is a
    // number, though a huge one, and c has a letter after its exponent, so only c is named and
    // nothing is said about size.
    const AnswerRow rows[] = {
        {"a and c", "x", "1", "y", "a, c: не число"},
        {"b", "1", "2x", "1", "b: не число"},
        {"all three", "x", "y", "z", "a, b, c: не число"},
        {"before too large and too small", "1", "1e400", "1e-100001x", "c: не число"},
    };
    ExpectAnswers(press, rows);
    // Every control of the working must be hidden after a refused press, including both bars and
    // the exponent, which are controls of their own.
    press.Type("x", "1", "y").Solve();
    for (const char* name : {"Label6", "Label23", "Label8", "Label9", "Line1", "Label10", "Label11",
                             "Label15", "Line2", "Label14", "Label13"}) {
        EXPECT_FALSE(press.model.Get(name).visible) << name;
    }
    // Hiding is not enough: the caption must be emptied too, so no old discriminant can be read
    // back. It starts as "D =  7", so an empty text here comes from a press.
    EXPECT_EQ(press["Label6"], "");
    // A refused press must not leave the working hidden for good; the next good input brings back
    // the line and its exponent.
    press.Type("1", "-7", "12").Solve();
    EXPECT_TRUE(press.model.Get("Label6").visible);
    EXPECT_TRUE(press.model.Get("Label23").visible);
}

TEST_P(WorkingAsReadTest, SaysWhenNumbersAreTooSmallOrTooLarge) {
    // When one number is too large and another too small, too large is reported. In the fourth row
    // one root is close to -b/a = -1.8e308, just past the largest double of about 1.797e308. In
    // the last a root is 1e10 / 1e-300 = 1e310. All the numbers typed in those two rows fit a
    // double, so the limit has to be applied to the roots as well.
    const AnswerRow rows[] = {
        {"too small", "1e-100001", "1", "1", "числа слишком малы"},
        {"a fraction too small", "1", "1", "1/1e100001", "числа слишком малы"},
        {"too large before too small", "1", "1e400", "1e-100001", "числа слишком велики"},
        // The roots beyond the largest double, a negative irrational and a positive rational.
        {"a negative root beyond doubles", "1e-155", "1.8e153", "1", "числа слишком велики"},
        {"a rational root beyond doubles", "1e-300", "-1e10", "0", "числа слишком велики"},
    };
    ExpectAnswers(press, rows);
}

// The row names the control it looks at, so one table can cover a denominator, a root, the
// discriminant line and the answer.
struct CaptionRow {
    const char* name;
    const char *a, *b, *c;
    const char* label;
    const char* caption;
};

// Whole numbers of 15 digits are written as they are; of 16, rounded to 15 in exponent form.
TEST_P(WorkingAsReadTest, RoundsSixteenDigitWholeNumbers) {
    // 2a = 2 * -617283945061728 = -1234567890123456 has 16 digits and is rounded, while the
    // 15-digit c of the fourth row stays whole and only D = -4c is rounded. In the last row the
    // root lies a hair below 999.9999999999995, so 15 digits round down to 999.999999999999.
    // Rounding to 16 digits first and then to 15 would give 1000.
    const CaptionRow rows[] = {
        {"15-digit root", "1", "-123456789012345", "0", "Label11", "123456789012345"},
        {"16-digit root", "1", "-1234567890123456", "0", "Label11", "1#23456789012346E+15"},
        {"16-digit 2a", "-617283945061728", "0", "0", "Label10", "-1#23456789012346E+15"},
        {"16-digit D", "1", "0", "308641972530864", "Label6",
         "D  =  0 - 4 * 1 * (308641972530864) = -1#23456789012346E+15"},
        {"a root just below a power of ten", "1", "0", "-999999,999999999", "Label22",
         "X1  =  999#999999999999,    X2  =  -999#999999999999"},
    };
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        press.Type(row.a, row.b, row.c).Solve();
        EXPECT_EQ(press[row.label], press.Expected(row.caption));
    }
}

}  // namespace
}  // namespace torvilek
