// The section of a press whose boxes were filled from a typed equation: the equation as typed,
// then each step of its reduction with what it did, in one notation a line, then the solution's
// own lines. '#' stands for the separator of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/reading/equation_reader.h"
#include "solver/section/section_writer.h"
#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

struct ReductionRow {
    const char* name;
    const char* typed;
    std::vector<const char*> lines;  // the section's first lines
    bool whole = false;              // and its only ones
};

const ReductionRow kRows[] = {
    {"the textbook's example",
     "(x + 4)² = 3x + 40",
     {"(x + 4)² = 3x + 40", "Раскроем скобки: x² + 8x + 16 = 3x + 40",
      "Перенесём все слагаемые в левую часть: x² + 8x + 16 - 3x - 40 = 0",
      "Приведём подобные слагаемые: x² + 5x - 24 = 0", "Точный ответ: X1 = 3;  X2 = -8"}},
    // The typed denominators are cleared before anything else.
    {"a fraction cleared",
     "x²/3 − x = 6",
     {"x²/3 - x = 6", "Умножим обе части на 3: x² - 3x = 18",
      "Перенесём все слагаемые в левую часть: x² - 3x - 18 = 0", "Точный ответ: X1 = 6;  X2 = -3"}},
    {"numerators in brackets",
     "(x − 1)/2 + x²/3 = 1",
     {"(x - 1)/2 + x²/3 = 1", "Умножим обе части на 6: 3(x - 1) + 2x² = 6",
      "Раскроем скобки: 3x - 3 + 2x² = 6",
      "Перенесём все слагаемые в левую часть: 3x - 3 + 2x² - 6 = 0",
      "Приведём подобные слагаемые: 2x² + 3x - 9 = 0"}},
    {"denominators on both sides",
     "x²/4 − x/2 = 3/4",
     {"x²/4 - x/2 = 3/4", "Умножим обе части на 4: x² - 2x = 3",
      "Перенесём все слагаемые в левую часть: x² - 2x - 3 = 0", "Точный ответ: X1 = 3;  X2 = -1"}},
    {"a decimal beside a fraction",
     "x²/3 + 0,5x = 1",
     {"x²/3 + 0#5x = 1", "Умножим обе части на 6: 2x² + 3x = 6",
      "Перенесём все слагаемые в левую часть: 2x² + 3x - 6 = 0"}},
    {"a decimal and a fraction on two sides",
     "0.5x² = x/3",
     {"0#5x² = x/3", "Умножим обе части на 6: 3x² = 2x",
      "Перенесём все слагаемые в левую часть: 3x² - 2x = 0"}},
    // Fractions typed stay fractions, from inside brackets too.
    {"fractions stay fractions",
     "2/5·t² = 1",
     {"2/5·t² = 1", "Умножим обе части на 5: 2t² = 5",
      "Перенесём все слагаемые в левую часть: 2t² - 5 = 0"}},
    {"a mixed number as typed",
     "1½x² = 6",
     {"1½x² = 6", "Умножим обе части на 2: 3x² = 12",
      "Перенесём все слагаемые в левую часть: 3x² - 12 = 0",
      "Разделим обе части на 3: x² - 4 = 0"}},
    {"fractions from a bracket",
     "(3x/8 + 6)² = 0",
     {"(3x/8 + 6)² = 0", "Раскроем скобки: (9/64)x² + (9/2)x + 36 = 0",
      "Умножим обе части на 64: 9x² + 288x + 2304 = 0",
      "Разделим обе части на 9: x² + 32x + 256 = 0", "Точный ответ: X1 = X2 = -16"}},
    {"decimals stay decimals",
     "0,00001x² = 1",
     {"0#00001x² = 1", "Перенесём все слагаемые в левую часть: 1E-5x² - 1 = 0",
      "Умножим обе части на 100000: x² - 100000 = 0"}},
    {"a common factor divided out",
     "6x² − 12x + 6 = 0",
     {"6x² - 12x + 6 = 0", "Разделим обе части на 6: x² - 2x + 1 = 0",
      "Точный ответ: X1 = X2 = 1"}},
    // A line that would only respell a number, or put the terms in order, is no step.
    {"only respelt, no step",
     "(1/3)x + 0.5 = 0",
     {"(1/3)x + 0#5 = 0", "Умножим обе части на 6: 2x + 3 = 0", "Уравнение линейное: 2x + 3 = 0",
      "Перенесём число в правую часть: 2x = -3", "Разделим обе части на 2: x = -1#5",
      "Ответ: -1#5."},
     true},
    {"a coefficient 1", "1x² − 4 = 0", {"1x² - 4 = 0", "Точный ответ: X1 = 2;  X2 = -2"}},
    {"a fraction's notation",
     "7/3×y² = 1",
     {"7/3·y² = 1", "Умножим обе части на 3: 7y² = 3",
      "Перенесём все слагаемые в левую часть: 7y² - 3 = 0"}},
    {"nothing collected",
     "5 − x = 0",
     {"5 - x = 0", "Умножим обе части на -1: x - 5 = 0", "Уравнение линейное: x - 5 = 0",
      "Перенесём число в правую часть: x = 5", "Ответ: 5."},
     true},
    {"a negative a made positive",
     "5 − x² = 4x",
     {"5 - x² = 4x", "Перенесём все слагаемые в левую часть: 5 - x² - 4x = 0",
      "Умножим обе части на -1: x² + 4x - 5 = 0", "Точный ответ: X1 = 1;  X2 = -5"}},
    {"typed in standard form", "x² - 5x + 6", {"x² - 5x + 6 = 0", "Точный ответ: X1 = 3;  X2 = 2"}},
    // Too long to write exactly, the steps are left out rather than shown rounded.
    {"steps beyond exact writing",
     "(1e20x + 1e20)² = 1",
     {"(1E20x + 1E20)² = 1",
      "Точный ответ: X1 = -0#99999999999999999999;  X2 = -1#00000000000000000001"}},
    // A linear equation is solved as the book does.
    {"linear",
     "4x − 6 = 0",
     {"4x - 6 = 0", "Уравнение линейное: 4x - 6 = 0", "Перенесём число в правую часть: 4x = 6",
      "Разделим обе части на 4: x = 1#5", "Ответ: 1#5."},
     true},
    // An equality without the unknown ends the section with its verdict.
    {"an identity",
     "(x + 1)² = x² + 2x + 1",
     {"(x + 1)² = x² + 2x + 1", "Раскроем скобки: x² + 2x + 1 = x² + 2x + 1",
      "Перенесём все слагаемые в левую часть: x² + 2x + 1 - x² - 2x - 1 = 0",
      "Приведём подобные слагаемые: 0 = 0 — верное равенство: корень — любое число"},
     true},
    {"a false equality typed", "0 = 5", {"0 = 5 — неверное равенство, значит, корней нет"}, true},
    {"a false equality found",
     "x² + 1 = x² + 2",
     {"x² + 1 = x² + 2", "Перенесём все слагаемые в левую часть: x² + 1 - x² - 2 = 0",
      "Приведём подобные слагаемые: -1 = 0 — неверное равенство, значит, корней нет"},
     true},
    // The equality it comes to is too long for its exact form: the verdict goes on the last line
    // written.
    {"an equality too long to write",
     "x = x + 1/3333333333333",
     {"x = x + 1/3333333333333 — после приведения подобных слагаемых неверное равенство, значит, "
      "корней нет"},
     true},
    {"a true equality found",
     "x² = x²",
     {"x² = x²", "Перенесём все слагаемые в левую часть: x² - x² = 0",
      "Приведём подобные слагаемые: 0 = 0 — верное равенство: корень — любое число"},
     true},
};

