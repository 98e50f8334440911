/*
 * Checks the path between doubles and their text in both directions. FormatNumber writes up to
 * fifteen significant digits, and ParseNumber must read them back to a double that formats to the
 * same text. ParseNumber demands that the whole text be a number, while ReadLeadingNumber takes
 * what it can from the start and gives 0 when there is nothing to take. ParseInteger,
 * FormatInteger and IntegerDivide are held to the 32-bit range, and failures surface as
 * SolveFailure.
 */
#include "solver/notation/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "solver/working/solve_failure.h"

namespace torvilek {
namespace {

constexpr auto kPoint = DecimalSeparator::Point;
constexpr auto kComma = DecimalSeparator::Comma;

struct FormatRow {
    double value;
    const char* point;
    const char* comma;
};

TEST(FormatNumber, WritesFifteenDigitsWithTheSeparatorHandedIn) {
    // Trailing zeros go after rounding: 1.4142135623730951 becomes 1.41421356237310 and then
    // 1.4142135623731. The form is chosen from the rounded value, so 999999999999999.9 turns into
    // 1E+15. DBL_MAX is the exception to nearest rounding: fifteen digits would end in 232, which
    // lies beyond the largest double and could not be read back, so the text ends in 231.
    const FormatRow rows[] = {
        {49, "49", "49"},
        {-16, "-16", "-16"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {2, "2", "2"},
        {0.5, "0.5", "0,5"},
        {-0.5, "-0.5", "-0,5"},
        {1.5, "1.5", "1,5"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {1.4142135623730951, "1.4142135623731", "1,4142135623731"},
        {3.605551275463989, "3.60555127546399", "3,60555127546399"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {-999999999999999.0, "-999999999999999", "-999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17", "1,23456789012346E+17"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-5", "1E-5"},
        {-0.000012345, "-1.2345E-5", "-1,2345E-5"},
        {-1e-8, "-1E-8", "-1E-8"},
        {DBL_MAX, "1.79769313486231E+308", "1,79769313486231E+308"},
        {-DBL_MAX, "-1.79769313486231E+308", "-1,79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324",
         "4,94065645841247E-324"},
        {999999999999999.9, "1E+15", "1E+15"},
    };
    for (const FormatRow& row : rows) {
        EXPECT_EQ(FormatNumber(row.value, kPoint), row.point) << row.value;
        EXPECT_EQ(FormatNumber(row.value, kComma), row.comma) << row.value;
    }
}

TEST(FormatNumber, FailsOnlyForValuesThatAreNotFinite) {
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity(), kPoint), SolveFailure);
    EXPECT_THROW(FormatNumber(std::nan(""), kComma), SolveFailure);
}

TEST(FormatNumber, TextReadsBackAsTheNumberItShows) {
    const double values[] = {49,       -16,     0.5,      1.0 / 3.0, 1e15,    -1.5e-7,      DBL_MAX,
                             -DBL_MAX, DBL_MIN, 4.9e-324, 1e300,     2.25e-3, 6.02214076e23};
    for (const double value : values) {
        for (const auto separator : {kPoint, kComma}) {
            const std::string text = FormatNumber(value, separator);
            const double back = ParseNumber(text);
            // Formatting the value read back must reproduce the text, so repeated trips through
            // text cannot drift.
            EXPECT_EQ(FormatNumber(back, separator), text);
            EXPECT_LE(std::fabs(back - value), std::fabs(value) * kRoundTripRelative) << text;
        }
    }
}

TEST(ParseNumber, ReadsWholeNumberTextsWithEitherSeparator) {
    // Underflow is not a failure: 1E-400 is nearer to zero than the smallest double and reads as
    // 0, whereas 1e400 is rejected.
    const std::pair<const char*, double> rows[] = {
        {"7", 7},      {"-16", -16},    {"0,5", 0.5},
        {"0.5", 0.5},  {"1E+15", 1e15}, {"-1,2345E-5", -1.2345e-5},
        {"1e3", 1000}, {".5", 0.5},     {"+3", 3},
        {"00012", 12}, {"1E-400", 0.0},
    };
    for (const auto& [text, value] : rows) {
        EXPECT_EQ(ParseNumber(text), value) << text;
    }
}

TEST(ParseNumber, RejectsWhatIsNotANumber) {
    // Several of these, such as inf, nan, 0x10 and a leading blank, are accepted by the C
    // library's strtod, so its grammar is too wide here. Digits outside ASCII are refused as well.
    const char* rows[] = {"",      "-",     "+",        ".",    ",",     "Label5", "inf", "-inf",
                          "nan",   "NaN",   "infinity", "0x10", "0x1p3", "1e400",  " 7",  "7 ",
                          "1,2,3", "1.2.3", "1e",       "1e+",  "--1",   "7abc",   "١٢",  "1 000"};
    for (const char* text : rows) {
        EXPECT_THROW(ParseNumber(text), SolveFailure) << text;
    }
}

TEST(ReadLeadingNumber, ReadsTheNumberAtTheStartOfATypedText) {
    // Reading stops at the first character that cannot continue the number. The second separator
    // ends "1,2,3" at 1.2, an exponent without digits is left out so "1e+" gives 1, and "0x1A"
    // yields the 0 before the x.
    const std::pair<const char*, double> rows[] = {
        {"12abc", 12}, {"  -7", -7},       {" -7", -7},    {"\t3", 3},    {"", 0},
        {"abc", 0},    {"-", 0},           {"-abc", 0},    {"2.5", 2.5},  {"2,5", 2.5},
        {"1,5", 1.5},  {"1,2,3", 1.2},     {"1.5.3", 1.5}, {"1e3", 1000}, {"1e", 1},
        {"1e+", 1},    {"1E-2x", 0.01},    {"-7abc", -7},  {"inf", 0},    {"nan", 0},
        {"0x1A", 0},   {"+4", 4},          {"1e-400", 0},  {"-.5", -0.5}, {"5,", 5},
        {"１", 0},     {"100000000", 1e8},
    };
    for (const auto& [text, value] : rows) {
        EXPECT_EQ(ReadLeadingNumber(text), value) << text;
    }
}

TEST(ReadLeadingNumber, FailsOnlyOnNumbersTooLargeForADouble) {
    EXPECT_THROW(ReadLeadingNumber("1e400"), SolveFailure);
    EXPECT_THROW(ReadLeadingNumber("-1e400abc"), SolveFailure);
    EXPECT_THROW(ReadLeadingNumber("1e999999999999999999999"), SolveFailure);
    EXPECT_THROW(ReadLeadingNumber("1e9223372036854775808"), SolveFailure);
    EXPECT_THROW(ParseNumber("1e9223372036854775808"), SolveFailure);
    EXPECT_THROW(ReadLeadingNumber(std::string(400, '9')), SolveFailure);
    // A zero stays zero whatever its exponent, so the size of the exponent alone must not trigger
    // the failure.
    EXPECT_EQ(ReadLeadingNumber("0e999999999999999999999"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("0." + std::string(32767, '0') + "1"), 0.0);
    // The zeros after the separator count towards the order of magnitude: this is tiny.
    EXPECT_EQ(ReadLeadingNumber("0." + std::string(400, '0') + "1e10"), 0.0);
    EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1e10"), 0.0);
    // Leading zeros add nothing to the magnitude; counting them as digits would make this 3 look
    // far too large.
    EXPECT_EQ(ReadLeadingNumber(std::string(32767, '0') + "3"), 3.0);
}

TEST(ParseInteger, RoundsToNearestInsideTheThirtyTwoBitRange) {
    // Ties go away from zero, so 2.5 gives 3 and -2,5 gives -3. The range applies to the rounded
    // result: 2147483647.4 still fits, but 2147483647.5 becomes 2147483648 and must throw.
    const std::pair<const char*, std::int32_t> rows[] = {
        {"49", 49},
        {"5.6", 6},
        {"-1,5", -2},
        {"5.60555127546399", 6},
        {"-1.60555127546399", -2},
        {"2.5", 3},
        {"-2,5", -3},
        {"0.4", 0},
        {"2147483647", 2147483647},
        {"2147483647.4", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [text, value] : rows) {
        EXPECT_EQ(ParseInteger(text), value) << text;
    }
    for (const char* text : {"", "Label10", "2147483647.5", "-2147483648.6", "1E+15", "-"}) {
        EXPECT_THROW(ParseInteger(text), SolveFailure) << text;
    }
}

TEST(FormatInteger, WritesDigitsWithAMinusForNegatives) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-7), "-7");
    // The smallest value has no positive counterpart in 32 bits, so negating it in that type
    // before writing the digits would overflow.
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

TEST(IntegerDivide, TruncatesTowardsZeroAndFailsBeforeAnOverflowingDivision) {
    EXPECT_EQ(IntegerDivide(8, 2), 4);
    EXPECT_EQ(IntegerDivide(-3, 2), -1);
    EXPECT_EQ(IntegerDivide(7, -2), -3);
    EXPECT_EQ(IntegerDivide(std::numeric_limits<std::int32_t>::min(), 1),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(IntegerDivide(14, 0), SolveFailure);
    // The quotient would be 2147483648, one above the range. In C++ this division is undefined,
    // just like division by zero, so it has to be caught before it is carried out.
    EXPECT_THROW(IntegerDivide(std::numeric_limits<std::int32_t>::min(), -1), SolveFailure);
}

// Values whose text lies farthest from them, found by fuzzing: a hair past 5e-15 of the value,
// within half a unit in the last place of the double read back.
TEST(FormatNumber, HalfUlpPastFifteenDigitsStaysWithinTheRoundTripBound) {
    // The relative error is largest when the leading digits are close to 1.00: dropping a final 5
    // in the sixteenth digit costs 5e-15 against a mantissa of barely more than 1.
    for (const double value : {-1.002520540904305e+120, 1.014636916636045e+87,
                               1.002562914558335e-303, -1.0012027992543551e+22, 1.0, 0.1}) {
        SCOPED_TRACE(value);
        const std::string text = FormatNumber(value, DecimalSeparator::Comma);
        const double back = ParseNumber(text);
        EXPECT_EQ(FormatNumber(back, DecimalSeparator::Comma), text);
        // Stepping towards 2 * back moves away from zero for either sign, which gives the gap to
        // the next larger magnitude. Half of it is what reading the decimal text into the nearest
        // double can add to the error of the text itself.
        const double halfUlp = std::fabs(std::nextafter(back, 2 * back) - back) / 2;
        EXPECT_LE(std::fabs(back - value), kRoundTripRelative * std::fabs(value) + halfUlp);
    }
}

}  // namespace
}  // namespace torvilek
