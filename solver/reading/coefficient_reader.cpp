#include "solver/reading/coefficient_reader.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "solver/numbers/rounded_decimal.h"

namespace torvilek {

namespace {

using Kind = CoefficientReading::Kind;

// Exponents beyond this cannot matter: the readable orders are far inside it.
constexpr long kExponentCap = 1'000'000'000'000L;
// A number alone is too large from 10^309 on, and is known so before it is built.
constexpr long kLargestDoubleOrder = 308;

char32_t CodeOf(char32_t c) {
    return c;
}
char32_t CodeOf(const TypedCharacter& c) {
    return c.code;
}

// A place in the typed characters, between `from` and `end`, that the productions move along; a
// production that does not match puts it back where it began. A box is read from its codes
// alone (TypedCodes), an equation's number from its characters with their places.
template <typename Character>
class Cursor {
  public:
    Cursor(std::span<const Character> characters, std::size_t from, std::size_t end)
        : characters_(characters), pos_(from), end_(end) {}

    std::size_t Pos() const { return pos_; }
    void Seek(std::size_t pos) { pos_ = pos; }
    bool AtEnd() const { return pos_ == end_; }
    char32_t Peek() const { return AtEnd() ? U'\0' : CodeOf(characters_[pos_]); }
    bool AtDigit() const { return IsDigit(Peek()); }

