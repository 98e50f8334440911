#include "solver/notation/school_form.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "solver/notation/number_text.h"
#include "solver/notation/typed_text.h"
#include "solver/numbers/surd.h"
#include "solver/numbers/unreachable.h"
#include "solver/reading/typed_characters.h"
#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

// Digits of |n| at most, cheaply: GMP's count is exact or one too many.
std::size_t DigitsAtMost(const mpz_class& n) {
    return mpz_sizeinbase(n.get_mpz_t(), 10);
}

// Whether a text's leading minus counts against kExactTextLimit: not where it merges into the
// sign before it, as in «x - 612212218272 - 6√10411216672264557549086».
enum class Sign { Counted, Merged };

// Characters, not bytes: «√» and «²» count one each.
bool TooLong(const std::string& text, Sign sign = Sign::Counted) {
    const std::size_t merged = sign == Sign::Merged && text.starts_with('-') ? 1 : 0;
    return Utf8CharacterCount(text) > kExactTextLimit + merged;
}

// Digit counts past which no text needs building: it would be too long whatever the signs.
bool SurelyTooLong(std::size_t digits) {
    return digits > 2 * kExactTextLimit;
}

// What a fraction's decimal would be: n / 2^i5^j has max(i, j) places, and none other ends.
struct DecimalShape {
    bool terminates = false;
    mp_bitcnt_t twos = 0;
    mp_bitcnt_t fives = 0;
    mp_bitcnt_t places = 0;
    std::size_t digits = 0;  // of |n|·2^(places − i)·5^(places − j), at most one too few

    // Characters of the text at most, plain or in E-notation: sign, digits, zeros, separator
    // and exponent.
    std::size_t LongestText() const { return digits + 1 + places + 6; }
};

DecimalShape ShapeOf(const mpq_class& value) {
    DecimalShape shape;
    mpz_class rest = value.get_den();
    shape.twos = mpz_scan1(rest.get_mpz_t(), 0);
    rest >>= shape.twos;
    static const mpz_class kFive(5);
    shape.fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), kFive.get_mpz_t());
    shape.terminates = rest == 1;
    shape.places = std::max(shape.twos, shape.fives);
    // log10 2 < 0.302 and log10 5 < 0.699: the count is over by the rounding down at most.
    shape.digits =
        DigitsAtMost(value.get_num()) +
        static_cast<std::size_t>(0.302 * static_cast<double>(shape.places - shape.twos) +
                                 0.699 * static_cast<double>(shape.places - shape.fives));
    return shape;
}

// n / 2^i5^j as a decimal with max(i, j) places, or in E-notation below 10^kPlainFrom when the
// style asks for it; none when the denominator has other factors.
std::optional<std::string> Decimal(const mpq_class& value, const SchoolStyle& style) {
    const DecimalShape shape = ShapeOf(value);
    if (!shape.terminates) {
        return std::nullopt;
    }
    const mp_bitcnt_t places = shape.places;
    if (SurelyTooLong(shape.digits) || (!style.exponents && SurelyTooLong(shape.digits + places))) {
        return std::string(kExactTextLimit + 1, '0');  // too long to build: Fitted rounds it
    }
    mpz_class factor;
    mpz_ui_pow_ui(factor.get_mpz_t(), 2, places - shape.twos);
    mpz_class fivesFactor;
    mpz_ui_pow_ui(fivesFactor.get_mpz_t(), 5, places - shape.fives);
    std::string text = mpz_class(abs(value.get_num()) * factor * fivesFactor).get_str();
    const long exponent = static_cast<long>(text.size()) - 1 - static_cast<long>(places);
    if (style.exponents && exponent < kPlainFrom) {
        return LayoutDigits(sgn(value) < 0, text, exponent, style.separator);
    }
    if (text.size() <= places) {
        text.insert(0, places + 1 - text.size(), '0');
    }
    text.insert(text.size() - places, 1, SeparatorChar(style.separator));
    return (sgn(value) < 0 ? "-" : "") + text;
}

