#include "solver/reading/equation_lexer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "solver/numbers/rounded_decimal.h"
#include "solver/reading/coefficient_reader.h"
#include "solver/reading/equation_reader.h"

namespace torvilek {

namespace {

using Fault = EquationReading::Fault;
using TokenKind = Token::Kind;

constexpr std::array<char32_t, 6> kTimes = {U'*',      U'\u00B7', U'\u00D7',
                                            U'\u22C5', U'\u2219', U'\u2217'};
constexpr std::array<char32_t, 3> kDivide = {U'/', U'\u2215', U'\u2044'};
constexpr std::array<char32_t, 3> kRatio = {U':', U'\u00F7', U'\u2236'};
// What ends an item of a list, or an equation in a line of several.
constexpr std::array<char32_t, 3> kListMarks = {U'.', U';', U','};
constexpr char32_t kNumero = U'\u2116';
// A label's number has at most this many digits: «№ 125».
constexpr std::size_t kLabelDigits = 3;

template <std::size_t N>
bool IsOneOf(char32_t c, const std::array<char32_t, N>& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u0410' && c <= U'\u044F') || c == U'\u0401' || c == U'\u0451' ||
           (c >= U'\u0391' && c <= U'\u03A9' && c != U'\u03A2') ||
           (c >= U'\u03B1' && c <= U'\u03C9');
}

bool IsSeparator(char32_t c) {
    return c == U',' || c == U'.';
}

// The unknown as the reader tells letters apart: the Cyrillic «х» and «Х» look like, and are, x
// and X, as a pupil switching keyboards mixes them.
std::string UnknownLetter(char32_t c) {
    if (c == U'\u0445') {
        return "x";
    }
    if (c == U'\u0425') {
        return "X";
    }
    return Encoded(c);
}

class Lexer {
  public:
    // `unknown`, when known beforehand, is no exponent mark from the first character on.
    Lexer(std::string_view text, const std::vector<TypedCharacter>& characters,
          char32_t unknown = U'\0')
        : text_(text),
          characters_(characters),
          largest_(PowerOfTen(kNumberOrders)),
          unknown_(unknown) {
        end_ = characters_.size();
        DropListMarks();
    }

    // tokens = ( blank | token )*, between the label and the closing mark
    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        tokens.reserve(end_ - i_ + 1);
        try {
            bool spaced = false;
            while (i_ < end_) {
                const char32_t c = Code(i_);
                if (IsBlank(c)) {
                    ++i_;
                    spaced = true;
                    continue;
                }
                tokens.push_back(Next(c));
                tokens.back().spaced = std::exchange(spaced, false);
                if (tokens.back().kind == TokenKind::Letter && unknown_ == 0) {
                    unknown_ = c;
                }
                equals_ = equals_ || tokens.back().kind == TokenKind::Equals;
            }
        } catch (Refusal& refusal) {
            Token refused;
            refused.kind = TokenKind::Refused;
            refused.position = refusal.position;
            refused.refusal = std::move(refusal);
            tokens.push_back(std::move(refused));
        }
        Token end;
        end.position = characters_.empty() ? 1 : characters_.back().place + 1;
        tokens.push_back(std::move(end));
        return tokens;
    }

    // The first letter read.
    char32_t Unknown() const { return unknown_; }

  private:
    char32_t Code(std::size_t i) const { return i < end_ ? characters_[i].code : U'\0'; }
    bool DigitAt(std::size_t i) const { return IsDigit(Code(i)); }
    std::size_t PlaceOf(std::size_t i) const { return characters_[i].place; }
    std::size_t SkipBlanks(std::size_t i) const {
        while (i < end_ && IsBlank(Code(i))) {
            ++i;
        }
        return i;
    }
    std::size_t SkipDigits(std::size_t i) const {
        while (DigitAt(i)) {
            ++i;
        }
        return i;
    }

    std::string Typed(std::size_t from, std::size_t to) const {
        return TypedText(text_, characters_, from, to);
    }