    bool Take(char32_t c) {
        if (!AtEnd() && Peek() == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeMinus() {
        if (!AtEnd() && IsMinus(Peek())) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeSeparator() { return Take(U',') || Take(U'.'); }
    // True when at least one blank was skipped.
    bool SkipBlanks() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsBlank(Peek())) {
            ++pos_;
        }
        return pos_ > start;
    }
    std::string Digits() {
        std::string digits;
        while (AtDigit()) {
            digits += static_cast<char>(Peek());
            ++pos_;
        }
        return digits;
    }
    // Blanks and a group of digits after them; nothing taken unless `fits` takes the group.
    template <typename Fits>
    std::optional<std::string> TakeGroup(Fits fits) {
        const std::size_t start = pos_;
        if (SkipBlanks() && AtDigit()) {
            std::string group = Digits();
            if (fits(group)) {
                return group;
            }
        }
        pos_ = start;
        return std::nullopt;
    }

  private:
    std::span<const Character> characters_;
    std::size_t pos_;
    std::size_t end_;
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

// sign = ( "+" | minus ) blank*
// True for a minus; nothing taken when there is no sign.
bool TakeSign(auto& cursor) {
    const bool minus = cursor.TakeMinus();
    if (minus || cursor.Take(U'+')) {
        cursor.SkipBlanks();
    }
    return minus;
}

// lead  = one to three digits, the first not 0
bool IsGroupLead(const std::string& digits) {
    return !digits.empty() && digits.size() <= 3 && digits.front() != '0';
}

// whole = digit+ | lead ( blank+ group )+
// group = three digits
// A group that does not fit ends the whole part before its blanks.
std::string WholeDigits(auto& cursor) {
    std::string whole = cursor.Digits();
    if (!IsGroupLead(whole)) {
        return whole;
    }
    while (const auto group =
               cursor.TakeGroup([](const std::string& digits) { return digits.size() == 3; })) {
        whole += *group;
    }
    return whole;
}

// fraction-digits = digit* ( blank+ group )*
// where each group comes after one of three and has one to three digits.
std::string FractionDigits(auto& cursor) {
    std::string digits = cursor.Digits();
    std::size_t last = digits.size();
    while (last == 3) {
        const auto group =
            cursor.TakeGroup([](const std::string& typed) { return typed.size() <= 3; });
        if (!group) {
            break;
        }
        digits += *group;
        last = group->size();
    }
    return digits;
}

// exponent = mark ( "+" | minus )? digit+
// The mark of the unknown is no mark; nothing taken unless digits follow.
bool TakeExponent(auto& cursor, const NumberRules& rules, TypedDecimal& typed) {
    const std::size_t start = cursor.Pos();
    const char32_t mark = cursor.Peek();
    if (!IsExponentMark(mark) || mark == rules.unknown) {
        return false;
    }
    cursor.Seek(start + 1);
    const bool minus = cursor.TakeMinus();
    const bool plus = !minus && cursor.Take(U'+');
    const std::string digits = cursor.Digits();
    if (digits.empty()) {
        cursor.Seek(start);
        return false;
    }
    long exponent = 0;
    for (const char digit : digits) {
        exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
    }
    typed.scale += minus ? -exponent : exponent;
    typed.spelling += std::string("E") +
                      (minus  ? "-"
                       : plus ? "+"
                              : "") +
                      WithoutLeadingZeros(digits);
    return true;
}

// decimal = whole ( separator fraction-digits )? exponent? | separator fraction-digits exponent?
// with a digit in it somewhere; the cursor stays put when there is none.
std::optional<TypedDecimal> ReadUnsignedDecimal(auto& cursor, const NumberRules& rules) {
    const std::size_t start = cursor.Pos();
    TypedDecimal typed;
    const std::string whole = WholeDigits(cursor);
    std::string fraction;
    if (cursor.TakeSeparator()) {
        fraction = FractionDigits(cursor);
    }
    if (whole.empty() && fraction.empty()) {
        cursor.Seek(start);
        return std::nullopt;
    }
    typed.spelling = WithoutLeadingZeros(whole);
    if (const std::size_t last = fraction.find_last_not_of('0'); last != std::string::npos) {
        typed.spelling += "." + fraction.substr(0, last + 1);
    }
    typed.digits = whole + fraction;
    typed.scale = -static_cast<long>(fraction.size());
    TakeExponent(cursor, rules, typed);
    return typed;
}

// signed-decimal = sign? decimal
std::optional<TypedDecimal> ReadTypedDecimal(auto& cursor, const NumberRules& rules) {
    const bool negative = TakeSign(cursor);
    std::optional<TypedDecimal> typed = ReadUnsignedDecimal(cursor, rules);
    if (typed) {
        typed->negative = negative;
    }
    return typed;
}

// Whether a part's exact value could be built: its leading digit within the orders allowed.
enum class Size { Fits, Above, Below };

struct Part {
    Size size = Size::Fits;
    mpq_class value;  // unsigned; 0 unless the part fits
};

Part ValueOf(const TypedDecimal& typed, long largestOrder, long smallestOrder = -kReadableOrders) {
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
    if (order < smallestOrder) {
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

CoefficientReading DecimalReading(const TypedDecimal& typed, const NumberRules& rules) {
    const long orders = std::min(rules.orders, kLargestDoubleOrder);
    return Finished(Quotient(ValueOf(typed, orders, -rules.orders), Part{Size::Fits, 1}),
                    typed.negative, typed.spelling, false);
}

// box-number = signed-decimal ( blank* "/" blank* signed-decimal )?
CoefficientReading ReadDecimalOrFraction(auto& cursor) {
    const NumberRules rules;
    const std::optional<TypedDecimal> top = ReadTypedDecimal(cursor, rules);
    if (!top) {
        return NotANumber();
    }
    cursor.SkipBlanks();
    if (!cursor.Take(U'/')) {
        return DecimalReading(*top, rules);
    }
    cursor.SkipBlanks();
    const std::optional<TypedDecimal> bottom = ReadTypedDecimal(cursor, rules);
    if (!bottom) {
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

// mixed = sign? digit+ blank+ digit+ blank* "/" blank* digit+, the fraction proper and not 0,
// and the whole and the numerator no lead and group: «253 007/12» is 253007/12.
CoefficientReading ReadMixed(auto& cursor, bool signs) {
    const bool negative = signs && TakeSign(cursor);
    const std::string whole = cursor.Digits();
    if (whole.empty() || !cursor.SkipBlanks()) {
        return NotANumber();
    }
    const std::string top = cursor.Digits();
    cursor.SkipBlanks();
    if (top.empty() || (IsGroupLead(whole) && top.size() == 3) || !cursor.Take(U'/')) {
        return NotANumber();
    }
    cursor.SkipBlanks();
    const std::string bottom = cursor.Digits();
    if (bottom.empty()) {
        return NotANumber();
    }
    return Finished(
        MixedValue(whole, ValueOf(Whole(top), kReadableOrders),
                   ValueOf(Whole(bottom), kReadableOrders)),
        negative,
        MixedSpelling(whole, WithoutLeadingZeros(top) + "/" + WithoutLeadingZeros(bottom)), true);
}

// vulgar-number = sign? ( digit+ blank* )? vulgar
CoefficientReading ReadVulgar(auto& cursor, bool signs) {
    const bool negative = signs && TakeSign(cursor);
    const std::string whole = cursor.Digits();
    if (!whole.empty()) {
        cursor.SkipBlanks();
    }
    const std::optional<VulgarFraction> vulgar = Vulgar(cursor.Peek());
    if (!vulgar || !cursor.Take(cursor.Peek())) {
        return NotANumber();
    }
    const std::string fraction =
        std::to_string(vulgar->numerator) + "/" + std::to_string(vulgar->denominator);
    const Part top{Size::Fits, vulgar->numerator};
    const Part bottom{Size::Fits, vulgar->denominator};
    return Finished(MixedValue(whole.empty() ? "0" : whole, top, bottom), negative,
                    MixedSpelling(whole, fraction), true);
}

}  // namespace

// coefficient = blank* ( "(" blank* body blank* ")" | body )? blank*
// body        = box-number | mixed | vulgar-number, the first that takes all of it
CoefficientReading ReadCoefficient(std::string_view text) {
    // The codes alone: a box may hold a megabyte pasted, and its places are never asked.
    const std::u32string codes = TypedCodes(text);
    std::size_t from = 0;
    std::size_t to = codes.size();
    const auto trim = [&] {
        while (from < to && IsBlank(codes[from])) {
            ++from;
        }
        while (to > from && IsBlank(codes[to - 1])) {
            --to;
        }
    };
    trim();
    if (from == to) {
        return {};
    }
    if (to - from >= 2 && codes[from] == U'(' && codes[to - 1] == U')') {
        ++from;
        --to;
        trim();
    }
    using CodeCursor = Cursor<char32_t>;
    using Production = CoefficientReading (*)(CodeCursor&);
    const Production productions[] = {
        [](CodeCursor& cursor) { return ReadDecimalOrFraction(cursor); },
        [](CodeCursor& cursor) { return ReadMixed(cursor, true); },
        [](CodeCursor& cursor) { return ReadVulgar(cursor, true); },
    };
    for (const Production read : productions) {
        CodeCursor cursor(codes, from, to);
        CoefficientReading reading = read(cursor);
        if (reading.kind != Kind::NotANumber && cursor.AtEnd()) {
            return reading;
        }
    }
    return NotANumber();
}

// number = decimal | mixed | vulgar-number, unsigned, the longest that begins here
NumberAt ReadNumberAt(const std::vector<TypedCharacter>& characters, std::size_t from,
                      const NumberRules& rules) {
    NumberAt longest{NotANumber(), from};
    using CharacterCursor = Cursor<TypedCharacter>;
    const auto consider = [&](const CharacterCursor& cursor, CoefficientReading reading) {
        if (reading.kind != Kind::NotANumber && cursor.Pos() > longest.end) {
            longest = {std::move(reading), cursor.Pos()};
        }
    };
    CharacterCursor decimal(characters, from, characters.size());
    if (const std::optional<TypedDecimal> typed = ReadUnsignedDecimal(decimal, rules)) {
        consider(decimal, DecimalReading(*typed, rules));
    }
    // Both the others have blanks or a vulgar fraction after their first digits.
    std::size_t digits = from;
    while (digits < characters.size() && IsDigit(characters[digits].code)) {
        ++digits;
    }
    if (digits == characters.size() ||
        !(IsBlank(characters[digits].code) || Vulgar(characters[digits].code))) {
        return longest;
    }
    CharacterCursor mixed(characters, from, characters.size());
    consider(mixed, ReadMixed(mixed, false));
    CharacterCursor vulgar(characters, from, characters.size());
    consider(vulgar, ReadVulgar(vulgar, false));
    return longest;
}

std::string Spelling(const CoefficientReading& reading, DecimalSeparator separator) {
    std::string spelling = reading.spelling;
    std::replace(spelling.begin(), spelling.end(), '.', SeparatorChar(separator));
    return spelling;
}

}  // namespace torvilek
