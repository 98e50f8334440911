// The textbook answer the solve command states after a press, for every form it writes: each
// expected line is compared with the answer's line of the same heading. '#' stands for the
// separator of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/numbers/square_part.h"
#include "solver/reading/coefficient_reader.h"
#include "solver/section/section_writer.h"
#include "tests/solver/answer_check.h"
#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

// One press and what the section must say after it. A row lists just the lines it is about: the
// test finds them by heading, so their order in the row is free and a written line that the row
// leaves out goes unchecked.
struct AnswerCase {
    const char* name;
    // Coefficients are text, not numbers, so that each row also goes through the reading of the
    // boxes. The row with «1 1/2», «-5» and «1/-2», for example, must come out as (3/2)x² - 5x -
    // 1/2.
    const char* a;
    const char* b;
    const char* c;
    // Each entry needs a heading of its own within the section, and '#' wherever the written line
    // has a decimal separator. An entry that names a heading the section does not write fails the
    // row.
    std::vector<const char*> lines;
};

// The text before the first colon, which identifies a line whatever its numbers are. Only the
// first colon counts: «Точный ответ: действительных корней нет; комплексные: X1 = i» gives «Точный
// ответ». For a line without a colon, find returns npos and substr then keeps the whole line.
std::string Heading(const std::string& line) {
    return line.substr(0, line.find(':'));
}

// The parameter pairs a row with a separator, so each form is written out under each separator and
// a failure names the one it happened with.
class ExactAnswerTest : public ::testing::TestWithParam<std::tuple<AnswerCase, DecimalSeparator>> {
};

// Types the row, runs the command and looks up each expected line by its heading. Headings carry
// meaning here: a row that expects «Точный ответ» fails as not found if the roots come out under
// «Ответ приближённо», and the Vieta line of complex roots has another heading than that of real
// ones.
TEST_P(ExactAnswerTest, WritesTheTextbookForm) {
    const auto& [row, separator] = GetParam();
    // The same separator goes to the press, the command, the writer and the expected text; if one
    // of them differed, rows with a decimal would fail for a reason unrelated to the form under
    // test. The typed texts are passed as the row has them, so «-0,5» is typed with its comma in a
    // run with the point too.
    Press press(separator);
    press.Type(row.a, row.b, row.c);
    SolveCommand command(press.model, separator);
    command.Run();
    const std::vector<std::string> lines = WrittenLines(command.Details(), separator);
    for (const char* expected : row.lines) {
        // The '#' marks are turned into the run's separator before anything is compared, so «-3#5»
        // is expected as -3,5 in one run and -3.5 in the other.
        const std::string want = WithSeparator(expected, separator);
        bool found = false;
        for (const std::string& line : lines) {
            // The search goes on after a match, so if the section wrote two lines under one
            // heading, both would have to equal the expected text. Comparing only after the
            // headings agree makes a failure show the two versions of the same line.
            if (Heading(line) == Heading(want)) {
                EXPECT_EQ(line, want);
                found = true;
            }
        }
        // Needed because the inner loop compares nothing when the heading is missing: without this
        // check a line that was never written would pass.
        EXPECT_TRUE(found) << "no line «" << Heading(want) << "»";
    }
}

