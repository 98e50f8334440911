/*
 * Kind dispatch and arithmetic for working values. An operand reaches arithmetic through ToNumber,
 * as a double, so exact numbers lose their exactness here and come back as plain numbers. Sums,
 * differences and quotients pass through Finite on their way out, and a SolveFailure thrown
 * anywhere leaves the caller's destination unassigned.
 */
#include "solver/working/work_value.h"

#include <cmath>
#include <limits>

#include "solver/numbers/mpfr_value.h"
#include "solver/reading/typed_characters.h"
#include "solver/reading/utf8_text.h"

namespace torvilek {

namespace {

// Stops an overflow from becoming a value: 1e308 + 1e308 is infinite and fails the step.
WorkValue Finite(double result) {
    if (!std::isfinite(result)) {
        throw SolveFailure("result not finite");
    }
    return WorkValue(result);
}

// Through MPFR: GMP's own conversion truncates.
double NearestDouble(const mpq_class& value) {
    // With 53 bits, a double's own precision, mpfr_set_q does the rounding and mpfr_get_d has
    // nothing further to round in the normal range.
    MpfrValue nearest(std::numeric_limits<double>::digits);
    mpfr_set_q(nearest, value.get_mpq_t(), MPFR_RNDN);
    const double result = mpfr_get_d(nearest, MPFR_RNDN);
    return result;
}

}  // namespace

const mpq_class& WorkValue::Exact() const {
    if (!IsExact()) {
        throw SolveFailure("not an exact number");
    }
    return std::get<mpq_class>(value_);
}

std::string ToText(const WorkValue& value, DecimalSeparator separator) {
    if (value.IsNumber()) {
        return FormatNumber(value.Number(), separator);
    }
    if (value.IsExact()) {
        return FormatNumber(value.Exact(), separator);
    }
    return value.IsText() ? value.Text() : std::string();
}

double ToNumber(const WorkValue& value) {
    if (value.IsNumber()) {
        return value.Number();
    }
    if (value.IsExact()) {
        return NearestDouble(value.Exact());
    }
    // An empty value counts as 0, while an empty text still goes to ParseNumber.
    return value.IsText() ? ParseNumber(value.Text()) : 0.0;
}

std::string Substring(const WorkValue& value, std::size_t start, std::optional<std::size_t> length,
                      DecimalSeparator separator) {
    return Utf8Substring(ToText(value, separator), start, length);
}

WorkValue Add(const WorkValue& x, const WorkValue& y) {
    // Two texts join, so "7" and "1" give "71"; an empty value beside a text already means numeric
    // addition.
    if (x.IsText() && y.IsText()) {
        return WorkValue(x.Text() + y.Text());
    }
    return Finite(ToNumber(x) + ToNumber(y));
}

WorkValue Subtract(const WorkValue& x, const WorkValue& y) {
    return Finite(ToNumber(x) - ToNumber(y));
}

WorkValue Divide(const WorkValue& x, const WorkValue& y) {
    const double dividend = ToNumber(x);
    const double divisor = ToNumber(y);
    // Also catches -0.0, which compares equal to 0.0.
    if (divisor == 0.0) {
        throw SolveFailure("division by zero");
    }
    return Finite(dividend / divisor);
}

WorkValue Absolute(const WorkValue& x) {
    return WorkValue(std::fabs(ToNumber(x)));
}

bool Greater(const WorkValue& x, const WorkValue& y) {
    return ToNumber(x) > ToNumber(y);
}

bool IsMinusSign(const WorkValue& x) {
    return x.IsText() && IsMinusCharacter(x.Text());
}

}  // namespace torvilek
