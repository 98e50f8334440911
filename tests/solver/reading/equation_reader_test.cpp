/*
 * Checks that ReadEquation turns one typed equation into whole standard-form coefficients and the
 * spelling of its unknown, or into a fault with a place and a Russian reason. Three tables of rows
 * drive parameterised tests: readings, refusals, and the written working between the typed line
 * and the standard form. The readings and the workings are used again in a round trip, where
 * written lines go back to the reader and must give the same coefficients. Random equations from a
 * seeded writer take the same round trip after a comparison with the numbers they were made from.
 * The last test only times hard texts.
 */
#include "solver/reading/equation_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "solver/notation/equation_text.h"
#include "tests/row_name.h"
#include "tests/thread_cpu_timer.h"

namespace torvilek {
namespace {

using Fault = EquationReading::Fault;

// A text that must be read and what it must come to. The coefficients are kept as text because
// mpq_class takes them at full size: the row for 1e-20x² = 1 expects c = -100000000000000000000,
// which does not fit a 64-bit integer.
struct ReadRow {
    const char* name;
    std::string text;
    const char* a;
    const char* b;
    const char* c;
    // The spelling the reading must give back. Latin x and Cyrillic х look alike but are different
    // bytes, so a row whose equation meets the Cyrillic letter first has to name it here; a row
    // that leaves this out expects the Latin one.
    const char* unknown = "x";
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the row
// type. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const ReadRow& row, std::ostream* out) {
    *out << row.name;
}

// Appends the text as a whole, so a character of several UTF-8 bytes is never split. A count of 0
// or less gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Expected values are the equation after everything is moved left, cleared of denominators,
// divided by its common factor if quadratic, and given a positive leading coefficient. So x²/3 − x
// = 6 times 3 is x² − 3x − 18 = 0, and x:02 542/1000 = 1 divides by 2 542/1000 = 1271/500, which
// gives 500x − 1271 = 0. Where e is the unknown it is not an exponent: 2e-1 + e is 2e − 1 + e, so
// b is 3 and c is -1, while 5e+6x has x as its unknown and reads 5000000x.
const ReadRow kReadRows[] = {
    {"terms on both sides", "x² − 6x = 4x − 25", "1", "-10", "25"},
    {"square of a bracket", "(x + 4)² = 3x + 40", "1", "5", "-24"},
    {"x times a bracket", "x(x − 3) = 10", "1", "-3", "-10"},
    {"product of two brackets", "(x − 2)(x + 5) = 0", "1", "3", "-10"},
    {"product of brackets with a dot", "(x + 1)·(x − 2) = 4", "1", "-1", "-6"},
    {"times sign, a common factor", "3 × x² = 12", "1", "0", "-4"},
    {"star", "2*x*x = 3*x", "2", "-3", "0"},
    {"no constant", "2x² = 3x", "2", "-3", "0"},
    {"a third of the square", "x²/3 − x = 6", "1", "-3", "-18"},
    {"squares on both sides", "(2x − 1)² = (x + 1)²", "1", "-2", "0"},
    {"negative a multiplied by -1", "5 − x² = 4x", "1", "4", "-5"},
    {"textbook standard on the left", "5x² = 9x + 2", "5", "-9", "-2"},
    {"Cyrillic x, written Cyrillic", "\u0445(\u0445 − 3) = 10", "1", "-3", "-10", "\u0445"},
    {"Latin x then Cyrillic, written Latin", "x² + \u0445 = 2", "1", "1", "-2"},
    {"Cyrillic x then Latin, written Cyrillic", "\u0445² − 5x + 6 = 0", "1", "-5", "6", "\u0445"},
    {"a capital Cyrillic X, written so", "\u0425² = 4", "1", "0", "-4", "\u0425"},
    {"a mathematical x, written plain", "𝑥² = 4", "1", "0", "-4"},
    {"another letter", "t² − 5t + 6 = 0", "1", "-5", "6", "t"},
    {"a Cyrillic letter", "у² = 4у", "1", "-4", "0", "у"},
    {"nested brackets", "2[x(x + 1) − 3] = x", "2", "1", "-6"},
    {"brackets three deep", "((x + 1)(x − 1) + (2)) = 0", "1", "0", "1"},
    {"ratio sign", "x² : 2 = 8", "1", "0", "-16"},
    {"caret power", "x^2 − 4 = 0", "1", "0", "-4"},
    {"double star power", "x**2 = 9", "1", "0", "-9"},
    {"caret power of a square bracket", "[x + 1]^2 = 4", "1", "2", "-3"},
    {"powers 0 and 1", "x^1 + x⁰ = x²", "1", "-1", "-1"},
    {"decimal comma", "0,5x² + 1,5x = 2", "1", "3", "-4"},
    {"decimal point", "0.2x² − 1.4x + 2.4 = 0", "1", "-7", "12"},
    {"digit groups", "x² = 1 000 000", "1", "0", "-1000000"},
    {"exponent", "x² = 1,5e3", "1", "0", "-1500"},
    {"vulgar fraction", "½x² = 2", "1", "0", "-4"},
    {"whole and vulgar fraction", "1½x² = 6", "1", "0", "-4"},
    {"en dash and hyphen minus", "x² – 4x - 5 = 0", "1", "-4", "-5"},
    {"fraction of a bracket", "(x + 1)/2 = x²", "2", "-1", "-1"},
    {"division goes left to right", "1/2x = x²", "2", "-1", "0"},
    {"sign after a times sign", "x·(−2) = x² + 2·−3", "1", "2", "-6"},
    {"degree 1 after reduction", "(x + 1)² = x² + 5", "0", "2", "-4"},
    {"degree 1 typed", "2(x − 3) = x", "0", "1", "-6"},
    {"cubes that cancel", "(x + 1)²(x − 1) = x·x²", "1", "-1", "-1"},
    {"identity", "(x + 1)² = x² + 2x + 1", "0", "0", "0"},
    {"no solution", "x² = x² + 1", "0", "0", "-1"},
    {"no equals sign", "x² − 4x", "1", "-4", "0"},
    {"everything on the right", "0 = x² − 5x + 6", "1", "-5", "6"},
    {"blanks and invisible characters", " x\u200B²\u00A0=\t4 ", "1", "0", "-4"},
    {"full-width digits", "x² = ４", "1", "0", "-4"},
    {"no unknown at all", "2 = 2", "0", "0", "0"},
    // A number reads as the box reads it, and the characters as the pupil sees them.
    {"whole and a spaced vulgar fraction", "2 ½x² = 8", "5", "0", "-16"},
    {"mixed number", "1 1/2x² = 6", "1", "0", "-4"},
    {"mixed number after a sign", "x² − 2 3/4 = 0", "4", "0", "-11"},
    {"digit groups before a quotient", "x = 253 007/12", "0", "12", "-253007"},
    {"digit groups before the unknown", "x² = 12 345x", "1", "-12345", "0"},
    {"full-width bracket closed by a plain one", "（x + 1)² = 4", "1", "2", "-3"},
    {"full-width square brackets", "［x + 1］ = 2", "0", "1", "-1"},
    {"e the unknown, then no exponent", "e² − 5e+6 = 0", "1", "-5", "6", "e"},
    {"e the unknown after a number", "2e² = 3e−1", "2", "-3", "1", "e"},
    {"an exponent before any letter", "5e+6x = 1", "0", "5000000", "-1"},
    {"e the unknown throughout, also before it is met", "2e-1 + e = 0", "0", "3", "-1", "e"},
    {"E the unknown throughout", "263E-20 -426363E- 0", "0", "426100", "20", "E"},
    {"a mixed number with no whole part after a quotient", "x/0 1/2 = 1", "0", "2", "-1"},
    {"a mixed number whose spelling would be a digit group", "x:02 542/1000 = 1", "0", "500",
     "-1271"},
    {"a number spelled without the unknown E", "E + 2,7e-5E = 1", "0", "1000027", "-1000000", "E"},
    {"the smallest number allowed", "1e-20x² = 1", "1", "0", "-100000000000000000000"},
    {"a direction mark", "x\u200E² = 4", "1", "0", "-4"},
    {"invisible characters beyond the length", Repeated("\u200B", 300) + "x = 1", "0", "1", "-1"},
    {"mathematical italic x", "5\U0001D465² = 9\U0001D465 + 2", "5", "-9", "-2"},
    {"mathematical bold italic and bold x", "\U0001D499² = \U0001D431", "1", "-1", "0"},
    {"mathematical digits", "x² = \U0001D7D2", "1", "0", "-4"},
    // Powers above 2 on the way: the degree after the reduction decides.
    {"cubes that cancel typed", "x³ + x² = x³ + 1", "1", "0", "-1"},
    {"caret cubes that cancel", "x^3 + 2x = x^3 + x²", "1", "-2", "0"},
    {"cube of a bracket", "(x + 1)³ = x³ + 3x² + 3x + 1", "0", "0", "0"},
    {"power in round brackets", "x^(2) = 4", "1", "0", "-4"},
    {"power in braces", "x^{2} = 4", "1", "0", "-4"},
    {"power with blanks and a plus", "x ^ ( +2 ) = 4", "1", "0", "-4"},
    {"power 6 of a number", "2^6x = 1", "0", "64", "-1"},
    // A line from a numbered list.
    {"full stop at the end", "3x² − 7x + 4 = 0.", "3", "-7", "4"},
    {"semicolon at the end", "x² − 5x + 6 = 0;", "1", "-5", "6"},
    {"comma and blanks at the end", "x² = 4x , ", "1", "-4", "0"},
    {"Cyrillic letter label", "а) 3x² − 7x + 4 = 0", "3", "-7", "4"},
    {"Latin letter label", "b)x² = 1", "1", "0", "-1"},
    {"number label and a semicolon", "1) x² − 4 = 0;", "1", "0", "-4"},
    {"number label with a full stop", " 12. x² = 9", "1", "0", "-9"},
    {"numero label", "№ 5. 2x² + x − 1 = 0", "2", "1", "-1"},
    {"numero label closed up", "№5. x² = x", "1", "-1", "0"},
    {"numero label without a full stop", "№ 17 x² = 2x.", "1", "-2", "0"},
    {"a decimal is no label", "1.5 x² = 6", "1", "0", "-4"},
};

class ReadEquationRows : public ::testing::TestWithParam<ReadRow> {};

// The last argument makes the test name of a row. gtest refuses two equal names within one suite,
// so a new row needs a name that stays distinct.
INSTANTIATE_TEST_SUITE_P(Rows, ReadEquationRows, ::testing::ValuesIn(kReadRows), NamedRow<ReadRow>);

TEST_P(ReadEquationRows, BringsTheEquationToStandardForm) {
    const ReadRow& row = GetParam();
    const EquationReading reading = ReadEquation(row.text);
    // Stops here on a refusal, since the coefficients below mean nothing then; the streamed reason
    // tells which refusal it was.
    ASSERT_TRUE(reading.Read()) << reading.reason;
    // Exact rational equality, not equality up to a factor: 5 − x² = 4x must give 1, 4, -5 and not
    // -1, -4, 5, though both describe the same equation.
    EXPECT_EQ(reading.a, mpq_class(row.a));
    EXPECT_EQ(reading.b, mpq_class(row.b));
    EXPECT_EQ(reading.c, mpq_class(row.c));
    EXPECT_EQ(reading.unknown, row.unknown);
    EXPECT_TRUE(reading.reason.empty());
}

// A text that must be refused, with the kind of fault, its place and the full sentence shown for
// it.
struct RefusalRow {
    const char* name;
    std::string text;
    Fault fault;
    // Counted from 1 in characters as they are seen, not in bytes: in «x² + 5% = 0» the percent
    // sign is at 7 although ² takes two bytes. Blanks and a leading label count, zero-width
    // characters and soft hyphens do not. It is 0 where the fault belongs to the equation as a
    // whole, such as its degree or its length.
    std::size_t position;
    // Compared word for word, so a change of wording in the reader has to be made here too. The
    // place it quotes is the same number as the position, and is left out where that is 0.
    std::string reason;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

// Several rows fix which fault wins. In «x + * 2 = 5%» the star at 5 is named, not the percent
// sign after it. A second = is a second equation if a new one can begin before it: «x² = 4 x = 2»
// gives TwoEquations at 8, but in «x = 1 − x = 2» the minus ties the parts together, so it is
// TwoEquals at 11. In «2x² = 3 x + 1 x = 5» the later blank splits, giving 15. The row with five
// squarings of 1e20 reaches 10^640 from a number that is itself within the limits.
const RefusalRow kRefusalRows[] = {
    {"unknown character", "x² + 5% = 0", Fault::UnknownCharacter, 7,
     "непонятный знак «%» на 7-м месте"},
    {"a byte outside UTF-8", "x\xFF = 1", Fault::UnknownCharacter, 2,
     "непонятный знак на 2-м месте"},
    {"bracket not closed", "(x + 1 = 0", Fault::UnmatchedBracket, 1,
     "скобка «(» на 1-м месте не закрыта"},
    {"bracket not opened", "x + 1) = 0", Fault::UnmatchedBracket, 6,
     "скобка «)» на 6-м месте не открыта"},
    {"bracket closed by the other kind", "(x + 1] = 0", Fault::UnmatchedBracket, 7,
     "скобка «]» на 7-м месте закрывает «(» с 1-го места"},
    {"two letters", "x² + y = 1", Fault::TwoLetters, 6,
     "вторая буква «y» на 6-м месте: неизвестное должно быть одно, а уже есть «x»"},
    {"capital is another letter", "x² = X", Fault::TwoLetters, 6,
     "вторая буква «X» на 6-м месте: неизвестное должно быть одно, а уже есть «x»"},
    {"two letters after a Cyrillic x", "\u0445² + y = 1", Fault::TwoLetters, 6,
     "вторая буква «y» на 6-м месте: неизвестное должно быть одно, а уже есть «\u0445»"},
    {"bracket closed by the other kind, folded", "（x + 1］ = 2", Fault::UnmatchedBracket, 7,
     "скобка «］» на 7-м месте закрывает «（» с 1-го места"},
    {"square bracket closed by a full-width round one", "［x + 1） = 2", Fault::UnmatchedBracket, 7,
     "скобка «）» на 7-м месте закрывает «［» с 1-го места"},
    {"cube", "x³ = 8", Fault::Degree, 0,
     "степень уравнения 3: читаются уравнения не выше второй степени"},
    {"caret cube", "x^3 = 8", Fault::Degree, 0,
     "степень уравнения 3: читаются уравнения не выше второй степени"},
    {"power 10", "(x + 1)^10 = 8", Fault::Power, 8,
     "степень 10 на 8-м месте: читаются степени от 0 до 6"},
    {"power past every limit", "x^99999999999999999999 = 1", Fault::Power, 2,
     "степень 99999999999999999999 на 2-м месте: читаются степени от 0 до 6"},
    {"negative power", "x^-1 = 2", Fault::Power, 2,
     "степень -1 на 2-м месте: читаются степени от 0 до 6"},
    {"negative superscript power", "x⁻¹ = 2", Fault::Power, 2,
     "степень -1 на 2-м месте: читаются степени от 0 до 6"},
    {"power in brackets not closed", "x^(2 = 4", Fault::UnmatchedBracket, 3,
     "скобка «(» на 3-м месте не закрыта"},
    {"a zero-width space not counted", "\u200Bx³³ = 1", Fault::Power, 2,
     "степень 33 на 2-м месте: читаются степени от 0 до 6"},
    {"soft hyphens not counted", "x\u00AD\u00AD\u00AD + y = 1", Fault::TwoLetters, 5,
     "вторая буква «y» на 5-м месте: неизвестное должно быть одно, а уже есть «x»"},
    {"an invisible character not quoted", "x\x01 = 1", Fault::UnknownCharacter, 2,
     "невидимый знак на 2-м месте"},
    {"a number inside the soft hyphens quoted as seen", "x = 1\u00AD,2,3", Fault::NotANumber, 5,
     "не число «1,2,3» на 5-м месте"},
    {"a line end inside a number quoted as a space", "x = 2\n3", Fault::NotANumber, 5,
     "не число «2 3» на 5-м месте"},
    {"a first group of 0", "x² = 0 123", Fault::NotANumber, 6, "не число «0 123» на 6-м месте"},
    {"a first group with a leading zero", "x² = 00 123", Fault::NotANumber, 6,
     "не число «00 123» на 6-м месте"},
    {"two equations after a semicolon", "x² = 4; x = 2", Fault::TwoEquations, 9,
     "второе уравнение на 9-м месте: читается одно уравнение"},
    {"two equations after a comma", "x² − 4 = 0, x² = 9.", Fault::TwoEquations, 13,
     "второе уравнение на 13-м месте: читается одно уравнение"},
    {"two equations after a blank", "x² = 4 x = 2", Fault::TwoEquations, 8,
     "второе уравнение на 8-м месте: читается одно уравнение"},
    {"two equations, the second after a number", "x² − 5x + 6 = 0 2x = 4", Fault::TwoEquations, 17,
     "второе уравнение на 17-м месте: читается одно уравнение"},
    {"two equations, the first ending on a grouped number", "x² = 1 000 x = 2", Fault::TwoEquations,
     12, "второе уравнение на 12-м месте: читается одно уравнение"},
    {"two equations, a comma after a whole number", "x = 1, x = 2", Fault::TwoEquations, 8,
     "второе уравнение на 8-м месте: читается одно уравнение"},
    {"two equations, the second at the last blank", "2x² = 3 x + 1 x = 5", Fault::TwoEquations, 15,
     "второе уравнение на 15-м месте: читается одно уравнение"},
    {"two equations in other letters", "x² = 4 y = 2", Fault::TwoEquations, 8,
     "второе уравнение на 8-м месте: читается одно уравнение"},
    {"two equations in a numbered line", "1) x² = 4 (x + 1) = 2.", Fault::TwoEquations, 11,
     "второе уравнение на 11-м месте: читается одно уравнение"},
    {"a fault before the second equation named first", "x² + * 1 = 4 x = 2", Fault::Misplaced, 6,
     "знак «*» на 6-м месте стоит не на своём месте"},
    {"no side before the second equals", "x² = 4 x + = 2", Fault::Misplaced, 10,
     "после «+» на 10-м месте нет числа, буквы или скобки"},
    {"a chain through a sign", "x = 1 − x = 2", Fault::TwoEquals, 11,
     "второй знак «=» на 11-м месте"},
    {"a chain through a product", "x² = 4x = 2", Fault::TwoEquals, 9,
     "второй знак «=» на 9-м месте"},
    {"equals typed twice", "x = = 2", Fault::TwoEquals, 5,
     "второй знак «=» на 5-м месте сразу за первым"},
    {"a double equals", "x == 2", Fault::TwoEquals, 4,
     "второй знак «=» на 4-м месте сразу за первым"},
    {"the first fault named, not the lexer's later one", "x + * 2 = 5%", Fault::Misplaced, 5,
     "знак «*» на 5-м месте стоит не на своём месте"},
    {"a label's place counted", "а) x² + 5% = 0.", Fault::UnknownCharacter, 10,
     "непонятный знак «%» на 10-м месте"},
    {"caret without a power", "x^ = 8", Fault::Misplaced, 2, "после «^» на 2-м месте нет степени"},
    {"zero to the power 0", "x + 0⁰ = 8", Fault::Power, 6, "нуль в степени 0 на 6-м месте"},
    {"division by the unknown", "1/x = 2", Fault::DivisionByUnknown, 2,
     "деление на выражение с x на 2-м месте"},
    {"division by a bracket with the unknown", "2:(x + 1) = 1", Fault::DivisionByUnknown, 2,
     "деление на выражение с x на 2-м месте"},
    {"division by the Cyrillic x", "1/\u0445 = 2", Fault::DivisionByUnknown, 2,
     "деление на выражение с \u0445 на 2-м месте"},
    {"division by zero", "x/0 = 1", Fault::DivisionByZero, 2, "деление на нуль на 2-м месте"},
    {"division by a bracket worth zero", "x²/(2 − 2) = 1", Fault::DivisionByZero, 3,
     "деление на нуль на 3-м месте"},
    {"degree 3 after reduction", "x·x² = 1", Fault::Degree, 0,
     "степень уравнения 3: читаются уравнения не выше второй степени"},
    {"degree 4 of squared squares", "(x²)² = x", Fault::Degree, 0,
     "степень уравнения 4: читаются уравнения не выше второй степени"},
    {"degree beyond the reader's", "(x²)²(x²)² = 1", Fault::TooHighPower, 6,
     "степень выше 6 на 6-м месте"},
    {"two equals signs", "x = 1 = 2", Fault::TwoEquals, 7, "второй знак «=» на 7-м месте"},
    {"empty left side", "= 5", Fault::EmptySide, 1, "до «=» на 1-м месте ничего нет"},
    {"empty right side", "x² =", Fault::EmptySide, 4, "после «=» на 4-м месте ничего нет"},
    {"nothing typed", "  ", Fault::Empty, 0, "уравнение не набрано"},
    {"not a number", "x = 1,2,3", Fault::NotANumber, 5, "не число «1,2,3» на 5-м месте"},
    {"digits in wrong groups", "2 3x = 1", Fault::NotANumber, 1, "не число «2 3» на 1-м месте"},
    {"number too large", "x² = 1e21", Fault::NumberSize, 6,
     "число «1e21» на 6-м месте вне пределов: от 10^-20 до 10^20"},
    {"number too small", "x² = 1e-21", Fault::NumberSize, 6,
     "число «1e-21» на 6-м месте вне пределов: от 10^-20 до 10^20"},
    {"coefficient beyond the boxes", "(((((1e20)²)²)²)²)²x = 1", Fault::NumberSize, 0,
     "коэффициент уравнения больше, чем берут поля a, b и c"},
    {"two signs in a row", "x + * 2 = 0", Fault::Misplaced, 5,
     "знак «*» на 5-м месте стоит не на своём месте"},
    {"a number after the unknown", "x2 = 4", Fault::Misplaced, 2,
     "перед числом «2» на 2-м месте нет знака действия"},
    {"ends on a sign", "x² +", Fault::Misplaced, 4,
     "после «+» на 4-м месте нет числа, буквы или скобки"},
    {"sign before equals", "x² + = 1", Fault::Misplaced, 4,
     "после «+» на 4-м месте нет числа, буквы или скобки"},
    {"empty brackets", "x() = 1", Fault::Misplaced, 2, "пустые скобки на 2-м месте"},
    {"power with nothing to raise", "² = 1", Fault::Misplaced, 1,
     "знак «²» на 1-м месте стоит не на своём месте"},
    {"brackets too deep", "((((((((((x))))))))) = 1", Fault::TooDeep, 9,
     "скобки глубже 8 на 9-м месте"},
    {"too long", std::string(kLongestEquation - 3, 'x') + " = 1", Fault::TooLong, 0,
     "уравнение длиннее 200 знаков"},
};

class ReadEquationRefusals : public ::testing::TestWithParam<RefusalRow> {};

// The prefix Rows is shared with the other tables without a clash, because gtest joins it to the
// suite name.
INSTANTIATE_TEST_SUITE_P(Rows, ReadEquationRefusals, ::testing::ValuesIn(kRefusalRows),
                         NamedRow<RefusalRow>);

// The checks are all non-fatal, so one failing row shows its fault, place and sentence together.
// That helps to tell a moved position from a changed wording.
TEST_P(ReadEquationRefusals, SaysWhyAndWhere) {
    const RefusalRow& row = GetParam();
    const EquationReading reading = ReadEquation(row.text);
    EXPECT_EQ(reading.fault, row.fault);
    EXPECT_EQ(reading.position, row.position);
    EXPECT_EQ(reading.reason, row.reason);
    EXPECT_FALSE(reading.Read());
}

TEST(ReadEquation, TakesTheLongestTextAllowed) {
    // Blanks count towards the length: kLongestEquation − 5 of them and the five characters of «x
    // = 1» meet the limit exactly, and one more blank passes it.
    const std::string text = std::string(kLongestEquation - 5, ' ') + "x = 1";
    EXPECT_TRUE(ReadEquation(text).Read());
    EXPECT_EQ(ReadEquation(text + " ").fault, Fault::TooLong);
    // Invisible characters count in bytes only.
    const std::string invisible = Repeated("\u00AD", (kLongestEquationBytes - 5) / 2) + "x = 1";
    // A soft hyphen is two bytes, so the text built above ends at the byte limit or one byte short
    // of it. It is read although it holds far more code points than the limit on visible
    // characters.
    EXPECT_TRUE(ReadEquation(invisible).Read());
    // One more soft hyphen adds two bytes and passes the byte limit in both cases. The fault is
    // the same TooLong, but the reason speaks of invisible characters, since the pupil sees only a
    // short equation.
    const EquationReading tooMany = ReadEquation(invisible + "\u00AD");
    EXPECT_EQ(tooMany.fault, Fault::TooLong);
    EXPECT_EQ(tooMany.reason, "в уравнении тысячи невидимых знаков");
}

// A typed equation and the whole working that must be written for it, down to the standard form.
struct StepsRow {
    const char* name;
    std::string text;
    // Decides only how the lines are written, not how the text is read: «0.5x² = 2» with Comma is
    // written back as «0,5x² = 2».
    DecimalSeparator separator;
    // One entry longer than the kinds. An equation already in standard form has the typed line
    // alone, and that line is in tidy notation, so «(x+4)^2=3x+40» starts as «(x + 4)² = 3x + 40».
    std::vector<std::string> lines;  // the typed line, then one for each step
    // The kind at index i leads from line i to line i + 1.
    std::vector<ReductionStep::Kind> kinds;
    // A step of another kind adds no entry, so the indexes here do not match those of the kinds.
    // For 1½x² = 6 the steps are Multiplied, MovedLeft, Divided and the factors are 2 and 3: 3x² =
    // 12, then 3x² − 12 = 0, then x² − 4 = 0. A change of sign alone is a multiplication by -1.
    std::vector<const char*> factors = {};  // of the steps that multiply or divide, in order
};

void PrintTo(const StepsRow& row, std::ostream* out) {
    *out << row.name;
}

using StepKind = ReductionStep::Kind;
constexpr DecimalSeparator kComma = DecimalSeparator::Comma;

// The lines an answer key writes, in a textbook's order: the typed denominators first, then
// the brackets, the right side over, like terms, and last the whole coefficients' common factor
// and the sign.
const StepsRow kStepsRows[] = {
    {"square of a bracket",
     "(x+4)^2=3x+40",
     kComma,
     {"(x + 4)² = 3x + 40", "x² + 8x + 16 = 3x + 40", "x² + 8x + 16 - 3x - 40 = 0",
      "x² + 5x - 24 = 0"},
     {StepKind::Opened, StepKind::MovedLeft, StepKind::Collected}},
    {"a denominator cleared first",
     "x²/3 − x = 6",
     kComma,
     {"x²/3 - x = 6", "x² - 3x = 18", "x² - 3x - 18 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft},
     {"3"}},
    {"numerators kept in brackets",
     "(x − 1)/2 + x²/3 = 1",
     kComma,
     {"(x - 1)/2 + x²/3 = 1", "3(x - 1) + 2x² = 6", "3x - 3 + 2x² = 6", "3x - 3 + 2x² - 6 = 0",
      "2x² + 3x - 9 = 0"},
     {StepKind::Multiplied, StepKind::Opened, StepKind::MovedLeft, StepKind::Collected},
     {"6"}},
    {"denominators on both sides",
     "x²/4 − x/2 = 3/4",
     kComma,
     {"x²/4 - x/2 = 3/4", "x² - 2x = 3", "x² - 2x - 3 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft},
     {"4"}},
    {"a bracket whose number came to 1",
     "(x + 1)/2 = x²",
     kComma,
     {"(x + 1)/2 = x²", "x + 1 = 2x²", "x + 1 - 2x² = 0", "2x² - x - 1 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft, StepKind::Multiplied},
     {"2", "-1"}},
    {"a bracket after a minus kept",
     "x² − (x + 1)/2 = 0",
     kComma,
     {"x² - (x + 1)/2 = 0", "2x² - (x + 1) = 0", "2x² - x - 1 = 0"},
     {StepKind::Multiplied, StepKind::Opened},
     {"2"}},
    {"fractions stay fractions",
     "2/5·t² = 1",
     kComma,
     {"2/5·t² = 1", "2t² = 5", "2t² - 5 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft},
     {"5"}},
    {"fractions from inside a bracket",
     "(3x/8 + 6)² = 1",
     kComma,
     {"(3x/8 + 6)² = 1", "(9/64)x² + (9/2)x + 36 = 1", "9x² + 288x + 2304 = 64",
      "9x² + 288x + 2304 - 64 = 0", "9x² + 288x + 2240 = 0"},
     {StepKind::Opened, StepKind::Multiplied, StepKind::MovedLeft, StepKind::Collected},
     {"64"}},
    {"a ratio in a bracket, the Cyrillic х kept",
     "х · [х : 2 + 1] = 1 000",
     kComma,
     {"х·[х:2 + 1] = 1000", "(1/2)х² + х = 1000", "х² + 2х = 2000", "х² + 2х - 2000 = 0"},
     {StepKind::Opened, StepKind::Multiplied, StepKind::MovedLeft},
     {"2"}},
    {"decimals stay decimals, cleared last",
     "0.5x² = 2",
     kComma,
     {"0,5x² = 2", "0,5x² - 2 = 0", "x² - 4 = 0"},
     {StepKind::MovedLeft, StepKind::Multiplied},
     {"2"}},
    // «1E-5e²» would read as 1e - 5e².
    {"no E-notation beside the unknown e",
     "0,00001e² = 1",
     kComma,
     {"0,00001e² = 1", "0,00001e² - 1 = 0", "e² - 100000 = 0"},
     {StepKind::MovedLeft, StepKind::Multiplied},
     {"100000"}},
    {"a common factor divided out",
     "6x² − 12x + 6 = 0",
     kComma,
     {"6x² - 12x + 6 = 0", "x² - 2x + 1 = 0"},
     {StepKind::Divided},
     {"6"}},
    {"a common factor of a negative a",
     "−6x² + 12x − 6 = 0",
     kComma,
     {"-6x² + 12x - 6 = 0", "x² - 2x + 1 = 0"},
     {StepKind::Divided},
     {"-6"}},
    {"a vulgar fraction, then a common factor",
     "1½x² = 6",
     kComma,
     {"1½x² = 6", "3x² = 12", "3x² - 12 = 0", "x² - 4 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft, StepKind::Divided},
     {"2", "3"}},
    {"a division by a fraction worked out",
     "x² : ½ = 1",
     kComma,
     {"x²:½ = 1", "2x² = 1", "2x² - 1 = 0"},
     {StepKind::Expanded, StepKind::MovedLeft}},
    {"negative a",
     "5 − x² = 4x",
     DecimalSeparator::Point,
     {"5 - x² = 4x", "5 - x² - 4x = 0", "x² + 4x - 5 = 0"},
     {StepKind::MovedLeft, StepKind::Multiplied},
     {"-1"}},
    {"negative a after collecting",
     "x − x² = 3x − 2",
     kComma,
     {"x - x² = 3x - 2", "x - x² - 3x + 2 = 0", "-x² - 2x + 2 = 0", "x² + 2x - 2 = 0"},
     {StepKind::MovedLeft, StepKind::Collected, StepKind::Multiplied},
     {"-1"}},
    {"Cyrillic х and Latin x mixed, all written as the first",
     "х² − 5x = x − 6",
     kComma,
     {"х² - 5х = х - 6", "х² - 5х - х + 6 = 0", "х² - 6х + 6 = 0"},
     {StepKind::MovedLeft, StepKind::Collected}},
    // Nothing collected: the order comes with the next step.
    {"another letter, no equals sign",
     "t - t² + 2",
     kComma,
     {"t - t² + 2 = 0", "t² - t - 2 = 0"},
     {StepKind::Multiplied},
     {"-1"}},
    {"linear, nothing collected",
     "5 − x = 0",
     kComma,
     {"5 - x = 0", "x - 5 = 0"},
     {StepKind::Multiplied},
     {"-1"}},
    {"a linear equation keeps its common factor", "4x − 6 = 0", kComma, {"4x - 6 = 0"}, {}},
    {"products worked out",
     "x·x = 3x",
     kComma,
     {"x·x = 3x", "x² = 3x", "x² - 3x = 0"},
     {StepKind::Expanded, StepKind::MovedLeft}},
    // Notation only, no step.
    {"a fraction's notation",
     "7/3×y² = 1",
     kComma,
     {"7/3·y² = 1", "7y² = 3", "7y² - 3 = 0"},
     {StepKind::Multiplied, StepKind::MovedLeft},
     {"3"}},
    {"a coefficient 1 typed", "1x² − 4 = 0", kComma, {"1x² - 4 = 0"}, {}},
    {"standard form already", "x² − 5x + 6 = 0", kComma, {"x² - 5x + 6 = 0"}, {}},
    // An equality ends at its first line without the unknown, and nothing multiplies it.
    {"an identity",
     "(x + 1)² = x² + 2x + 1",
     kComma,
     {"(x + 1)² = x² + 2x + 1", "x² + 2x + 1 = x² + 2x + 1", "x² + 2x + 1 - x² - 2x - 1 = 0",
      "0 = 0"},
     {StepKind::Opened, StepKind::MovedLeft, StepKind::Collected}},
    {"a false equality typed", "0 = 5", kComma, {"0 = 5"}, {}},
    {"a false equality found",
     "x² + 1 = x² + 2",
     kComma,
     {"x² + 1 = x² + 2", "x² + 1 - x² - 2 = 0", "-1 = 0"},
     {StepKind::MovedLeft, StepKind::Collected}},
    {"an equality with fractions",
     "x/2 = x/2 + 1",
     kComma,
     {"x/2 = x/2 + 1", "(1/2)x - (1/2)x - 1 = 0", "-1 = 0"},
     {StepKind::MovedLeft, StepKind::Collected}},
};

class ReductionSteps : public ::testing::TestWithParam<StepsRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, ReductionSteps, ::testing::ValuesIn(kStepsRows), NamedRow<StepsRow>);

// Rebuilds the working from one reading and compares it with the row in three parallel lists: the
// lines, the kinds and the factors.
TEST_P(ReductionSteps, WriteTheLinesATeacherWrites) {
    const StepsRow& row = GetParam();
    const EquationReading reading = ReadEquation(row.text);
    ASSERT_TRUE(reading.Read()) << reading.reason;
    // The typed line is not among the steps, so it is written first from the parsed equation; the
    // loop then adds one line for a step.
    std::vector<std::string> lines = {WriteTypedEquation(reading.typed, row.separator)};
    std::vector<StepKind> kinds;
    std::vector<mpq_class> factors;
    for (const ReductionStep& step : reading.steps) {
        const SchoolText line = WriteReductionStep(step, reading.unknown, row.separator);
        // No row has a line that had to be rounded, so an inexact one is a failure here. The round
        // trip below skips such lines instead.
        EXPECT_TRUE(line.exact);
        lines.push_back(line.text);
        kinds.push_back(step.kind);
        // The factor is compared only for the two kinds that scale the equation.
        if (step.kind == StepKind::Multiplied || step.kind == StepKind::Divided) {
            factors.push_back(step.factor);
        }
    }
    EXPECT_EQ(lines, row.lines);
    // Compared apart from the lines, because the same text could be reached with a wrongly named
    // step.
    EXPECT_EQ(kinds, row.kinds);
    std::vector<mpq_class> expected;
    for (const char* factor : row.factors) {
        // The text is turned into an exact rational, so that 6 and -6 are told apart and nothing
        // is rounded.
        expected.emplace_back(factor);
    }
    EXPECT_EQ(factors, expected);
}

TEST(ReadEquation, WritesTheReadingInOneLine) {
    // One function writes both outcomes: the three coefficients of a reading, and for a refusal
    // just its reason.
    EXPECT_EQ(WriteReadingLine(ReadEquation("5x² = 9x + 2"), DecimalSeparator::Comma),
              "a = 5, b = -9, c = -2");
    EXPECT_EQ(WriteReadingLine(ReadEquation("x^7 = 1"), DecimalSeparator::Comma),
              "степень 7 на 2-м месте: читаются степени от 0 до 6");
}

// Every line of the working reads back as the same equation: none of them changes it, and the
// working from each line on is the same.
void ExpectLinesReadBack(const EquationReading& reading, const std::string& context) {
    // Starts with the typed line, so the tidy notation is held to the same rule as the steps.
    std::vector<std::string> lines = {WriteTypedEquation(reading.typed, DecimalSeparator::Comma)};
    for (const ReductionStep& step : reading.steps) {
        const SchoolText line = WriteReductionStep(step, reading.unknown, DecimalSeparator::Comma);
        // A rounded line would stand for slightly different numbers and could not give the same
        // coefficients back.
        if (line.exact) {
            lines.push_back(line.text);
        }
    }
    for (const std::string& line : lines) {
        const EquationReading back = ReadEquation(line);
        // A fatal failure leaves only this helper, not the test that called it, so a caller that
        // loops has to look for failures itself.
        ASSERT_TRUE(back.Read()) << context << ": " << line << ": " << back.reason;
        // Plain equality is enough, as the reader brings equivalent lines to one standard form. (x
        // + 1)/2 = x², x + 1 = 2x² and 2x² − x − 1 = 0 all read as 2, -1, -1.
        EXPECT_TRUE(back.a == reading.a && back.b == reading.b && back.c == reading.c)
            << context << ": " << line << " read as " << back.a << ", " << back.b << ", " << back.c;
    }
}

// A plain test beside the parameterised suite of the same name. gtest registers that one as
// Rows/ReductionSteps, so the two do not mix and this one gets no parameter.
TEST(ReductionSteps, EachLineReadsBackToTheSameCoefficients) {
    for (const ReadRow& row : kReadRows) {
        const EquationReading reading = ReadEquation(row.text);
        // Here the fatal check stands in the test body, so a refused row ends the whole test.
        ASSERT_TRUE(reading.Read()) << row.name;
        ExpectLinesReadBack(reading, row.name);
    }
    for (const StepsRow& row : kStepsRows) {
        ExpectLinesReadBack(ReadEquation(row.text), row.name);
    }
}

// Random a, b, c written as random equations equivalent to a·x² + b·x + c = 0.
class EquationWriter {
  public:
    // The seed fixes the stream of draws, so a failing equation comes up again when the same build
    // is run again.
    explicit EquationWriter(unsigned seed) : random_(seed) {}

    // Both ends are included. The other random choices go through here.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool Coin() { return Between(0, 1) == 1; }

    mpq_class Number() {
        // About half the numbers are whole at once; the rest get a denominator from 1 to 6 and may
        // still reduce to whole ones, as 6/3 does.
        mpq_class value(Between(-9, 9), Coin() ? 1 : Between(1, 6));
        // GMP compares and calculates correctly only with reduced fractions. Without this 4/6
        // would not equal 2/3, and 6/3 would not show a denominator of 1.
        value.canonicalize();
        return value;
    }

    // A number as the pupil writes it: a whole number, a decimal or a bracketed fraction.
    std::string Spelled(const mpq_class& value) {
        // Relies on a reduced value: the whole number is recognised by its denominator alone.
        if (value.get_den() == 1) {
            return value.get_str();
        }
        // Of the fractions only halves may become decimals, with a single digit after the
        // separator. Halves that lose the toss, and other fractions, are written in brackets.
        if (value.get_den() == 2 && Coin()) {
            std::string text = mpq_class(value * 10).get_str();  // tenths: "-15" for -3/2
            // The separator goes before the last digit of the tenths: "-15" becomes "-1,5", and
            // "5" becomes ",5".
            text.insert(text.size() - 1, Coin() ? "," : ".");
            // Supplies the missing 0 before the separator. For 1/2 the text is ",5", two
            // characters long; for -1/2 it is "-,5" with the minus third from the end. They become
            // "0,5" and "-0,5".
            if (text.size() == 2 || text[text.size() - 3] == '-') {
                text.insert(text.size() - 2, "0");
            }
            return text;
        }
        // The brackets keep the fraction together when an unknown or a bracket follows, and they
        // hold its minus as well: (-2/3).
        return "(" + value.get_str() + ")";
    }

    // A fraction's term as a quotient: «3x²/4», «x/2», «3/4».
    std::string Quotient(const mpq_class& magnitude, int power) const {
        // Expects a magnitude above 0, as the caller has already written the sign.
        const mpz_class& top = magnitude.get_num();
        // A numerator of 1 is dropped only before the unknown: 1/2 gives «x/2» at power 1, but
        // «1/2» at power 0, where an empty numerator would leave nothing to divide.
        std::string text = power > 0 && top == 1 ? "" : top.get_str();
        text += power > 0 ? letter_ : "";
        text += power == 2 ? "²" : "";
        return text + "/" + mpz_class(magnitude.get_den()).get_str();
    }

    // A term with its sign, «+ 3x²» or «- (1/2)x», or nothing for a zero coefficient.
    std::string Term(const mpq_class& coefficient, int power, bool first) {
        // Nothing is written for zero, not even a sign, so callers must be ready for an empty
        // string.
        if (sgn(coefficient) == 0) {
            return "";
        }
        // The sign is taken off here and the rest works on the magnitude. The first term of a side
        // gets no plus and no blanks.
        std::string text = sgn(coefficient) < 0 ? (first ? "−" : " − ") : (first ? "" : " + ");
        const mpq_class magnitude = abs(coefficient);
        // About a third of the fractional coefficients become a quotient, so 3/4 at power 2
        // appears as «3x²/4» as well as «(3/4)x²».
        if (magnitude.get_den() != 1 && Between(0, 2) == 0) {
            return text + Quotient(magnitude, power);
        }
        // A coefficient of 1 before the unknown is optional, so both «x²» and «1x²» occur. A
        // constant has to be written even when it is 1.
        if (power == 0 || magnitude != 1 || Coin()) {
            text += Spelled(magnitude);
            if (power > 0) {
                // The product is written closed up, with a dot or with a star, as in 2x, 2·x and
                // 2*x.
                const int times = Between(0, 2);
                text += times == 0 ? "" : times == 1 ? "·" : "*";
            }
        }
        return text + Unknown(power);
    }

    // The unknown to the power, in any of its spellings: «», «x», «x²», «x^2», «x**2».
    std::string Unknown(int power) {
        if (power == 0) {
            return "";
        }
        if (power == 1) {
            return letter_;
        }
        const int spelling = Between(0, 2);
        return letter_ + (spelling == 0 ? "²" : spelling == 1 ? "^2" : "**2");
    }

    // Joins the terms in the order given, without collecting or sorting them.
    std::string Side(const std::vector<EquationTerm>& terms) {
        std::string text;
        for (const EquationTerm& term : terms) {
            // Whether a term comes first depends on the text so far and not on its index: with 0x²
            // before 3x the result must be «3x», not « + 3x».
            text += Term(term.coefficient, term.power, text.empty());
        }
        // A side with no terms, or with zeros only, still needs something written, because the
        // reader refuses an empty side.
        return text.empty() ? "0" : text;
    }

    // The terms spread over the two sides at random, in random order, all times a factor.
    std::string Expanded(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
        // The factor must not be 0, or the equation would collapse to 0 = 0 and lose its
        // coefficients.
        const mpq_class factor = NonZero();
        std::vector<EquationTerm> left;
        std::vector<EquationTerm> right;
        for (const EquationTerm& term :
             {EquationTerm{a, 2}, EquationTerm{b, 1}, EquationTerm{c, 0}}) {
            // A reference to the list that was picked, so that the insertion below changes that
            // list; the comparison of addresses then tells which side it is.
            auto& side = Coin() ? left : right;
            // A term on the right is negated, which keeps the equation the same. With factor 2 and
            // a = 3 the left gets 6x², the right -6x².
            const mpq_class value = factor * term.coefficient * (&side == &right ? -1 : 1);
            // The position runs from 0 to the size inclusive, so a term can also land at the end.
            side.insert(side.begin() + Between(0, static_cast<int>(side.size())),
                        {value, term.power});
        }
        return Side(left) + " = " + Side(right);
    }

    // k(x − r)(x − s) = m, plus m on the left; a, b, c are made from k, r and s.
    std::string Factored(mpq_class& a, mpq_class& b, mpq_class& c) {
        // Not 0, since otherwise both brackets would vanish and a, b and c would all be 0.
        const mpq_class k = NonZero();
        const mpq_class r = Number();
        const mpq_class s = Number();
        // The coefficients passed in are overwritten. Multiplying out gives kx² − k(r + s)x + krs:
        // k = 2, r = 1, s = -3 make 2, 4, -6, written as 2(x − 1)(x + 3).
        a = k;
        b = -k * (r + s);
        c = k * r * s;
        // The same number is added to both sides, so it has no effect on a, b and c but makes the
        // reader move and collect. For 0 nothing is added on the left and the right side is 0.
        const mpq_class m = Number();
        std::string text = Spelled(k) + Bracket(-r) + Bracket(-s);
        return text + Term(m, 0, false) + " = " + Spelled(m);
    }

    // k(x + p)² = q: the square completed.
    std::string Completed(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
        // Needs a that is not 0. Expanding a(x + p)² gives ax² + bx + b²/(4a), so q is that last
        // term less c: 1, 4, -5 give p = 2 and q = 4 + 5 = 9, that is 1[x + 2]² = 9.
        const mpq_class p = b / (2 * a);
        const mpq_class q = b * b / (4 * a) - c;
        // A zero p leaves just the letter in the brackets: [x]².
        return Spelled(a) + "[" + letter_ + Term(p, 0, false) + "]²" + " = " + Spelled(q);
    }

    // To be called between equations, not while one is being written: a second letter within one
    // equation would be refused. The second entry is the Cyrillic х.
    void PickLetter() {
        const char* letters[] = {"x", "\u0445", "t", "y", "z"};
        letter_ = letters[Between(0, 4)];
    }

  private:
    // Turns a drawn 0 into 1 rather than drawing again.
    mpq_class NonZero() {
        mpq_class value = Number();
        return sgn(value) == 0 ? mpq_class(1) : value;
    }

    std::string Bracket(const mpq_class& shift) {
        // Term writes nothing for 0, so the zero is spelled out to keep a sum in the brackets: (x
        // + 0).
        return "(" + letter_ + (sgn(shift) == 0 ? " + 0" : Term(shift, 0, false)) + ")";
    }

    // Shared by all the methods that draw. An added or removed draw shifts what comes after it, so
    // the same seed then yields other equations.
    std::mt19937 random_;
    std::string letter_ = "x";
};

// The read coefficients are the written ones times a number that is not 0, whole, with a > 0.
void ExpectSameEquation(const EquationReading& reading, const mpq_class& a, const mpq_class& b,
                        const mpq_class& c, const std::string& text) {
    // Leaves this helper on a refusal; the comparisons below need real coefficients.
    ASSERT_TRUE(reading.Read()) << text << ": " << reading.reason;
    // Ratios are compared by cross products, which need no division and so allow zeros. Written
    // 1/2, -1, 3/2 and read 1, -2, 3: 1 · (-1) equals -2 · 1/2.
    EXPECT_EQ(reading.a * b, reading.b * a) << text;
    EXPECT_EQ(reading.a * c, reading.c * a) << text;
    // Needed when both a are 0: the two products above are then 0 = 0 whatever b and c are, and
    // only this one compares them.
    EXPECT_EQ(reading.b * c, reading.c * b) << text;
    // All zeros are proportional to anything, so the products alone would accept 0 = 0 read for a
    // real equation, or the reverse.
    const bool zero = sgn(a) == 0 && sgn(b) == 0 && sgn(c) == 0;
    const bool readZero = sgn(reading.a) == 0 && sgn(reading.b) == 0 && sgn(reading.c) == 0;
    EXPECT_EQ(zero, readZero) << text;
    // An equality without the unknown is taken as it stands; an equation is brought to whole
    // numbers with a > 0, and a quadratic's have no common factor.
    if (sgn(reading.a) == 0 && sgn(reading.b) == 0) {
        return;
    }
    for (const mpq_class* coefficient : {&reading.a, &reading.b, &reading.c}) {
        EXPECT_EQ(coefficient->get_den(), 1) << text;
    }
    // The leading coefficient must be positive: a for a quadratic, b for a linear equation.
    EXPECT_GT(sgn(sgn(reading.a) != 0 ? reading.a : reading.b), 0) << text;
    // A linear equation keeps its common factor, as 4x − 6 = 0 does in the table of steps, so the
    // check is for quadratics.
    if (sgn(reading.a) != 0) {
        mpz_class common;
        // Works on the numerators, which are the whole values since the denominators are expected
        // to be 1. A gcd with 0 is the other number, so missing terms do no harm: x² − 4 gives
        // gcd(1, 0) = 1, then gcd(1, 4) = 1.
        mpz_gcd(common.get_mpz_t(), reading.a.get_num_mpz_t(), reading.b.get_num_mpz_t());
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), reading.c.get_num_mpz_t());
        EXPECT_EQ(common, 1) << text;
    }
}

TEST(ReadEquationProperty, ReadsRandomEquivalentEquationsBackToTheSameEquation) {
    EquationWriter writer(20261224);
    for (int i = 0; i < 3000; ++i) {
        // Drawn once for the whole equation, before any part of it is written.
        writer.PickLetter();
        mpq_class a = writer.Number();
        mpq_class b = writer.Number();
        mpq_class c = writer.Number();
        std::string text;
        // Picks one of three shapes. The factored one replaces a, b and c by its own, so the
        // comparison must use the variables after the switch.
        switch (writer.Between(0, 2)) {
            case 0:
                text = writer.Expanded(a, b, c);
                break;
            case 1:
                text = writer.Factored(a, b, c);
                break;
            default:
                // Completing the square divides by 2a, so a zero a becomes 1. The other shapes
                // have no such need, and the expanded one also yields linear equations and bare
                // equalities.
                if (sgn(a) == 0) {
                    a = 1;
                }
                text = writer.Completed(a, b, c);
        }
        const EquationReading reading = ReadEquation(text);
        ExpectSameEquation(reading, a, b, c, text);
        ExpectLinesReadBack(reading, text);
        // Failures in the helpers do not end this loop. Stopping at the first bad equation keeps
        // the report from filling with thousands of others.
        if (HasFailure()) {
            return;
        }
    }
}

// The worst texts within the limits: the longest, the deepest, the largest numbers and powers.
TEST(ReadEquation, ReadsTheWorstTextsWithinAMillisecond) {
    // Five kinds of text are built first; whether they are read or refused does not matter, only
    // how long the reader takes to decide.
    std::string products;
    // size() counts bytes and ² takes two, so the text has fewer characters than measured here.
    // The margin of 40 leaves room for one more piece and for the right side.
    while (products.size() + 40 < kLongestEquation) {
        products += "+(1e20x-1e-20)²(1e20x+1e-20)/1e-20";
    }
    std::string nested = "x";
    for (int i = 0; i < kDeepestBrackets; ++i) {
        // A round adds one bracket and doubles the degree: 2, 4, 8 and so on, past the highest
        // power the reader takes. The depth itself stays at the allowed limit.
        nested = "(" + std::move(nested) + "-1e-20)²";
    }
    std::string constants = "1e20";
    for (int i = 0; i < kDeepestBrackets; ++i) {
        // The value grows fastest this way: a round adds 20 to the exponent of ten and doubles it,
        // so 20 becomes 80, then 200, then 440.
        constants = "(" + std::move(constants) + "/1e-20)²";
    }
    std::string factors;
    while (factors.size() + 20 < kLongestEquation) {
        // Twenty nines are the largest whole number below the limit of 10^20. The product of many
        // such numbers is what gets large.
        factors += "99999999999999999999·";
    }
    // Every place where a second equation might begin reads the heavy left side again.
    const std::string square = "(1e20x-1e-20)²(1e20x+1e-20)/1e-20";  // 33 characters
    // Three squares, two plus signs and the four characters of «/0=1» make 3 · 33 + 6 = 105
    // characters. The division by zero comes at the very end of the left side, after the costly
    // part.
    const std::string heavy = square + "+" + square + "+" + square + "/0=1";
    // In the first text the groups « (1)» fill what is left after the heavy part and «=2»: with a
    // limit of 200 that is (200 − 99 − 6 − 2) / 4 = 23 groups, 199 characters in all. Text lengths
    // here are derived from the limits, so they follow when a limit changes.
    const std::string worst[] = {
        heavy + Repeated(" (1)", (static_cast<int>(kLongestEquation) - 3 * 33 - 6 - 2) / 4) + "=2",
        products.substr(1) + "=x²",
        nested + "=0",
        constants + "x²=1",
        factors + "x=1",
        "x²=" + std::string(kLongestEquation - 6, '9'),
        "x²=0," + std::string(kLongestEquation - 10, '0') + "1e20",
        "x²=1e" + std::string(kLongestEquation - 5, '9'),
        "x²=1e-" + std::string(kLongestEquation - 6, '9'),
        std::string(kLongestEquation / 2 - 1, '(') + "x" +
            std::string(kLongestEquation / 2 - 1, ')'),
        std::string(kLongestEquation - 2, '=') + "x²",
        std::string(kLongestEquation, '\xFF'),
        Repeated("\u200B", (kLongestEquationBytes - 5) / 3) + "x = 1",
    };
    for (const std::string& text : worst) {
        ReadEquation(text);  // warm up the allocator
        // The fastest of three, so that a page fault or a preemption is not taken for the reading.
        double fastest = 1e9;
        std::string reason;
        for (int run = 0; run < 3; ++run) {
            // Made anew inside the loop, so a run is timed by itself and not together with the
            // earlier ones.
            const ThreadCpuTimer timer;
            reason = ReadEquation(text).reason;
            fastest = std::min(fastest, timer.Milliseconds());
        }
        // The bound is one millisecond times the allowance for the build. The reason is printed
        // with the text, because it shows how the reader ended; it is empty if the text was read.
        EXPECT_LT(fastest, 1 * kThisBuildSlowdown) << text << ": " << reason;
    }
}

}  // namespace
}  // namespace torvilek
