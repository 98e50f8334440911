// A working value of the solve command: empty, a double, an exact number or a text, moving
// freely between numbers and texts the way the working is written. Exact numbers are what the
// pupil typed and what follows from it exactly; doubles are the working of the square root. Every
// operation throws SolveFailure on failure; none returns a stand-in number.
//   ToNumber(WorkValue())                      -> 0
//   ToText(WorkValue(-16.0), Point)            -> "-16"
//   Add(WorkValue("7"), WorkValue(" + "))      -> text "7 + "
//   Add(WorkValue("7"), WorkValue(1.0))        -> number 8
//   Subtract(WorkValue(""), WorkValue(2.0))    fails: the empty text is not a number
//   Divide(WorkValue(0.0), WorkValue(0.0))     fails
//   ToText(WorkValue(mpq_class(1, 3)), Comma)  -> "0,333333333333333"
#pragma once

#include <gmpxx.h>

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "solver/notation/decimal_separator.h"
#include "solver/notation/number_text.h"
#include "solver/working/solve_failure.h"

namespace torvilek {

// Moving an exact number allocates a fresh zero in its place, and GMP aborts rather than throws
// when memory runs out, so the moves this class is given throw nothing in practice.
class WorkValue {  // NOLINT(bugprone-exception-escape)
  public:
    WorkValue() = default;
    explicit WorkValue(double number) : value_(number) {}
    explicit WorkValue(std::string text) : value_(std::move(text)) {}
    explicit WorkValue(const char* text) : value_(std::string(text)) {}
    explicit WorkValue(mpq_class exact) : value_(std::move(exact)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsExact() const { return std::holds_alternative<mpq_class>(value_); }

    // The content of a number or a text; callers check the kind first.
    double Number() const {
        assert(IsNumber());
        return std::get<double>(value_);
    }
    const std::string& Text() const {
        assert(IsText());
        return std::get<std::string>(value_);
    }
    // The exact number; throws SolveFailure for any other kind.
    const mpq_class& Exact() const;

    friend bool operator==(const WorkValue&, const WorkValue&) = default;

  private:
    std::variant<std::monostate, double, std::string, mpq_class> value_;
};

std::string ToText(const WorkValue& value, DecimalSeparator separator);
// An exact number becomes the nearest double.
double ToNumber(const WorkValue& value);

// Characters of ToText(value) from the 1-based start: at most length of them, or all the rest.
//   Substring(WorkValue(-12.0), 2)      -> "12"
//   Substring(WorkValue("-16"), 1, 1)   -> "-"
std::string Substring(const WorkValue& value, std::size_t start, std::optional<std::size_t> length,
                      DecimalSeparator separator);

WorkValue Add(const WorkValue& x, const WorkValue& y);
WorkValue Subtract(const WorkValue& x, const WorkValue& y);
WorkValue Divide(const WorkValue& x, const WorkValue& y);
WorkValue Absolute(const WorkValue& x);
bool Greater(const WorkValue& x, const WorkValue& y);
// True only for a text that is one minus sign: "-", "−" or "–".
bool IsMinusSign(const WorkValue& x);

}  // namespace torvilek