// In these rows X1 takes the plus sign before √D, so it is the larger root only when a is
// positive: for -x² + 2x + 8, D = 36 gives X1 = (-2 + 6)/(-2) = -2 and X2 = (-2 - 6)/(-2) = 4. A
// factorisation may end in a form with whole coefficients, where a is spread over the denominators
// of the roots: 3(x - 4/3)(x - 1) = (3x - 4)(x - 1). What is left over stays in front, as in 8(x -
// 1#5)² = 2(2x - 3)², since 8 = 2 · 2².
const AnswerCase kAnswers[] = {
    {"Rational",
     "3",
     "-7",
     "4",
     {"Точный ответ: X1 = 4/3;  X2 = 1",
      "Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)",
      "Проверка по теореме Виета: X1 + X2 = 7/3 = -b/a;  X1 · X2 = 4/3 = c/a",
      "Вершина параболы: (7/6; -1/12), ось симметрии x = 7/6"}},
    {"TerminatingRootBesideAFraction",
     "6",
     "1",
     "-2",
     {"Точный ответ: X1 = 1/2;  X2 = -2/3",
      "Разложение: 6x² + x - 2 = 6(x - 1/2)(x + 2/3) = (2x - 1)(3x + 2)"}},
    {"WholeRoots",
     "1",
     "7",
     "12",
     {"Точный ответ: X1 = -3;  X2 = -4", "Разложение: x² + 7x + 12 = (x + 3)(x + 4)",
      "Вершина параболы: (-3#5; -0#25), ось симметрии x = -3#5"}},
    {"ReducedRadical",
     "1",
     "1",
     "-1",
     {"Точный ответ: X1 = (-1 + √5)/2;  X2 = (-1 - √5)/2",
      "Разложение: x² + x - 1 = (x + (1 - √5)/2)(x + (1 + √5)/2)",
      "Проверка по теореме Виета: X1 + X2 = -1 = -b/a;  X1 · X2 = -1 = c/a"}},
    {"RadicalReducedToLowestTerms",
     "2",
     "-2",
     "-1",
     {"Точный ответ: X1 = (1 + √3)/2;  X2 = (1 - √3)/2"}},
    {"SimplifiedRadical",
     "1",
     "0",
     "-12",
     {"Точный ответ: X1 = 2√3;  X2 = -2√3", "Разложение: x² - 12 = (x - 2√3)(x + 2√3)"}},
    {"DenominatorOne",
     "1",
     "2",
     "-1",
     {"Точный ответ: X1 = -1 + √2;  X2 = -1 - √2",
      "Разложение: x² + 2x - 1 = (x + 1 - √2)(x + 1 + √2)"}},
    {"RadicalOverDenominator", "4", "0", "-5", {"Точный ответ: X1 = √5/2;  X2 = -√5/2"}},
    {"NegativeA",
     "-1",
     "2",
     "8",
     {"Точный ответ: X1 = -2;  X2 = 4", "Разложение: -x² + 2x + 8 = -(x + 2)(x - 4)",
      "Вершина параболы: (1; 9), ось симметрии x = 1"}},
    {"NegativeAWholeForm",
     "-6",
     "-1",
     "2",
     {"Разложение: -6x² - x + 2 = -6(x + 2/3)(x - 1/2) = -(3x + 2)(2x - 1)"}},
    {"BZero",
     "1",
     "0",
     "-16",
     {"Точный ответ: X1 = 4;  X2 = -4", "Разложение: x² - 16 = (x - 4)(x + 4)",
      "Проверка по теореме Виета: X1 + X2 = 0 = -b/a;  X1 · X2 = -16 = c/a"}},
    {"CZero",
     "2",
     "7",
     "0",
     {"Точный ответ: X1 = 0;  X2 = -3#5", "Разложение: 2x² + 7x = 2x(x + 3#5) = x(2x + 7)"}},
    {"DoubleRoot",
     "4",
     "-12",
     "9",
     {"Точный ответ: X1 = X2 = 1#5", "Разложение: 4x² - 12x + 9 = 4(x - 1#5)² = (2x - 3)²",
      "Проверка по теореме Виета: X1 + X2 = 3 = -b/a;  X1 · X2 = 2#25 = c/a"}},
    {"DoubleRootWholeFactor",
     "8",
     "-24",
     "18",
     {"Разложение: 8x² - 24x + 18 = 8(x - 1#5)² = 2(2x - 3)²"}},
    {"Complex",
     "1",
     "2",
     "5",
     {"Точный ответ: действительных корней нет; комплексные: X1 = -1 + 2i;  X2 = -1 - 2i",
      "Разложение: не раскладывается на множители с действительными коэффициентами",
      "Проверка по теореме Виета для комплексных корней: X1 + X2 = -2 = -b/a;  X1 · X2 = 5 = c/a",
      "Вершина параболы: (-1; 4), ось симметрии x = -1"}},
    {"ComplexWithRadical",
     "1",
     "1",
     "1",
     {"Точный ответ: действительных корней нет; комплексные: X1 = (-1 + i√3)/2;  X2 = (-1 - "
      "i√3)/2",
      "Проверка по теореме Виета для комплексных корней: X1 + X2 = -1 = -b/a;  X1 · X2 = 1 = c/a"}},
    {"PurelyImaginary",
     "1",
     "0",
     "4",
     {"Точный ответ: действительных корней нет; комплексные: X1 = 2i;  X2 = -2i"}},
    {"ImaginaryRadical",
     "2",
     "0",
     "3",
     {"Точный ответ: действительных корней нет; комплексные: X1 = i√6/2;  X2 = -i√6/2"}},
    {"Linear",
     "0",
     "7",
     "12",
     {"Уравнение линейное: 7x + 12 = 0", "Перенесём число в правую часть: 7x = -12",
      "Разделим обе части на 7: x = -12/7"}},
    {"LinearNoNumber",
     "0",
     "3",
     "0",
     {"Уравнение линейное: 3x = 0", "Разделим обе части на 3: x = 0"}},
    {"LinearOne",
     "0",
     "1",
     "-5",
     {"Уравнение линейное: x - 5 = 0", "Перенесём число в правую часть: x = 5"}},
    {"LinearEveryNumber", "0", "0", "0", {"Уравнение линейное: 0 · x = 0, любое число — корень"}},
    {"LinearNoRoot", "0", "0", "5", {"Уравнение линейное: 0 · x = -5, корней нет"}},
    {"LinearDecimal",
     "0",
     "-0,5",
     "1",
     {"Уравнение линейное: -0#5x + 1 = 0", "Перенесём число в правую часть: -0#5x = -1",
      "Разделим обе части на -0#5: x = 2"}},
    {"LinearRoundedBesideALongExactDecimal",
     "0",
     "9191/15",
     "0,44444444444964442290000000000000948",
     {"Уравнение линейное: 612#733333333333x + 0#444444444449644 ≈ 0",
      "Перенесём число в правую часть: 612#733333333333x ≈ -0#444444444449644"}},
    {"FractionsTyped",
     "1/3",
     "-4/3",
     "1",
     {"Точный ответ: X1 = 3;  X2 = 1", "Разложение: (1/3)x² - (4/3)x + 1 = (1/3)(x - 3)(x - 1)",
      "Вершина параболы: (2; -1/3), ось симметрии x = 2"}},
    {"SquareRootOfAFraction", "9", "0", "-4", {"Точный ответ: X1 = 2/3;  X2 = -2/3"}},
    {"DecimalsTyped",
     "0,2",
     "-1",
     "1,2",
     {"Точный ответ: X1 = 3;  X2 = 2", "Разложение: 0#2x² - x + 1#2 = 0#2(x - 3)(x - 2)",
      "Проверка по теореме Виета: X1 + X2 = 5 = -b/a;  X1 · X2 = 6 = c/a",
      "Вершина параболы: (2#5; -0#05), ось симметрии x = 2#5"}},
    {"TerminatingRootsOfDecimals", "1", "-1,4", "0,49", {"Точный ответ: X1 = X2 = 0#7"}},
    {"DecimalsWithRadicals",
     "1",
     "1",
     "-1,25",
     {"Точный ответ: X1 = (-1 + √6)/2;  X2 = (-1 - √6)/2"}},
    {"ScaledEquation", "1e-30", "0", "-2e-30", {"Точный ответ: X1 = √2;  X2 = -√2"}},
    {"ApproximateBeyondFortyCharacters",
     "1",
     "1e20",
     "1",
     {"Ответ приближённо: X1 ≈ -1E-20;  X2 ≈ -1E+20",
      "Разложение: x² + 100000000000000000000x + 1 ≈ (x + 1E-20)(x + 1E+20)"}},
    {"ApproximateIrrational",
     "1",
     "0",
     "-2e-50",
     {"Ответ приближённо: X1 ≈ 1#4142135623731E-25;  X2 ≈ -1#4142135623731E-25",
      "Вершина параболы: (0; -2E-50), ось симметрии x = 0",
      "Проверка по теореме Виета: X1 + X2 = 0 = -b/a;  X1 · X2 = -2E-50 = c/a"}},
    {"ApproximateComplex",
     "1",
     "1",
     "1e40",
     {"Ответ приближённо: действительных корней нет; комплексные: X1 ≈ -0#5 + 1E+20i;  X2 ≈ "
      "-0#5 - 1E+20i"}},
    // Conjugates alike: -√p is 41 characters, so √p is rounded too; one digit less, both exact.
    {"ConjugatesPastFortyCharactersBothRounded",
     "1",
     "0",
     "-340282366920938463463374607431768211297",
     {"Ответ приближённо: X1 ≈ 1#84467440737096E+19;  X2 ≈ -1#84467440737096E+19",
      "Разложение: x² - 340282366920938463463374607431768211297 ≈ (x - 1#84467440737096E+19)(x + "
      "1#84467440737096E+19)"}},
    {"ConjugatesWithinFortyCharactersBothExact",
     "1",
     "0",
     "-10000000000000000000000000000000000043",
     {"Точный ответ: X1 = √10000000000000000000000000000000000043;  X2 = "
      "-√10000000000000000000000000000000000043"}},

    // One notation a line: decimals when every number terminates, else fractions.
    {"DecimalBesideFractionsBecomesAFraction",
     "-2/3",
     "-7/3",
     "-1,25",
     {"Разложение: -(2/3)x² - (7/3)x - 5/4 = -(2/3)(x + (7 + √19)/4)(x + (7 - √19)/4)",
      "Проверка по теореме Виета: X1 + X2 = -3#5 = -b/a;  X1 · X2 = 1#875 = c/a",
      "Вершина параболы: (-7/4; 19/24), ось симметрии x = -7/4"}},
    {"DecimalLeadingCoefficientBesideAFraction",
     "-1,75",
     "-7/9",
     "4",
     {"Разложение: -(7/4)x² - (7/9)x + 4 = -(7/4)(x + (14 + 2√2317)/63)(x + (14 - 2√2317)/63)"}},
    {"TerminatingRootBesideAThird",
     "12",
     "-7",
     "1",
     {"Точный ответ: X1 = 1/3;  X2 = 1/4",
      "Разложение: 12x² - 7x + 1 = 12(x - 1/3)(x - 1/4) = (3x - 1)(4x - 1)",
      "Вершина параболы: (7/24; -1/48), ось симметрии x = 7/24"}},
    {"TerminatingRootsStayDecimals",
     "8",
     "-6",
     "1",
     {"Точный ответ: X1 = 0#5;  X2 = 0#25",
      "Разложение: 8x² - 6x + 1 = 8(x - 0#5)(x - 0#25) = (2x - 1)(4x - 1)",
      "Вершина параболы: (0#375; -0#125), ось симметрии x = 0#375"}},
    {"DecimalCoefficientHasNoWholeForm",
     "4",
     "-3",
     "0,5",
     {"Разложение: 4x² - 3x + 0#5 = 4(x - 0#5)(x - 0#25)"}},
    {"RootOverADenominatorIsAFraction",
     "1",
     "1",
     "-1,25",
     {"Разложение: x² + x - 5/4 = (x + (1 - √6)/2)(x + (1 + √6)/2)",
      "Проверка по теореме Виета: X1 + X2 = -1 = -b/a;  X1 · X2 = -1#25 = c/a"}},
    // The working quotes the pupil's «1 1/2»; the section writes values, in the line's notation.
    {"MixedNumberTypedRootsOverThree",
     "1 1/2",
     "-5",
     "1/-2",
     {"Разложение: (3/2)x² - 5x - 1/2 = (3/2)(x - (5 + 2√7)/3)(x - (5 - 2√7)/3)",
      "Вершина параболы: (5/3; -14/3), ось симметрии x = 5/3"}},
    {"FractionTypedWholeRoots",
     "1/2",
     "-3",
     "4",
     {"Разложение: 0#5x² - 3x + 4 = 0#5(x - 4)(x - 2)"}},
    // A fraction with a part past 12 digits makes its line decimals after «≈».
    {"LongFractionRounded",
     "1,3717421",
     "-10,9739369",
     "0,5",
     {"Вершина параболы: (≈ 4#00000003645; ≈ -21#447874), ось симметрии x ≈ 4#00000003645",
      "Проверка по теореме Виета: X1 + X2 = 109739369/13717421 = -b/a;  X1 · X2 = 5000000/13717421 "
      "= c/a"}},
    {"TwelveDigitsStayAFraction",
     "1",
     "0",
     "1/999999999999",
     {"Вершина параболы: (0; 1/999999999999), ось симметрии x = 0"}},
    {"ThirteenDigitsDoNot",
     "1",
     "0",
     "1/9999999999999",
     {"Вершина параболы: (0; ≈ 1#0000000000001E-13), ось симметрии x = 0"}},
    {"TinyDecimalsInExponents",
     "1e-5",
     "0",
     "-0,00015",
     {"Разложение: 1E-5x² - 0#00015 = 1E-5(x - √15)(x + √15)",
      "Вершина параболы: (0; -0#00015), ось симметрии x = 0"}},
    {"TinyDecimalsExactInExponents",
     "1",
     "0",
     "-1e-100",
     {"Точный ответ: X1 = 1E-50;  X2 = -1E-50",
      "Вершина параболы: (0; -1E-100), ось симметрии x = 0"}},

    // «Точный ответ» heads exact roots only.
    {"RoundedRootsSayApproximate",
     "1",
     "1e12",
     "1",
     {"Ответ приближённо: X1 ≈ -1E-12;  X2 ≈ -1000000000000"}},
    {"ShortRootsStayExact",
     "1",
     "1e6",
     "1",
     {"Точный ответ: X1 = -500000 + 127√15500031;  X2 = -500000 - 127√15500031",
      "Разложение: x² + 1000000x + 1 = (x + 500000 - 127√15500031)(x + 500000 + 127√15500031)"}},
    {"WholeRootBesideARoundedOne",
     "2",
     "-200000000000000000000000000000000000000001",
     "100000000000000000000000000000000000000000",
     {"Ответ приближённо: X1 ≈ 1E+41;  X2 = 0#5",
      "Разложение: 2x² - 2E+41x + 1E+41 ≈ 2(x - 1E+41)(x - 0#5)"}},

    // Signs folded: no bracket after x starts with a minus.
    {"FoldedNegativeRationalPart",
     "1",
     "-1",
     "-1",
     {"Разложение: x² - x - 1 = (x - (1 + √5)/2)(x - (1 - √5)/2)"}},
    {"FoldedOverALargerDenominator",
     "3",
     "5",
     "1",
     {"Разложение: 3x² + 5x + 1 = 3(x + (5 - √13)/6)(x + (5 + √13)/6)"}},

    // «+ i» for a unit imaginary part, rounded or exact.
    {"RoundedUnitImaginaryPart",
     "1",
     "1e-12",
     "1",
     {"Ответ приближённо: действительных корней нет; комплексные: X1 ≈ -5E-13 + i;  X2 ≈ -5E-13 - "
      "i"}},
    {"RoundedImaginaryPartTwo",
     "1",
     "1e-12",
     "4",
     {"Ответ приближённо: действительных корней нет; комплексные: X1 ≈ -5E-13 + 2i;  X2 ≈ -5E-13 - "
      "2i"}},
    {"ExactUnitImaginaryPart",
     "1",
     "0",
     "1",
     {"Точный ответ: действительных корней нет; комплексные: X1 = i;  X2 = -i"}},

    // Whole factors beside the factors of the roots; x first.
    {"WholeFactorsOfAWholeAndAFraction",
     "2",
     "-7",
     "0",
     {"Разложение: 2x² - 7x = 2x(x - 3#5) = x(2x - 7)"}},
    // Exact whole factors beat «≈»: written alone where the product of the roots would be
    // rounded, with the multiplier in front where the coefficients share a factor.
    {"WholeFactorsBesideARoundedRoot",
     "76565076831",
     "9002879769496",
     "-27697724999967",
     {"Ответ приближённо: X1 = 3;  X2 ≈ -120#584676227359",
      "Разложение: 76565076831x² + 9002879769496x - 27697724999967 = "
      "(x - 3)(76565076831x + 9232574999989)"}},
    {"WholeFactorsWithAMultiplier",
     "-0,94e14",
     "-90",
     "0",
     {"Разложение: -94000000000000x² - 90x = -10x(9400000000000x + 9)"}},
    // -6920933150042078400013150042072888652007 is 41 characters, so the roots line rounds it;
    // after the factor's own minus it fits.
    {"WholeFactorsOfWholeRootsBesideARoundedOne",
     "1",
     "6920933150042078400013150042072888652007",
     "0",
     {"Ответ приближённо: X1 = 0;  X2 ≈ -6#92093315004208E+39",
      "Разложение: x² + 6920933150042078400013150042072888652007x = "
      "x(x + 6920933150042078400013150042072888652007)"}},
    {"WholeFactorsOfTwoFractionalRoots",
     "197399081090302",
     "690896783816055",
     "-7",
     {"Разложение: 197399081090302x² + 690896783816055x - 7 = (98699540545151x - 1)(2x + 7)"}},

    // A root of 40 characters: its opposite's minus merges into the factor's, so the factors stay
    // exact beside the fraction a, not rounded decimals beside it.
    {"FactorOfAFortyCharacterRadicalStaysExact",
     "1/1101101112",
     "-1112",
     "-1",
     {"Разложение: (1/1101101112)x² - 1112x - 1 = (1/1101101112)(x - 612212218272 - "
      "6√10411216672264557549086)(x - 612212218272 + 6√10411216672264557549086)"}},
    {"FactorOfAFortyDigitRootStaysExact",
     "-1/30",
     "98184217370024899079636843407217344202",
     "0",
     {"Разложение: -(1/30)x² + 98184217370024899079636843407217344202x = "
      "-(1/30)x(x - 2945526521100746972389105302216520326060)"}},
    {"DoubleRootVietaIsOfRealRoots",
     "1",
     "-2",
     "1",
     {"Проверка по теореме Виета: X1 + X2 = 2 = -b/a;  X1 · X2 = 1 = c/a"}},
};

