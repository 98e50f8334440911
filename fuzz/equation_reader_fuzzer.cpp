// Two ways in, chosen by the first byte. Written: a random equation built as a tree of sums,
// products, quotients by numbers, powers and brackets, written out in random spellings; when the
// reader takes it, both sides are evaluated exactly from the tree at eight rational points, and
// left - right must be the read a·x² + b·x + c times one number that is not 0. Any bytes: the
// rest of the input read as it is; when the reader takes it, the coefficients must be whole with
// the highest power's positive, and the typed line and every line of the working must read back
// to the same a, b, c.
// Input: any bytes; FuzzedDataProvider turns them into the choices.
#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/equation_text.h"
#include "solver/reading/equation_reader.h"
#include "solver/reading/typed_characters.h"
#include "window/utf8_sequence.h"

namespace {

using torvilek::EquationReading;

constexpr std::array<std::string_view, 4> kLetters = {"x", "\u0445", "t", "y"};
constexpr std::array<std::string_view, 3> kMinus = {"-", "\u2212", "\u2013"};
constexpr std::array<std::string_view, 4> kTimes = {"*", "\u00B7", "\u00D7", ""};
constexpr std::array<std::string_view, 3> kSquares = {"\u00B2", "^2", "**2"};

template <std::size_t N>
std::string_view Pick(FuzzedDataProvider& input, const std::array<std::string_view, N>& from) {
    return from[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// An expression written out, with its value at each of the points.
struct Expression {
    enum class Shape { Sum, Product, Factor };  // what it needs brackets around it for

    std::string text;
    std::vector<mpq_class> values;
    Shape shape = Shape::Factor;
    bool startsWithNumber = false;
};

const std::vector<mpq_class>& Points() {
    static const std::vector<mpq_class> points = {0, 1, -1, 2, mpq_class(1, 2), 3, mpq_class(-2, 3),
                                                  5};
    return points;
}

class Writer {
  public:
    explicit Writer(FuzzedDataProvider& input) : input_(input), letter_(Pick(input, kLetters)) {}

    Expression Any(int depth) {
        const int choice =
            depth <= 0 ? input_.ConsumeIntegralInRange(0, 1) : input_.ConsumeIntegralInRange(0, 6);
        switch (choice) {
            case 0:
                return Number();
            case 1:
                return Unknown();
            case 2:
                return Sum(depth);
            case 3:
                return Product(depth);
            case 4:
                return Quotient(depth);
            case 5:
                return Power(depth);
            default:
                return Bracketed(Any(depth - 1));
        }
    }

  private:
    Expression Constant(const mpq_class& value, std::string text) {
        Expression e;
        e.text = std::move(text);
        e.values.assign(Points().size(), value);
        e.startsWithNumber = true;
        return e;
    }

    Expression Number() {
        const auto whole = input_.ConsumeIntegralInRange<int>(0, 999);
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:  // a decimal with either separator
                return Constant(mpq_class(whole) / 10, std::to_string(whole / 10) +
                                                           (input_.ConsumeBool() ? "," : ".") +
                                                           std::to_string(whole % 10));
            case 1:  // an exponent
                return Constant(mpq_class(whole * 100),
                                std::to_string(whole) + (input_.ConsumeBool() ? "e2" : "E+2"));
            case 2:  // digit groups
                return Constant(mpq_class(whole * 1000 + 7), std::to_string(whole) + " 007");
            default:
                return Constant(mpq_class(whole), std::to_string(whole));
        }
    }

    Expression Unknown() {
        Expression e;
        e.text = letter_;
        e.values = Points();
        return e;
    }

    Expression Bracketed(Expression inner) {
        const bool square = input_.ConsumeBool();
        inner.text = (square ? "[" : "(") + inner.text + (square ? "]" : ")");
        inner.shape = Expression::Shape::Factor;
        inner.startsWithNumber = false;
        return inner;
    }

    Expression AsFactor(Expression e) {
        return e.shape == Expression::Shape::Factor ? e : Bracketed(std::move(e));
    }

    Expression Sum(int depth) {
        Expression left = Any(depth - 1);
        Expression right = Any(depth - 1);
        if (right.shape == Expression::Shape::Sum) {
            right = Bracketed(std::move(right));
        }
        const bool minus = input_.ConsumeBool();
        for (std::size_t i = 0; i < left.values.size(); ++i) {
            left.values[i] += minus ? mpq_class(-right.values[i]) : right.values[i];
        }
        left.text += minus ? " " + std::string(Pick(input_, kMinus)) + " " : " + ";
        left.text += right.text;
        left.shape = Expression::Shape::Sum;
        return left;
    }

    Expression Product(int depth) {
        Expression left = AsFactor(Any(depth - 1));
        Expression right = AsFactor(Any(depth - 1));
        std::string_view times = Pick(input_, kTimes);
        if (times.empty() && right.startsWithNumber) {
            times = "\u00B7";  // no implicit product before a number: «x2» is no product
        }
        for (std::size_t i = 0; i < left.values.size(); ++i) {
            left.values[i] *= right.values[i];
        }
        left.text += std::string(times) + right.text;
        left.shape = Expression::Shape::Product;
        return left;
    }

    Expression Quotient(int depth) {
        Expression left = AsFactor(Any(depth - 1));
        const auto divisor = input_.ConsumeIntegralInRange<int>(0, 12);
        for (mpq_class& value : left.values) {
            value /= divisor == 0 ? 1 : divisor;  // a zero divisor is refused, never compared
        }
        left.text += (input_.ConsumeBool() ? "/" : ":") + std::to_string(divisor);
        left.shape = Expression::Shape::Product;
        return left;
    }

    Expression Power(int depth) {
        Expression base = input_.ConsumeBool() ? Unknown() : Bracketed(Any(depth - 1));
        const int power = input_.ConsumeIntegralInRange(0, 2);
        for (mpq_class& value : base.values) {
            value = power == 0 ? mpq_class(1) : power == 1 ? value : mpq_class(value * value);
        }
        base.text += power == 2 ? std::string(Pick(input_, kSquares)) : "^" + std::to_string(power);
        return base;
    }

    FuzzedDataProvider& input_;
    std::string letter_;
};

[[noreturn]] void Fail(const char* what, const std::string& text, const EquationReading& reading) {
    std::fprintf(stderr, "%s: [%s] read as %s, %s, %s\n", what, text.c_str(),
                 reading.a.get_str().c_str(), reading.b.get_str().c_str(),
                 reading.c.get_str().c_str());
    std::abort();
}

void CheckWritten(const std::string& text, const Expression& left, const Expression& right) {
    const EquationReading reading = torvilek::ReadEquation(text);
    if (!reading.Read()) {
        return;
    }
    mpq_class scale = 0;
    for (std::size_t i = 0; i < Points().size(); ++i) {
        const mpq_class& x = Points()[i];
        const mpq_class difference = left.values[i] - right.values[i];
        const mpq_class standard = (reading.a * x + reading.b) * x + reading.c;
        if (sgn(scale) == 0 && sgn(standard) != 0) {
            scale = difference / standard;
            if (sgn(scale) == 0) {
                Fail("an equation read as one that is not", text, reading);
            }
        }
        if (difference != scale * standard) {
            Fail("an equation read as another", text, reading);
        }
    }
}

// The same a, b, c; for a linear equation, the same up to a positive factor: it keeps its common
// factor as the book's «4x - 6 = 0; 4x = 6» does, so a line read on its own may come to a multiple.
bool Same(const EquationReading& one, const EquationReading& other) {
    if (one.a == other.a && one.b == other.b && one.c == other.c) {
        return true;
    }
    return sgn(one.a) == 0 && sgn(other.a) == 0 && sgn(one.b) != 0 && sgn(one.b) == sgn(other.b) &&
           one.b * other.c == one.c * other.b;
}

// A line the reader wrote must read back as the same equation, unless it lies beyond the limits.
void CheckReadsBack(const std::string& line, const EquationReading& reading) {
    using Fault = EquationReading::Fault;
    const EquationReading back = torvilek::ReadEquation(line);
    if (back.fault == Fault::NumberSize || back.fault == Fault::TooLong) {
        return;  // grown numbers or a long line
    }
    if (!back.Read() || !Same(back, reading)) {
        Fail(("a line of the working read back otherwise: " + back.reason).c_str(), line, reading);
    }
}

void CheckAnyText(const std::string& text) {
    const EquationReading reading = torvilek::ReadEquation(text);
    if (!reading.Read()) {
        if (reading.reason.empty()) {
            Fail("a refusal without a reason", text, reading);
        }
        // A reason quotes only what the pupil sees.
        const std::vector<torvilek::TypedCharacter> shown =
            torvilek::TypedCharacters(reading.reason);
        if (shown.size() != torvilek::Utf8CharacterCount(reading.reason) ||
            std::any_of(shown.begin(), shown.end(), [](const torvilek::TypedCharacter& c) {
                return !torvilek::IsShown(c.code);
            })) {
            Fail("a reason that quotes an invisible character", text, reading);
        }
        return;
    }
    // An equality without the unknown is taken as it stands: nothing multiplies it.
    const bool equality = sgn(reading.a) == 0 && sgn(reading.b) == 0;
    const mpq_class& leading = sgn(reading.a) != 0 ? reading.a : reading.b;
    if (!equality && (sgn(leading) < 0 || reading.a.get_den() != 1 || reading.b.get_den() != 1 ||
                      reading.c.get_den() != 1)) {
        Fail("not the standard form", text, reading);
    }
    for (const auto separator :
         {torvilek::DecimalSeparator::Point, torvilek::DecimalSeparator::Comma}) {
        CheckReadsBack(torvilek::WriteTypedEquation(reading.typed, separator), reading);
        for (const torvilek::ReductionStep& step : reading.steps) {
            const torvilek::SchoolText line =
                torvilek::WriteReductionStep(step, reading.unknown, separator);
            if (line.exact) {
                CheckReadsBack(line.text, reading);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        CheckAnyText(input.ConsumeRemainingBytesAsString());
        return 0;
    }
    Writer writer(input);
    const Expression left = writer.Any(input.ConsumeIntegralInRange(0, 5));
    if (input.ConsumeBool()) {
        const Expression right = writer.Any(input.ConsumeIntegralInRange(0, 5));
        CheckWritten(left.text + " = " + right.text, left, right);
    } else {
        Expression zero;
        zero.values.assign(Points().size(), 0);
        CheckWritten(left.text, left, zero);
    }
    return 0;
}