class ReductionSectionTest : public PressRowTest<ReductionRow> {};

// Each step's line reads back as the typed equation: respelt in one notation, it is unchanged;
// an equality's verdict after «—» aside.
TEST_P(ReductionSectionTest, BeginsWithTheEquationAndItsSteps) {
    const EquationReading reading = ReadEquation(row.typed);
    ASSERT_TRUE(reading.Read()) << reading.reason;
    // The boxes filled from it, as the window fills them.
    press.Type(reading.a.get_str(), reading.b.get_str(), reading.c.get_str());
    SolveCommand command(press.model, press.separator, &reading);
    command.Run();
    std::vector<std::string> lines = WrittenLines(command.Details(), press.separator);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (command.Details().lines[i].kind == SectionLine::Kind::Reduction) {
            const std::size_t from = lines[i].find(": ") + 2;
            const EquationReading back =
                ReadEquation(lines[i].substr(from, lines[i].find(" — ") - from));
            ASSERT_TRUE(back.Read()) << lines[i] << ": " << back.reason;
            EXPECT_TRUE(back.a == reading.a && back.b == reading.b && back.c == reading.c)
                << lines[i];
        }
    }
    std::vector<std::string> expected;
    for (const char* line : row.lines) {
        expected.push_back(press.Expected(line));
    }
    if (row.whole) {
        EXPECT_EQ(lines, expected);
        return;
    }
    ASSERT_GE(lines.size(), expected.size());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReductionSectionTest, RowsWithBothSeparators(kRows),
                         RowAndSeparatorName<ReductionRow>);