// Combine runs every row with every separator, so a new row needs nothing but its entry in the
// table.
INSTANTIATE_TEST_SUITE_P(Forms, ExactAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(kAnswers), BothSeparators()),
                         [](const auto& run) {
                             // GoogleTest wants unique test names made of letters, digits and
                             // underscores, so a row's name must be a plain identifier that no
                             // other row has. The separator's name is appended because the same
                             // row runs more than once. SeparatorName is given the separator alone
                             // with the run's index, not the whole pair.
                             return std::string(std::get<0>(run.param).name) +
                                    SeparatorName({std::get<1>(run.param), run.index});
                         });

// Two reasons for having no section are mixed here: text that is not a number, such as «2x» or
// «√2», and numbers outside the range worked with exactly. Either way the command must leave its
// details empty rather than partly filled. The 1e200 row is the less obvious one: 1e200 itself
// fits a double, but its square in the discriminant, 1e400, does not.
TEST(ExactAnswer, NoneWhenACoefficientIsNotANumberOrTheNumbersAreTooLarge) {
    // 1e-700 and 1/3^1300 are too long to work with exactly within a press (a tiny b once took
    // 34 ms); 1e-600 is not.
    mpz_class power;
    // 3^1300 has 2061 bits, just over the 2048 that a denominator may have, while 10^700 has 2326.
    // With a power of three the limit is also tried on a fraction that has no finite decimal form.
    mpz_ui_pow_ui(power.get_mpz_t(), 3, 1300);
    const std::string tinyFraction = "1/" + power.get_str();
    // The first entry spells out its tuple type because a range-for cannot deduce one from nested
    // braces alone; the entries after it convert to that type. The strings are std::string since
    // tinyFraction is built at run time.
    for (const auto& [a, b, c] : {std::tuple<std::string, std::string, std::string>{"2x", "1", "1"},
                                  {"1", "1e400", "1"},
                                  {"1", "1e200", "1"},
                                  {"1", "", "√2"},
                                  {"1", "1e-700", "1"},
                                  {tinyFraction, "1", "1"}}) {
        // A new press and command for each row, so that an empty result is the row's own and not a
        // leftover of the row before.
        Press press(DecimalSeparator::Comma);
        press.Type(a, b, c);
        SolveCommand command(press.model, DecimalSeparator::Comma);
        command.Run();
        EXPECT_TRUE(command.Details().Empty()) << a << ", " << b << ", " << c;
    }
    // The counterpart on the near side of the limit: 10^600 has 1994 bits, so the section must be
    // there. As a double 1e-600 would be zero, which shows that being too small for a double is no
    // reason to drop the section.
    Press press(DecimalSeparator::Comma);
    press.Type("1", "1e-600", "1");
    SolveCommand command(press.model, DecimalSeparator::Comma);
    command.Run();
    EXPECT_FALSE(command.Details().Empty());
}

