/*
 * Converts between numbers and text in both directions. For reading, Scan decides what is a number
 * and respells it, and Convert hands that spelling to std::from_chars; ParseNumber insists that
 * the scan reaches the end of the text, while ReadLeadingNumber ignores the rest. For writing, a
 * double or an exact value is reduced to significant digits and a decimal exponent, which
 * LayoutDigits sets out in plain or exponent form.
 */
#include "solver/notation/number_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "solver/numbers/rounded_decimal.h"
#include "solver/working/solve_failure.h"

namespace torvilek {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t DigitRunEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// A number recognised at the start of a text, rewritten in the one spelling std::from_chars
// reads. Our own scanner decides what is a number, so "inf", "nan" and hex never get through.
struct NumberScan {
    std::size_t end = 0;  // one past the last character that belongs to the number
    // False means no number was found, even if a sign has already gone into the spelling.
    bool hasDigits = false;
    std::string spelling;
    long order = 0;  // roughly the decimal exponent of the leading digit; tells overflow apart
};

// An exponent «e5», «E-3» or «e+2» at scan.end, taken into the scan (its spelling, order and
// end); a lone «e» is no exponent and stays outside the number.
void ScanExponent(std::string_view text, NumberScan& scan) {
    // A look-ahead position: scan.end moves only once a digit is found, so "5e" and "5e+" both end
    // after the 5.
    std::size_t exp = scan.end;
    if (exp >= text.size() || (text[exp] != 'e' && text[exp] != 'E')) {
        return;
    }
    ++exp;
    bool negative = false;
    if (exp < text.size() && (text[exp] == '-' || text[exp] == '+')) {
        negative = text[exp] == '-';
        ++exp;
    }
    if (exp >= text.size() || !IsDigit(text[exp])) {
        return;
    }
    scan.spelling.push_back('e');
    if (negative) {
        scan.spelling.push_back('-');
    }
    long value = 0;
    for (; exp < text.size() && IsDigit(text[exp]); ++exp) {
        scan.spelling.push_back(text[exp]);
        // Only this estimate is capped; the spelling receives every digit, so the conversion
        // itself sees the exponent as typed.
        value = std::min(value * 10 + (text[exp] - '0'), 1'000'000'000L);
    }
    scan.order = negative ? -value : value;
    scan.end = exp;
}

NumberScan Scan(std::string_view text, std::size_t pos) {
    NumberScan scan;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        // std::from_chars accepts a leading minus but not a leading plus, so the plus is dropped.
        if (text[pos] == '-') {
            scan.spelling.push_back('-');
        }
        ++pos;
    }
    long integerDigits = 0;  // significant digits before the separator
    long leadingZeros = 0;   // zeros after the separator before the first significant digit
    bool seenSignificant = false;
    // Whole runs of digits are copied at once: a pasted megabyte of digits must stay quick.
    const std::size_t wholeEnd = DigitRunEnd(text, pos);
    const std::string_view whole = text.substr(pos, wholeEnd - pos);
    scan.spelling.append(whole);
    scan.hasDigits = !whole.empty();
    if (const std::size_t first = whole.find_first_not_of('0'); first != whole.npos) {
        seenSignificant = true;
        integerDigits = static_cast<long>(whole.size() - first);
    }
    pos = wholeEnd;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        // A separator belongs to the number only with a digit before or after it: "5," and ",5"
        // are taken, a lone "," is not.
        const bool digitsFollow = pos + 1 < text.size() && IsDigit(text[pos + 1]);
        if (scan.hasDigits || digitsFollow) {
            scan.spelling.push_back('.');
            ++pos;
            const std::size_t fractionEnd = DigitRunEnd(text, pos);
            const std::string_view fraction = text.substr(pos, fractionEnd - pos);
            scan.spelling.append(fraction);
            scan.hasDigits = scan.hasDigits || !fraction.empty();
            if (!seenSignificant) {
                // For an all-zero or empty fraction find_first_not_of returns npos, which min
                // turns into the fraction's length.
                leadingZeros =
                    static_cast<long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
            }
            pos = fractionEnd;
        }
    }
    scan.end = pos;
    if (!scan.hasDigits) {
        return scan;
    }
    ScanExponent(text, scan);
    // Must follow ScanExponent, which assigns order instead of adding to it. "123.4e5" gives 5 + 3
    // = 8, and "0.00012" gives 0 - 3 = -3.
    scan.order += integerDigits > 0 ? integerDigits : -leadingZeros;
    return scan;
}

