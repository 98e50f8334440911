// The methods of the section as an answer key writes them: each block line by line for the
// textbook's equations, the lesson's method first, the pupil's letter in every line, and over
// random equations every method stating exactly the solution's roots and closing with its
// answer. '#' stands for the separator of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/reading/equation_reader.h"
#include "solver/section/methods/method_text.h"
#include "solver/section/methods/method_writer.h"
#include "solver/section/section.h"
#include "solver/section/section_writer.h"
#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

// One equation, one method, and the lines that method must write for it. The coefficients are
// strings because they go through the boxes as typed, so "-1,4" with a comma is a valid entry
// whichever separator the run uses for output.
struct BlockRow {
    const char* name;
    Method method;
    const char *a, *b, *c;
    std::vector<const char*> lines;  // after the title
};

// Formula rows name x₁ by the plus sign, while the checks and the answer run in ascending order:
// 2x² + 4x - 6 = 0 gives k = 2, D₁ = 4 + 12 = 16, x₁ = (-2 + 4)/2 = 1 and x₂ = -3, yet the answer
// reads -3; 1. Checks substitute into the equation as entered, even where the method first divided
// it, so the row divided by -2 is still checked with -2 in front. Rows with irrational roots have
// no check lines.
const BlockRow kBlocks[] = {
    {"c = 0",
     Method::Incomplete,
     "2",
     "-7",
     "0",
     {"2x² - 7x = 0", "x(2x - 7) = 0", "x = 0 или 2x - 7 = 0", "x = 3#5",
      "Проверка: 2 · 0² - 7 · 0 = 0 - 0 = 0 — верно",
      "Проверка: 2 · 3#5² - 7 · 3#5 = 24#5 - 24#5 = 0 — верно", "Ответ: 0; 3#5."}},
    {"b = 0",
     Method::Incomplete,
     "3",
     "0",
     "-12",
     {"3x² - 12 = 0", "3x² = 12", "x² = 4", "x = ±2",
      "Проверка: 3 · (-2)² - 12 = 12 - 12 = 0 — верно",
      "Проверка: 3 · 2² - 12 = 12 - 12 = 0 — верно", "Ответ: -2; 2."}},
    {"b = 0, irrational",
     Method::Incomplete,
     "1",
     "0",
     "-5",
     {"x² - 5 = 0", "x² = 5", "x = ±√5", "Ответ: -√5; √5."}},
    {"b = 0, -c/a < 0",
     Method::Incomplete,
     "1",
     "0",
     "9",
     {"x² + 9 = 0", "x² = -9 — корней нет, так как квадрат числа не бывает отрицательным",
      "Ответ: корней нет."}},
    {"b = c = 0",
     Method::Incomplete,
     "5",
     "0",
     "0",
     {"5x² = 0", "x² = 0", "x = 0", "Проверка: 5 · 0² = 0 — верно", "Ответ: 0."}},
    {"even b",
     Method::EvenSecond,
     "2",
     "4",
     "-6",
     {"2x² + 4x - 6 = 0", "b = 2k, k = 2", "D₁ = k² - ac = 2² - 2 · (-6) = 16",
      "D₁ > 0, значит, уравнение имеет два корня", "x = (-k ± √D₁)/a = (-2 ± 4)/2",
      "x₁ = 1, x₂ = -3", "Проверка: 2 · (-3)² + 4 · (-3) - 6 = 18 - 12 - 6 = 0 — верно",
      "Проверка: 2 · 1² + 4 · 1 - 6 = 2 + 4 - 6 = 0 — верно", "Ответ: -3; 1."}},
    {"even b, a = 1",
     Method::EvenSecond,
     "1",
     "-6",
     "5",
     {"x² - 6x + 5 = 0", "b = 2k, k = -3", "D₁ = k² - ac = (-3)² - 1 · 5 = 4",
      "D₁ > 0, значит, уравнение имеет два корня", "x = (-k ± √D₁)/a = 3 ± 2", "x₁ = 5, x₂ = 1",
      "Проверка: 1² - 6 · 1 + 5 = 1 - 6 + 5 = 0 — верно",
      "Проверка: 5² - 6 · 5 + 5 = 25 - 30 + 5 = 0 — верно", "Ответ: 1; 5."}},
    {"even b, D₁ = 0",
     Method::EvenSecond,
     "4",
     "-4",
     "1",
     {"4x² - 4x + 1 = 0", "b = 2k, k = -2", "D₁ = k² - ac = (-2)² - 4 · 1 = 0",
      "D₁ = 0, значит, уравнение имеет один корень", "x = -k/a = 2/4 = 0#5",
      "Проверка: 4 · 0#5² - 4 · 0#5 + 1 = 1 - 2 + 1 = 0 — верно", "Ответ: 0#5."}},
    {"Vieta's converse",
     Method::VietaConverse,
     "1",
     "-7",
     "12",
     {"x² - 7x + 12 = 0", "x₁ + x₂ = 7, x₁ · x₂ = 12",
      "по теореме, обратной теореме Виета, подбором: x₁ = 3, x₂ = 4",
      "Проверка: 3² - 7 · 3 + 12 = 9 - 21 + 12 = 0 — верно",
      "Проверка: 4² - 7 · 4 + 12 = 16 - 28 + 12 = 0 — верно", "Ответ: 3; 4."}},
    {"Vieta's converse after dividing",
     Method::VietaConverse,
     "-2",
     "2",
     "4",
     {"Разделим обе части на -2: x² - x - 2 = 0", "x₁ + x₂ = 1, x₁ · x₂ = -2",
      "по теореме, обратной теореме Виета, подбором: x₁ = -1, x₂ = 2",
      "Проверка: -2 · (-1)² + 2 · (-1) + 4 = -2 - 2 + 4 = 0 — верно",
      "Проверка: -2 · 2² + 2 · 2 + 4 = -8 + 4 + 4 = 0 — верно", "Ответ: -1; 2."}},
    {"completing the square",
     Method::CompletingSquare,
     "1",
     "6",
     "-7",
     {"x² + 6x - 7 = 0", "x² + 6x + 9 - 16 = 0", "(x + 3)² = 16", "x + 3 = ±4", "x₁ = 1, x₂ = -7",
      "Проверка: (-7)² + 6 · (-7) - 7 = 49 - 42 - 7 = 0 — верно",
      "Проверка: 1² + 6 · 1 - 7 = 1 + 6 - 7 = 0 — верно", "Ответ: -7; 1."}},
    {"a perfect square",
     Method::CompletingSquare,
     "1",
     "-6",
     "9",
     {"x² - 6x + 9 = 0", "(x - 3)² = 0", "x = 3",
      "Проверка: 3² - 6 · 3 + 9 = 9 - 18 + 9 = 0 — верно", "Ответ: 3."}},
    {"a square that cannot be negative",
     Method::CompletingSquare,
     "1",
     "2",
     "5",
     {"x² + 2x + 5 = 0", "x² + 2x + 1 + 4 = 0",
      "(x + 1)² = -4 — корней нет, так как квадрат числа не бывает отрицательным",
      "Ответ: корней нет."}},
    {"the formula, two roots",
     Method::General,
     "1",
     "-7",
     "12",
     {"x² - 7x + 12 = 0", "D = b² - 4ac = (-7)² - 4 · 1 · 12 = 1",
      "D > 0, значит, уравнение имеет два корня", "x = (-b ± √D)/(2a) = (7 ± 1)/2",
      "x₁ = 4, x₂ = 3", "Проверка: 3² - 7 · 3 + 12 = 9 - 21 + 12 = 0 — верно",
      "Проверка: 4² - 7 · 4 + 12 = 16 - 28 + 12 = 0 — верно", "Ответ: 3; 4."}},
    {"the formula, fractions",
     Method::General,
     "3",
     "-7",
     "4",
     {"3x² - 7x + 4 = 0", "D = b² - 4ac = (-7)² - 4 · 3 · 4 = 1",
      "D > 0, значит, уравнение имеет два корня", "x = (-b ± √D)/(2a) = (7 ± 1)/6",
      "x₁ = 4/3, x₂ = 1", "Проверка: 3 · 1² - 7 · 1 + 4 = 3 - 7 + 4 = 0 — верно",
      "Проверка: 3 · (4/3)² - 7 · (4/3) + 4 = 16/3 - 28/3 + 4 = 0 — верно", "Ответ: 1; 4/3."}},
    {"the formula, a radical",
     Method::General,
     "1",
     "1",
     "-1",
     {"x² + x - 1 = 0", "D = b² - 4ac = 1² - 4 · 1 · (-1) = 5",
      "D > 0, значит, уравнение имеет два корня", "x = (-b ± √D)/(2a) = (-1 ± √5)/2",
      "x₁ = (-1 + √5)/2, x₂ = (-1 - √5)/2", "Ответ: (-1 - √5)/2; (-1 + √5)/2."}},
    {"the formula, one root",
     Method::General,
     "1",
     "6",
     "9",
     {"x² + 6x + 9 = 0", "D = b² - 4ac = 6² - 4 · 1 · 9 = 0",
      "D = 0, значит, уравнение имеет один корень", "x = -b/(2a) = -6/2 = -3",
      "Проверка: (-3)² + 6 · (-3) + 9 = 9 - 18 + 9 = 0 — верно", "Ответ: -3."}},
    {"the formula, no real roots",
     Method::General,
     "1",
     "2",
     "5",
     {"x² + 2x + 5 = 0", "D = b² - 4ac = 2² - 4 · 1 · 5 = -16",
      "D < 0, значит, действительных корней нет",
      "За пределами школьного курса — комплексные корни: x₁ = -1 + 2i, x₂ = -1 - 2i",
      "Ответ: корней нет."}},
    {"the formula, decimals",
     Method::General,
     "1",
     "-1,4",
     "0,45",
     {"x² - 1#4x + 0#45 = 0", "D = b² - 4ac = (-1#4)² - 4 · 1 · 0#45 = 0#16",
      "D > 0, значит, уравнение имеет два корня", "x = (-b ± √D)/(2a) = (1#4 ± 0#4)/2",
      "x₁ = 0#9, x₂ = 0#5", "Проверка: 0#5² - 1#4 · 0#5 + 0#45 = 0#25 - 0#7 + 0#45 = 0 — верно",
      "Проверка: 0#9² - 1#4 · 0#9 + 0#45 = 0#81 - 1#26 + 0#45 = 0 — верно", "Ответ: 0#5; 0#9."}},
};

