/*
 * Checks which bytes form one well-formed UTF-8 character and what becomes of the rest. Three
 * tables drive Utf8SequenceLength, RepairUtf8 and Utf8CharacterCount, which must agree on one
 * rule: a byte that begins no well-formed character is taken alone, as one U+FFFD in the repair
 * and as one character in the count. Separate tests cover positions other than the start and a
 * text with a NUL inside. The last test follows the repair into WindowModel, where typed text
 * enters.
 */
#include "window/utf8_sequence.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/row_name.h"
#include "window/window_model.h"

namespace torvilek {
namespace {

// A length of 0 means that no well-formed character begins at the first byte.
struct SequenceRow {
    const char* name;
    const char* text;
    std::size_t length;
};

// Many rows stand on either side of a limit. F0 90 80 80 is U+10000, the first character that
// needs four bytes; F0 8F BF BF would spell U+FFFF in four, so its second byte is refused. U+FFFD
// itself is valid, so repaired text passes a second check.
const SequenceRow kSequences[] = {
    {"ascii letter", "a", 1},
    {"two byte Cyrillic", "ж", 2},
    {"three byte euro", "€", 3},
    {"four byte emoji", "😀", 4},
    {"delete is ascii", "\x7F", 1},
    {"lead byte cut off", "\xD0", 0},
    {"lone continuation byte", "\x80", 0},
    {"overlong two bytes", "\xC0\xAF", 0},
    {"overlong two byte maximum", "\xC1\xBF", 0},
    {"overlong three bytes", "\xE0\x80\xAF", 0},
    {"surrogate", "\xED\xA0\x80", 0},
    {"past U 10FFFF", "\xF4\x90\x80\x80", 0},
    {"lead byte F5", "\xF5\x80\x80\x80", 0},
    {"three bytes cut after two", "\xE2\x82", 0},
    {"three bytes broken by a letter", "\xE2\x82x", 0},
    {"byte FF", "\xFF", 0},
    {"four bytes cut after three", "\xF0\x9F\x98", 0},
    {"replacement character", "\xEF\xBF\xBD", 3},
    {"first four byte character", "\xF0\x90\x80\x80", 4},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
    {"overlong four byte zero", "\xF0\x80\x80\x80", 0},
    {"empty text", "", 0},
};

// Rows print by their names, which the test list can hold whatever bytes the texts have.
void PrintTo(const SequenceRow& row, std::ostream* out) {
    *out << row.name;
}

class Utf8SequenceLengthTable : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(Utf8SequenceLengthTable, AcceptsOnlyWellFormedCharacters) {
    EXPECT_EQ(Utf8SequenceLength(GetParam().text, 0), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Rows, Utf8SequenceLengthTable, ::testing::ValuesIn(kSequences),
                         NamedRow<SequenceRow>);

// A view cut from a longer text has a readable byte just past its end: the length must not look.
TEST(Utf8SequenceLength, NoCharacterBeginsAtOrPastTheEnd) {
    // The view holds only "a", but the next byte in memory is the first of ж. Position 1 equals
    // the size, and 7 lies beyond the literal as well.
    const std::string_view cut = std::string_view("aж").substr(0, 1);
    EXPECT_EQ(Utf8SequenceLength(cut, 1), 0U);
    EXPECT_EQ(Utf8SequenceLength(cut, 7), 0U);
    EXPECT_EQ(Utf8SequenceLength("ж", 1), 0U);  // inside a character is not its beginning either
}

struct RepairRow {
    const char* name;
    const char* text;
    const char* repaired;
};

// Some literals are split because a hex escape takes in every hex digit after it: "\xFFb" would be
// one oversized escape. For E2 82 the lead byte wants three bytes and finds two, so it is replaced
// alone; 82 then begins nothing and is replaced in turn.
const RepairRow kRepairs[] = {
    {"valid text kept", "жук😀 -7", "жук😀 -7"},
    {"stray byte between letters",
     "a\xFF"
     "b",
     "a\uFFFDb"},
    {"each byte of a cut sequence", "\xE2\x82", "\uFFFD\uFFFD"},
    {"lead byte at the end", "7\xD0", "7\uFFFD"},
    {"each byte of a surrogate",
     "\xED\xA0\x80"
     "1",
     "\uFFFD\uFFFD\uFFFD1"},
    {"each byte of an overlong form", "\xC0\xAF", "\uFFFD\uFFFD"},
    {"lone continuation byte", "\x80", "\uFFFD"},
    {"continuation byte between letters",
     "a\x80"
     "b",
     "a\uFFFDb"},
    {"each byte of an overlong four byte form", "\xF0\x8F\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"empty", "", ""},
};

// GoogleTest finds PrintTo through the argument's type, so it has to stay in the same namespace as
// the row.
void PrintTo(const RepairRow& row, std::ostream* out) {
    *out << row.name;
}

class RepairUtf8Table : public ::testing::TestWithParam<RepairRow> {};

TEST_P(RepairUtf8Table, ReplacesEachStrayByteAndKeepsEverythingElse) {
    const std::string repaired = RepairUtf8(GetParam().text);
    EXPECT_EQ(repaired, GetParam().repaired);
    // Holds the result to the validator as well, independently of the expected text in the table.
    EXPECT_TRUE(IsValidUtf8(repaired));
}

INSTANTIATE_TEST_SUITE_P(Rows, RepairUtf8Table, ::testing::ValuesIn(kRepairs), NamedRow<RepairRow>);

struct CountRow {
    const char* name;
    const char* text;
    std::size_t characters;
};

// "x² - √5" is 7 characters in 10 bytes, since ² takes two and √ three. In the last row E2 and 82
// count one each and x is the third.
const CountRow kCounts[] = {
    {"empty", "", 0},
    {"ascii", "x - 5", 5},
    {"signs of the section", "x² - √5", 7},
    {"Cyrillic and a four byte character", "жук😀", 4},
    {"a stray byte counts one", "a\xFF", 2},
    {"each byte of a cut sequence", "\xE2\x82", 2},
    {"a cut sequence before a letter", "\xE2\x82x", 3},
};

void PrintTo(const CountRow& row, std::ostream* out) {
    *out << row.name;
}

class Utf8CharacterCountTable : public ::testing::TestWithParam<CountRow> {};

// As many characters as the repaired text shows.
TEST_P(Utf8CharacterCountTable, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8CharacterCount(GetParam().text), GetParam().characters);
    // The count steps over a bad byte just as the repair does, so raw and repaired text must give
    // the same number. Changing only one of the two breaks this.
    EXPECT_EQ(Utf8CharacterCount(RepairUtf8(GetParam().text)), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Rows, Utf8CharacterCountTable, ::testing::ValuesIn(kCounts),
                         NamedRow<CountRow>);

TEST(RepairUtf8, KeepsANulByte) {
    // The length 3 is given because a string built from the bare pointer would end at the NUL. The
    // literal is split because "\02" would be a single octal escape.
    EXPECT_EQ(RepairUtf8(std::string("1\0"
                                     "2",
                                     3)),
              std::string("1\0"
                          "2",
                          3));
}

// A box's text is repaired on the way in, so no caption built from it can carry a stray byte.
TEST(WindowModel, RepairsATypedTextThatIsNotUtf8) {
    WindowModel model;
    // D0 wants a continuation byte and finds the minus. Only D0 may be replaced; swallowing the
    // minus too would turn -7 into 7.
    model.SetText("Text2", "\xD0-7");
    EXPECT_EQ(model.ReadText("Text2"), "\uFFFD-7");
    model.SetText("Text3", "12");
    EXPECT_EQ(model.ReadText("Text3"), "12");
}

}  // namespace
}  // namespace torvilek