// The line styles' decimal of the value fits kExactTextLimit; built only near the limit.
bool DecimalFits(const mpq_class& value) {
    const DecimalShape shape = ShapeOf(value);
    if (!shape.terminates) {
        return false;
    }
    if (shape.LongestText() <= kExactTextLimit) {
        return true;
    }
    const std::optional<std::string> decimal =
        Decimal(value, {DecimalSeparator::Point, true, false, true});
    return decimal && !TooLong(*decimal);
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

// Its text, sign and digits, fits kExactTextLimit; built only near the limit.
bool ShortWhole(const mpz_class& n) {
    const std::size_t digits = DigitsAtMost(n);
    return digits + 1 <= kExactTextLimit || (!SurelyTooLong(digits) && !TooLong(n.get_str()));
}

SchoolText Fitted(std::string text, const Surd& value, DecimalSeparator separator, Sign sign) {
    if (TooLong(text, sign)) {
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

SchoolText NumberText(const mpq_class& value, const SchoolStyle& style, Sign sign) {
    const Surd surd(value);
    const bool longParts =
        SurelyTooLong(DigitsAtMost(value.get_num()) + DigitsAtMost(value.get_den()));
    if (value.get_den() != 1 && style.decimals) {
        // Guards its own length: in E-notation 10^-100 is short.
        if (std::optional<std::string> decimal = Decimal(value, style)) {
            return Fitted(*decimal, surd, style.separator, sign);
        }
        if (style.rounded) {
            return {FormatNumber(surd, style.separator), false};
        }
    }
    if (longParts) {
        return {FormatNumber(surd, style.separator), false};
    }
    if (value.get_den() == 1) {
        return Fitted(Whole(value.get_num()), surd, style.separator, sign);
    }
    return Fitted(Whole(value.get_num()) + "/" + Whole(value.get_den()), surd, style.separator,
                  sign);
}

SchoolText SurdText(const Surd& value, const SchoolStyle& style, Sign sign) {
    if (value.IsRational()) {
        return NumberText(value.rational, style, sign);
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
    if (TooLong(text, sign)) {
        return approximate();
    }
    return {std::move(text), true};
}

// One term of a polynomial after those already written, its sign merged: «-x²», « + 4»; the
// brackets a line of the working keeps as typed after it, «3(x - 1)».
void AppendTerm(SchoolText& written, const mpq_class& coefficient, int power,
                std::string_view unknown, const SchoolStyle& style,
                const std::vector<TypedPiece>& factors = {}) {
    const bool negative = sgn(coefficient) < 0;
    if (written.text.empty()) {
        written.text = negative ? "-" : "";
    } else {
        written.text += negative ? " - " : " + ";
    }
    const SchoolText magnitude = NumberText(abs(coefficient), style, Sign::Counted);
    written.exact = written.exact && magnitude.exact;
    if (power == 0 && factors.empty()) {
        written.text += magnitude.text;
        return;
    }
    written.text += TermCoefficient(magnitude);
    if (power > 0) {
        written.text += unknown;
    }
    if (power > 1) {
        written.text += Superscript(power);
    }
    written.text += WriteTypedPieces(factors, style.separator);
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
        decimals_ = DecimalFits(value);
    }
    fractions_ = fractions_ && ShortPart(value.get_num()) && ShortPart(value.get_den());
    return *this;
}

OneNotation& OneNotation::With(const Surd& value) {
    if (value.IsRational()) {
        return With(value.rational);
    }
    assert(value.radicand.get_den() == 1);
    // Over the common denominator, (p ± q√m) / R as WriteSurd writes it.
    mpz_class denominator;
    mpz_lcm(denominator.get_mpz_t(), value.rational.get_den().get_mpz_t(),
            value.coefficient.get_den().get_mpz_t());
    const mpz_class p = value.rational.get_num() * (denominator / value.rational.get_den());
    const mpz_class q = value.coefficient.get_num() * (denominator / value.coefficient.get_den());
    // Brackets, signs, blanks, «i√» and «/» take at most ten characters beside the digits: only a
    // text near the limit is built to be measured.
    const std::size_t longest = DigitsAtMost(p) + DigitsAtMost(q) +
                                DigitsAtMost(value.radicand.get_num()) + DigitsAtMost(denominator) +
                                10;
    const bool fits =
        longest <= kExactTextLimit || WriteSurd(value, {DecimalSeparator::Point, false}).exact;
    decimals_ = decimals_ && fits && denominator == 1;
    fractions_ = fractions_ && fits &&
                 (denominator == 1 || (ShortPart(denominator) && ShortPart(p) && ShortPart(q)));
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

Notation OneNotation::Preferring(Notation preferred) const {
    const bool fits = preferred == Notation::Decimals ? decimals_ : fractions_;
    return preferred != Notation::Rounded && fits ? preferred : Chosen();
}

Notation OneNotation::Chosen() const {
    return decimals_ ? Notation::Decimals : fractions_ ? Notation::Fractions : Notation::Rounded;
}

bool DigitsFit(const mpz_class& whole) {
    static const mpz_class kPastLimit = [] {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, kExactTextLimit);
        return power;
    }();
    const std::size_t digits = DigitsAtMost(whole);
    return digits <= kExactTextLimit || (digits == kExactTextLimit + 1 &&
                                         mpz_cmpabs(whole.get_mpz_t(), kPastLimit.get_mpz_t()) < 0);
}

SchoolStyle LineStyle(Notation notation, DecimalSeparator separator) {
    switch (notation) {
        case Notation::Decimals:
            return {separator, true, false, true};
        case Notation::Fractions:
            return {separator, false, false, true};
        case Notation::Rounded:
            return {separator, true, true, true};
    }
    Unreachable();
}

SchoolStyle OneNotation::Style(DecimalSeparator separator) const {
    return LineStyle(Chosen(), separator);
}

SchoolText WriteNumber(const mpq_class& value, const SchoolStyle& style) {
    return NumberText(value, style, Sign::Counted);
}

SchoolText WriteSurd(const Surd& value, const SchoolStyle& style) {
    return SurdText(value, style, Sign::Counted);
}

SchoolText WriteMultiplier(const mpq_class& value, const SchoolStyle& style) {
    const SchoolText magnitude = WriteNumber(abs(value), style);
    return {(sgn(value) < 0 ? "-" : "") + TermCoefficient(magnitude), magnitude.exact};
}

SchoolText WriteDifference(std::string_view unknown, const Surd& root, const SchoolStyle& style) {
    const std::string x(unknown);
    if (root.IsRational() && sgn(root.rational) == 0) {
        return {x, true};
    }
    const SchoolText written = WriteSurd(root, style);
    if (written.exact && written.text.front() == '(') {
        if (sgn(root.rational) < 0) {
            SchoolText opposite = WriteSurd(-root, style);
            opposite.text = x + " + " + opposite.text;
            return opposite;
        }
        return {x + " - " + written.text, true};
    }
    if (!written.exact) {
        // Rounded half away from zero, the opposite has the same digits: no second rounding,
        // which for long numbers costs more than the rest of the line.
        if (written.text.front() == '-') {
            return {x + " + " + written.text.substr(1), false};
        }
        return {x + " - " + written.text, false};
    }
    // The opposite's own minus merges into the difference's: it does not make the text longer.
    const SchoolText opposite = SurdText(-root, style, Sign::Merged);
    if (opposite.text.front() == '-') {
        return {x + " - " + opposite.text.substr(1), opposite.exact};
    }
    return {x + " + " + opposite.text, opposite.exact};
}

SchoolText WriteTerms(const std::vector<EquationTerm>& terms, std::string_view unknown,
                      const SchoolStyle& style) {
    if (terms.empty()) {
        return {"0"};
    }
    SchoolText written;
    for (const EquationTerm& term : terms) {
        AppendTerm(written, term.coefficient, term.power, unknown, style, term.factors);
    }
    return written;
}

SchoolText WritePolynomial(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           const SchoolStyle& asked, std::string_view unknown) {
    const SchoolStyle style = OneNotation().With(a).With(b).With(c).Applied(asked);
    SchoolText written;
    // WriteTerms' loop over the nonzero terms, without copying the coefficients into a list.
    for (const auto& [coefficient, power] :
         {std::pair<const mpq_class&, int>{a, 2}, {b, 1}, {c, 0}}) {
        if (sgn(coefficient) != 0) {
            AppendTerm(written, coefficient, power, unknown, style);
        }
    }
    return written.text.empty() ? SchoolText{"0"} : written;
}

std::string Superscript(int power) {
    assert(power >= 0);
    return *Superscripted(std::to_string(power));
}

}  // namespace torvilek