// The parameter pairs a table row with a separator, so each block is compared under both ways of
// writing decimals.
class MethodBlockTest : public ::testing::TestWithParam<std::tuple<BlockRow, DecimalSeparator>> {};

TEST_P(MethodBlockTest, WritesTheLinesOfAnAnswerKey) {
    const auto& [row, separator] = GetParam();
    Press press(separator);
    press.Type(row.a, row.b, row.c);
    // The command takes its coefficients from the window's model, so Type has to come before Run,
    // and Run before the details are looked at.
    SolveCommand command(press.model, separator);
    command.Run();
    const Section& section = command.Details();
    ASSERT_TRUE(section.methods.has_value());
    // WriteMethod is asked only for a method that applies to the equation. Stopping here also
    // tells a wrongly chosen method apart from wrongly written lines.
    ASSERT_TRUE(section.methods->Applies(row.method));
    std::vector<std::string> lines;
    WriteMethod(*section.methods, row.method, separator, lines);
    // The title comes from MethodTitle rather than from the table, so rewording a title needs no
    // change in the rows.
    std::vector<std::string> expected = {std::string(MethodTitle(row.method))};
    for (const char* line : row.lines) {
        expected.push_back(WithSeparator(line, separator));
    }
    // The whole vectors are compared, so an extra, missing or reordered line fails as surely as a
    // wrong one.
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Textbook, MethodBlockTest,
                         ::testing::Combine(::testing::ValuesIn(kBlocks), BothSeparators()),
                         [](const auto& run) {
                             // GoogleTest accepts only letters, digits and, with care, underscores
                             // in a parameter name, and needs each name to be unique. The row
                             // names hold spaces and signs, hence RowName; the separator's word
                             // keeps the two runs of one row apart.
                             return RowName(std::get<0>(run.param).name) + "_" +
                                    SeparatorWord(std::get<1>(run.param));
                         });

