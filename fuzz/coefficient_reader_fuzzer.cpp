// Writes a random exact number in a random one of the spellings pupils use and paste (signs and
// minus characters, groups of three with runs of any blank on both sides of the separator, plain
// or full-width digits, either separator, exponents with Latin or Cyrillic letters, fractions with
// a signed denominator, one pair of brackets, blanks and line ends at the ends, invisible
// characters anywhere between) and checks the reader gives back exactly that number: the value
// is built from the chosen digits, not from the text.
// Input: any bytes; FuzzedDataProvider turns them into the choices.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/numbers/rounded_decimal.h"
#include "solver/reading/coefficient_reader.h"

namespace {

using torvilek::CoefficientReading;

constexpr std::array<std::string_view, 11> kBlanks = {
    " ", "\t", "\u00A0", "\u202F", "\u2009", "\u2007", "\n", "\r\n", "\r", "\u2028", "\u2029"};
constexpr std::array<std::string_view, 9> kMinus = {
    "-", "\u2212", "\u2013", "\u2010", "\u2011", "\u2012", "\u2014", "\uFE63", "\uFF0D"};
constexpr std::array<std::string_view, 6> kInvisible = {"\u200B", "\u200C", "\u200D",
                                                        "\u2060", "\uFEFF", "\u00AD"};
constexpr std::array<std::string_view, 4> kExponents = {"e", "E", "\u0435", "\u0415"};

template <std::size_t N>
std::string_view Pick(FuzzedDataProvider& input, const std::array<std::string_view, N>& from) {
    return from[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

std::string Digits(FuzzedDataProvider& input, std::size_t most) {
    std::string digits(input.ConsumeIntegralInRange<std::size_t>(0, most), '0');
    for (char& digit : digits) {
        digit = static_cast<char>('0' + input.ConsumeIntegralInRange(0, 9));
    }
    return digits;
}

// Nothing, or a character the reader does not see.
std::string_view Invisible(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(0, 3) == 0 ? Pick(input, kInvisible) : "";
}

// One blank or a run of two.
std::string Blanks(FuzzedDataProvider& input) {
    std::string blanks(Pick(input, kBlanks));
    if (input.ConsumeBool()) {
        blanks += Pick(input, kBlanks);
    }
    return blanks;
}

// Digits as typed: plain, or each in its full-width form.
std::string Shown(const std::string& digits, bool fullWidth) {
    if (!fullWidth) {
        return digits;
    }
    std::string shown;
    for (char digit : digits) {
        shown += "\xEF\xBC";  // U+FF10 .. U+FF19
        shown += static_cast<char>('\x90' + (digit - '0'));
    }
    return shown;
}

struct Spelled {
    std::string text;
    mpq_class value;
};

// An exponent mark, a sign and digits (with leading zeros) added to text, or nothing; its value.
long Exponent(FuzzedDataProvider& input, std::string& text) {
    if (!input.ConsumeBool()) {
        return 0;
    }
    const long exponent = input.ConsumeIntegralInRange<long>(0, 400);
    const bool negative = input.ConsumeBool();
    text += Pick(input, kExponents);
    if (negative) {
        text += Pick(input, kMinus);
    } else if (input.ConsumeBool()) {
        text += "+";
    }
    text += std::string(input.ConsumeIntegralInRange<std::size_t>(0, 2), '0');
    text += std::to_string(exponent);
    return negative ? -exponent : exponent;
}

// An unsigned number: grouped or plain whole digits, a separator and digits, an exponent.
Spelled Unsigned(FuzzedDataProvider& input) {
    std::string whole = Digits(input, 20);
    std::string fraction;
    const bool separated = input.ConsumeBool();
    if (separated) {
        fraction = Digits(input, 20);
    }
    if (whole.empty() && fraction.empty()) {
        whole = "0";
    }
    const bool fullWidth = input.ConsumeBool();
    std::string text;
    // Groups of three from the right, blanks of any kind between them; a number written with a
    // leading zero is never grouped: «0 123» is no number.
    if (input.ConsumeBool() && whole.front() != '0') {
        const std::size_t head = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
        text = Shown(whole.substr(0, head), fullWidth);
        for (std::size_t i = head; i < whole.size(); i += 3) {
            text += Blanks(input);
            text += Shown(whole.substr(i, 3), fullWidth);
        }
    } else {
        text = Shown(whole, fullWidth);
    }
    if (separated) {
        text += input.ConsumeBool() ? "," : ".";
        if (input.ConsumeBool()) {
            // Groups of three from the separator on; the last may be shorter.
            for (std::size_t i = 0; i < fraction.size(); i += 3) {
                text += i > 0 ? Blanks(input) : "";
                text += Shown(fraction.substr(i, 3), fullWidth);
            }
        } else {
            text += Shown(fraction, fullWidth);
        }
    }
    const long exponent = Exponent(input, text);
    // Base 10 spelled out: GMP would read a leading zero as octal. whole is "0" when empty.
    const mpq_class value = mpq_class(mpz_class(whole + fraction, 10)) *
                            torvilek::PowerOfTen(exponent - static_cast<long>(fraction.size()));
    return {text, value};
}

[[noreturn]] void Fail(const char* what, const std::string& text, const mpq_class& value) {
    std::fprintf(stderr, "%s: [%s] should be %s\n", what, text.c_str(), value.get_str().c_str());
    std::abort();
}

}  // namespace

// The text read as the number it was made from: not a number where its denominator is 0, too
// large beyond the doubles.
void Check(const std::string& text, const mpq_class& value, bool zeroDenominator) {
    const CoefficientReading reading = torvilek::ReadCoefficient(text);
    if (zeroDenominator) {
        if (reading.kind != CoefficientReading::Kind::NotANumber) {
            Fail("a zero denominator read as a number", text, value);
        }
        return;
    }
    if (torvilek::BeyondDoubles(value)) {
        if (reading.kind != CoefficientReading::Kind::TooLarge) {
            Fail("beyond a double, not too large", text, value);
        }
        return;
    }
    if (reading.kind != CoefficientReading::Kind::Number || reading.value != value) {
        Fail("read as another number", text, value);
    }
}

// No sign, a plus or a minus of any kind added to text, perhaps with a blank after it; whether
// it was a minus.
bool Sign(FuzzedDataProvider& input, std::string& text) {
    const int sign = input.ConsumeIntegralInRange(0, 2);
    if (sign == 0) {
        return false;
    }
    text += sign == 1 ? std::string("+") : std::string(Pick(input, kMinus));
    if (input.ConsumeBool()) {
        text += Pick(input, kBlanks);
    }
    return sign == 2;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string text;
    for (std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, 2); i > 0; --i) {
        text += Pick(input, kBlanks);
    }
    text += Invisible(input);
    const bool bracketed = input.ConsumeBool();
    if (bracketed) {
        text += "(";
    }
    const bool negative = Sign(input, text);
    const Spelled top = Unsigned(input);
    text += top.text;
    text += Invisible(input);
    mpq_class value = negative ? mpq_class(-top.value) : top.value;
    bool zeroDenominator = false;
    if (input.ConsumeBool()) {
        text += input.ConsumeBool() ? " / " : "/";
        bool negativeBottom = false;
        if (input.ConsumeBool()) {
            negativeBottom = input.ConsumeBool();
            text += negativeBottom ? Pick(input, kMinus) : "+";
        }
        const Spelled bottom = Unsigned(input);
        text += bottom.text;
        zeroDenominator = sgn(bottom.value) == 0;
        if (!zeroDenominator) {
            value /= negativeBottom ? mpq_class(-bottom.value) : bottom.value;
        }
    }
    if (bracketed) {
        text += ")";
    }
    for (std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, 2); i > 0; --i) {
        text += Pick(input, kBlanks);
    }

    Check(text, value, zeroDenominator);
    return 0;
}
