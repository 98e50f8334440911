/*
 * Builds the text of a polynomial from exact rationals. PolynomialText goes from the highest power
 * down and settles every sign itself, so the helpers below it get magnitudes only; the length of
 * the exact form then decides between that form and FormatNumber. Coefficients must be in lowest
 * terms with a positive denominator, because the test for a terminating decimal reads the
 * denominator alone.
 */
#include "polynomial_text.h"

#include <algorithm>
#include <array>

#include "number_text.h"

namespace torvilek {

namespace {

// The denominator divides a power of ten: the number ends after this many decimals, else -1.
long TerminatingPlaces(const mpz_class& denominator) {
    mpz_class rest = denominator;
    long twos = 0;
    long fives = 0;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 2) != 0) {
        rest /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
        rest /= 5;
        ++fives;
    }
    // 40 = 2·2·2·5 leaves 1 and needs max(3, 1) = 3 places; 12 leaves 3, so its decimals never
    // end.
    return rest == 1 ? std::max(twos, fives) : -1;
}

std::string ExactForm(const mpq_class& value, DecimalSeparator separator) {
    const mpz_class& num = value.get_num();
    const mpz_class& den = value.get_den();
    if (den == 1) {
        return num.get_str();
    }
    const long places = TerminatingPlaces(den);
    // Stops before a huge power of ten is built: 1/2^41 would need 41 decimals and stays a
    // fraction.
    if (places < 0 || places > static_cast<long>(kLongestExact)) {
        return num.get_str() + "/" + den.get_str();
    }
    mpz_class scaled;
    mpz_ui_pow_ui(scaled.get_mpz_t(), 10, static_cast<unsigned long>(places));
    // The inner division is exact, since den divides 10^places: 1/40 gives 1 · (1000 / 40) = 25.
    scaled = abs(num) * (scaled / den);
    std::string digits = scaled.get_str();
    const auto decimals = static_cast<std::size_t>(places);
    // Zeros keep a digit before the separator: 25 with 3 places becomes 0025, then 0,025.
    if (digits.size() <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - decimals, 1, SeparatorChar(separator));
    return (sgn(num) < 0 ? "-" : "") + digits;
}

// One number in school form, or as the window writes it when that is too long.
//   7 -> "7"   -1/5 -> "-0,2"   -4/3 -> "-4/3"
std::string SchoolNumber(const mpq_class& value, DecimalSeparator separator) {
    std::string text = ExactForm(value, separator);
    return text.size() <= kLongestExact ? text : FormatNumber(value, separator);
}

// A coefficient beside an x: parentheses where its own signs or marks would run into the x.
std::string Factor(const mpq_class& magnitude, DecimalSeparator separator) {
    const std::string text = SchoolNumber(magnitude, separator);
    const bool plain = text.find_first_of("/E") == std::string::npos;
    return plain ? text : "(" + text + ")";
}

}  // namespace


std::string PolynomialText(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           DecimalSeparator separator) {
    const std::array<const mpq_class*, 3> coefficients = {&a, &b, &c};
    const std::array<const char*, 3> powers = {"x²", "x", ""};
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const mpq_class& value = *coefficients[i];
        if (sgn(value) == 0) {
            continue;
        }
        const bool negative = sgn(value) < 0;
        // Empty text marks the first nonzero term, whichever power it has, so its minus takes no
        // spaces.
        if (text.empty()) {
            if (negative) {
                text.push_back('-');
            }
        } else {
            text += negative ? " - " : " + ";
        }
        const mpq_class magnitude = abs(value);
        // The constant has no x to stand for it, so its 1 is written.
        const bool bare = *powers[i] != '\0' && magnitude == 1;
        if (!bare) {
            text += *powers[i] == '\0' ? SchoolNumber(magnitude, separator)
                                       : Factor(magnitude, separator);
        }
        text += powers[i];
    }
    return text.empty() ? "0" : text;
}

}  // namespace torvilek
