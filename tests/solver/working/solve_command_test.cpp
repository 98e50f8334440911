/*
 * Presses the solve command on a window model and checks what it leaves there: captions,
 * visibility, the list of changed controls, and the details and plot that the command itself
 * holds. Most tests type three coefficients with press.Type, call Solve and read controls by name,
 * once with each decimal separator. In the row tables a "#" in an expected text marks the place of
 * the separator, and press.Expected puts in the one under test. Two tables drive the discriminant
 * line and the root fractions, while separate tests cover the registers, repeated presses and
 * change reports. The last test builds its own command so that it can compare the answer line with
 * the details and the plot.
 */
#include "solver/working/solve_command.h"

#include <gtest/gtest.h>

#include "solver/plot/plot_view.h"
#include "tests/solver/solve_fixture.h"
#include "window/working_rows.h"

namespace torvilek {
namespace {

class SolveCommandTest : public PressTest {};

INSTANTIATE_TEST_SUITE_P(BothSeparators, SolveCommandTest, BothSeparators(), SeparatorName);

// Nothing is typed, so the equation solved is the one the window starts with: 1, 7, 12. D = 49 -
// 48 = 1, and the roots are (-7 + 1) / 2 = -3 and (-7 - 1) / 2 = -4. The discriminant line holds b
// without its square, because the place of the exponent is kept apart from the caption, in
// exponentAfter.
TEST_P(SolveCommandTest, InitialTextsGiveTheWholeSolution) {
    press.Solve();
    EXPECT_EQ(press["Label1"], "7");
    EXPECT_EQ(press["Label5"], "1");
    EXPECT_EQ(press["Label18"], "1");
    EXPECT_EQ(press["Label12"], "1");
    EXPECT_EQ(press["Label6"], "D  =  7 - 4 * 1 * (12) = 1");
    EXPECT_EQ(press["Label9"], " - 7 + 1");
    EXPECT_EQ(press["Label10"], "2");
    EXPECT_EQ(press["Label15"], " - 7 - 1");
    EXPECT_EQ(press["Label14"], "2");
    EXPECT_EQ(press["Label11"], "-3");
    EXPECT_EQ(press["Label13"], "-4");
    EXPECT_EQ(press["Label22"], "X1  =  -3,    X2  =  -4");
    // Compared with a window that was never pressed: solving the initial texts must not move this
    // control up or down.
    EXPECT_EQ(press.model.Get("Label23").top, WindowModel().Get("Label23").top);
}

TEST_P(SolveCommandTest, RevealsTheResultsAndLeavesTheRegistersHidden) {
    press.Solve();
    for (const Control& control : press.model.Controls()) {
        // A register is recognised by its place, at or beyond the right edge of the client area,
        // not by its name. A new control put out there is therefore expected to stay hidden, and
        // one inside the window to be visible after a press.
        const bool isRegister = control.left >= press.model.GetForm().clientWidth;
        EXPECT_EQ(control.visible, !isRegister) << control.name;
    }
}

// Expected captions for one equation. label1 is the first character of b as written, so "-" for -7
// and "1" for 1/2; label5 is |D| and label12 its square root. For 1, 2, 5 the line ends in D = 4 -
// 20 = -16, label5 is 16 and label12 is 4.
struct DiscriminantRow {
    const char* name;
    const char *a, *b, *c;
    const char* label1;
    const char* label6;
    const char* label5;  // after the square root has stripped any minus sign
    const char* label12;
};

// An empty box counts as 0, while a box that is not a number leaves all four captions empty. The
// typed separator need not be the one shown: "4.25" and "2,25" are both read in either mode. For "
// 1 000 ", -1,4 and 0,49 the line gives 1.96 - 4 * 1000 * 0.49 = -1958.04, with the group blank
// dropped from a.
const DiscriminantRow kDiscriminantRows[] = {
    {"negative b", "1", "-7", "12", "-", "D  =  (-7) - 4 * 1 * (12) = 1", "1", "1"},
    {"negative discriminant", "1", "2", "5", "2", "D  =  2 - 4 * 1 * (5) = -16", "16", "4"},
    {"zero a", "0", "7", "12", "7", "D  =  7 - 4 * 0 * (12) = 49", "49", "7"},
    {"blanks around b", "1", " -7 ", "12", "-", "D  =  (-7) - 4 * 1 * (12) = 1", "1", "1"},
    {"empty boxes", "", "", "", "0", "D  =  0 - 4 * 0 * (0) = 0", "0", "0"},
    {"b not a number", "1", "-7abc", "12", "", "", "", ""},
    {"decimal point in c", "1", "-2", "4.25", "-", "D  =  (-2) - 4 * 1 * (4#25) = -13", "13",
     "3#60555127546399"},
    {"decimal comma in c", "1", "0", "-0,5", "0", "D  =  0 - 4 * 1 * (-0#5) = 2", "2",
     "1#4142135623731"},
    {"zero discriminant", "1", "-3", "2,25", "-", "D  =  (-3) - 4 * 1 * (2#25) = 0", "0", "0"},
    {"Cyrillic letter before b", "1", "ж7", "1", "", "", "", ""},
    {"emoji before b", "1", "😀-3", "1", "", "", "", ""},
    {"minus sign and a blank", "1", "− 7", "12", "-", "D  =  (-7) - 4 * 1 * (12) = 1", "1", "1"},
    {"fraction b", "1", "1/2", "-3", "1", "D  =  (1/2) - 4 * 1 * (-3) = 12#25", "12#25", "3#5"},
    {"digit groups, a tab and blanks", " 1 000 ", "	-1,4", "0,49 ", "-",
     "D  =  (-1#4) - 4 * 1000 * (0#49) = -1958#04", "1958#04", "44#2497457619815"},
    {"fractional a and c", "0,5", "1", "0,5", "1", "D  =  1 - 4 * 0#5 * (0#5) = 0", "0", "0"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing row would be printed as raw bytes.
void PrintTo(const DiscriminantRow& row, std::ostream* out) {
    *out << row.name;
}

class DiscriminantLineTest : public PressRowTest<DiscriminantRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, DiscriminantLineTest, RowsWithBothSeparators(kDiscriminantRows),
                         RowAndSeparatorName<DiscriminantRow>);

TEST_P(DiscriminantLineTest, WritesTheDiscriminantLineAsRead) {
    press.Type(row.a, row.b, row.c).Solve();
    EXPECT_EQ(press["Label1"], row.label1);
    EXPECT_EQ(press["Label6"], press.Expected(row.label6));
    EXPECT_EQ(press["Label5"], press.Expected(row.label5));
    EXPECT_EQ(press["Label12"], press.Expected(row.label12));
}

// Label18 takes the first character of D, which is "-" for 4 - 20 = -16 and "4" for 49 - 0 = 49.
TEST_P(SolveCommandTest, MarksANegativeDiscriminantInTheRegister) {
    press.Type("1", "2", "5").Solve();
    EXPECT_EQ(press["Label18"], "-");
    press.Type("0", "7", "12").Solve();
    EXPECT_EQ(press["Label18"], "4");
}

// Two fractions and their values: label9 over label10 gives label11 (X1), and label15 over label14
// gives label13 (X2). The numerators start with -b, so b = 7 is written " - 7" and b = -7 is
// written "7"; the denominator is 2a. X1 is the root with the plus sign, not the larger one: for
// -1, 0, 4 it is (0 + 4) / -2 = -2.
struct FractionRow {
    const char* name;
    const char *a, *b, *c;
    const char *label9, *label10, *label15, *label14, *label11, *label13, *label22;
};

// The exercise-book examples; where a root is missing the answer line says why.
const FractionRow kFractionRows[] = {
    {"initial texts", "1", "7", "12", " - 7 + 1", "2", " - 7 - 1", "2", "-3", "-4",
     "X1  =  -3,    X2  =  -4"},
    {"negative b", "1", "-7", "12", "7 + 1", "2", "7 - 1", "2", "4", "3", "X1  =  4,    X2  =  3"},
    {"negative b of two digits", "1", "-12", "35", "12 + 2", "2", "12 - 2", "2", "7", "5",
     "X1  =  7,    X2  =  5"},
    {"no roots with negative b", "1", "-2", "5", "2 + 4", "2", "2 - 4", "2", "", "", "корней нет"},
    {"double root", "1", "-4", "4", "4 + 0", "2", "4 - 0", "2", "2", "2", "X1  =  2,    X2  =  2"},
    {"a of two", "2", "-7", "3", "7 + 5", "4", "7 - 5", "4", "3", "0#5", "X1  =  3,    X2  =  0#5"},
    {"zero a", "0", "7", "12", " - 7 + 7", "0", " - 7 - 7", "0", "", "", "a = 0: не квадратное"},
    {"no roots", "1", "2", "5", " - 2 + 4", "2", " - 2 - 4", "2", "", "", "корней нет"},
    {"irrational roots", "1", "-0.5", "-1", "0#5 + 2#06155281280883", "2", "0#5 - 2#06155281280883",
     "2", "1#28077640640442", "-0#780776406404415",
     "X1  =  1#28077640640442,    X2  =  -0#780776406404415"},
    // A zero has no sign: b = -0 is written as b = 0.
    {"negative zero b", "1", "-0", "-4", " - 0 + 4", "2", " - 0 - 4", "2", "2", "-2",
     "X1  =  2,    X2  =  -2"},
    {"double decimal root", "1", "-1,4", "0,49", "1#4 + 0", "2", "1#4 - 0", "2", "0#7", "0#7",
     "X1  =  0#7,    X2  =  0#7"},
    {"fraction coefficients", "1/3", "-1", "2/3", "1 + 0#333333333333333", "0#666666666666667",
     "1 - 0#333333333333333", "0#666666666666667", "2", "1", "X1  =  2,    X2  =  1"},
    {"decimal a and c", "2,5", "-5", "2,5", "5 + 0", "5", "5 - 0", "5", "1", "1",
     "X1  =  1,    X2  =  1"},
    {"negative a", "-1", "0", "4", " - 0 + 4", "-2", " - 0 - 4", "-2", "-2", "2",
     "X1  =  -2,    X2  =  2"},
};

void PrintTo(const FractionRow& row, std::ostream* out) {
    *out << row.name;
}

class RootFractionsTest : public PressRowTest<FractionRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, RootFractionsTest, RowsWithBothSeparators(kFractionRows),
                         RowAndSeparatorName<FractionRow>);

// Captions are compared here, not visibility. Rows without real roots still expect numerators
// built from the root of |D|, and denominators, while both root captions must be empty.
TEST_P(RootFractionsTest, WritesTheRootFractionsAndTheAnswer) {
    press.Type(row.a, row.b, row.c).Solve();
    EXPECT_EQ(press["Label9"], press.Expected(row.label9));
    EXPECT_EQ(press["Label10"], press.Expected(row.label10));
    EXPECT_EQ(press["Label15"], press.Expected(row.label15));
    EXPECT_EQ(press["Label14"], press.Expected(row.label14));
    EXPECT_EQ(press["Label11"], press.Expected(row.label11));
    EXPECT_EQ(press["Label13"], press.Expected(row.label13));
    EXPECT_EQ(press["Label22"], press.Expected(row.label22));
}

// A negative b or a fraction stands in brackets, so that a square placed after it covers the whole
// of it. Brackets already typed are not doubled, a plus sign is dropped, and the various minus
// signs and the half character come out in plain form.
TEST_P(SolveCommandTest, StatesWhereBEndsInTheDiscriminantLine) {
    const std::pair<const char*, const char*> rows[] = {
        {"7", "D  =  7"},
        {"-7", "D  =  (-7)"},
        {" \u2212 7 ", "D  =  (-7)"},
        {"1/2", "D  =  (1/2)"},
        {"", "D  =  0"},
        {"+5", "D  =  5"},
        {"(-5)", "D  =  (-5)"},
        {"1 1/2", "D  =  (1 1/2)"},
        {"\u00BD", "D  =  (1/2)"},
    };
    for (const auto& [b, through] : rows) {
        SCOPED_TRACE(b);
        press.Type("1", b, "12").Solve();
        const Control& line = press.model.Get("Label6");
        // exponentAfter counts from the start of the caption to the end of b. "D  =  7" gives 7,
        // and "D  =  (-7)" gives 10.
        EXPECT_EQ(line.caption.substr(0, line.exponentAfter), through);
    }
}

TEST_P(SolveCommandTest, PressingAgainChangesNothing) {
    press.Type("2", "-7", "3").Solve();
    std::vector<std::string> captions;
    for (const Control& control : press.model.Controls()) {
        captions.push_back(control.caption);
    }
    // Taking the changes also empties the list. Without this call the changes of the first press
    // would still be there after the second one.
    EXPECT_FALSE(press.model.TakeChanges().empty());
    press.Solve();
    EXPECT_TRUE(press.model.TakeChanges().empty());
    std::size_t i = 0;
    // The empty list shows that nothing was reported; this loop catches a caption that changed
    // without a report. Captions are matched by position, so Controls() must keep its order
    // between presses.
    for (const Control& control : press.model.Controls()) {
        EXPECT_EQ(control.caption, captions[i++]) << control.name;
    }
}

TEST_P(SolveCommandTest, ReportsWhatARunChanged) {
    press.Solve();
    const std::vector<std::string> first = press.model.TakeChanges();
    for (const char* name : {"Label6", "Label22", "Label11", "Line1", "Label23", "Label5"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), name), first.end()) << name;
    }
    press.Type("1", "7", "10").Solve();  // D = 9: only what depends on c and D
    // D goes from 1 to 9, so the roots become -2 and -5. b and 2a stay as they were, which keeps
    // Label1, Label10 and Label14 out of the list. Comparing vectors fixes the order of the names
    // as well.
    EXPECT_EQ(press.model.TakeChanges(),
              (std::vector<std::string>{"Label6", "Label9", "Label11", "Label15", "Label13",
                                        "Label22", "Label5", "Label12", "Label18"}));
}