// Each line is a value of its kind: the kinds in order for each form of the section.
TEST(Section, EachLineHasTheKindOfWhatItShows) {
    using Kind = SectionLine::Kind;
    // Unlike the lookup by heading above, these rows give the whole section: an extra line, a
    // missing one or two in the wrong order fails.
    const struct {
        const char *a, *b, *c;
        // One entry for each line, in the order written. Complex roots have a Sentence where real
        // ones have their Factorisation, and a linear equation has as many Linear lines as it
        // needs steps: 7x + 12 = 0 is stated, moved and divided before its answer, while 0 · x =
        // -5 is only stated.
        std::vector<Kind> kinds;
    } rows[] = {
        {"3", "-7", "4", {Kind::ExactRoots, Kind::Factorisation, Kind::Vieta, Kind::Vertex}},
        {"1", "1", "-1", {Kind::ExactRoots, Kind::Factorisation, Kind::Vieta, Kind::Vertex}},
        {"1",
         "1e20",
         "1",
         {Kind::ApproximateRoots, Kind::Factorisation, Kind::Vieta, Kind::Vertex}},
        {"1",
         "0",
         "-340282366920938463463374607431768211297",
         {Kind::ApproximateRoots, Kind::Factorisation, Kind::Vieta, Kind::Vertex}},
        {"1", "2", "5", {Kind::ComplexRoots, Kind::Sentence, Kind::Vieta, Kind::Vertex}},
        // a·x² is its own product: no factorisation line to say a·x² = a·x².
        {"5", "0", "0", {Kind::ExactRoots, Kind::Vieta, Kind::Vertex}},
        {"-1", "0", "0", {Kind::ExactRoots, Kind::Vieta, Kind::Vertex}},
        {"5", "0", "-5", {Kind::ExactRoots, Kind::Factorisation, Kind::Vieta, Kind::Vertex}},
        {"0", "7", "12", {Kind::Linear, Kind::Linear, Kind::Linear, Kind::LinearAnswer}},
        {"0", "0", "5", {Kind::Linear, Kind::LinearAnswer}},
    };
    for (const auto& row : rows) {
        // The rows have no names, so the trace tells which equation failed. The first operand is
        // made a std::string because two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(row.a) + " | " + row.b + " | " + row.c);
        // Goes straight from the texts to the solution, without a press or a command. Only the
        // value of each reading is used, so a row here must hold texts that read as numbers.
        const Section section = SectionOf(QuadraticSolution::Of(ReadCoefficient(row.a).value,
                                                                ReadCoefficient(row.b).value,
                                                                ReadCoefficient(row.c).value));
        std::vector<Kind> kinds;
        for (const SectionLine& line : section.lines) {
            kinds.push_back(line.kind);
        }
        EXPECT_EQ(kinds, row.kinds);
    }
    // (3x - 4)(x - 1): the whole form's multiplier is 1.
    const Section rational = SectionOf(QuadraticSolution::Of(3, -7, 4));
    EXPECT_EQ(std::get<SectionLine::Factors>(rational.lines[1].parts).wholeMultiplier, 1);
    // D = 576 - 576 = 0, so the root 24/16 = 3/2 is a double one and the roots line is marked as
    // such. Its factor with whole coefficients is 2x - 3, and 8 = 2 · 2² leaves the multiplier 2.
    const Section twice = SectionOf(QuadraticSolution::Of(8, -24, 18));
    EXPECT_TRUE(std::get<SectionLine::Roots>(twice.lines[0].parts).twice);
    EXPECT_EQ(std::get<SectionLine::Factors>(twice.lines[1].parts).wholeMultiplier, 2);
}

