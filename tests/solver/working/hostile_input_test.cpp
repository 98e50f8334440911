// Whatever a box can hold reaches the solve command: texts at the box's usual limit of 32,767
// characters, a pasted megabyte, and bytes that are not UTF-8. A press must stay quick enough
// not to freeze the window, and every caption must stay valid text of a known answer form.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "solver/reading/coefficient_reader.h"
#include "tests/row_name.h"
#include "tests/solver/solve_fixture.h"
#include "tests/thread_cpu_timer.h"
#include "window/utf8_sequence.h"

namespace torvilek {
namespace {

constexpr std::size_t kBoxLimit = 32767;
constexpr std::size_t kPaste = 1 << 20;
// CPU milliseconds in the optimised program, several times what a press takes there (0.4 ms on
// full boxes, 4 ms on a megabyte): a press that grows out of proportion to its text goes beyond
// them in every build. The benchmark BM_PressLongBoxes watches the figures themselves.
constexpr double kFullBoxesBound = 2.5 * kThisBuildSlowdown;
constexpr double kPasteBound = 40 * kThisBuildSlowdown;

// A text of exactly `length` bytes made by repeating `unit` after `head`.
std::string Filled(const std::string& head, const std::string& unit, std::size_t length) {
    std::string text = head;
    while (text.size() + unit.size() <= length) {
        text += unit;
    }
    return text;
}

// The press's CPU time, which other work on the machine does not stretch.
double PressMilliseconds(Press& press) {
    const ThreadCpuTimer timer;
    press.Solve();
    press.model.TakeChanges();
    return timer.Milliseconds();
}

void ExpectSoundCaptions(const Press& press) {
    for (const Control& control : press.model.Controls()) {
        EXPECT_TRUE(IsValidUtf8(control.caption)) << control.name;
    }
    const std::string& answer = press["Label22"];
    EXPECT_TRUE(answer == "числа слишком велики" || answer == "числа слишком малы" ||
                answer == "a = 0: не квадратное" || answer == "корней нет" ||
                answer.rfind("X1  =  ", 0) == 0 || answer.ends_with(": не число"))
        << answer.substr(0, 80);
}

struct LongRow {
    const char* name;
    std::string a, b, c;
    const char* answer;
};

// Prints a row by its name: the texts are too long for a test list.
void PrintTo(const LongRow& row, std::ostream* out) {
    *out << row.name;
}

// The box's limit in every box: digits that overflow, a long fraction, letters and Cyrillic,
// a minus sign before digits, and an exponent with a long run of digits.
std::vector<LongRow> FullBoxRows() {
    return {
        {"digits", Filled("", "7", kBoxLimit), Filled("", "7", kBoxLimit),
         Filled("", "7", kBoxLimit), "числа слишком велики"},
        {"fraction", Filled("1.", "0", kBoxLimit), Filled("-3,", "0", kBoxLimit),
         Filled("2.", "0", kBoxLimit), "X1  =  2,    X2  =  1"},
        {"letters", Filled("", "x", kBoxLimit), Filled("", "ж", kBoxLimit),
         Filled("", "😀", kBoxLimit), "a, b, c: не число"},
        {"minus", Filled("1", " ", kBoxLimit), Filled("-", "0", kBoxLimit),
         Filled("-4", "x", kBoxLimit), "c: не число"},
        {"exponent", Filled("1e-", "0", kBoxLimit), Filled("0", "0", kBoxLimit),
         Filled("-1e", "0", kBoxLimit), "X1  =  1,    X2  =  -1"},
    };
}

// A megabyte pasted past any box limit.
std::vector<LongRow> PastedMegabyteRows() {
    return {
        {"digits in b", "1", Filled("", "9", kPaste), "1", "числа слишком велики"},
        {"Cyrillic in c", "1", "-2", Filled("1", "ю", kPaste), "c: не число"},
        {"stray bytes in a", Filled("", "\xFF", kPaste), "1", "1", "a: не число"},
        {"groups in c", "1", "-2", Filled("1", " 000", kPaste), "числа слишком велики"},
    };
}

// A press with a row of long texts, once with each separator.
class LongInput : public ::testing::TestWithParam<std::tuple<DecimalSeparator, LongRow>> {
  protected:
    LongInput() { press.Type(Row().a, Row().b, Row().c); }
    const LongRow& Row() const { return std::get<1>(GetParam()); }

    Press press{std::get<0>(GetParam())};
};

std::string LongInputName(const ::testing::TestParamInfo<LongInput::ParamType>& run) {
    const auto& [separator, row] = run.param;
    return SeparatorName({separator, run.index}) + "_" + RowName(row.name);
}

class FullBoxes : public LongInput {};
class PastedMegabyte : public LongInput {};

INSTANTIATE_TEST_SUITE_P(Rows, FullBoxes,
                         ::testing::Combine(BothSeparators(), ::testing::ValuesIn(FullBoxRows())),
                         LongInputName);
INSTANTIATE_TEST_SUITE_P(Rows, PastedMegabyte,
                         ::testing::Combine(BothSeparators(),
                                            ::testing::ValuesIn(PastedMegabyteRows())),
                         LongInputName);

TEST_P(FullBoxes, AnswerWithinMilliseconds) {
    const double first = PressMilliseconds(press);
    const double again = PressMilliseconds(press);
    EXPECT_LT(std::max(first, again), kFullBoxesBound);
    RecordProperty("milliseconds", std::to_string(std::max(first, again)));
    EXPECT_EQ(press["Label22"], Row().answer);
    // The whole of every coefficient is written, or no line at all for one not a number.
    const std::string a = Spelling(ReadCoefficient(Row().a), press.separator);
    const std::string b = Spelling(ReadCoefficient(Row().b), press.separator);
    const std::string c = Spelling(ReadCoefficient(Row().c), press.separator);
    const std::size_t written = std::string("D  =   - 4 *  * () = ").size() + a.size() + b.size() +
                                c.size() + press["Label5"].size() + (b[0] == '-' ? 2 : 0) +
                                (a[0] == '-' ? 2 : 0);
    EXPECT_EQ(press["Label6"].size(),
              std::string_view(Row().answer).ends_with("не число") ? 0 : written);
    ExpectSoundCaptions(press);
}

TEST_P(PastedMegabyte, AnswersWithinMilliseconds) {
    const double milliseconds = PressMilliseconds(press);
    EXPECT_LT(milliseconds, kPasteBound);
    RecordProperty("milliseconds", std::to_string(milliseconds));
    EXPECT_EQ(press["Label22"], Row().answer);
    ExpectSoundCaptions(press);
}

class HostileInput : public PressTest {};

INSTANTIATE_TEST_SUITE_P(BothSeparators, HostileInput, BothSeparators(), SeparatorName);

// A stray byte reaches the solver as U+FFFD: a character of its own, never half of one, and
// never a minus sign or a digit.
TEST_P(HostileInput, StrayBytesReachTheSolverAsReplacementCharacters) {
    press.Type("1", "\xD0-7", "12").Solve();
    EXPECT_EQ(press["Label1"], "");
    EXPECT_EQ(press["Label6"], "");
    EXPECT_EQ(press["Label22"], "b: не число");
    ExpectSoundCaptions(press);

    press.Type("1\xE2\x82", "-\xFF", "-4\xC0").Solve();
    EXPECT_EQ(press["Label1"], "");
    EXPECT_EQ(press["Label6"], "");
    EXPECT_EQ(press["Label22"], "a, b, c: не число");
    ExpectSoundCaptions(press);
}

}  // namespace
}  // namespace torvilek