// Heron's passes for these (7 and 8) are counted where the iteration is tested.
TEST_P(SolveCommandTest, WritesTheSquareRootOfTheDiscriminant) {
    press.Solve();
    EXPECT_EQ(press["Label12"], "1");
    press.Type("1", "10", "0").Solve();  // D = 100
    EXPECT_EQ(press["Label12"], "10");
}

}  // namespace
}  // namespace torvilek

namespace torvilek {
namespace {

// The answer line, the section and the graph of a press say the same about roots and numbers
// too large or too small, from the one solution the press found.
TEST(SolveCommand, AnswerSectionAndGraphGiveOneVerdict) {
    // section says whether Details() has content, and plot whether Plot() has a value. Size is
    // judged before the kind of equation: 0, 1e200, 1 has D = 1e400 and is reported as too large,
    // while 0, 7, 12 has D = 49 and gets the answer for a = 0. Numbers out of range leave neither
    // section nor plot, but an equation without real roots keeps both.
    const struct {
        const char *a, *b, *c;
        const char* answer;  // nullptr: the two roots
        bool section, plot;
    } rows[] = {
        {"1", "7", "12", nullptr, true, true},
        // X2 ≈ -1E+310, beyond the largest double; X1 ≈ -1E-10 is not shown alone.
        {"1e-300", "1e10", "1", "числа слишком велики", false, false},
        {"-1e-300", "1e10", "1", "числа слишком велики", false, false},
        // D beyond the largest double, with complex roots and with a line.
        {"1e200", "0", "1e200", "числа слишком велики", false, false},
        {"0", "1e200", "1", "числа слишком велики", false, false},
        {"1", "1e400", "1", "числа слишком велики", false, false},
        {"1", "1", "1e-100001", "числа слишком малы", false, false},
        // Tiny values a double holds as a subnormal, or nearly so: drawn.
        {"1", "1", "1e-320", nullptr, true, true},
        {"1", "0", "-1e-305", nullptr, true, true},
        // 10^-700 has no exact form short enough: the roots and the graph, no section.
        {"1", "1", "1e-700", nullptr, false, true},
        {"1", "2", "5", "корней нет", true, true},
        {"0", "7", "12", "a = 0: не квадратное", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " | " + row.b + " | " + row.c);
        // A new window for each row, so no caption of an earlier row can pass for a result.
        Press press(DecimalSeparator::Comma);
        press.Type(row.a, row.b, row.c);
        // Run directly instead of through press.Solve(), because Details() and Plot() are read
        // from this object after Run().
        SolveCommand command(press.model, DecimalSeparator::Comma);
        command.Run();
        const bool roots = row.answer == nullptr;
        if (roots) {
            // The answer is put together from the two root captions, so the check is that they
            // agree, whatever digits they hold.
            EXPECT_EQ(press[WorkingRows::kAnswer],
                      "X1  =  " + press["Label11"] + ",    X2  =  " + press["Label13"]);
        } else {
            EXPECT_EQ(press[WorkingRows::kAnswer], row.answer);
        }
        EXPECT_EQ(!command.Details().Empty(), row.section);
        EXPECT_EQ(command.Plot().has_value(), row.plot);
        // A failed EXPECT above does not stop the test, so the plot is checked again before it is
        // dereferenced.
        if (command.Plot() && roots) {
            EXPECT_EQ(command.Plot()->roots.size(), 2u);
            // The graph frames what it was given.
            EXPECT_TRUE(PlotView::Frame(*command.Plot(), 300, 200, {}).has_value());
        }
    }
}

}  // namespace
}  // namespace torvilek
