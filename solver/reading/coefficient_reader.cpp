#include "solver/reading/coefficient_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "solver/numbers/rounded_decimal.h"
#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

using Kind = CoefficientReading::Kind;

// The typed text is first rewritten in a small alphabet of its own: digits, ' ' for every blank,
// '-' for every minus, '+', ',', '.', '/', '(', ')', 'E' for every exponent mark, a byte from
// kVulgarBase on for each vulgar fraction character, and '?' for anything else.
constexpr char kOther = '?';
constexpr char kVulgarBase = '\x01';

struct VulgarFraction {
    char32_t character;
    int numerator;
    int denominator;
};

constexpr std::array<VulgarFraction, 18> kVulgar = {{
    {U'\u00BD', 1, 2},
    {U'\u2153', 1, 3},
    {U'\u2154', 2, 3},
    {U'\u00BC', 1, 4},
    {U'\u00BE', 3, 4},
    {U'\u2155', 1, 5},
    {U'\u2156', 2, 5},
    {U'\u2157', 3, 5},
    {U'\u2158', 4, 5},
    {U'\u2159', 1, 6},
    {U'\u215A', 5, 6},
    {U'\u215B', 1, 8},
    {U'\u215C', 3, 8},
    {U'\u215D', 5, 8},
    {U'\u215E', 7, 8},
    {U'\u2150', 1, 7},
    {U'\u2151', 1, 9},
    {U'\u2152', 1, 10},
}};

constexpr std::array<char32_t, 11> kBlankCharacters = {U' ',      U'\t',     U'\n',     U'\r',
                                                       U'\u00A0', U'\u202F', U'\u2009', U'\u2007',
                                                       U'\u2028', U'\u2029', U'\u3000'};
// Characters a web page or a word processor leaves in a paste without showing them.
constexpr std::array<char32_t, 6> kInvisible = {U'\u200B', U'\u200C', U'\u200D',
                                                U'\u2060', U'\uFEFF', U'\u00AD'};
constexpr std::array<char32_t, 9> kMinusCharacters = {
    U'-', U'\u2212', U'\u2013', U'\u2010', U'\u2011', U'\u2012', U'\u2014', U'\uFE63', U'\uFF0D'};
constexpr std::array<char32_t, 6> kExponentMarks = {U'e',      U'E',      U'\u0435',
                                                    U'\u0415', U'\uFF45', U'\uFF25'};
constexpr char32_t kFullWidthOffset = U'\uFF01' - U'!';
// Exponents beyond this cannot matter: the readable orders are far inside it.
constexpr long kExponentCap = 1'000'000'000'000L;
// A number alone is too large from 10^309 on, and is known so before it is built.
constexpr long kLargestDoubleOrder = 308;

