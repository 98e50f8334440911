#include "utf8_sequence.h"

#include <gtest/gtest.h>

#include "window_model.h"

namespace torvilek {
namespace {

struct SequenceRow {
    const char* text;
    std::size_t length;
};

TEST(Utf8SequenceLength, AcceptsOnlyWellFormedCharacters) {
    const SequenceRow rows[] = {
        {"a", 1},
        {"ж", 2},
        {"€", 3},
        {"😀", 4},
        {"\x7F", 1},
        {"\xD0", 0},
        {"\x80", 0},
        {"\xC0\xAF", 0},
        {"\xC1\xBF", 0},
        {"\xE0\x80\xAF", 0},
        {"\xED\xA0\x80", 0},
        {"\xF4\x90\x80\x80", 0},
        {"\xF5\x80\x80\x80", 0},
        {"\xE2\x82", 0},
        {"\xE2\x82x", 0},
        {"\xFF", 0},
        {"\xF0\x9F\x98", 0},
        {"\xEF\xBF\xBD", 3},
        {"\xF0\x90\x80\x80", 4},
        {"\xF0\x8F\xBF\xBF", 0},
        {"\xF0\x80\x80\x80", 0},
    };
    for (const SequenceRow& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.text));
        EXPECT_EQ(Utf8SequenceLength(row.text, 0), row.length);
    }
}

struct RepairRow {
    const char* text;
    const char* repaired;
};

TEST(RepairUtf8, ReplacesEachStrayByteAndKeepsEverythingElse) {
    const RepairRow rows[] = {
        {"жук😀 -7", "жук😀 -7"},
        {"a\xFF"
         "b",
         "a\uFFFDb"},
        {"\xE2\x82", "\uFFFD\uFFFD"},
        {"7\xD0", "7\uFFFD"},
        {"\xED\xA0\x80"
         "1",
         "\uFFFD\uFFFD\uFFFD1"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\x80", "\uFFFD"},
        {"a\x80"
         "b",
         "a\uFFFDb"},
        {"\xF0\x8F\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"", ""},
    };
    for (const RepairRow& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.text));
        const std::string repaired = RepairUtf8(row.text);
        EXPECT_EQ(repaired, row.repaired);
        EXPECT_TRUE(IsValidUtf8(repaired));
    }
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
    model.SetText("Text2", "\xD0-7");
    EXPECT_EQ(model.ReadText("Text2"), "\uFFFD-7");
    model.SetText("Text3", "12");
    EXPECT_EQ(model.ReadText("Text3"), "12");
}

}  // namespace
}  // namespace torvilek
