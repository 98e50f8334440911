/*
 * Turns one typed coefficient into an exact rational. ReadCoefficient trims the ends, then Read
 * moves one Cursor through the text: ReadWritten collects the digits and power of ten of the
 * numerator and, after a slash, of the denominator, and ValueOf builds the rationals. No big
 * number is built until the whole text has parsed and its order of magnitude has been checked, so
 * a short text with a huge exponent is refused cheaply.
 */
#include "coefficient_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "rounded_decimal.h"

namespace torvilek {

namespace {

using Kind = CoefficientReading::Kind;

// Some tokens are several bytes long in UTF-8, so they are matched as whole strings, not char by
// char. Within each of these tables no entry is a prefix of another, so their order does not
// matter.
constexpr std::array<std::string_view, 5> kBlanks = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF",
                                                     "\xE2\x80\x89"};
constexpr std::array<std::string_view, 3> kMinus = {"-", "\xE2\x88\x92", "\xE2\x80\x93"};
constexpr std::array<std::string_view, 4> kExponentMarks = {"e", "E", "\xD0\xB5", "\xD0\x95"};
// Exponents beyond this cannot matter: the readable orders are far inside it.
constexpr long kExponentCap = 1'000'000'000'000L;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }

    template <std::size_t N>
    bool TakeAny(const std::array<std::string_view, N>& tokens) {
        for (std::string_view token : tokens) {
            // pos_ never passes the end, so substr does not throw; near the end it returns a
            // shorter piece, which fails to match a longer token.
            if (text_.substr(pos_, token.size()) == token) {
                pos_ += token.size();
                return true;
            }
        }
        return false;
    }
    bool Take(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void SkipBlanks() {
        while (TakeAny(kBlanks)) {
        }
    }
    // May be empty. The result is a view into the text given to the constructor and lives no
    // longer than it.
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (AtDigit()) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    // A blank followed by a digit: the start of another group of three.
    bool TakeGroupBlank() {
        const std::size_t start = pos_;
        if (TakeAny(kBlanks) && AtDigit()) {
            return true;
        }
        // The blank is given back when no digit follows, so in "2,5 / 0,5" it is left for Read to
        // skip before the slash.
        pos_ = start;
        return false;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A number as written: its digits without separators and the power of ten of the last digit.
struct Written {
    bool negative = false;
    std::string digits;
    long scale = 0;
};

// Takes the longest number at the cursor and leaves whatever follows to the caller. After nullopt
// the cursor may stand in the middle of the text, so the caller has to give up.
std::optional<Written> ReadWritten(Cursor& cursor, bool signAllowed) {
    Written written;
    if (signAllowed) {
        const bool minus = cursor.TakeAny(kMinus);
        if (minus || cursor.Take('+')) {
            written.negative = minus;
            cursor.SkipBlanks();
        }
    }
    const std::string_view first = cursor.Digits();
    written.digits.append(first);
    bool grouped = false;
    while (cursor.TakeGroupBlank()) {
        const std::string_view group = cursor.Digits();
        // "1 000" passes, while "1 2" is refused rather than read as 12.
        if (group.size() != 3) {
            return std::nullopt;
        }
        written.digits.append(group);
        grouped = true;
    }
    // Once blanks group the digits, the first group may hold one to three: "12 345" passes, "1234
    // 567" does not, though "1234567" without blanks does.
    if (grouped && first.size() > 3) {
        return std::nullopt;
    }
    if (cursor.Take(',') || cursor.Take('.')) {
        const std::string_view fraction = cursor.Digits();
        written.digits.append(fraction);
        // "2,75" becomes digits "275" with scale -2. A separator with nothing after it, as in
        // "5,", leaves the scale at 0.
        written.scale = -static_cast<long>(fraction.size());
    }
    // Digits on one side of the separator are enough, so this refuses a lone sign or separator but
    // lets ",5" through.
    if (written.digits.empty()) {
        return std::nullopt;
    }
    if (cursor.TakeAny(kExponentMarks)) {
        const bool minus = cursor.TakeAny(kMinus);
        if (!minus) {
            cursor.Take('+');
        }
        const std::string_view digits = cursor.Digits();
        if (digits.empty()) {
            return std::nullopt;
        }
        long exponent = 0;
        for (char digit : digits) {
            // The cap is applied after each digit, so the running exponent does not grow with the
            // length of the typed exponent.
            exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
        }
        written.scale += minus ? -exponent : exponent;
    }
    return written;
}

// The exact value, or nullopt when its leading digit stands beyond 10^largestOrder or below
// 10^-kReadableOrders.
std::optional<mpq_class> ValueOf(const Written& written, long largestOrder) {
    // Zero has no leading digit, so it is settled before the order is computed: "0e999999" is 0,
    // not out of range.
    const std::size_t first = written.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return mpq_class(0);
    }
    const std::size_t last = written.digits.find_last_not_of('0');
    const std::string significant = written.digits.substr(first, last - first + 1);
    // Trailing zeros move from the digits into the scale. "1200" gives significant "12", scale 0 +
    // (4 - 1 - 1) = 2 and order 2 + 2 - 1 = 3.
    const long scale = written.scale + static_cast<long>(written.digits.size() - 1 - last);
    const long order = scale + static_cast<long>(significant.size()) - 1;
    // This has to come before PowerOfTen, whose result would grow with the typed exponent.
    if (order > largestOrder || order < -kReadableOrders) {
        return std::nullopt;
    }
    mpq_class value{mpz_class(significant, 10)};
    if (scale != 0) {
        value *= PowerOfTen(scale);
    }
    return written.negative ? mpq_class(-value) : value;
}

CoefficientReading Read(std::string_view text) {
    Cursor cursor(text);
    const std::optional<Written> numerator = ReadWritten(cursor, true);
    if (!numerator) {
        return {Kind::NotANumber, 0, false};
    }
    std::optional<Written> denominator;
    cursor.SkipBlanks();
    if (cursor.Take('/')) {
        cursor.SkipBlanks();
        denominator = ReadWritten(cursor, false);
        if (!denominator) {
            return {Kind::NotANumber, 0, true};
        }
    }
    // Leftover text such as the "x" of "2x" or the second slash of "1/2/3" ends up here.
    if (!cursor.AtEnd()) {
        return {Kind::NotANumber, 0, denominator.has_value()};
    }
    // A number alone is too large from 10^309 on, and is known so before it is built; the
    // parts of a fraction may be larger, as long as their quotient is not.
    constexpr long kLargestDoubleOrder = 308;
    // With a denominator the wider limit applies, so "1e400/1e399" still reads as 10.
    const std::optional<mpq_class> top =
        ValueOf(*numerator, denominator ? kReadableOrders : kLargestDoubleOrder);
    const std::optional<mpq_class> bottom =
        denominator ? ValueOf(*denominator, kReadableOrders) : std::optional<mpq_class>(1);
    // Tested before the range check, so a zero denominator gives NotANumber even when the
    // numerator is out of range.
    if (bottom && sgn(*bottom) == 0) {
        return {Kind::NotANumber, 0, true};
    }
    if (!top || !bottom) {
        return {Kind::TooLarge, 0, denominator.has_value()};
    }
    mpq_class value = *top / *bottom;
    // The order check alone lets through values such as 9e308, which has order 308 but exceeds the
    // largest double, so the finished value is tested too.
    if (BeyondDoubles(value)) {
        return {Kind::TooLarge, 0, denominator.has_value()};
    }
    return {Kind::Number, std::move(value), denominator.has_value()};
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    bool trimmed = true;
    // Repeats until a full pass removes nothing, because taking off one kind of blank can expose
    // another that the pass has already tried.
    while (trimmed) {
        trimmed = false;
        for (std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool IsMinusCharacter(std::string_view text) {
    return std::find(kMinus.begin(), kMinus.end(), text) != kMinus.end();
}

CoefficientReading ReadCoefficient(std::string_view text) {
    const std::string_view number = TrimBlanks(text);
    if (number.empty()) {
        // An empty box is a valid reading: the default has kind Number and value 0.
        return {};
    }
    return Read(number);
}

}  // namespace torvilek