template <std::size_t N>
bool IsOneOf(char32_t c, const std::array<char32_t, N>& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

char32_t Decode(std::string_view text, std::size_t pos, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (length == 1) {
        return byte(0);
    }
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

// One character in the reader's alphabet, or '\0' for one that is ignored.
char Plain(char32_t c) {
    if (IsOneOf(c, kInvisible)) {
        return '\0';
    }
    if (IsOneOf(c, kBlankCharacters)) {
        return ' ';
    }
    if (IsOneOf(c, kMinusCharacters)) {
        return '-';
    }
    if (IsOneOf(c, kExponentMarks)) {
        return 'E';
    }
    for (std::size_t i = 0; i < kVulgar.size(); ++i) {
        if (kVulgar[i].character == c) {
            return static_cast<char>(kVulgarBase + static_cast<char>(i));
        }
    }
    if (c >= U'\uFF01' && c <= U'\uFF5E') {
        c -= kFullWidthOffset;  // full-width forms of the plain characters
    }
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U',' || c == U'.' || c == U'/' || c == U'(' ||
        c == U')') {
        return static_cast<char>(c);
    }
    return kOther;
}

std::string Normalised(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) {
            plain.push_back(kOther);
            ++pos;
            continue;
        }
        if (const char c = Plain(Decode(text, pos, length)); c != '\0') {
            plain.push_back(c);
        }
        pos += length;
    }
    return plain;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    bool Take(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // True when at least one blank was skipped.
    bool SkipBlanks() {
        const std::size_t start = pos_;
        while (Take(' ')) {
        }
        return pos_ > start;
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (AtDigit()) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    // Blanks followed by a digit: the start of another group of three.
    bool TakeGroupBlank() {
        const std::size_t start = pos_;
        if (SkipBlanks() && AtDigit()) {
            return true;
        }
        pos_ = start;
        return false;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A decimal number as typed: its sign, its digits without separators, the power of ten of the
// last digit, and its clean spelling without the sign.
struct TypedDecimal {
    bool negative = false;
    std::string digits;
    long scale = 0;
    std::string spelling;
};

// Digits as a teacher writes them: "007" -> "7", "000" and "" -> "0".
std::string WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// A sign and the blanks after it; true for a minus.
bool TakeSign(Cursor& cursor) {
    const bool minus = cursor.Take('-');
    if (minus || cursor.Take('+')) {
        cursor.SkipBlanks();
    }
    return minus;
}

// Digits after the separator: groups of three from it on, the last group may be shorter.
std::optional<std::string> FractionDigits(Cursor& cursor) {
    std::string digits(cursor.Digits());
    std::size_t last = digits.size();
    while (cursor.TakeGroupBlank()) {
        const std::string_view group = cursor.Digits();
        if (last != 3 || group.size() > 3) {
            return std::nullopt;
        }
        digits.append(group);
        last = group.size();
    }
    return digits;
}

std::optional<TypedDecimal> ReadTypedDecimal(Cursor& cursor) {
    TypedDecimal typed;
    typed.negative = TakeSign(cursor);
    const std::string_view first = cursor.Digits();
    std::string whole(first);
    bool grouped = false;
    while (cursor.TakeGroupBlank()) {
        const std::string_view group = cursor.Digits();
        if (group.size() != 3) {
            return std::nullopt;
        }
        whole.append(group);
        grouped = true;
    }
    if (grouped && first.size() > 3) {
        return std::nullopt;
    }
    std::string fraction;
    if (cursor.Take(',') || cursor.Take('.')) {
        std::optional<std::string> digits = FractionDigits(cursor);
        if (!digits) {
            return std::nullopt;
        }
        fraction = std::move(*digits);
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    typed.spelling = WithoutLeadingZeros(whole);
    if (const std::size_t last = fraction.find_last_not_of('0'); last != std::string::npos) {
        typed.spelling += "." + fraction.substr(0, last + 1);
    }
    typed.digits = whole + fraction;
    typed.scale = -static_cast<long>(fraction.size());
    if (cursor.Take('E')) {
        const bool minus = cursor.Take('-');
        const bool plus = !minus && cursor.Take('+');
        const std::string_view digits = cursor.Digits();
        if (digits.empty()) {
            return std::nullopt;
        }
        long exponent = 0;
        for (char digit : digits) {
            exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
        }
        typed.scale += minus ? -exponent : exponent;
        typed.spelling += std::string("E") +
                          (minus  ? "-"
                           : plus ? "+"
                                  : "") +
                          WithoutLeadingZeros(digits);
    }
    return typed;
}

// Whether a part's exact value could be built: its leading digit within the orders allowed.
enum class Size { Fits, Above, Below };

struct Part {
    Size size = Size::Fits;
    mpq_class value;  // unsigned; 0 unless the part fits
};

Part ValueOf(const TypedDecimal& typed, long largestOrder) {
    const std::size_t first = typed.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = typed.digits.find_last_not_of('0');
    const std::string significant = typed.digits.substr(first, last - first + 1);
    const long scale = typed.scale + static_cast<long>(typed.digits.size() - 1 - last);
    const long order = scale + static_cast<long>(significant.size()) - 1;
    if (order > largestOrder) {
        return {Size::Above, 0};
    }
    if (order < -kReadableOrders) {
        return {Size::Below, 0};
    }
    mpq_class value{mpz_class(significant, 10)};
    if (scale != 0) {
        value *= PowerOfTen(scale);
    }
    return {Size::Fits, std::move(value)};
}

CoefficientReading NotANumber() {
    return {Kind::NotANumber, 0, false, ""};
}

// A magnitude built from its parts, or why it cannot be; the sign and spelling come after.
CoefficientReading Quotient(const Part& top, const Part& bottom) {
    if (bottom.size == Size::Fits && sgn(bottom.value) == 0) {
        return NotANumber();
    }
    if (top.size == Size::Fits && sgn(top.value) == 0) {
        return {};
    }
    if (top.size == Size::Above || bottom.size == Size::Below) {
        return {Kind::TooLarge, 0};
    }
    if (top.size == Size::Below || bottom.size == Size::Above) {
        return {Kind::TooSmall, 0};
    }
    return {Kind::Number, top.value / bottom.value};
}

// Gives the reading its sign, spelling and kind of writing; a number beyond doubles is too large.
CoefficientReading Finished(CoefficientReading reading, bool negative, const std::string& spelling,
                            bool fraction) {
    if (reading.kind == Kind::NotANumber) {
        return reading;
    }
    if (reading.kind == Kind::Number && BeyondDoubles(reading.value)) {
        reading = {Kind::TooLarge, 0};
    }
    const bool zero = reading.kind == Kind::Number && sgn(reading.value) == 0;
    if (negative && reading.kind == Kind::Number) {
        reading.value = -reading.value;
    }
    reading.fraction = fraction;
    // A zero has no sign, and a decimal zero is "0" whatever its exponent: "-0,0e5" -> "0".
    reading.spelling = zero && !fraction ? "0" : (negative && !zero ? "-" : "") + spelling;
    return reading;
}

// A decimal number, or a fraction of two.
CoefficientReading ReadDecimalOrFraction(std::string_view text) {
    Cursor cursor(text);
    const std::optional<TypedDecimal> top = ReadTypedDecimal(cursor);
    if (!top) {
        return NotANumber();
    }
    cursor.SkipBlanks();
    if (!cursor.Take('/')) {
        if (!cursor.AtEnd()) {
            return NotANumber();
        }
        return Finished(Quotient(ValueOf(*top, kLargestDoubleOrder), Part{Size::Fits, 1}),
                        top->negative, top->spelling, false);
    }
    cursor.SkipBlanks();
    const std::optional<TypedDecimal> bottom = ReadTypedDecimal(cursor);
    if (!bottom || !cursor.AtEnd()) {
        return NotANumber();
    }
    // The parts of a fraction may be larger than a double, as long as their quotient is not.
    return Finished(Quotient(ValueOf(*top, kReadableOrders), ValueOf(*bottom, kReadableOrders)),
                    top->negative != bottom->negative, top->spelling + "/" + bottom->spelling,
                    true);
}

TypedDecimal Whole(std::string_view digits) {
    return {false, std::string(digits), 0, std::string(digits)};
}

// whole + the proper fraction numerator/denominator, or not a number when it is not proper.
CoefficientReading MixedValue(std::string_view whole, const Part& numerator,
                              const Part& denominator) {
    CoefficientReading part = Quotient(numerator, denominator);
    if (part.kind == Kind::Number && (sgn(part.value) == 0 || part.value >= 1)) {
        return NotANumber();
    }
    const Part wholePart = ValueOf(Whole(whole), kLargestDoubleOrder);
    if (wholePart.size != Size::Fits) {
        return {Kind::TooLarge, 0};
    }
    if (part.kind == Kind::Number) {
        part.value += wholePart.value;
    }
    return part;
}

// A whole part before a proper fraction, as a teacher writes it: "01 1/2" -> "1 1/2",
// "0 1/2" -> "1/2".
std::string MixedSpelling(std::string_view whole, const std::string& fraction) {
    const std::string shown = WithoutLeadingZeros(whole);
    return shown == "0" ? fraction : shown + " " + fraction;
}

// A whole number, blanks and a proper fraction of whole numbers: "1 1/2".
CoefficientReading ReadMixed(std::string_view text) {
    Cursor cursor(text);
    const bool negative = TakeSign(cursor);
    const std::string_view whole = cursor.Digits();
    if (whole.empty() || !cursor.SkipBlanks()) {
        return NotANumber();
    }
    const std::string_view top = cursor.Digits();
    cursor.SkipBlanks();
    if (top.empty() || !cursor.Take('/')) {
        return NotANumber();
    }
    cursor.SkipBlanks();
    const std::string_view bottom = cursor.Digits();
    if (bottom.empty() || !cursor.AtEnd()) {
        return NotANumber();
    }
    return Finished(
        MixedValue(whole, ValueOf(Whole(top), kReadableOrders),
                   ValueOf(Whole(bottom), kReadableOrders)),
        negative,
        MixedSpelling(whole, WithoutLeadingZeros(top) + "/" + WithoutLeadingZeros(bottom)), true);
}

// A vulgar fraction character, alone or after a whole number: "½", "1½".
CoefficientReading ReadVulgar(std::string_view text) {
    Cursor cursor(text);
    const bool negative = TakeSign(cursor);
    const std::string_view whole = cursor.Digits();
    if (!whole.empty()) {
        cursor.SkipBlanks();
    }
    const auto index = static_cast<std::size_t>(cursor.Peek() - kVulgarBase);
    if (index >= kVulgar.size() || !cursor.Take(cursor.Peek()) || !cursor.AtEnd()) {
        return NotANumber();
    }
    const VulgarFraction& vulgar = kVulgar[index];
    const std::string fraction =
        std::to_string(vulgar.numerator) + "/" + std::to_string(vulgar.denominator);
    const Part top{Size::Fits, vulgar.numerator};
    const Part bottom{Size::Fits, vulgar.denominator};
    return Finished(MixedValue(whole.empty() ? "0" : whole, top, bottom), negative,
                    MixedSpelling(whole, fraction), true);
}

std::string_view TrimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool IsMinusCharacter(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text, 0);
    return length != 0 && length == text.size() &&
           IsOneOf(Decode(text, 0, length), kMinusCharacters);
}

CoefficientReading ReadCoefficient(std::string_view text) {
    const std::string plain = Normalised(text);
    std::string_view number = TrimmedBlanks(plain);
    if (number.empty()) {
        return {};
    }
    if (number.front() == '(' && number.back() == ')' && number.size() >= 2) {
        number = TrimmedBlanks(number.substr(1, number.size() - 2));
    }
    for (const auto read : {ReadDecimalOrFraction, ReadMixed, ReadVulgar}) {
        CoefficientReading reading = read(number);
        if (reading.kind != Kind::NotANumber) {
            return reading;
        }
    }
    return NotANumber();
}

std::string Spelling(const CoefficientReading& reading, DecimalSeparator separator) {
    std::string spelling = reading.spelling;
    std::replace(spelling.begin(), spelling.end(), '.', SeparatorChar(separator));
    return spelling;
}

}  // namespace torvilek
