// Runs the solve command on a window model with no window behind it, as a press would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "solve_command.h"
#include "window_model.h"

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

// Names the runs of a test suite instantiated over both separators.
inline std::string SeparatorName(const ::testing::TestParamInfo<DecimalSeparator>& run) {
    return run.param == DecimalSeparator::Point ? "Point" : "Comma";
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

}  // namespace torvilek