    // label  = letter ")" | digits ( ")" | "." blank ) | "№" blank* digits "."? blank
    // letter = a … z | а … я;    digits = one to three digits
    // A label's full stop is followed by a blank, so «1.5x» keeps its number.
    std::optional<std::size_t> LabelEnd(std::size_t i) const {
        const char32_t c = Code(i);
        if (((c >= U'a' && c <= U'z') || (c >= U'\u0430' && c <= U'\u044F')) &&
            Code(i + 1) == U')') {
            return i + 2;
        }
        const bool numero = c == kNumero;
        const std::size_t digits = numero ? SkipBlanks(i + 1) : i;
        const std::size_t after = SkipDigits(digits);
        if (after == digits || after - digits > kLabelDigits) {
            return std::nullopt;
        }
        if (!numero && Code(after) == U')') {
            return after + 1;
        }
        const std::size_t dot = after + (Code(after) == U'.' ? 1 : 0);
        if ((numero || dot > after) && IsBlank(Code(dot))) {
            return dot;
        }
        return std::nullopt;
    }

    // Drops a list label at the start and a full stop, semicolon or comma at the end.
    void DropListMarks() {
        if (const std::optional<std::size_t> label = LabelEnd(SkipBlanks(0))) {
            i_ = *label;
        }
        std::size_t last = end_;
        while (last > i_ && IsBlank(Code(last - 1))) {
            --last;
        }
        if (last > i_ && IsOneOf(Code(last - 1), kListMarks)) {
            end_ = last - 1;
        }
    }

    Token Simple(TokenKind kind, std::size_t length = 1) {
        Token token;
        token.kind = kind;
        token.position = PlaceOf(i_);
        token.typed = Typed(i_, i_ + length);
        token.spelling = Encoded(Code(i_));
        i_ += length;
        return token;
    }

    // token = number | superscript-power | letter | written-power | "+" | minus | times
    //       | divide | ratio | "=" | open | close
    Token Next(char32_t c) {
        if (IsDigit(c) || Vulgar(c) || (IsSeparator(c) && DigitAt(i_ + 1))) {
            return Number();
        }
        if (SuperscriptDigit(c) || SuperscriptSign(c)) {
            return SuperscriptPower();
        }
        if (IsLetter(c)) {
            Token token = Simple(TokenKind::Letter);
            token.spelling = UnknownLetter(c);
            token.letter = Encoded(c);
            return token;
        }
        if (c == U'*' && Code(i_ + 1) == U'*') {
            return WrittenPower(2);
        }
        if (c == U'^') {
            return WrittenPower(1);
        }
        if (c == U'+') {
            return Simple(TokenKind::Plus);
        }
        if (IsMinus(c)) {
            return Simple(TokenKind::Minus);
        }
        if (IsOneOf(c, kTimes)) {
            return Simple(TokenKind::Times);
        }
        if (IsOneOf(c, kDivide)) {
            return Simple(TokenKind::Divide);
        }
        if (IsOneOf(c, kRatio)) {
            return Simple(TokenKind::Ratio);
        }
        if (c == U'=') {
            return Simple(TokenKind::Equals);
        }
        if (c == U'(' || c == U'[') {
            return Simple(TokenKind::Open);
        }
        if (c == U')' || c == U']') {
            return Simple(TokenKind::Close);
        }
        if (IsOneOf(c, kListMarks)) {
            RefuseSecondEquation();
        }
        throw Refusal{Fault::UnknownCharacter, Named(i_) + " " + Place(PlaceOf(i_)), PlaceOf(i_)};
    }

    // A character the reader does not know, for a reason: quoted when the pupil sees it, named in
    // words when not, as a stray byte shows as nothing the pupil could name.
    std::string Named(std::size_t i) const {
        const char32_t c = Code(i);
        if (IsShown(c)) {
            return "непонятный знак " + Quoted(Typed(i, i + 1));
        }
        return c == kStrayByte ? "непонятный знак" : "невидимый знак";
    }

    // After an «=» read, whether another follows from the j-th character on.
    bool SecondEqualsFrom(std::size_t j) const {
        for (; equals_ && j < end_; ++j) {
            if (Code(j) == U'=') {
                return true;
            }
        }
        return false;
    }

    // «x² = 4; x = 2»: a mark between two sides with «=» begins a second equation.
    void RefuseSecondEquation() const {
        const std::size_t next = SkipBlanks(i_ + 1);
        if (SecondEqualsFrom(next)) {
            throw SecondEquationAt(PlaceOf(next));
        }
    }

