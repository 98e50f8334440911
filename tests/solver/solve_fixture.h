// Runs the solve command on a window model with no window behind it, as a press would.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "solver/working/solve_command.h"
#include "tests/row_name.h"
#include "window/window_model.h"

namespace torvilek {

// '#' in an expected caption stands for the separator the run writes numbers with.
inline std::string WithSeparator(std::string text, DecimalSeparator separator) {
    for (char& c : text) {
        if (c == '#') {
            c = SeparatorChar(separator);
        }
    }
    return text;
}

inline std::string SeparatorWord(DecimalSeparator separator) {
    return separator == DecimalSeparator::Point ? "Point" : "Comma";
}

inline void PrintTo(DecimalSeparator separator, std::ostream* out) {
    *out << SeparatorWord(separator);
}

// Names the runs of a test suite instantiated over both separators.
inline std::string SeparatorName(const ::testing::TestParamInfo<DecimalSeparator>& run) {
    return SeparatorWord(run.param);
}

// The values a suite of presses runs with: once with each separator.
inline auto BothSeparators() {
    return ::testing::Values(DecimalSeparator::Point, DecimalSeparator::Comma);
}

struct Press {
    explicit Press(DecimalSeparator written) : separator(written) {}

    WindowModel model;
    DecimalSeparator separator;

    Press& Type(const std::string& a, const std::string& b, const std::string& c) {
        model.SetText("Text1", a);
        model.SetText("Text2", b);
        model.SetText("Text3", c);
        return *this;
    }
    Press& Solve() {
        SolveCommand(model, separator).Run();
        return *this;
    }
    const std::string& operator[](const char* label) const { return model.ReadCaption(label); }
    std::string Expected(const char* text) const { return WithSeparator(text, separator); }
};

// A suite of presses run once with each separator.
class PressTest : public ::testing::TestWithParam<DecimalSeparator> {
  protected:
    Press press{GetParam()};
};

// A table of presses, one test for each row (a struct with a `name`) and separator, on a fresh
// window each:
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, RowsWithBothSeparators(kRows), RowAndSeparatorName<Row>);
template <typename Row>
class PressRowTest : public ::testing::TestWithParam<std::tuple<Row, DecimalSeparator>> {
  protected:
    const Row& row = std::get<0>(this->GetParam());
    Press press{std::get<1>(this->GetParam())};
};

template <typename Rows>
auto RowsWithBothSeparators(const Rows& rows) {
    return ::testing::Combine(::testing::ValuesIn(rows), BothSeparators());
}

// "negative b" with the comma -> "negative_b_Comma"
template <typename Row>
std::string RowAndSeparatorName(
    const ::testing::TestParamInfo<std::tuple<Row, DecimalSeparator>>& run) {
    return RowName(std::get<0>(run.param).name) + "_" + SeparatorWord(std::get<1>(run.param));
}

}  // namespace torvilek