// The longest coefficient with a section has a 2048-bit denominator: its section is written in
// full, its long numbers after «≈»; one bit more and the answer has no section at all (its
// exact forms would cost more than a press may).
TEST(ExactAnswer, A2048BitDenominatorKeepsItsSection) {
    // 2^2047 + 1 is a one, zeros and a one: exactly 2048 bits. With the numerator 1 the fraction
    // is already in lowest terms, so nothing cancels and the denominator keeps its full length.
    const mpz_class longest = (mpz_class(1) << 2047) + 1;
    const Section kept = SectionOf(QuadraticSolution::Of(1, -1, mpq_class(1, longest)));
    // An assertion that stops the test, because the lines are indexed below. The four are the
    // roots, the factorisation, Vieta's check and the vertex; the roots are real since D = 1 -
    // 4/longest is positive.
    ASSERT_EQ(kept.lines.size(), 4u);
    const std::vector<std::string> lines = WrittenLines(kept, DecimalSeparator::Comma);
    EXPECT_TRUE(lines[0].starts_with("Ответ приближённо: X1 ≈ ")) << lines[0];
    EXPECT_NE(lines[1].find(" ≈ "), std::string::npos) << lines[1];
    answer_check::Checked checked;
    // The mark must be the separator the lines were written with. The counts gathered in checked
    // are not looked at here; the call is made for its own checks of the text.
    answer_check::CheckText(kept, lines, ',', checked);
    // Doubling adds exactly one bit, 2049 in all, so this equation differs from the one above by
    // the smallest step in length. Checking the verdict as well as the empty section shows that
    // the solution itself declined the exact form, and not just the writer.
    const QuadraticSolution beyond =
        QuadraticSolution::Of(1, -1, mpq_class(1, mpz_class(longest * 2)));
    EXPECT_EQ(beyond.verdict, Verdict::NoExactForm);
    EXPECT_TRUE(SectionOf(beyond).Empty());
}

