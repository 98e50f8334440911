/*
 * Runs ReadCoefficient over tables of UTF-8 texts and compares its reading with an exact GMP
 * rational, so a value that had passed through a double would show up. One table holds spellings
 * that must give a Number. The other holds texts refused as NotANumber, TooLarge or TooSmall,
 * whose value has to stay 0. The tests after them pin the size limits and the two helpers for
 * blanks and minus signs, where a character may take several bytes.
 */
#include "coefficient_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace torvilek {
namespace {

using Kind = CoefficientReading::Kind;

struct NumberRow {
    const char* name;
    std::string text;
    // Has to be in lowest terms: mpq_class does not reduce a fraction it reads from text, and its
    // equality test assumes both sides are reduced. So 12 345,5 is listed as 24691/2, not as
    // 123455/10.
    std::string value;  // exact, as GMP reads "p/q"
};

TEST(ReadCoefficient, ReadsEverySpellingOfANumberExactly) {
    // The long rows show that size is judged on the finished value, not on its parts. 1e400 alone
    // is TooLarge, yet 1e400/1e399 is 10. In the row with 400 zeros after the point, the digit 1
    // stands for 10^-401, and the exponent 400 lifts it to 1/10.
    const NumberRow rows[] = {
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
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CoefficientReading reading = ReadCoefficient(row.text);
        // A wrong kind ends the test here, because the value of a refused reading says nothing
        // about the row; the trace names the row that stopped it.
        ASSERT_EQ(reading.kind, Kind::Number);
        EXPECT_EQ(reading.value, mpq_class(row.value));
    }
}

// The flag follows the notation, not the value: 4 / 2 equals a whole number and still counts as a
// fraction, while 0,5 does not, although it equals 1/2.
TEST(ReadCoefficient, KnowsWhatIsWrittenAsAFraction) {
    EXPECT_TRUE(ReadCoefficient("1/2").fraction);
    EXPECT_TRUE(ReadCoefficient(" 4 / 2 ").fraction);
    EXPECT_FALSE(ReadCoefficient("0,5").fraction);
    EXPECT_FALSE(ReadCoefficient("-7").fraction);
}

struct OtherRow {
    const char* name;
    std::string text;
    Kind kind;
};

TEST(ReadCoefficient, TellsLookAlikesAndHugeNumbersApart) {
    // Blanks pass only as group marks, with one to three digits first and exactly three in each
    // later group, so "1 2" and "1000 000" are refused. The exponent 9223372036854775808 is 2^63,
    // one more than a signed 64-bit integer holds; wrapped to a negative number it would look tiny
    // instead of TooLarge. 1/1e-400 has harmless-looking parts, but its quotient is 10^400.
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
    for (const OtherRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CoefficientReading reading = ReadCoefficient(row.text);
        EXPECT_EQ(reading.kind, row.kind);
        EXPECT_EQ(reading.value, 0);
    }
}

TEST(ReadCoefficient, TheLargestDoubleIsStillANumber) {
    // The two texts enclose the limit: the largest double is about 1.79769313486231571e308, so the
    // first lies just below it and the second is too far above to round back to it.
    EXPECT_EQ(ReadCoefficient("1,7976931348623157e308").kind, Kind::Number);
    EXPECT_EQ(ReadCoefficient("1,7976931348623159e308").kind, Kind::TooLarge);
    // Far below the smallest double, yet still a Number, since the value is kept as an exact
    // rational. One power of ten further, 1e-100001 is TooSmall.
    EXPECT_EQ(ReadCoefficient("1e-100000").kind, Kind::Number);
}

TEST(TrimBlanks, RemovesEveryKindOfBlankAtBothEndsOnly) {
    EXPECT_EQ(TrimBlanks("\u00A0 -7 \t"), "-7");
    // The blank inside stays because it separates digit groups. The narrow and thin spaces are
    // three bytes each in UTF-8, so they must be removed as whole characters.
    EXPECT_EQ(TrimBlanks("\u202F1 000\u2009"), "1 000");
    EXPECT_EQ(TrimBlanks("   "), "");
}

TEST(IsMinusCharacter, KnowsEveryMinusSignAlone) {
    for (const char* minus : {"-", "\u2212", "\u2013", "\u2010", "\u2011", "\u2012", "\u2014",
                              "\uFE63", "\uFF0D"}) {
        EXPECT_TRUE(IsMinusCharacter(minus)) << minus;
    }
    // The text must be exactly one minus character, hence "--" and "-7" fail. The byte E2 merely
    // begins the UTF-8 form of U+2212 and several dashes, so a check of the first byte alone would
    // wrongly accept it.
    for (const char* other : {"+", "\u2015", "\u00AD", "--", "-7", "", "7", "\xE2"}) {
        EXPECT_FALSE(IsMinusCharacter(other)) << other;
    }
}

}  // namespace
}  // namespace torvilek
