// Regression tests for what the fuzzing and the cross-check turned up beside the answers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "number_text.h"
#include "quadratic_root.h"
#include "solve_command.h"

namespace torvilek {
namespace {

TEST(ScaleUp, LiftsTinyCoefficientsByOnePowerOfTwoAndLeavesTheRestAlone) {
    WorkValue a(1e-200), b(1e-200), c(-1e-200);
    ScaleUp(a, b, c);
    EXPECT_EQ(a, WorkValue(std::ldexp(1e-200, 665)));
    EXPECT_EQ(c, WorkValue(std::ldexp(-1e-200, 665)));
    EXPECT_GE(a.Number(), 1.0);
    EXPECT_LT(a.Number(), 2.0);

    WorkValue sub(4e-320), zero(0.0), neg(-5e-324);  // subnormals lift without overflow
    ScaleUp(sub, zero, neg);
    EXPECT_GE(sub.Number(), 1.0);
    EXPECT_EQ(zero, WorkValue(0.0));
    EXPECT_TRUE(std::isfinite(neg.Number()));

    WorkValue half(0.5), seven(7.0), twelve(12.0);
    ScaleUp(half, seven, twelve);
    EXPECT_EQ(half, WorkValue(0.5));
    WorkValue none(0.0), empty, nil(0.0);
    ScaleUp(none, empty, nil);
    EXPECT_TRUE(empty.IsEmpty());

    WorkValue tiny(1e-200), text("x"), other(1e-200);
    EXPECT_THROW(ScaleUp(tiny, text, other), SolveFailure);
    EXPECT_EQ(tiny, WorkValue(1e-200));
}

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