// The scan must have digits, which both callers check first, so the spelling is not empty here.
double Convert(const NumberScan& scan) {
    double value = 0.0;
    const char* first = scan.spelling.data();
    const char* last = first + scan.spelling.size();
    const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same error, so the sign of the order
        // decides: "1e400" has order 401 and fails, "1e-400" has order -399 and becomes zero.
        if (scan.order > 0) {
            throw SolveFailure("number too large");
        }
        return scan.spelling.front() == '-' ? -0.0 : 0.0;  // too small: underflows to zero
    }
    if (error != std::errc() || ptr != last || !std::isfinite(value)) {
        throw SolveFailure("not a number");
    }
    return value;
}

}  // namespace

std::string LayoutDigits(bool negative, const std::string& digits, long exponent,
                         DecimalSeparator separator, long plainFrom, long plainTo) {
    assert(!digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit));
    assert(digits.size() == 1 || digits.back() != '0');
    assert(plainFrom <= plainTo);
    const char sep = SeparatorChar(separator);
    std::string text = negative ? "-" : "";
    // An exponent equal to plainFrom is still written plainly, one equal to plainTo already is
    // not. A single digit gets no separator: "5" with exponent -5 gives "5E-5".
    if (exponent >= plainTo || exponent < plainFrom) {
        text.push_back(digits.front());
        if (digits.size() > 1) {
            text.push_back(sep);
            text.append(digits, 1);
        }
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        text.append(std::to_string(std::labs(exponent)));
    } else if (exponent >= 0) {
        // The count of digits before the separator. "25" with exponent 3 has whole = 4 and is
        // padded to "2500"; "1618" with exponent 0 has whole = 1 and is split after the first
        // digit.
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= whole) {
            text.append(digits).append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole).append(1, sep).append(digits, whole);
        }
    } else {
        // "5" with exponent -3 gets 3 - 1 = 2 zeros after the separator, so it reads 0.005 with a
        // point.
        text.append("0").append(1, sep).append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
    }
    return text;
}

std::string FormatNumber(double value, DecimalSeparator separator) {
    if (!std::isfinite(value)) {
        throw SolveFailure("no text for a value that is not finite");
    }
    if (value == 0.0) {
        return "0";  // -0 too
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // scientific is "[-]d.ddddddddddddddde[+-]dd"
    const bool negative = scientific.front() == '-';
    const std::size_t mantissa = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[mantissa]);
    // Skips the first digit and the point after it. For -16 the digits are "16" followed by zeros,
    // and the exponent read below is 1.
    digits.append(scientific.substr(mantissa + 2, e - mantissa - 2));
    int exponent = 0;
    // A plus sign is stepped over because from_chars would refuse it; a minus is left in to be
    // read.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    // Rounding the largest doubles to 15 digits would give a text too large to read back.
    if (exponent == std::numeric_limits<double>::max_exponent10 && digits > kLargestDoubleDigits) {
        digits = kLargestDoubleDigits;
    }
    // LayoutDigits asserts that no trailing zero is left, so this runs after the digits may have
    // been replaced above. The last digit always stays.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return LayoutDigits(negative, digits, exponent, separator);
}

std::string FormatNumber(const mpq_class& value, DecimalSeparator separator) {
    // Going through Surd gives rationals and radicals the same rounding and layout.
    return FormatNumber(Surd(value), separator);
}

std::string FormatNumber(const Surd& value, DecimalSeparator separator) {
    const RoundedDecimal rounded = RoundSignificant(value);
    return LayoutDigits(rounded.negative, rounded.digits, rounded.exponent, separator);
}

double ParseNumber(std::string_view text) {
    const NumberScan scan = Scan(text, 0);
    // Both tests are needed: an empty text is scanned to its end but has no digits, and "12abc"
    // has digits but stops early.
    if (!scan.hasDigits || scan.end != text.size()) {
        throw SolveFailure("not a number");
    }
    return Convert(scan);
}

double ReadLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    const NumberScan scan = Scan(text, pos);
    return scan.hasDigits ? Convert(scan) : 0.0;
}

std::int32_t ParseInteger(std::string_view text) {
    const double rounded = std::round(ParseNumber(text));
    // The range is tested on the rounded double, before the cast, because casting a value outside
    // the target type is undefined behaviour. "2147483647.4" rounds down and still fits.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        throw SolveFailure("outside the 32-bit range");
    }
    return static_cast<std::int32_t>(rounded);
}

std::string FormatInteger(std::int32_t value) {
    // The longest value, "-2147483648", takes 11 characters, so to_chars has room for every input.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::int32_t IntegerDivide(std::int32_t p, std::int32_t q) {
    if (q == 0) {
        throw SolveFailure("division by zero");
    }
    // The quotient would be 2147483648, one more than the type holds, and signed overflow is
    // undefined behaviour.
    if (p == std::numeric_limits<std::int32_t>::min() && q == -1) {
        throw SolveFailure("quotient outside the 32-bit range");
    }
    return p / q;
}

}  // namespace torvilek