    // Where the digits, separators and blanks that look like one number end: «1,2,3», «2 3».
    std::size_t RunEnd(std::size_t j) const {
        while (j < end_) {
            const char32_t c = Code(j);
            if (IsDigit(c) || Vulgar(c) || (IsSeparator(c) && DigitAt(j + 1))) {
                ++j;
                continue;
            }
            const std::size_t k = SkipBlanks(j);
            if (k == j || !(DigitAt(k) || Vulgar(Code(k)))) {
                break;
            }
            j = k;
        }
        return j;
    }

    // number = the coefficient reader's number, not followed by more digits, separators or
    //          vulgar fractions: «1,2,3», «2 3» and «0 123» are not numbers, and are named whole
    Token Number() {
        const std::size_t start = i_;
        NumberRules rules;
        rules.unknown = IsExponentMark(unknown_) ? unknown_ : U'\0';
        // Past these orders the exact value is not built: it is out of bounds anyway.
        rules.orders = kNumberOrders + 1;
        NumberAt number = ReadNumberAt(characters_, start, rules);
        // A separator with no digits after it ends the number, not the list: «x = 5, x = 3».
        if (number.end > start + 1 && IsSeparator(characters_[number.end - 1].code)) {
            --number.end;
        }
        const std::size_t end = std::min(number.end, end_);
        Token token;
        token.kind = TokenKind::Number;
        token.position = PlaceOf(start);
        const std::size_t run = RunEnd(end);
        // «x² − 5x + 6 = 0 2x = 4»: digits after a blank may begin a second equation, which the
        // parser names; «0 2» is then no one number but two.
        const bool second = IsBlank(Code(end)) && SecondEqualsFrom(run);
        if (number.reading.kind == CoefficientReading::Kind::NotANumber || (run > end && !second)) {
            token.typed = Typed(start, std::max(run, end));
            throw Refusal{Fault::NotANumber,
                          "не число " + Quoted(token.typed) + " " + Place(token.position),
                          token.position};
        }
        token.typed = Typed(start, end);
        i_ = end;
        const CoefficientReading& reading = number.reading;
        if (reading.kind != CoefficientReading::Kind::Number ||
            (sgn(reading.value) != 0 &&
             (abs(reading.value) > largest_ || abs(reading.value) * largest_ < 1))) {
            throw Refusal{Fault::NumberSize,
                          "число " + Quoted(token.typed) + " " + Place(token.position) +
                              " вне пределов: от 10^-" + std::to_string(kNumberOrders) + " до 10^" +
                              std::to_string(kNumberOrders),
                          token.position};
        }
        token.value = reading.value;
        token.spelling = reading.spelling;
        // With E the unknown, «2.7E-5» would read back as 2.7E - 5: the exact quotient instead.
        if (unknown_ != U'\0' && reading.spelling.find(Encoded(unknown_)) != std::string::npos) {
            token.spelling = "(" + reading.value.get_str() + ")";
        }
        // «0 1/2» is spelled «1/2», which after «/» or «·» would be read as a quotient.
        if (reading.spelling.find('/') != std::string::npos &&
            reading.spelling.find(' ') == std::string::npos) {
            token.spelling = "(" + reading.spelling + ")";
        }
        // «02 542/22223» is spelled «2 542/22223», which reads back as the digit group 2542 over
        // 22223 (and after «:» as a quotient of it): the exact quotient instead.
        const std::size_t blank = reading.spelling.find(' ');
        if (blank != std::string::npos && blank <= 3 && reading.spelling.find('/') == blank + 4) {
            token.spelling = "(" + reading.value.get_str() + ")";
        }
        // A vulgar fraction as typed, after its whole part: «1½», which reads back as the same
        // number wherever it stands, where «1/2» after «:» would not.
        const char32_t last = characters_[end - 1].code;
        if (Vulgar(last)) {
            const mpz_class whole = reading.value.get_num() / reading.value.get_den();
            token.spelling = (whole == 0 ? "" : whole.get_str()) + Encoded(last);
        }
        return token;
    }