// Which methods apply, in the order the chooser offers them; the first opens the section.
TEST(MethodBlock, TheLessonsMethodComesFirst) {
    // The order matters as well as the membership. 4x² + 4x - 3 = 0 has the roots 1/2 and -3/2, so
    // Vieta's converse is absent and D₁ leads. x²/2 + 3x/2 + 1 = 0 becomes x² + 3x + 2 = 0 on
    // dividing by 1/2, with the whole roots -1 and -2, so there Vieta's converse leads despite the
    // fractions. An equation with b = 0 is offered as incomplete and not by D₁, although zero is
    // even.
    const struct {
        const char *a, *b, *c;
        std::vector<Method> methods;
    } rows[] = {
        {"2", "-7", "0", {Method::Incomplete, Method::General}},
        {"1", "0", "-4", {Method::Incomplete, Method::VietaConverse, Method::General}},
        {"1", "-7", "12", {Method::VietaConverse, Method::General}},
        // Divided by 2 it is x² + 2x - 3 = 0, whole roots: Vieta's converse before D₁.
        {"2",
         "4",
         "-6",
         {Method::VietaConverse, Method::EvenSecond, Method::General, Method::CompletingSquare}},
        {"4", "4", "-3", {Method::EvenSecond, Method::General}},
        {"1", "2", "5", {Method::EvenSecond, Method::General, Method::CompletingSquare}},
        {"3", "-7", "4", {Method::General}},
        {"1/2", "3/2", "1", {Method::VietaConverse, Method::General}},
        // A perfect square with an odd half: (x + 1/2)² = 0.
        {"4", "4", "1", {Method::EvenSecond, Method::General, Method::CompletingSquare}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " | " + row.b + " | " + row.c);
        // Building an mpq_class from a string does not reduce it, so fractions in the table must
        // be written in lowest terms, as 1/2 and 3/2 are.
        const MethodBlock block = MethodsOf(
            QuadraticSolution::Of(mpq_class(row.a), mpq_class(row.b), mpq_class(row.c)), "x");
        // Shown returns the method asked for if it applies and otherwise falls back on the first
        // of the list: asked for Incomplete on 3x² - 7x + 4 = 0, it gives General.
        EXPECT_EQ(block.methods, row.methods);
        EXPECT_EQ(block.Shown(Method::Incomplete),
                  block.Applies(Method::Incomplete) ? Method::Incomplete : row.methods.front());
    }
}

