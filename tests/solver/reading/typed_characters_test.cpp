/*
 * Checks how typed UTF-8 text is cut into characters and how single characters are classified. Two
 * small helpers pull the codes and the places out of a reading, so a test can compare each with
 * one literal. The first tests run whole strings through the reader and look at what it drops,
 * what it folds, and how it treats broken bytes and a limit. The later ones put single characters
 * or short strings to the classifying and writing functions.
 */
#include "solver/reading/typed_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvilek {
namespace {

std::u32string Codes(const std::vector<TypedCharacter>& characters) {
    std::u32string codes;
    for (const TypedCharacter& character : characters) {
        codes += character.code;
    }
    return codes;
}

std::vector<std::size_t> Places(const std::vector<TypedCharacter>& characters) {
    std::vector<std::size_t> places;
    places.reserve(characters.size());
    for (const TypedCharacter& character : characters) {
        places.push_back(character.place);
    }
    return places;
}

TEST(TypedCharacters, LeaveOutWhatThePupilDoesNotSeeAndCountTheRest) {
    const std::string text = "\u200Bx\u00AD\u00AD\u00B2 =\uFEFF\u200E \uFF14";
    const std::vector<TypedCharacter> characters = TypedCharacters(text);
    // The raised ² keeps its own code, since folding it to 2 would lose the power, while the
    // full-width 4 becomes a plain one.
    EXPECT_EQ(Codes(characters), U"x\u00B2 = 4");
    // Places count the kept characters from 1, so the dropped ones leave no gaps.
    EXPECT_EQ(Places(characters), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    // Each keeps its own bytes, so a reason quotes what was typed and nothing unseen.
    EXPECT_EQ(TypedText(text, characters, 0, 2), "x\u00B2");
    // The range is half-open over kept characters: 5 to 6 is the last one alone, quoted full-width
    // as typed although its code was folded.
    EXPECT_EQ(TypedText(text, characters, 5, 6), "\uFF14");
}

TEST(TypedCharacters, FoldLookAlikesToThePlainCharacters) {
    const struct {
        const char* name;
        std::string typed;
        char32_t plain;
    } rows[] = {
        {"full-width digit", "\uFF14", U'4'},
        {"full-width bracket", "\uFF08", U'('},
        {"full-width letter", "\uFF45", U'e'},
        {"mathematical italic x", "\U0001D465", U'x'},
        {"mathematical bold capital X", "\U0001D417", U'X'},
        {"mathematical bold italic x", "\U0001D499", U'x'},
        {"monospace z, the last style", "\U0001D6A3", U'z'},
        {"italic h, outside the block", "\u210E", U'h'},
        {"mathematical italic alpha", "\U0001D6FC", U'\u03B1'},
        {"mathematical bold capital omega", "\U0001D6C0", U'\u03A9'},
        {"mathematical bold digit", "\U0001D7D0", U'2'},
        {"monospace nine", "\U0001D7FF", U'9'},
        {"a plain letter", "\u0445", U'\u0445'},
    };
    for (const auto& row : rows) {
        // One typed character must give exactly one code. The Cyrillic х in the last row must not
        // turn into the Latin x it resembles.
        EXPECT_EQ(Codes(TypedCharacters(row.typed)), std::u32string(1, row.plain)) << row.name;
    }
}

TEST(TypedCharacters, CountAStrayByteAsOneCharacterAndStopPastTheLimit) {
    // E2 82 opens a three-byte sequence that z cuts short. Both bytes count separately, as FF
    // does, so z lands at place 5.
    const std::vector<TypedCharacter> stray = TypedCharacters("a\xFF\xE2\x82z");
    EXPECT_EQ(Codes(stray), std::u32string(U"a") + kStrayByte + kStrayByte + kStrayByte + U"z");
    EXPECT_EQ(stray.back().place, 5U);
    // The dropped zero-width space does not use up the limit: three letters still fit.
    EXPECT_EQ(TypedCharacters("\u200Babcdef", 3).size(), 3U);
}

TEST(TypedCharacters, KnowTheirKinds) {
    for (const char32_t c : {U'-', U'\u2212', U'\u2013', U'\u2014', U'\uFE63'}) {
        EXPECT_TRUE(IsMinus(c));
    }
    EXPECT_FALSE(IsMinus(U'\u2015'));
    EXPECT_TRUE(IsBlank(U'\u202F'));
    EXPECT_FALSE(IsBlank(U'\u200B'));
    EXPECT_TRUE(IsLineEndOrTab(U'\u2028'));
    EXPECT_FALSE(IsLineEndOrTab(U' '));
    EXPECT_TRUE(IsInvisible(U'\U000E0041'));
    EXPECT_FALSE(IsInvisible(U' '));
    EXPECT_TRUE(IsExponentMark(U'\u0415'));
    EXPECT_FALSE(IsShown(U'\x01'));
    EXPECT_FALSE(IsShown(U'\u0085'));
    EXPECT_FALSE(IsShown(kStrayByte));
    EXPECT_TRUE(IsShown(U'%'));
    EXPECT_EQ(Vulgar(U'\u215E')->numerator, 7);
    EXPECT_FALSE(Vulgar(U'/'));
    EXPECT_EQ(SuperscriptDigit(U'\u2070'), 0);
    EXPECT_EQ(SuperscriptDigit(U'\u00B3'), 3);
    EXPECT_FALSE(SuperscriptDigit(U'3'));
    EXPECT_EQ(SuperscriptSign(U'\u207B'), '-');
}

TEST(Superscripted, WritesDigitsRaisedAndNothingElse) {
    EXPECT_EQ(Superscripted("1234567890"),
              "\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u2070");
    // Empty input succeeds with empty text, which differs from the refusals below.
    EXPECT_EQ(Superscripted(""), "");
    EXPECT_FALSE(Superscripted("2a"));
    EXPECT_FALSE(Superscripted("-1"));
}

TEST(Encoded, WritesEveryLengthOfUtf8) {
    EXPECT_EQ(Encoded(U'x'), "x");
    EXPECT_EQ(Encoded(U'\u0436'), "\u0436");
    EXPECT_EQ(Encoded(U'\u2212'), "\u2212");
    EXPECT_EQ(Encoded(U'\U0001D465'), "\U0001D465");
}

TEST(IsMinusCharacter, KnowsEveryMinusSignAlone) {
    for (const char* minus :
         {"-", "\u2212", "\u2013", "\u2010", "\u2011", "\u2012", "\u2014", "\uFE63", "\uFF0D"}) {
        EXPECT_TRUE(IsMinusCharacter(minus)) << minus;
    }
    // "--" and "-7" begin with a minus but hold more, so testing the first character alone would
    // not do; "\xE2" is only the lead byte of a longer sign.
    for (const char* other : {"+", "\u2015", "\u00AD", "--", "-7", "", "7", "\xE2"}) {
        EXPECT_FALSE(IsMinusCharacter(other)) << other;
    }
}

}  // namespace
}  // namespace torvilek
