// Regression tests for what the fuzzing and the cross-check turned up beside the answers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "number_text.h"
#include "solve_command.h"

namespace torvilek {
namespace {

// Fifteen digits give back the double nearest the text, not the original: the round trip strays
// by up to half a unit of the 15th digit plus half a binary unit, a hair past 5e-15 of the value.
TEST(FormatNumber, RoundTripStraysHalfAnUlpPastFifteenDigits) {
    for (const double value : {-1.002520540904305e+120, 1.014636916636045e+87,
                               1.002562914558335e-303, -1.0012027992543551e+22}) {
        const std::string text = FormatNumber(value, DecimalSeparator::Comma);
        const double back = ParseNumber(text);
        EXPECT_EQ(FormatNumber(back, DecimalSeparator::Comma), text);
        const double stray = std::fabs(back - value) / std::fabs(value);
        EXPECT_GT(stray, 4.9e-15) << text;
        EXPECT_LE(stray, 5e-15 + DBL_EPSILON / 2) << text;
    }
}

}  // namespace
}  // namespace torvilek