// One command serves both presses and is made before anything is typed, so Run has to take the
// boxes as they stand at that moment. The first press has a section with complex roots; the second
// cannot be read and must clear it. If Run set its details only on success, the old answer would
// stay beside the new press.
TEST(ExactAnswer, ALaterPressStatesItsOwnAnswer) {
    Press press(DecimalSeparator::Comma);
    SolveCommand command(press.model, DecimalSeparator::Comma);
    press.Type("1", "2", "5");
    command.Run();
    press.Type("x", "2", "5");
    command.Run();
    EXPECT_TRUE(command.Details().Empty());
}

struct SplitCase {
    const char* name;
    // In each row n = outside² · inside, which is √n = outside · √inside: 12 = 2² · 3 gives 2√3. A
    // number with no square to take out has outside 1 and is itself the inside.
    mpz_class n, outside, inside;
};

class SplitSquareTest : public ::testing::TestWithParam<SplitCase> {};

// Both parts are compared, since the product alone would not prove the square was taken out in
// full: 48 = 2² · 12 is true as well, but the wanted split is 4² · 3.
TEST_P(SplitSquareTest, TakesOutTheSquare) {
    const SquarePart part = SplitSquare(GetParam().n);
    EXPECT_EQ(part.outside, GetParam().outside);
    EXPECT_EQ(part.inside, GetParam().inside);
}