using Kind = SectionLine::Kind;
using Move = SectionLine::Step::Move;

std::vector<Kind> Kinds(const Section& section) {
    std::vector<Kind> kinds;
    for (const SectionLine& line : section.lines) {
        kinds.push_back(line.kind);
    }
    return kinds;
}

const QuadraticSolution kTextbook = QuadraticSolution::Of(1, 5, -24);

TEST(ReductionSection, StatesEachStepAndWhatItDid) {
    const EquationReading reading = ReadEquation("(x + 4)² = 3x + 40");
    const Section section = SectionOf(kTextbook, &reading);
    EXPECT_EQ(Kinds(section), (std::vector<Kind>{Kind::TypedEquation, Kind::Reduction,
                                                 Kind::Reduction, Kind::Reduction, Kind::ExactRoots,
                                                 Kind::Factorisation, Kind::Vieta, Kind::Vertex}));
    std::vector<Move> moves;
    for (std::size_t i = 1; i <= 3; ++i) {
        const auto& step = std::get<SectionLine::Step>(section.lines[i].parts);
        moves.push_back(step.move);
        EXPECT_EQ(step.unknown, "x");
    }
    EXPECT_EQ(moves, (std::vector<Move>{Move::OpenBrackets, Move::MoveLeft, Move::Collect}));
    // Without a reading, the solution's lines alone.
    const std::vector<Kind> all = Kinds(section);
    EXPECT_EQ(Kinds(SectionOf(kTextbook)), std::vector<Kind>(all.begin() + 4, all.end()));
}

// The reduction belongs to its own equation: a reading of other coefficients, or one refused,
// puts no line in front of the solution's.
TEST(ReductionSection, LeavesOutAReadingOfAnotherEquation) {
    const Section alone = SectionOf(kTextbook);
    for (const char* typed : {"x² - 5x + 6 = 0", "(x + 4)² = 3x + 41", "x³ = 1", ""}) {
        const EquationReading reading = ReadEquation(typed);
        EXPECT_EQ(Kinds(SectionOf(kTextbook, &reading)), Kinds(alone)) << typed;
    }
    // The other letter is kept in each step.
    const EquationReading t = ReadEquation("t - t² + 2");
    const std::vector<std::string> lines =
        WrittenLines(SectionOf(QuadraticSolution::Of(1, -1, -2), &t), DecimalSeparator::Comma);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Умножим обе части на -1: t² - t - 2 = 0");
}

}  // namespace
}  // namespace torvilek