// The section opens with the lesson's method, or the one chosen where it applies; the solution's
// own lines stay below it.
TEST(MethodBlock, TheSectionOpensWithTheMethodShown) {
    const Section section = SectionOf(QuadraticSolution::Of(1, -7, 12));
    // With no method passed, the section falls back on the lesson's own, which for x² - 7x + 12 =
    // 0 is Vieta's converse.
    const std::vector<std::string> lesson = WrittenSection(section, DecimalSeparator::Comma);
    ASSERT_FALSE(lesson.empty());
    EXPECT_EQ(lesson.front(), MethodTitle(Method::VietaConverse));
    // Counted from the end, because the length of the method's block above varies. The solution's
    // own line puts 4 first as X1, whereas the method's answer lists 3 before 4.
    EXPECT_EQ(lesson[lesson.size() - 4], "Точный ответ: X1 = 4;  X2 = 3");
    const std::vector<std::string> chosen =
        WrittenSection(section, DecimalSeparator::Comma, Method::General);
    // b = -7 is odd, so the method by D₁ is not on offer for this equation, and asking for it
    // below must give the default section line for line.
    EXPECT_EQ(chosen.front(), MethodTitle(Method::General));
    // A method that does not apply leaves the lesson's.
    EXPECT_EQ(WrittenSection(section, DecimalSeparator::Comma, Method::EvenSecond), lesson);
}

TEST(MethodBlock, ALinearEquationEndsWithItsAnswer) {
    // With a = 0 the equation is b·x + c = 0. For 7 and 12 the root -12/7 has no finite decimal
    // and stays a fraction, while 4 and -6 give 6/4 = 1,5. With b = 0 as well, c decides between
    // no root and any number.
    const struct {
        const char *b, *c, *answer;
    } rows[] = {
        {"7", "12", "Ответ: -12/7."},
        {"4", "-6", "Ответ: 1,5."},
        {"0", "5", "Ответ: корней нет."},
        {"0", "0", "Ответ: любое число."},
    };
    for (const auto& row : rows) {
        const Section section =
            SectionOf(QuadraticSolution::Of(0, mpq_class(row.b), mpq_class(row.c)));
        const std::vector<std::string> lines = WrittenSection(section, DecimalSeparator::Comma);
        ASSERT_FALSE(lines.empty());
        // The answer closes the section in every one of these cases, including those without a
        // single root to state.
        EXPECT_EQ(lines.back(), row.answer);
    }
}

