/*
 * Checks how typed text becomes an exact rational number, which texts are refused and with which
 * kind, and how a reading is written back. Two tables run one test per row through
 * ReadCoefficient, which must account for the whole text; the second table also hands each reading
 * to Spelling with both decimal separators. Refused texts go through ExpectKinds, which wants the
 * right kind and a value of 0. The last tests split text with TypedCharacters and call
 * ReadNumberAt, which takes the longest number from a position and reports where it ends. The
 * tests share constant tables only, so their order does not matter.
 */
#include "solver/reading/coefficient_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/row_name.h"

namespace torvilek {
namespace {

using Kind = CoefficientReading::Kind;

// One accepted text with the value it must have. The value has to be in lowest terms, because GMP
// compares numerator and denominator separately and does not reduce a fraction built from a
// string: write "1/2", not "2/4".
struct NumberRow {
    const char* name;
    std::string text;
    std::string value;  // exact, as GMP reads "p/q"
};

const NumberRow kReadCoefficientNumbersRows[] = {
    {"decimal comma", "0,49", "49/100"},
    {"decimal point", "0.49", "49/100"},
    {"minus sign", "\u22125", "-5"},
    {"en dash and a blank", "\u2013 5", "-5"},
    {"hyphen and a blank", "- 5", "-5"},
    {"plus", "+7", "7"},
    {"plus and a blank", "+ 7", "7"},
    {"groups", "1 000", "1000"},
    {"groups after a sign", "-1 000 000", "-1000000"},
    {"groups and a comma", "12 345,5", "24691/2"},
    {"groups and a point", "12 345.5", "24691/2"},
    {"no-break space groups", "1\u00A0000", "1000"},
    {"narrow no-break space groups", "1\u202F000", "1000"},
    {"thin space groups", "1\u2009000", "1000"},
    {"ungrouped long", "1234567", "1234567"},
    {"leading separator", ",5", "1/2"},
    {"trailing comma", "5,", "5"},
    {"trailing point", "5.", "5"},
    {"Cyrillic exponent", "-1\u04353", "-1000"},
    {"Cyrillic capital exponent", "1\u0415-3", "1/1000"},
    {"exponent with plus", "1,5e+2", "150"},
    {"exponent with minus sign", "25E\u22122", "1/4"},
    {"fraction", "1/2", "1/2"},
    {"negative fraction", "-3/4", "-3/4"},
    {"minus-sign fraction", "\u22121/3", "-1/3"},
    {"fraction with blanks", "2,5 / 0,5", "5"},
    {"fraction of groups", "1 000/4", "250"},
    {"fraction with exponents", "1e400/1e399", "10"},
    {"blanks at the ends", " \u00A0 7 \t\u2009", "7"},
    {"empty", "", "0"},
    {"blanks only", " \u202F ", "0"},
    {"zero with a vast exponent", "0e999999999999999999", "0"},
    {"tiny", "1e-400", "1/" + std::string("1") + std::string(400, '0')},
    {"zeros after the separator count", "0." + std::string(400, '0') + "1e400", "1/10"},
    {"long fraction digits", "0." + std::string(32000, '0') + "5e32001", "5"},
    {"leading zeros", std::string(5000, '0') + "3", "3"},
};

// googletest finds PrintTo by the argument's namespace and then shows the row's name in a failure.
// Without it the row would be printed as raw bytes, so it must stay in the namespace of NumberRow.
void PrintTo(const NumberRow& row, std::ostream* out) {
    *out << row.name;
}

class ReadCoefficientNumbers : public ::testing::TestWithParam<NumberRow> {};

// The last argument supplies the name of each row's test. googletest refuses names that repeat
// within a suite or hold blanks, as many row names do, so they are not passed on directly.
INSTANTIATE_TEST_SUITE_P(Rows, ReadCoefficientNumbers,
                         ::testing::ValuesIn(kReadCoefficientNumbersRows), NamedRow<NumberRow>);

TEST_P(ReadCoefficientNumbers, ReadsEverySpellingOfANumberExactly) {
    const NumberRow& row = GetParam();
    const CoefficientReading reading = ReadCoefficient(row.text);
    // Stops this row here on a wrong kind, since the value of a refused text says nothing about
    // the number.
    ASSERT_EQ(reading.kind, Kind::Number);
    // Compared as rationals without a tolerance, so "-1/3" has to be exactly a third; a reader
    // that went through a double would fail.
    EXPECT_EQ(reading.value, mpq_class(row.value));
}

// The flag tells how the number was written, not what it is worth: " 4 / 2 " equals 2 and counts
// as a fraction, while "0,5" equals 1/2 and does not.
TEST(ReadCoefficient, KnowsWhatIsWrittenAsAFraction) {
    EXPECT_TRUE(ReadCoefficient("1/2").fraction);
    EXPECT_TRUE(ReadCoefficient(" 4 / 2 ").fraction);
    EXPECT_FALSE(ReadCoefficient("0,5").fraction);
    EXPECT_FALSE(ReadCoefficient("-7").fraction);
}

// A text that gives no number. It has no value field because ExpectKinds wants 0 for each such
// row.
struct OtherRow {
    const char* name;
    std::string text;
    Kind kind;
};

// Uses EXPECT and not ASSERT, so one wrong row does not hide those after it; the trace adds the
// row's name to a failure.
void ExpectKinds(std::span<const OtherRow> rows) {
    for (const OtherRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CoefficientReading reading = ReadCoefficient(row.text);
        EXPECT_EQ(reading.kind, row.kind);
        // A refused text still carries a defined value of 0. Callers that take the value without
        // looking at the kind, as PlotOf does, get a zero coefficient from it.
        EXPECT_EQ(reading.value, 0);
    }
}

// The two size limits differ. Too large means beyond the largest double, about 1,798e308, so
// "-1,8e308" is already out; too small begins only past 1e-100000. The exponent
// 9223372036854775808 is 2⁶³, one more than a signed 64-bit integer holds: a wrapped exponent
// would turn negative and make a huge number look tiny. In "1/1e-400" each part is acceptable
// alone, but the quotient is 1e400.
TEST(ReadCoefficient, TellsLookAlikesAndHugeNumbersApart) {
    const OtherRow rows[] = {
        {"a letter after", "2x", Kind::NotANumber},
        {"a letter", "x", Kind::NotANumber},
        {"a root sign", "\u221A2", Kind::NotANumber},
        {"trailing text", "12abc", Kind::NotANumber},
        {"a group of one", "1 2", Kind::NotANumber},
        {"a group of four", "1 0000", Kind::NotANumber},
        {"a long first group", "1000 000", Kind::NotANumber},
        {"two separators", "1,2,3", Kind::NotANumber},
        {"point and comma", "1.2,3", Kind::NotANumber},
        {"two minus signs", "--5", Kind::NotANumber},
        {"a minus sign alone", "\u2212", Kind::NotANumber},
        {"a hyphen alone", "-", Kind::NotANumber},
        {"a separator alone", ",", Kind::NotANumber},
        {"zero denominator", "5/0", Kind::NotANumber},
        {"two fraction bars", "1/2/3", Kind::NotANumber},
        {"no denominator", "1/", Kind::NotANumber},
        {"no numerator", "/2", Kind::NotANumber},
        {"a Cyrillic letter first", "\u04367", Kind::NotANumber},
        {"an emoji", "\U0001F600", Kind::NotANumber},
        {"an exponent without digits", "1e", Kind::NotANumber},
        {"an exponent with a sign only", "1e+", Kind::NotANumber},
        {"a blank before the exponent", "1 e3", Kind::NotANumber},
        {"a fractional exponent", "1e3.5", Kind::NotANumber},
        {"hexadecimal", "0x10", Kind::NotANumber},
        {"infinity", "inf", Kind::NotANumber},
        {"not a number", "nan", Kind::NotANumber},
        {"a blank before the separator", "1 ,5", Kind::NotANumber},
        {"beyond a double", "1e400", Kind::TooLarge},
        {"beyond a double, negative", "-1,8e308", Kind::TooLarge},
        {"an exponent that would wrap around", "1e9223372036854775808", Kind::TooLarge},
        {"four hundred nines", std::string(400, '9'), Kind::TooLarge},
        {"a fraction beyond a double", "1/1e-400", Kind::TooLarge},
        {"too small to build", "1e-100001", Kind::TooSmall},
    };
    ExpectKinds(rows);
}

// One accepted text with its value and its clean form. The clean form keeps the way the number was
// written and only tidies it: "0,50/1,0" is worth 1/2 but is spelled "0#5/1", and "-01 02/04"
// becomes "-1 2/4" without being reduced. The value itself must be in lowest terms, as in
// NumberRow.
struct SpellingRow {
    const char* name;
    std::string text;
    std::string value;     // exact, as GMP reads "p/q"
    std::string spelling;  // clean, '#' for the window's separator
};

// The largest double written out in full, digit by digit.
const std::string kLargestDouble =
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327"
    "6687817154045895351438246423432132688946418276846754670353751698604991057655128207624549009038"
    "9328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919"
    "299881250404026184124858368";

// Pasted texts, book and keyboard spellings, each read to its value and written back cleanly.
const SpellingRow kReadCoefficientSpellingsRows[] = {
    {"line feed after", "-5\n", "-5", "-5"},
    {"carriage return and line feed", "-5\r\n", "-5", "-5"},
    {"carriage return before", "\r-5", "-5", "-5"},
    {"line separator between groups", "1\u2028000", "1000", "1000"},
    {"paragraph separator", "7\u2029", "7", "7"},
    {"zero-width space", "7\u200B", "7", "7"},
    {"zero-width non-joiner", "\u200C7", "7", "7"},
    {"zero-width joiner inside", "1\u200D5", "15", "15"},
    {"word joiner", "\u20607", "7", "7"},
    {"byte-order mark", "\uFEFF7", "7", "7"},
    {"soft hyphen", "7\u00AD", "7", "7"},
    {"hyphen", "\u20105", "-5", "-5"},
    {"non-breaking hyphen", "\u20115", "-5", "-5"},
    {"figure dash", "\u20125", "-5", "-5"},
    {"em dash", "\u20145", "-5", "-5"},
    {"small hyphen-minus", "\uFE635", "-5", "-5"},
    {"full-width hyphen-minus", "\uFF0D5", "-5", "-5"},
    {"minus sign", "\u22125", "-5", "-5"},
    {"en dash", "\u20135", "-5", "-5"},
    {"hyphen in the exponent", "1e\u20103", "1/1000", "1E-3"},
    {"full-width digit", "\uFF11", "1", "1"},
    {"full-width sign and digit", "\uFF0D\uFF15", "-5", "-5"},
    {"full-width plus", "\uFF0B\uFF17", "7", "7"},
    {"full-width comma", "\uFF11\uFF0C\uFF15", "3/2", "1#5"},
    {"full-width point", "\uFF11\uFF0E\uFF15", "3/2", "1#5"},
    {"full-width fraction", "\uFF11\uFF0F\uFF12", "1/2", "1/2"},
    {"full-width brackets", "\uFF08\uFF0D\uFF15\uFF09", "-5", "-5"},
    {"figure space groups", "1\u2007000", "1000", "1000"},
    {"two blanks between groups", "1  000", "1000", "1000"},
    {"a blank and a no-break space", "1 \u00A0000", "1000", "1000"},
    {"a first group of three", "-123 456", "-123456", "-123456"},
    {"groups after the separator", "0,123 456", "1929/15625", "0#123456"},
    {"a short last group", "3,141 59", "314159/100000", "3#14159"},
    {"groups on both sides", "1 234,567 8", "6172839/5000", "1234#5678"},
    {"minus in the denominator", "1/-2", "-1/2", "-1/2"},
    {"plus in the denominator", "5/+2", "5/2", "5/2"},
    {"minus on both parts", "-1/-2", "1/2", "1/2"},
    {"a blank after the denominator's sign", "1/ - 2", "-1/2", "-1/2"},
    {"bracketed whole number", "(-5)", "-5", "-5"},
    {"bracketed fraction", "(1/2)", "1/2", "1/2"},
    {"blanks inside brackets", " ( 7 ) ", "7", "7"},
    {"bracketed exponent", "(-2,5e3)", "-2500", "-2#5E3"},
    {"bracketed mixed number", "(1 1/2)", "3/2", "1 1/2"},
    {"mixed number", "1 1/2", "3/2", "1 1/2"},
    {"negative mixed number", "-2 3/4", "-11/4", "-2 3/4"},
    {"mixed number with a minus sign", "\u22122 3/4", "-11/4", "-2 3/4"},
    {"mixed number with wide blanks", "2  3 / 4", "11/4", "2 3/4"},
    {"a half", "\u00BD", "1/2", "1/2"},
    {"one and a half", "1\u00BD", "3/2", "1 1/2"},
    {"minus one and a half", "-1\u00BD", "-3/2", "-1 1/2"},
    {"two and three quarters, spaced", "2 \u00BE", "11/4", "2 3/4"},
    {"seven eighths", "\u215E", "7/8", "7/8"},
    {"a seventh", "\u2150", "1/7", "1/7"},
    {"a tenth", "\u2152", "1/10", "1/10"},
    {"bracketed half", "(\u00BD)", "1/2", "1/2"},
    {"empty box", "", "0", "0"},
    {"only invisible characters", "\u200B\u00AD", "0", "0"},
    {"plus dropped", "+5", "5", "5"},
    {"bare whole part", "5,", "5", "5"},
    {"bare fraction part", ",5", "1/2", "0#5"},
    {"Cyrillic exponent", "1,5\u04353", "1500", "1#5E3"},
    {"exponent with plus", "1e+3", "1000", "1E+3"},
    {"minus sign and groups", "\u22121 000,5", "-2001/2", "-1000#5"},
    {"two thirds", "\u2154", "2/3", "2/3"},
    // Zeros a teacher would not write: leading, trailing after the separator, a zero's sign.
    {"leading zeros", "-007", "-7", "-7"},
    {"zeros after the separator", "1,000", "1", "1"},
    {"a zero after the separator", "0,50", "1/2", "0#5"},
    {"a whole number with a zero after the separator", "2,0", "2", "2"},
    {"trailing zeros in groups", "12,500", "25/2", "12#5"},
    {"negative zero", "-0", "0", "0"},
    {"negative zero with zeros after the separator", "-0,00", "0", "0"},
    {"only zeros after a bare separator", "-,0", "0", "0"},
    {"zeros around an exponent's mantissa", "01,50e3", "1500", "1#5E3"},
    {"leading zeros in the exponent", "2,0e-03", "1/500", "2E-3"},
    {"a zero with an exponent", "-0,0e5", "0", "0"},
    {"zeros in a fraction's parts", "-007/010", "-7/10", "-7/10"},
    {"decimals in a fraction", "0,50/1,0", "1/2", "0#5/1"},
    {"a zero fraction", "-0/5", "0", "0/5"},
    {"a zero over a negative denominator", "0/-5", "0", "0/5"},
    {"zeros in a mixed number", "-01 02/04", "-3/2", "-1 2/4"},
    {"a mixed number with no whole", "0 1/2", "1/2", "1/2"},
    {"a negative mixed number with no whole", "-0 1/2", "-1/2", "-1/2"},
    {"a vulgar fraction after a zero", "00\u00BD", "1/2", "1/2"},
    {"the largest double in full", kLargestDouble, kLargestDouble, kLargestDouble},
};

void PrintTo(const SpellingRow& row, std::ostream* out) {
    *out << row.name;
}

class ReadCoefficientSpellings : public ::testing::TestWithParam<SpellingRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, ReadCoefficientSpellings,
                         ::testing::ValuesIn(kReadCoefficientSpellingsRows), NamedRow<SpellingRow>);

TEST_P(ReadCoefficientSpellings, ReadsPastedAndBookSpellingsAndSpellsThemCleanly) {
    const SpellingRow& row = GetParam();
    const CoefficientReading reading = ReadCoefficient(row.text);
    ASSERT_EQ(reading.kind, Kind::Number);
    // The base is given as 10 because GMP's default lets a prefix choose it, so that a value with
    // a leading zero would be taken as octal.
    EXPECT_EQ(reading.value, mpq_class(row.value, 10));
    // Both separators are tried on the same reading, so the output follows the one asked for and
    // not the one typed: "1,5" with a Cyrillic exponent and 3 must come back as "1.5E3" and as
    // "1,5E3".
    for (DecimalSeparator separator : {DecimalSeparator::Point, DecimalSeparator::Comma}) {
        // A copy, because the row is constant and the mark has to be replaced anew for each
        // separator. A row without the mark must be spelled alike both times.
        std::string spelling = row.spelling;
        std::replace(spelling.begin(), spelling.end(), '#', SeparatorChar(separator));
        EXPECT_EQ(Spelling(reading, separator), spelling);
    }
}

// Brackets and a sign in the denominator leave the flag as the inside sets it: "(1/-2)" is a
// fraction, "(-5)" is not. A blank alone makes no fraction either, since "1 000" is a grouped
// whole number.
TEST(ReadCoefficient, KnowsMixedAndVulgarNumbersAsFractions) {
    EXPECT_TRUE(ReadCoefficient("1 1/2").fraction);
    EXPECT_TRUE(ReadCoefficient("\u00BD").fraction);
    EXPECT_TRUE(ReadCoefficient("(1/-2)").fraction);
    EXPECT_FALSE(ReadCoefficient("(-5)").fraction);
    EXPECT_FALSE(ReadCoefficient("1 000").fraction);
}

// The nearest look-alikes of each spelling above, and texts that only look like numbers.
TEST(ReadCoefficient, LookAlikesOfTheNewSpellingsStayNotANumber) {
    // Many rows differ from an accepted spelling in one detail. The fraction of a mixed number
    // must lie strictly between 0 and 1, so "1 3/2", "1 2/2" and "1 0/2" fail where "1 1/2"
    // passes. A zero denominator outranks size: "1e200000/0" is no number rather than too large. A
    // denominator past the buildable range turns the kind around, 1/1e100001 being too small and
    // 1/1e-100001 too large. The largest double ends in 8, so its first 308 digits and a 9 make
    // exactly one more, which only an exact comparison notices.
    const OtherRow rows[] = {
        {"a line end between digits", "1\n2", Kind::NotANumber},
        {"a horizontal bar", "\u20155", Kind::NotANumber},
        {"a minus and a hyphen", "-\u20105", Kind::NotANumber},
        {"a full-width letter", "\uFF58", Kind::NotANumber},
        {"a full-width digit and a letter", "\uFF11x", Kind::NotANumber},
        {"a short group first among groups after the separator", "0,12 345", Kind::NotANumber},
        {"a group of four after the separator", "0,123 4567", Kind::NotANumber},
        {"a blank after the separator", "0, 123", Kind::NotANumber},
        {"a first group of four", "1234 567", Kind::NotANumber},
        {"a first group of 0", "0 123", Kind::NotANumber},
        {"a first group with a leading zero", "00 123", Kind::NotANumber},
        {"a zero group before a separator", "0 012,500", Kind::NotANumber},
        {"two signs in the denominator", "1/--2", Kind::NotANumber},
        {"a sign alone in the denominator", "1/-", Kind::NotANumber},
        {"text after a fraction", "1/2x", Kind::NotANumber},
        {"a number after a fraction", "1/2 3", Kind::NotANumber},
        {"a zero denominator in a huge fraction", "1e200000/0", Kind::NotANumber},
        {"two pairs of brackets", "((5))", Kind::NotANumber},
        {"an open bracket", "(5", Kind::NotANumber},
        {"an open bracket before two digits", "(55", Kind::NotANumber},
        {"a close bracket", "5)", Kind::NotANumber},
        {"a sign before the brackets", "-(5)", Kind::NotANumber},
        {"empty brackets", "()", Kind::NotANumber},
        {"brackets around part", "(1)/2", Kind::NotANumber},
        {"an improper mixed number", "1 3/2", Kind::NotANumber},
        {"a mixed number of a whole", "1 2/2", Kind::NotANumber},
        {"a mixed number with no fraction", "1 0/2", Kind::NotANumber},
        {"a decimal before a fraction", "1,5 1/2", Kind::NotANumber},
        {"a decimal in the fraction", "1 1,5/2", Kind::NotANumber},
        {"a sign inside a mixed number", "1 -1/2", Kind::NotANumber},
        {"a signed denominator in a mixed number", "1 1/-2", Kind::NotANumber},
        {"a mixed number with a zero denominator", "1 1/0", Kind::NotANumber},
        {"two vulgar fractions", "\u00BD\u00BD", Kind::NotANumber},
        {"a digit after a vulgar fraction", "\u00BD1", Kind::NotANumber},
        {"a vulgar fraction over a number", "\u00BD/2", Kind::NotANumber},
        {"a decimal before a vulgar fraction", "1,5\u00BD", Kind::NotANumber},
        {"a superscript digit", "\u00B2", Kind::NotANumber},
        {"the largest double in full and one more", kLargestDouble.substr(0, 308) + "9",
         Kind::TooLarge},
        {"too small, negative", "-1e-100001", Kind::TooSmall},
        {"a fraction too small to build", "1/1e100001", Kind::TooSmall},
        {"a fraction too large to build", "1/1e-100001", Kind::TooLarge},
    };
    ExpectKinds(rows);
}

TEST(ReadCoefficient, TheLargestDoubleIsStillANumber) {
    // The largest double is 1,79769313486231570…e308, so the text ending in 7 lies just below it
    // and the next one, ending in 9, just above. The third line pins the other end: 1e-100000 is
    // still built, while 1e-100001 is refused.
    EXPECT_EQ(ReadCoefficient("1,7976931348623157e308").kind, Kind::Number);
    EXPECT_EQ(ReadCoefficient("1,7976931348623159e308").kind, Kind::TooLarge);
    EXPECT_EQ(ReadCoefficient("1e-100000").kind, Kind::Number);
}

// One number grammar: what a box reads, an equation reads from the same characters, as far as
// the number goes.
TEST(ReadNumberAt, ReadsTheBoxesUnsignedNumbersWhole) {
    // Plain quotients such as "1/2" are left out because ReadNumberAt stops before the bar, where
    // a box reads the whole fraction. "1e400" is in the list to show that a number too large is
    // still consumed to its end with the same kind.
    for (const std::string text :
         {"7", "0,49", "1 000 000", "12 345,5", ",5", "1,5e+2", "2,0e-03", "1\u00BD", "2 \u00BE",
          "\u215E", "1 1/2", "01 02/04", "0,123 456", "\uFF11\uFF0C\uFF15", "1\u200D5", "1e400"}) {
        const CoefficientReading box = ReadCoefficient(text);
        const std::vector<TypedCharacter> characters = TypedCharacters(text);
        const NumberAt number = ReadNumberAt(characters, 0);
        // Without this check a reading that stopped early could go unnoticed whenever the shorter
        // number happened to match in the other fields.
        EXPECT_EQ(number.end, characters.size()) << text;
        EXPECT_EQ(number.reading.kind, box.kind) << text;
        EXPECT_EQ(number.reading.value, box.value) << text;
        EXPECT_EQ(number.reading.spelling, box.spelling) << text;
    }
}

// A text that may go on after its number. The end is the index just past the number, counted in
// typed characters and not in bytes: "2 ½x²" ends at 3, after the digit, the blank and the ½. An
// end of 0 means no number starts there.
struct PrefixRow {
    const char* name;
    std::string text;
    std::size_t end;
    std::string value;
    // The letter that stands for the unknown and so cannot mark an exponent; the default withholds
    // none. With U'e', "5e+6" gives 5 and leaves "e+6" to the equation, while "5E+6" is still
    // 5000000.
    char32_t unknown = U'\0';
};

TEST(ReadNumberAt, ReadsTheLongestNumberAndStopsBeforeTheRest) {
    // Here a blank is taken only when what follows completes a number. "1 1/2x" is read as 3/2 up
    // to index 5, but in "253 007/12" the three digits form a group, giving 253007 and leaving
    // "/12", not 253 and 7/12. In "1 23" the second part is neither, so the number is just 1,
    // where a box would refuse the whole text.
    const PrefixRow rows[] = {
        {"a vulgar fraction after blanks", "2 \u00BDx\u00B2", 3, "5/2"},
        {"a mixed number", "1 1/2x", 5, "3/2"},
        {"groups before a quotient are no mixed number", "253 007/12", 7, "253007"},
        {"groups before a letter", "12 345x", 6, "12345"},
        {"a quotient is a division", "1/2", 1, "1"},
        {"a group of two is not taken", "1 23", 1, "1"},
        {"no groups after a leading zero", "0 123", 1, "0"},
        {"an exponent", "5e+6", 4, "5000000"},
        {"the unknown's letter is no exponent", "5e+6", 1, "5", U'e'},
        {"another mark still is", "5E+6", 4, "5000000", U'e'},
        {"a mark without digits", "2e\u00B2", 1, "2"},
        {"a sign is not the number's", "-5", 0, "0"},
    };
    for (const PrefixRow& row : rows) {
        const NumberAt number = ReadNumberAt(TypedCharacters(row.text), 0, {row.unknown});
        EXPECT_EQ(number.end, row.end) << row.name;
        // With an end of 0 there is nothing to compare, so the row's value is skipped and the kind
        // must say that no number was found, as for "-5", whose sign belongs to the equation.
        if (row.end > 0) {
            EXPECT_EQ(number.reading.value, mpq_class(row.value)) << row.name;
        } else {
            EXPECT_EQ(number.reading.kind, Kind::NotANumber) << row.name;
        }
    }
}

// The caller can narrow the accepted orders of magnitude. With 21, 1e-21 is still a number and
// 1e22 is too large; 1e-99999 is too small here although the box's limit of 1e-100000 would let it
// through.
TEST(ReadNumberAt, KnowsNumbersBeyondTheOrdersAsTooLargeOrSmall) {
    NumberRules rules;
    rules.orders = 21;
    EXPECT_EQ(ReadNumberAt(TypedCharacters("1e22"), 0, rules).reading.kind, Kind::TooLarge);
    EXPECT_EQ(ReadNumberAt(TypedCharacters("1e-99999"), 0, rules).reading.kind, Kind::TooSmall);
    EXPECT_EQ(ReadNumberAt(TypedCharacters("1e-21"), 0, rules).reading.kind, Kind::Number);
}

}  // namespace
}  // namespace torvilek
