/*
 * Checks the values that the working is computed with, which hold nothing, a number or a text, and
 * the cutting of texts by character. Arithmetic turns its operands into numbers first and throws
 * SolveFailure when a text is not a number or a result is not finite. Joining two texts with Add
 * is the exception, as it needs no numbers.
 */
#include "solver/working/work_value.h"

#include <gtest/gtest.h>

#include "solver/reading/utf8_text.h"

namespace torvilek {
namespace {

constexpr auto kPoint = DecimalSeparator::Point;
constexpr auto kComma = DecimalSeparator::Comma;

// A value that holds nothing differs from one that holds an empty text: the first counts as 0, the
// second throws. ToNumber takes no separator and still reads "0,5", while ToText applies the
// separator to numbers and leaves a text as it is.
TEST(WorkValue, ConvertsBetweenNumbersAndTexts) {
    EXPECT_EQ(ToText(WorkValue(), kPoint), "");
    EXPECT_EQ(ToText(WorkValue(-16.0), kPoint), "-16");
    EXPECT_EQ(ToText(WorkValue(0.5), kComma), "0,5");
    EXPECT_EQ(ToText(WorkValue("Label5"), kComma), "Label5");
    EXPECT_EQ(ToNumber(WorkValue()), 0.0);
    EXPECT_EQ(ToNumber(WorkValue("49")), 49.0);
    EXPECT_EQ(ToNumber(WorkValue("0,5")), 0.5);
    EXPECT_THROW(ToNumber(WorkValue("")), SolveFailure);
    EXPECT_THROW(ToNumber(WorkValue("Label5")), SolveFailure);
}

// The types of both operands decide: "7" and " + " are joined to "7 + ", but "7" and the number 1
// give 8. An empty text joins with a text, yet fails beside a number. 1e308 + 1e308 exceeds the
// largest double, about 1.8e308.
TEST(WorkValue, AddConcatenatesTwoTextsAndOtherwiseAdds) {
    EXPECT_EQ(Add(WorkValue("7"), WorkValue(" + ")), WorkValue("7 + "));
    EXPECT_EQ(Add(WorkValue(""), WorkValue(" + ")), WorkValue(" + "));
    EXPECT_EQ(Add(WorkValue("7"), WorkValue(1.0)), WorkValue(8.0));
    EXPECT_EQ(Add(WorkValue(), WorkValue(1.0)), WorkValue(1.0));
    EXPECT_THROW(Add(WorkValue(""), WorkValue(4.0)), SolveFailure);
    EXPECT_THROW(Add(WorkValue(1e308), WorkValue(1e308)), SolveFailure);
}

TEST(WorkValue, ArithmeticFailsOnTextsThatAreNotNumbersAndOnNonFiniteResults) {
    EXPECT_EQ(Subtract(WorkValue("49"), WorkValue(7.0)), WorkValue(42.0));
    EXPECT_EQ(Divide(WorkValue("49"), WorkValue(2.0)), WorkValue(24.5));
    EXPECT_EQ(Absolute(WorkValue(-2.5)), WorkValue(2.5));
    EXPECT_TRUE(Greater(WorkValue("1"), WorkValue()));
    EXPECT_FALSE(Greater(WorkValue(), WorkValue(0.0)));

    EXPECT_THROW(Subtract(WorkValue(""), WorkValue(2.0)), SolveFailure);
    EXPECT_THROW(Divide(WorkValue(0.0), WorkValue(0.0)), SolveFailure);
    // A value that holds nothing divides as 0, so this is a division by zero.
    EXPECT_THROW(Divide(WorkValue("49"), WorkValue()), SolveFailure);
    EXPECT_THROW(Divide(WorkValue(1e308), WorkValue(1e-308)), SolveFailure);
    EXPECT_THROW(Subtract(WorkValue(-1e308), WorkValue(1e308)), SolveFailure);
    EXPECT_THROW(Greater(WorkValue("-"), WorkValue(0.0)), SolveFailure);
}

// The length is counted in characters, not bytes: U+2212 takes three bytes in UTF-8 and still
// passes. The number -1 does not, because a sign has to be a text.
TEST(WorkValue, OnlyAOneCharacterMinusTextIsAMinusSign) {
    EXPECT_TRUE(IsMinusSign(WorkValue("-")));
    EXPECT_TRUE(IsMinusSign(WorkValue("\u2212")));
    EXPECT_TRUE(IsMinusSign(WorkValue("\u2013")));
    EXPECT_FALSE(IsMinusSign(WorkValue("-7")));
    EXPECT_FALSE(IsMinusSign(WorkValue(-1.0)));
    EXPECT_FALSE(IsMinusSign(WorkValue()));
    EXPECT_FALSE(IsMinusSign(WorkValue("\u2212\u2212")));
}

// Positions start at 1, and {} in place of a count means up to the end. A number is written out
// first: -0.5 becomes "-0,5", which from position 2 leaves "0,5". A start past the end gives an
// empty text.
TEST(Substring, CutsTheTextOfAValueByCharacters) {
    EXPECT_EQ(Substring(WorkValue(-12.0), 2, {}, kPoint), "12");
    EXPECT_EQ(Substring(WorkValue(-0.5), 2, {}, kComma), "0,5");
    EXPECT_EQ(Substring(WorkValue("-16"), 1, 1, kPoint), "-");
    EXPECT_EQ(Substring(WorkValue(), 2, {}, kPoint), "");
    EXPECT_EQ(Substring(WorkValue(), 1, 1, kPoint), "");
    EXPECT_EQ(Substring(WorkValue("0"), 2, {}, kPoint), "");
    EXPECT_EQ(Substring(WorkValue("ab"), 5, {}, kPoint), "");
}

// Characters of one to four bytes each count as one position, and a count that runs past the end
// stops there.
TEST(Utf8Substring, NeverSplitsACharacter) {
    EXPECT_EQ(Utf8Substring("ж7", 1, 1), "ж");
    EXPECT_EQ(Utf8Substring("ж7", 2), "7");
    EXPECT_EQ(Utf8Substring("жук", 2, 1), "у");
    EXPECT_EQ(Utf8Substring("😀-3", 1, 1), "😀");
    EXPECT_EQ(Utf8Substring("😀-3", 2), "-3");
    EXPECT_EQ(Utf8Substring("€", 1, 5), "€");
    // Stray bytes count one each: a lone continuation byte, a cut-off sequence, an overlong form.
    EXPECT_EQ(Utf8Substring("\x80x", 2), "x");
    EXPECT_EQ(Utf8Substring("\xE2\x82", 2), "\x82");
    EXPECT_EQ(Utf8Substring("\xC0\xAF", 1, 1), "\xC0");
    EXPECT_EQ(Utf8Substring("\xED\xA0\x80", 1, 1), "\xED");  // a surrogate is not a character
}

}  // namespace
}  // namespace torvilek