// The vertical axis must not share the unknown's letter: it is y by default, and z once the
// unknown is the Latin y or the Cyrillic у.
struct LetterRow {
    const char* typed;
    const char* letter;      // the unknown's, in every line and on the horizontal axis
    const char* value;       // the vertical axis's letter
    const char* factorised;  // the section's factorisation line, in the letter
};

// The Cyrillic х and у are written as escapes because on screen they cannot be told from the Latin
// letters, and the test turns on that difference. In the row with t the leading 2 is multiplied
// into the second factor, 2(t - 0,5) = 2t - 1, to reach whole coefficients.
const LetterRow kLetters[] = {
    {"\u0445² − 5\u0445 + 6 = 0", "\u0445", "y",
     "Разложение: \u0445² - 5\u0445 + 6 = (\u0445 - 3)(\u0445 - 2)"},
    // Mixed as a pupil switching keyboards mixes them: the first spelling holds throughout.
    {"\u0445² − 5x + 6 = 0", "\u0445", "y",
     "Разложение: \u0445² - 5\u0445 + 6 = (\u0445 - 3)(\u0445 - 2)"},
    {"y² − 3y = 0", "y", "z", "Разложение: y² - 3y = y(y - 3)"},
    {"\u0443² − 3\u0443 = 0", "\u0443", "z", "Разложение: \u0443² - 3\u0443 = \u0443(\u0443 - 3)"},
    {"2t² − 7t + 3 = 0", "t", "y",
     "Разложение: 2t² - 7t + 3 = 2(t - 3)(t - 0,5) = (t - 3)(2t - 1)"},
    {"y² + 4y + 4 = 0", "y", "z", "Разложение: y² + 4y + 4 = (y + 2)²"},
};

