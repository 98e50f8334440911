#include "solver/notation/school_form.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "solver/notation/number_text.h"
#include "solver/numbers/surd.h"
#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

// Digits of |n| at most, cheaply: GMP's count is exact or one too many.
std::size_t DigitsAtMost(const mpz_class& n) {
    return mpz_sizeinbase(n.get_mpz_t(), 10);
}

// Characters, not bytes: «√» and «²» count one each.
bool TooLong(const std::string& text) {
    return Utf8CharacterCount(text) > kExactTextLimit;
}

// Digit counts past which no text needs building: it would be too long whatever the signs.
bool SurelyTooLong(std::size_t digits) {
    return digits > 2 * kExactTextLimit;
}

// Below this power of ten the line styles write an exact decimal in E-notation, as every
// rounded number of the window is written.
constexpr long kPlainFrom = -4;

// n / 2^i5^j as a decimal with max(i, j) places, or in E-notation below 10^kPlainFrom when the
// style asks for it; none when the denominator has other factors.
std::optional<std::string> Decimal(const mpq_class& value, const SchoolStyle& style) {
    mpz_class rest = value.get_den();
    const mp_bitcnt_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    rest >>= twos;
    const mpz_class five(5);
    const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    if (rest != 1) {
        return std::nullopt;
    }
    const mp_bitcnt_t places = std::max(twos, fives);
    // The digits are |n|·2^(places − i)·5^(places − j); their count, within one or two.
    const std::size_t digits =
        DigitsAtMost(value.get_num()) +
        static_cast<std::size_t>(0.302 * static_cast<double>(places - twos) +
                                 0.699 * static_cast<double>(places - fives));
    if (SurelyTooLong(digits) || (!style.exponents && SurelyTooLong(digits + places))) {
        return std::string(kExactTextLimit + 1, '0');  // too long to build: Fitted rounds it
    }
    mpz_class factor;
    mpz_ui_pow_ui(factor.get_mpz_t(), 2, places - twos);
    mpz_class fivesFactor;
    mpz_ui_pow_ui(fivesFactor.get_mpz_t(), 5, places - fives);
    std::string text = mpz_class(abs(value.get_num()) * factor * fivesFactor).get_str();
    const long exponent = static_cast<long>(text.size()) - 1 - static_cast<long>(places);
    if (style.exponents && exponent < kPlainFrom) {
        return LayoutDigits(sgn(value) < 0, text, exponent, style.separator, kPlainFrom);
    }
    if (text.size() <= places) {
        text.insert(0, places + 1 - text.size(), '0');
    }
    text.insert(text.size() - places, 1, SeparatorChar(style.separator));
    return (sgn(value) < 0 ? "-" : "") + text;
}

// At most kLongestFractionPart digits.
bool ShortPart(const mpz_class& n) {
    static const mpz_class kPastLongest = [] {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, kLongestFractionPart);
        return power;
    }();
    return mpz_cmpabs(n.get_mpz_t(), kPastLongest.get_mpz_t()) < 0;
}

bool ShortWhole(const mpz_class& n) {
    return !SurelyTooLong(DigitsAtMost(n)) && !TooLong(n.get_str());
}

SchoolText Fitted(std::string text, const Surd& value, DecimalSeparator separator) {
    if (TooLong(text)) {
        return {FormatNumber(value, separator), false};
    }
    return {std::move(text), true};
}

std::string Whole(const mpz_class& n) {
    return n.get_str();
}

// |q|·√m with the coefficient 1 left out; i for the square root of -1.
std::string RootPart(const mpz_class& q, const mpz_class& radicand) {
    const mpz_class magnitude = abs(q);
    const std::string times = magnitude == 1 ? "" : Whole(magnitude);
    if (sgn(radicand) > 0) {
        return times + "√" + Whole(radicand);
    }
    const mpz_class under = -radicand;
    return times + "i" + (under == 1 ? "" : "√" + Whole(under));
}

// The complex number's 15-digit parts, «-0,5 + 0,866025403784439i»; a unit part as «i».
std::string ApproximateComplex(const Surd& value, DecimalSeparator separator) {
    const std::string real = FormatNumber(value.rational, separator);
    const std::string magnitude =
        FormatNumber(Surd(0, abs(value.coefficient), mpq_class(-value.radicand)), separator);
    const std::string imaginary = (magnitude == "1" ? "" : magnitude) + "i";
    const char* sign = sgn(value.coefficient) < 0 ? "-" : "+";
    if (sgn(value.rational) == 0) {
        return (sgn(value.coefficient) < 0 ? "-" : "") + imaginary;
    }
    return real + " " + sign + " " + imaginary;
}

// x's coefficient as a polynomial shows it: 1 left out, fractions in parentheses.
std::string TermCoefficient(const SchoolText& magnitude) {
    if (magnitude.exact && magnitude.text == "1") {
        return "";
    }
    if (magnitude.exact && magnitude.text.find('/') != std::string::npos) {
        return "(" + magnitude.text + ")";
    }
    return magnitude.text;
}

}  // namespace

OneNotation& OneNotation::With(const mpq_class& value) {
    if (value.get_den() == 1) {
        const bool fits = ShortWhole(value.get_num());
        decimals_ = decimals_ && fits;
        fractions_ = fractions_ && fits;
        return *this;
    }
    if (decimals_) {
        const std::optional<std::string> decimal =
            Decimal(value, {DecimalSeparator::Point, true, false, true});
        decimals_ = decimal && !TooLong(*decimal);
    }
    fractions_ = fractions_ && ShortPart(value.get_num()) && ShortPart(value.get_den());
    return *this;
}