// A prime well above a million, so its square cannot be found by dividing by primes below a
// million; it has to be recognised as a square.
const mpz_class kBigPrime("1000000007");
const mpz_class kLargestPrimeBelowAMillion("999983");

// The rows stand on both sides of 10^18, the cube of a million. Below it, a number without prime
// factors under a million has at most two prime factors, so it either is the square of a prime or
// has no square in it. The product of the two large primes is 1000000016000000063, just above that
// bound, and must come back whole.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SplitSquareTest,
    ::testing::Values(
        SplitCase{"One", 1, 1, 1}, SplitCase{"Twelve", 12, 2, 3}, SplitCase{"Square", 49, 7, 1},
        SplitCase{"PowerOfTwo", mpz_class(1) << 61, mpz_class(1) << 30, 2},
        SplitCase{"LargestTrialPrime", 2 * kLargestPrimeBelowAMillion* kLargestPrimeBelowAMillion,
                  kLargestPrimeBelowAMillion, 2},
        SplitCase{"SquareOfAPrimeBeyondTrials", 3 * kBigPrime* kBigPrime, kBigPrime, 3},
        SplitCase{"PrimeBelowTenToEighteen", mpz_class("999999999999999989"), 1,
                  mpz_class("999999999999999989")},
        SplitCase{"TwoLargePrimes", kBigPrime* mpz_class("1000000009"), 1,
                  kBigPrime* mpz_class("1000000009")},
        // 2^61 - 1 is prime: once the largest trial prime is out, what is left is seen to be.
        SplitCase{"PrimeLeftAfterTheLargestTrialPrime",
                  kLargestPrimeBelowAMillion* kLargestPrimeBelowAMillion* mpz_class(
                      "2305843009213693951"),
                  kLargestPrimeBelowAMillion, mpz_class("2305843009213693951")},
        SplitCase{"BeyondTenToEighteenSmallPrimesOut", mpz_class("999999999999999989") * 9 * 49, 21,
                  mpz_class("999999999999999989")},
        SplitCase{"BeyondTwoToTheSixtyFourSquare",
                  mpz_class("340282366920938463463374607431768211297") * 4, 2,
                  mpz_class("340282366920938463463374607431768211297")},
        SplitCase{"Huge", (mpz_class(1) << 300) * 75, (mpz_class(1) << 150) * 5, 3}),
    [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace torvilek