// Typed with another letter, or with the Cyrillic х, no line of any method writes the Latin x
// and the letter is the pupil's; the graph names its horizontal axis so and its vertical axis
// another letter.
TEST(MethodBlock, EveryLineWritesThePupilsLetter) {
    for (const LetterRow& row : kLetters) {
        SCOPED_TRACE(row.typed);
        const EquationReading reading = ReadEquation(row.typed);
        // The coefficients and the letter below are used only once the reading has succeeded; on
        // failure its reason is printed.
        ASSERT_TRUE(reading.Read()) << reading.reason;
        EXPECT_EQ(reading.unknown, row.letter);
        // The solution is built from three numbers and knows no letter, so the letter reaches the
        // section through the reading.
        const Section section =
            SectionOf(QuadraticSolution::Of(reading.a, reading.b, reading.c), &reading);
        ASSERT_TRUE(section.methods.has_value());
        // Each method writes lines of its own, so a letter left fixed in just one of them would
        // show only when that method is chosen.
        for (const Method method : section.methods->methods) {
            const std::vector<std::string> lines =
                WrittenSection(section, DecimalSeparator::Comma, method);
            for (const std::string& line : lines) {
                // A byte search is enough: in UTF-8 no byte of a longer character equals the ASCII
                // x, so the Cyrillic х never matches. The search is case-sensitive and therefore
                // leaves the capital X1 and X2 of the exact answer alone.
                EXPECT_EQ(line.find('x'), std::string::npos) << line;
            }
            // The factorisation belongs to the solution's lines, so it has to be there whichever
            // method is shown.
            EXPECT_NE(std::find(lines.begin(), lines.end(), row.factorised), lines.end());
        }
        // The graph takes the other route, through the window: the boxes receive bare numbers, and
        // the letter again comes only from the reading handed to the command.
        Press press(DecimalSeparator::Comma);
        press.Type(reading.a.get_str(), reading.b.get_str(), reading.c.get_str());
        SolveCommand typed(press.model, DecimalSeparator::Comma, &reading);
        typed.Run();
        ASSERT_TRUE(typed.Plot().has_value());
        EXPECT_EQ(typed.Plot()->unknown, row.letter);
        EXPECT_EQ(typed.Plot()->value, row.value);
        EXPECT_EQ(typed.Plot()->name.find('x'), std::string::npos) << typed.Plot()->name;
        EXPECT_EQ(typed.Plot()->description.find('x'), std::string::npos)
            << typed.Plot()->description;
    }
    // The same spelling stands in the table above, where a failed reading would already have ended
    // the test. Here D = 49 - 24 = 25, so t = (7 ± 5)/4 gives 3 and 0,5; the vertex is at 7/4 =
    // 1,75 with the value 6,125 - 12,25 + 3 = -3,125.
    const EquationReading reading = ReadEquation("2t² − 7t + 3 = 0");
    const std::vector<std::string> lines =
        WrittenSection(SectionOf(QuadraticSolution::Of(reading.a, reading.b, reading.c), &reading),
                       DecimalSeparator::Comma, Method::General);
    for (const char* expected : {"t = (-b ± √D)/(2a) = (7 ± 5)/4", "t₁ = 3, t₂ = 0,5",
                                 "Вершина параболы: (1,75; -3,125), ось симметрии t = 1,75"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

// Typed in the boxes, the graph is of y = a·x² + b·x + c.
TEST(MethodBlock, ThePlotOfTheBoxesIsInX) {
    Press press(DecimalSeparator::Comma);
    press.Type("1", "-3", "0");
    // No reading is passed, so there is no typed letter to follow and the axes keep x and y.
    SolveCommand boxes(press.model, DecimalSeparator::Comma);
    boxes.Run();
    ASSERT_TRUE(boxes.Plot().has_value());
    EXPECT_EQ(boxes.Plot()->unknown, "x");
    EXPECT_EQ(boxes.Plot()->value, "y");
    // A zero coefficient leaves no term behind: c = 0 is missing from the name.
    EXPECT_EQ(boxes.Plot()->name, "График y = x² - 3x");
}

// The quotient's tests agree with the quotient itself, signs and fractions included: a whole
// divisor's test counts factors of two, a fraction's divides.
TEST(MethodBlock, TheQuotientTestsAgreeWithTheQuotient) {
    // The pairs cover each outcome: 12 / -6 = -2 is whole and even, -3/2 / 1/2 = -3 is whole and
    // odd, 12 / -24 = -1/2 is not whole, and 0 over anything is whole and even.
    const char* numbers[] = {"0", "1", "-1", "2", "-6", "12", "-24", "7", "1/2", "-3/2", "9/4"};
    for (const char* n : numbers) {
        for (const char* d : numbers) {
            // Zero serves as a dividend only, since GMP raises a division error on a zero divisor.
            if (std::string(d) == "0") {
                continue;
            }
            SCOPED_TRACE(std::string(n) + " / " + d);
            const mpq_class quotient = mpq_class(n) / mpq_class(d);
            // GMP keeps the result of a division in lowest terms with a positive denominator, so a
            // denominator of 1 is the exact test for a whole number.
            const bool whole = quotient.get_den() == 1;
            EXPECT_EQ(WholeQuotient(mpq_class(n), mpq_class(d)), whole);
            // Evenness needs both conditions: 2 / 7 has an even numerator but is not whole, so the
            // answer must be false.
            EXPECT_EQ(EvenQuotient(mpq_class(n), mpq_class(d)),
                      whole && mpz_even_p(quotient.get_num_mpz_t()) != 0);
        }
    }
}

// Over random whole and fractional coefficients every method states exactly the solution's real
// roots, x₁ first where its formula names one, and closes with the answer; its substitutions
// hold (a false one is a logic error) and its D₁ is b²/4 - ac.
TEST(MethodBlock, EveryMethodStatesTheSolutionsRoots) {
    // The fixed seed lets a failing equation come up again on the next run, at least with the same
    // standard library, since the distributions' results are not fixed by the standard.
    std::mt19937_64 random(20270102u);
    const auto between = [&](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    const auto coefficient = [&]() {
        // About a third of the values draw a denominator up to 12 and the rest are whole. The
        // constructor does not reduce, and GMP's arithmetic and comparisons expect lowest terms,
        // so 6/4 must become 3/2 before use.
        mpq_class value(between(-30, 30), between(0, 2) == 0 ? between(1, 12) : 1);
        value.canonicalize();
        return value;
    };
    // Indexed by the numeric value of Method, so a further enumerator needs a longer array or the
    // count below would write past its end.
    int seen[5] = {};
    for (int i = 0; i < 20000; ++i) {
        mpq_class a = coefficient(), b = coefficient(), c = coefficient();
        // Every other equation is built backwards from its roots, as purely random coefficients
        // seldom give rational ones. At least one root is whole each time, and both are sure to be
        // when i leaves 4 on division by 8.
        if (i % 2 == 0) {
            // From two rational roots, whole ones often, so every method comes up.
            mpq_class r1(between(-9, 9), i % 4 == 0 ? 1 : between(1, 4));
            mpq_class r2(between(-9, 9), i % 8 == 0 ? between(1, 4) : 1);
            r1.canonicalize();
            r2.canonicalize();
            a = mpq_class(between(1, 4) * (i % 3 == 0 ? -1 : 1)) / between(1, 2);
            // Expands a(x - r1)(x - r2): a = 2 with the roots 3 and 1/2 gives b = -7 and c = 3.
            b = -a * (r1 + r2);
            c = a * r1 * r2;
        }
        // Only the random half can draw a = 0; such an equation is linear and has none of these
        // methods.
        if (sgn(a) == 0) {
            continue;
        }
        const QuadraticSolution s = QuadraticSolution::Of(a, b, c);
        const MethodBlock block = MethodsOf(s, "x");
        SCOPED_TRACE("a = " + a.get_str() + ", b = " + b.get_str() + ", c = " + c.get_str());
        std::vector<Surd> roots;
        if (s.HasRealRoots()) {
            roots.push_back(s.roots[0]);
            // A double root is stated once, so only the first entry is expected. Without real
            // roots the list stays empty, and each method must then state nothing.
            if (s.kind != RootKind::Double) {
                roots.push_back(s.roots[1]);
            }
        }
        for (const Method method : block.methods) {
            ++seen[static_cast<int>(method)];
            std::vector<std::string> lines;
            // The returned roots keep the order in which the method names them, which the sign
            // test below relies on.
            const std::vector<Surd> stated =
                WriteMethod(block, method, DecimalSeparator::Comma, lines);
            ASSERT_EQ(stated.size(), roots.size()) << MethodName(method);
            for (const Surd& root : roots) {
                // Together with the equal sizes, finding each expected root exactly once proves
                // the two lists the same in whatever order.
                EXPECT_EQ(std::count(stated.begin(), stated.end(), root), 1) << MethodName(method);
            }
            EXPECT_EQ(lines.back(), AnswerLine(s, DecimalSeparator::Comma));
            // These two are left out because they promise no such order: Vieta's converse names
            // the smaller root first in the table above, and the incomplete forms do not number
            // their roots.
            if (stated.size() == 2 && method != Method::Incomplete &&
                method != Method::VietaConverse) {
                // x₁ is -b/2a + √D/2a in the formulas, -p/2 + √… in the square.
                const Surd difference = stated[0] + -stated[1];
                const int sign =
                    difference.IsRational() ? sgn(difference.rational) : difference.Compare(0);
                // Dividing by a negative 2a turns the order round: -x² + 3x - 2 = 0 has D = 1, so
                // x₁ = (-3 + 1)/(-2) = 1 and x₂ = 2, and the difference is negative. Completing
                // the square adds the root after the division by a, so its x₁ is the larger for
                // either sign.
                EXPECT_EQ(sign, method == Method::CompletingSquare || sgn(a) > 0 ? 1 : -1)
                    << MethodName(method);
            }
            if (method == Method::EvenSecond) {
                const mpq_class d1 = b * b / 4 - a * c;
                // Index 3 follows the title, the equation and the line with k, so a line added
                // before D₁ moves it.
                EXPECT_TRUE(lines[3].starts_with("D₁ = k² - ac = ")) << lines[3];
                EXPECT_TRUE(lines[3].ends_with(" = " + d1.get_str())) << lines[3];
            }
        }
        // Most checks above let the loop go on, so this stops after the first failing equation
        // instead of repeating the failure thousands of times.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // A method that hardly came up would pass without being tested, so each must have been written
    // more than 100 times.
    for (const int count : seen) {
        EXPECT_GT(count, 100);
    }
}

}  // namespace
}  // namespace torvilek