OneNotation& OneNotation::With(const Surd& value) {
    if (value.IsRational()) {
        return With(value.rational);
    }
    const bool fits = WriteSurd(value, {DecimalSeparator::Point, false}).exact;
    mpz_class denominator;
    mpz_lcm(denominator.get_mpz_t(), value.rational.get_den().get_mpz_t(),
            value.coefficient.get_den().get_mpz_t());
    decimals_ = decimals_ && fits && denominator == 1;
    fractions_ =
        fractions_ && fits &&
        (denominator == 1 ||
         (ShortPart(denominator) &&
          ShortPart(value.rational.get_num() * (denominator / value.rational.get_den())) &&
          ShortPart(value.coefficient.get_num() * (denominator / value.coefficient.get_den()))));
    return *this;
}

SchoolStyle OneNotation::Applied(SchoolStyle asked) const {
    if (!asked.decimals || asked.rounded || decimals_) {
        return asked;
    }
    if (fractions_) {
        asked.decimals = false;
    } else {
        asked.rounded = true;
    }
    return asked;
}

SchoolStyle OneNotation::Style(DecimalSeparator separator) const {
    return Applied({separator, true, false, true});
}

SchoolStyle OneNotation::FractionStyle(DecimalSeparator separator) const {
    return fractions_ ? SchoolStyle{separator, false} : Style(separator);
}

SchoolText WriteNumber(const mpq_class& value, const SchoolStyle& style) {
    const Surd surd(value);
    const bool longParts =
        SurelyTooLong(DigitsAtMost(value.get_num()) + DigitsAtMost(value.get_den()));
    if (value.get_den() != 1 && style.decimals) {
        // Guards its own length: in E-notation 10^-100 is short.
        if (std::optional<std::string> decimal = Decimal(value, style)) {
            return Fitted(*decimal, surd, style.separator);
        }
        if (style.rounded) {
            return {FormatNumber(surd, style.separator), false};
        }
    }
    if (longParts) {
        return {FormatNumber(surd, style.separator), false};
    }
    if (value.get_den() == 1) {
        return Fitted(Whole(value.get_num()), surd, style.separator);
    }
    return Fitted(Whole(value.get_num()) + "/" + Whole(value.get_den()), surd, style.separator);
}

SchoolText WriteSurd(const Surd& value, const SchoolStyle& style) {
    if (value.IsRational()) {
        return WriteNumber(value.rational, style);
    }
    assert(value.radicand.get_den() == 1);  // a whole radicand, as the roots' simplest form has
    // Over the common denominator: (P ± Q√m) / R in lowest terms.
    mpz_class denominator;
    mpz_lcm(denominator.get_mpz_t(), value.rational.get_den().get_mpz_t(),
            value.coefficient.get_den().get_mpz_t());
    const auto approximate = [&]() -> SchoolText {
        if (value.IsComplex()) {
            return {ApproximateComplex(value, style.separator), false};
        }
        return {FormatNumber(value, style.separator), false};
    };
    // A rounded line is all decimals: no root sign beside a «≈».
    if (style.rounded ||
        SurelyTooLong(DigitsAtMost(value.rational.get_num()) +
                      DigitsAtMost(value.coefficient.get_num()) +
                      DigitsAtMost(value.radicand.get_num()) + DigitsAtMost(denominator))) {
        return approximate();
    }
    const mpz_class p = value.rational.get_num() * (denominator / value.rational.get_den());
    const mpz_class q = value.coefficient.get_num() * (denominator / value.coefficient.get_den());
    std::string text;
    if (sgn(p) == 0) {
        text = (sgn(q) < 0 ? "-" : "") + RootPart(q, value.radicand.get_num());
    } else {
        text = Whole(p) + (sgn(q) < 0 ? " - " : " + ") + RootPart(q, value.radicand.get_num());
        if (denominator != 1) {
            text = "(" + text + ")";
        }
    }
    if (denominator != 1) {
        text += "/" + Whole(denominator);
    }
    if (TooLong(text)) {
        return approximate();
    }
    return {std::move(text), true};
}

SchoolText WriteMultiplier(const mpq_class& value, const SchoolStyle& style) {
    const SchoolText magnitude = WriteNumber(abs(value), style);
    return {(sgn(value) < 0 ? "-" : "") + TermCoefficient(magnitude), magnitude.exact};
}

SchoolText WritePolynomial(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           const SchoolStyle& asked) {
    const SchoolStyle style = OneNotation().With(a).With(b).With(c).Applied(asked);
    SchoolText polynomial{"", true};
    const auto term = [&](const mpq_class& coefficient, const char* power) {
        if (sgn(coefficient) == 0) {
            return;
        }
        const SchoolText magnitude = WriteNumber(abs(coefficient), style);
        polynomial.exact = polynomial.exact && magnitude.exact;
        const bool negative = sgn(coefficient) < 0;
        if (polynomial.text.empty()) {
            polynomial.text = negative ? "-" : "";
        } else {
            polynomial.text += negative ? " - " : " + ";
        }
        polynomial.text += *power == '\0' ? magnitude.text : TermCoefficient(magnitude) + power;
    };
    term(a, "x²");
    term(b, "x");
    term(c, "");
    if (polynomial.text.empty()) {
        polynomial.text = "0";
    }
    return polynomial;
}

}  // namespace torvilek