    // The power as typed, its sign and digits plain: «^-1» and «⁻¹» are "-1". Refused unless it
    // is 0 … kHighestPower.
    Token Power(std::size_t start, std::size_t end, char sign, const std::string& digits) {
        Token token;
        token.kind = TokenKind::Power;
        token.position = PlaceOf(start);
        token.typed = Typed(start, end);
        i_ = end;
        const std::string value =
            digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
        const bool fits = value.size() <= 1 && (value.empty() || value[0] - '0' <= kHighestPower);
        if (!fits || (sign == '-' && !value.empty())) {
            throw Refusal{Fault::Power,
                          "степень " + std::string(sign == '\0' ? "" : std::string(1, sign)) +
                              digits + " " + Place(token.position) + ": читаются степени от 0 до " +
                              std::to_string(kHighestPower),
                          token.position};
        }
        token.power = value.empty() ? 0 : value[0] - '0';
        return token;
    }

    // superscript-power = superscript-sign? superscript-digit+
    Token SuperscriptPower() {
        std::size_t j = i_;
        const std::optional<char> sign = SuperscriptSign(Code(j));
        if (sign) {
            ++j;
        }
        std::string digits;
        for (std::optional<int> digit; (digit = SuperscriptDigit(Code(j))); ++j) {
            digits += static_cast<char>('0' + *digit);
        }
        if (digits.empty()) {
            throw Refusal{
                Fault::Misplaced,
                "после " + Quoted(Typed(i_, j)) + " " + Place(PlaceOf(i_)) + " нет степени",
                PlaceOf(i_)};
        }
        return Power(i_, j, sign.value_or('\0'), digits);
    }

    // written-power = ( "^" | "**" ) blank* ( "(" exponent ")" | "{" exponent "}" | exponent )
    // exponent      = blank* ( "+" | minus )? digit+ blank*
    // `length` is the mark's: 1 for «^», 2 for «**».
    Token WrittenPower(std::size_t length) {
        const std::size_t mark = i_;
        std::size_t j = SkipBlanks(i_ + length);
        const char32_t open = Code(j);
        const char32_t close = open == U'(' ? U')' : open == U'{' ? U'}' : U'\0';
        const std::size_t bracket = j;
        if (close != U'\0') {
            j = SkipBlanks(j + 1);
        }
        char sign = '\0';
        if (Code(j) == U'+' || IsMinus(Code(j))) {
            sign = Code(j) == U'+' ? '+' : '-';
            j = SkipBlanks(j + 1);
        }
        const std::size_t digitsEnd = SkipDigits(j);
        if (digitsEnd == j) {
            throw Refusal{Fault::Misplaced,
                          "после " + Quoted(Typed(mark, mark + length)) + " " +
                              Place(PlaceOf(mark)) + " нет степени",
                          PlaceOf(mark)};
        }
        std::string digits;
        for (std::size_t k = j; k < digitsEnd; ++k) {
            digits += static_cast<char>(Code(k));
        }
        j = digitsEnd;
        if (close != U'\0') {
            j = SkipBlanks(j);
            if (Code(j) != close) {
                throw Refusal{Fault::UnmatchedBracket,
                              "скобка " + Quoted(Typed(bracket, bracket + 1)) + " " +
                                  Place(PlaceOf(bracket)) + " не закрыта",
                              PlaceOf(bracket)};
            }
            ++j;
        }
        return Power(mark, j, sign, digits);
    }

    std::string_view text_;
    const std::vector<TypedCharacter>& characters_;
    const mpq_class largest_;
    std::size_t i_ = 0;
    std::size_t end_ = 0;
    char32_t unknown_ = U'\0';  // the first letter read, which the parser takes for the unknown
    bool equals_ = false;       // an «=» read already
};

}  // namespace

std::vector<Token> EquationTokens(std::string_view text,
                                  const std::vector<TypedCharacter>& characters) {
    Lexer lexer(text, characters);
    std::vector<Token> tokens = lexer.Tokens();
    // «2e-1 + e = 0»: the unknown e, met after a number took it for an exponent mark, is the
    // unknown throughout, as the working writes it, so the number is read again as 2e - 1; and
    // «2e-5 + E = 0» again, so that 2e-5 is not spelled «2E-5».
    const char32_t unknown = lexer.Unknown();
    const std::string letter = Encoded(unknown);
    const bool exponent = std::any_of(tokens.begin(), tokens.end(), [&](const Token& token) {
        return token.kind == Token::Kind::Number &&
               (token.typed.find(letter) != std::string::npos ||
                token.spelling.find(letter) != std::string::npos);
    });
    if (IsExponentMark(unknown) && exponent) {
        return Lexer(text, characters, unknown).Tokens();
    }
    return tokens;
}

}  // namespace torvilek
