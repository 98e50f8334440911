// Regression tests for what the fuzzing and the cross-check turned up beside the answers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "number_text.h"
#include "solve_command.h"

namespace torvilek {
namespace {

// Values whose text lies farthest from them, found by fuzzing: a hair past 5e-15 of the value.
TEST(FormatNumber, RoundTripStaysWithinItsStatedBound) {
    for (const double value : {-1.002520540904305e+120, 1.014636916636045e+87,
                               1.002562914558335e-303, -1.0012027992543551e+22, 1.0, 0.1}) {
        SCOPED_TRACE(value);
        const std::string text = FormatNumber(value, DecimalSeparator::Comma);
        const double back = ParseNumber(text);
        EXPECT_EQ(FormatNumber(back, DecimalSeparator::Comma), text);
        const double halfUlp = std::fabs(std::nextafter(back, 2 * back) - back) / 2;
        EXPECT_LE(std::fabs(back - value), kRoundTripRelative * std::fabs(value) + halfUlp);
    }
}

}  // namespace
}  // namespace torvilek
