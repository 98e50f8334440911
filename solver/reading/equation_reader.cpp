#include "solver/reading/equation_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "solver/numbers/rounded_decimal.h"
#include "solver/reading/coefficient_reader.h"
#include "solver/reading/equation_reduction.h"
#include "solver/reading/polynomial.h"
#include "solver/reading/typed_term.h"
#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

using Fault = EquationReading::Fault;
using Piece = TypedPiece::Kind;

// A refusal, thrown from deep in the reading and caught once at its top.
struct Refusal {
    Fault fault;
    std::string reason;
    std::size_t position;
};

// A character of the text: its code point and where it stands, in bytes and in characters.
struct Character {
    char32_t code;
    std::size_t byte;
    std::size_t bytes;
    std::size_t position;  // 1-based
};

constexpr char32_t kStray = U'\uFFFD';  // a byte outside well-formed UTF-8

constexpr std::array<char32_t, 11> kBlanks = {U' ',      U'\t',     U'\n',     U'\r',
                                              U'\u00A0', U'\u202F', U'\u2009', U'\u2007',
                                              U'\u2028', U'\u2029', U'\u3000'};
// Characters a web page or a word processor leaves in a paste without showing them.
constexpr std::array<char32_t, 6> kInvisible = {U'\u200B', U'\u200C', U'\u200D',
                                                U'\u2060', U'\uFEFF', U'\u00AD'};
constexpr std::array<char32_t, 9> kMinus = {U'-',      U'\u2212', U'\u2013', U'\u2010', U'\u2011',
                                            U'\u2012', U'\u2014', U'\uFE63', U'\uFF0D'};
constexpr std::array<char32_t, 6> kTimes = {U'*',      U'\u00B7', U'\u00D7',
                                            U'\u22C5', U'\u2219', U'\u2217'};
constexpr std::array<char32_t, 3> kDivide = {U'/', U'\u2215', U'\u2044'};
constexpr std::array<char32_t, 3> kRatio = {U':', U'\u00F7', U'\u2236'};
constexpr std::array<char32_t, 4> kExponentMarks = {U'e', U'E', U'\u0435', U'\u0415'};
constexpr std::array<char32_t, 18> kVulgar = {U'\u00BD', U'\u2153', U'\u2154', U'\u00BC', U'\u00BE',
                                              U'\u2155', U'\u2156', U'\u2157', U'\u2158', U'\u2159',
                                              U'\u215A', U'\u215B', U'\u215C', U'\u215D', U'\u215E',
                                              U'\u2150', U'\u2151', U'\u2152'};
// Superscript digits 0 .. 9.
constexpr std::array<char32_t, 10> kSuperscripts = {U'\u2070', U'\u00B9', U'\u00B2', U'\u00B3',
                                                    U'\u2074', U'\u2075', U'\u2076', U'\u2077',
                                                    U'\u2078', U'\u2079'};
constexpr char32_t kFullWidthOffset = U'\uFF01' - U'!';
// Powers are read to this many and no more, so a run of digits cannot overflow.
constexpr int kPowerCap = 1000;

template <std::size_t N>
bool IsOneOf(char32_t c, const std::array<char32_t, N>& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

int Superscript(char32_t c) {
    const auto found = std::find(kSuperscripts.begin(), kSuperscripts.end(), c);
    return found == kSuperscripts.end() ? -1 : static_cast<int>(found - kSuperscripts.begin());
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u0410' && c <= U'\u044F') || c == U'\u0401' || c == U'\u0451' ||
           (c >= U'\u0391' && c <= U'\u03A9' && c != U'\u03A2') ||
           (c >= U'\u03B1' && c <= U'\u03C9');
}

std::string Encoded(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// The unknown as the working writes it: the Cyrillic «х» and «Х» look like, and are, x and X.
std::string UnknownLetter(char32_t c) {
    if (c == U'\u0445') {
        return "x";
    }
    if (c == U'\u0425') {
        return "X";
    }
    return Encoded(c);
}

// The characters of the text, invisible ones left out, full-width forms as the plain ones.
std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    std::size_t position = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        ++position;
        const std::size_t length = Utf8SequenceLength(text, byte);
        if (length == 0) {
            characters.push_back({kStray, byte, 1, position});
            ++byte;
            continue;
        }
        const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[byte + i]); };
        char32_t c =
            length == 1 ? char32_t{at(0)} : static_cast<char32_t>(at(0) & (0x7F >> length));
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (at(i) & 0x3F);
        }
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c -= kFullWidthOffset;
        }
        if (!IsOneOf(c, kInvisible)) {
            characters.push_back({c, byte, length, position});
        }
        byte += length;
    }
    return characters;
}

std::string Place(std::size_t position) {
    return "на " + std::to_string(position) + "-м месте";
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

struct Token {
    enum class Kind {
        Number,
        Letter,
        Plus,
        Minus,
        Times,
        Divide,
        Ratio,
        Power,
        Open,
        Close,
        Equals,
        End
    };

    Kind kind = Kind::End;
    std::size_t position = 0;
    std::string typed;     // the characters as typed, for the reasons
    std::string spelling;  // Number: the clean spelling; Letter: the unknown's letter
    mpq_class value;       // Number only
    int power = 0;         // Power only
};

using TokenKind = Token::Kind;

// Splits the characters into tokens; a number is read whole by the coefficient reader.
class Lexer {
  public:
    Lexer(std::string_view text, const std::vector<Character>& characters)
        : text_(text), characters_(characters), largest_(PowerOfTen(kNumberOrders)) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        while (i_ < characters_.size()) {
            const char32_t c = Code(i_);
            if (IsOneOf(c, kBlanks)) {
                ++i_;
                continue;
            }
            tokens.push_back(Next(c));
        }
        Token end;
        end.position = characters_.empty() ? 1 : characters_.back().position + 1;
        tokens.push_back(std::move(end));
        return tokens;
    }

  private:
    char32_t Code(std::size_t i) const { return i < characters_.size() ? characters_[i].code : 0; }
    bool DigitAt(std::size_t i) const { return IsDigit(Code(i)); }

    std::string Typed(std::size_t from, std::size_t to) const {
        const std::size_t begin = characters_[from].byte;
        const std::size_t end = characters_[to - 1].byte + characters_[to - 1].bytes;
        return std::string(text_.substr(begin, end - begin));
    }

    Token Simple(TokenKind kind, std::size_t length = 1) {
        Token token;
        token.kind = kind;
        token.position = characters_[i_].position;
        token.typed = Typed(i_, i_ + length);
        i_ += length;
        return token;
    }

    Token Next(char32_t c) {
        if (IsDigit(c) || IsOneOf(c, kVulgar) || ((c == U',' || c == U'.') && DigitAt(i_ + 1))) {
            return Number();
        }
        if (Superscript(c) >= 0) {
            return SuperscriptPower();
        }
        if (IsLetter(c)) {
            Token token = Simple(TokenKind::Letter);
            token.spelling = UnknownLetter(c);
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
        if (IsOneOf(c, kMinus)) {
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
        const std::size_t position = characters_[i_].position;
        const bool shown = c != kStray && c >= U' ' && c != U'\u007F';
        throw Refusal{Fault::UnknownCharacter,
                      "непонятный знак " +
                          (shown ? Quoted(Typed(i_, i_ + 1)) + " " : std::string()) +
                          Place(position),
                      position};
    }

    // Digits with their separator, groups and exponent, as far as they go.
    Token Number() {
        const std::size_t start = i_;
        std::size_t j = i_;
        bool exponent = false;
        long exponentValue = 0;
        while (j < characters_.size()) {
            const char32_t c = Code(j);
            if (exponent && !IsDigit(c)) {
                break;
            }
            if (IsDigit(c)) {
                if (exponent) {
                    exponentValue = std::min(exponentValue * 10 + (c - U'0'), 1'000'000L);
                }
                ++j;
            } else if (IsOneOf(c, kVulgar)) {
                ++j;
                break;
            } else if ((c == U',' || c == U'.') && DigitAt(j + 1)) {
                ++j;
            } else if (IsOneOf(c, kBlanks) && DigitAt(j - 1)) {
                std::size_t k = j;
                while (IsOneOf(Code(k), kBlanks)) {
                    ++k;
                }
                if (!DigitAt(k)) {
                    break;
                }
                j = k;
            } else if (IsOneOf(c, kExponentMarks)) {
                const std::size_t k = j + 1 + (Code(j + 1) == U'+' || IsOneOf(Code(j + 1), kMinus));
                if (!DigitAt(k)) {
                    break;
                }
                exponent = true;
                j = k;
            } else {
                break;
            }
        }
        Token token;
        token.kind = TokenKind::Number;
        token.position = characters_[start].position;
        token.typed = Typed(start, j);
        i_ = j;
        const auto outside = [&] {
            return Refusal{Fault::NumberSize,
                           "число " + Quoted(token.typed) + " " + Place(token.position) +
                               " вне пределов: от 10^-" + std::to_string(kNumberOrders) +
                               " до 10^" + std::to_string(kNumberOrders),
                           token.position};
        };
        // Beyond this the digits, fewer than the characters, cannot bring the number back.
        if (exponentValue > kNumberOrders + static_cast<long>(kLongestEquation)) {
            throw outside();
        }
        const CoefficientReading reading = ReadCoefficient(token.typed);
        if (reading.kind == CoefficientReading::Kind::NotANumber) {
            throw Refusal{Fault::NotANumber,
                          "не число " + Quoted(token.typed) + " " + Place(token.position),
                          token.position};
        }
        if (reading.kind != CoefficientReading::Kind::Number ||
            (sgn(reading.value) != 0 &&
             (abs(reading.value) > largest_ || abs(reading.value) * largest_ < 1))) {
            throw outside();
        }
        token.value = reading.value;
        // A vulgar fraction as a quotient in brackets, which reads back as the same number.
        token.spelling = reading.fraction ? "(" + reading.value.get_str() + ")" : reading.spelling;
        return token;
    }

    Token Power(std::size_t start, std::size_t end, int power) {
        Token token;
        token.kind = TokenKind::Power;
        token.position = characters_[start].position;
        token.typed = Typed(start, end);
        token.power = power;
        i_ = end;
        if (power > 2) {
            throw Refusal{Fault::Power,
                          "степень " + std::to_string(power) + " " + Place(token.position) +
                              ": читаются степени 0, 1 и 2",
                          token.position};
        }
        return token;
    }

    Token SuperscriptPower() {
        std::size_t j = i_;
        int power = 0;
        for (int digit; (digit = Superscript(Code(j))) >= 0; ++j) {
            power = std::min(power * 10 + digit, kPowerCap);
        }
        return Power(i_, j, power);
    }

    // «^2» or «**2»: the mark of `length` characters, blanks, and the digits of the power.
    Token WrittenPower(std::size_t length) {
        std::size_t j = i_ + length;
        while (IsOneOf(Code(j), kBlanks)) {
            ++j;
        }
        if (!DigitAt(j)) {
            const std::size_t position = characters_[i_].position;
            throw Refusal{
                Fault::Misplaced,
                "после " + Quoted(Typed(i_, i_ + length)) + " " + Place(position) + " нет степени",
                position};
        }
        int power = 0;
        for (; DigitAt(j); ++j) {
            power = std::min(power * 10 + static_cast<int>(Code(j) - U'0'), kPowerCap);
        }
        return Power(i_, j, power);
    }

    std::string_view text_;
    const std::vector<Character>& characters_;
    const mpq_class largest_;
    std::size_t i_ = 0;
};

// Reads the tokens by the usual precedence and multiplies everything out as it goes.
class Parser {
  public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    // Each side as the list of its top-level terms, each multiplied out.
    std::pair<std::vector<TypedTerm>, std::vector<TypedTerm>> Equation() {
        if (Peek().kind == TokenKind::Equals) {
            throw Refusal{Fault::EmptySide, "до «=» " + Place(Peek().position) + " ничего нет",
                          Peek().position};
        }
        std::vector<TypedTerm> left = Side();
        std::vector<TypedTerm> right;
        if (Peek().kind == TokenKind::Equals) {
            const Token& equals = Take();
            if (Peek().kind == TokenKind::End) {
                throw Refusal{Fault::EmptySide,
                              "после «=» " + Place(equals.position) + " ничего нет",
                              equals.position};
            }
            if (Peek().kind != TokenKind::Equals) {
                right = Side();
            }
        }
        if (Peek().kind == TokenKind::Equals) {
            throw Refusal{Fault::TwoEquals, "второй знак «=» " + Place(Peek().position),
                          Peek().position};
        }
        if (Peek().kind != TokenKind::End) {
            Unexpected();
        }
        return {std::move(left), std::move(right)};
    }

    const std::string& Unknown() const { return unknown_; }

  private:
    const Token& Peek() const { return tokens_[next_]; }
    const Token& Take() { return tokens_[next_++]; }
    bool PeekIs(TokenKind kind) const { return Peek().kind == kind; }
    bool PeekSign() const { return PeekIs(TokenKind::Plus) || PeekIs(TokenKind::Minus); }

    // Refuses the token in front: what it is wrong about depends on what it is.
    [[noreturn]] void Unexpected() const {
        const Token& token = Peek();
        if (token.kind == TokenKind::Close && depth_ == 0) {
            throw Refusal{
                Fault::UnmatchedBracket,
                "скобка " + Quoted(token.typed) + " " + Place(token.position) + " не открыта",
                token.position};
        }
        if (token.kind == TokenKind::End || token.kind == TokenKind::Equals) {
            const Token& before = tokens_[next_ - 1];
            throw Refusal{Fault::Misplaced,
                          "после " + Quoted(before.typed) + " " + Place(before.position) +
                              " нет числа, буквы или скобки",
                          before.position};
        }
        if (token.kind == TokenKind::Number) {
            throw Refusal{Fault::Misplaced,
                          "перед числом " + Quoted(token.typed) + " " + Place(token.position) +
                              " нет знака действия",
                          token.position};
        }
        throw Refusal{Fault::Misplaced,
                      "знак " + Quoted(token.typed) + " " + Place(token.position) +
                          " стоит не на своём месте",
                      token.position};
    }

    std::vector<TypedTerm> Side() {
        std::vector<TypedTerm> terms;
        bool negative = PeekSign() && Take().kind == TokenKind::Minus;
        for (;;) {
            TypedTerm term = Term();
            if (negative) {
                term.negative = true;
                term.value = Negated(std::move(term.value));
            }
            terms.push_back(std::move(term));
            if (!PeekSign()) {
                return terms;
            }
            negative = Take().kind == TokenKind::Minus;
        }
    }

    Polynomial Bracketed() {
        Polynomial sum;
        for (const TypedTerm& term : Side()) {
            sum = Sum(std::move(sum), term.value);
        }
        return sum;
    }

    Polynomial Product(const Polynomial& p, const Polynomial& q, const Token& at) const {
        if (p.empty() || q.empty()) {
            return {};
        }
        if (Degree(p) + Degree(q) > kHighestPower) {
            throw Refusal{
                Fault::TooHighPower,
                "степень выше " + std::to_string(kHighestPower) + " " + Place(at.position),
                at.position};
        }
        Polynomial product(p.size() + q.size() - 1);
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (std::size_t j = 0; j < q.size(); ++j) {
                product[i + j] += p[i] * q[j];
            }
        }
        Trim(product);
        return product;
    }

    // A term and the pieces each of its factors spans, so that the working can write it as typed.
    TypedTerm Term() {
        TypedTerm term;
        Polynomial& product = term.value;
        std::size_t begin = next_;
        product = Factor();
        term.factors.push_back({begin, next_, false, product});
        for (;;) {
            const Token& at = Peek();
            begin = next_ + 1;
            switch (at.kind) {
                case TokenKind::Times: {
                    Take();
                    Polynomial factor = SignedFactor();
                    product = Product(product, factor, at);
                    term.factors.push_back({begin, next_, false, std::move(factor)});
                    break;
                }
                case TokenKind::Divide:
                case TokenKind::Ratio: {
                    Take();
                    Polynomial divisor = SignedFactor();
                    if (Degree(divisor) > 0) {
                        throw Refusal{
                            Fault::DivisionByUnknown,
                            "деление на выражение с " + unknown_ + " " + Place(at.position),
                            at.position};
                    }
                    if (divisor.empty()) {
                        throw Refusal{Fault::DivisionByZero,
                                      "деление на нуль " + Place(at.position), at.position};
                    }
                    product = Scaled(std::move(product), 1 / divisor[0]);
                    term.factors.push_back({begin, next_, true, std::move(divisor)});
                    break;
                }
                case TokenKind::Letter:
                case TokenKind::Open: {
                    begin = next_;
                    Polynomial factor = Factor();
                    product = Product(product, factor, at);
                    term.factors.push_back({begin, next_, false, std::move(factor)});
                    break;
                }
                case TokenKind::Number:
                case TokenKind::Power:
                    Unexpected();
                default:
                    return term;
            }
        }
    }

    Polynomial SignedFactor() {
        const bool negative = PeekSign() && Take().kind == TokenKind::Minus;
        Polynomial factor = Factor();
        return negative ? Negated(std::move(factor)) : factor;
    }

    Polynomial Factor() {
        Polynomial base = Base();
        if (!PeekIs(TokenKind::Power)) {
            return base;
        }
        const Token& power = Take();
        if (power.power == 0 && base.empty()) {
            throw Refusal{Fault::Power, "нуль в степени 0 " + Place(power.position),
                          power.position};
        }
        if (power.power == 0) {
            return {1};
        }
        return power.power == 1 ? base : Product(base, base, power);
    }

    Polynomial Base() {
        const Token& token = Peek();
        switch (token.kind) {
            case TokenKind::Number:
                Take();
                return token.value == 0 ? Polynomial{} : Polynomial{token.value};
            case TokenKind::Letter:
                Take();
                if (unknown_.empty()) {
                    unknown_ = token.spelling;
                } else if (token.spelling != unknown_) {
                    throw Refusal{
                        Fault::TwoLetters,
                        "вторая буква " + Quoted(token.typed) + " " + Place(token.position) +
                            ": неизвестное должно быть одно, а уже есть " + Quoted(unknown_),
                        token.position};
                }
                return {0, 1};
            case TokenKind::Open:
                return Brackets();
            default:
                Unexpected();
        }
    }

    Polynomial Brackets() {
        const Token& open = Take();
        if (++depth_ > kDeepestBrackets) {
            throw Refusal{
                Fault::TooDeep,
                "скобки глубже " + std::to_string(kDeepestBrackets) + " " + Place(open.position),
                open.position};
        }
        if (PeekIs(TokenKind::Close)) {
            throw Refusal{Fault::Misplaced, "пустые скобки " + Place(open.position), open.position};
        }
        Polynomial sum = Bracketed();
        const Token& close = Peek();
        if (close.kind == TokenKind::End || close.kind == TokenKind::Equals) {
            throw Refusal{
                Fault::UnmatchedBracket,
                "скобка " + Quoted(open.typed) + " " + Place(open.position) + " не закрыта",
                open.position};
        }
        if (close.kind != TokenKind::Close) {
            Unexpected();
        }
        if ((open.typed == "(") != (close.typed == ")")) {
            throw Refusal{Fault::UnmatchedBracket,
                          "скобка " + Quoted(close.typed) + " " + Place(close.position) +
                              " закрывает " + Quoted(open.typed) + " с " +
                              std::to_string(open.position) + "-го места",
                          close.position};
        }
        Take();
        --depth_;
        return sum;
    }

    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
    int depth_ = 0;
    std::string unknown_;
};

std::vector<TypedPiece> Typed(const std::vector<Token>& tokens) {
    std::vector<TypedPiece> typed;
    bool equals = false;
    for (const Token& token : tokens) {
        TypedPiece piece;
        switch (token.kind) {
            case TokenKind::Number:
                piece = {Piece::Number, token.spelling};
                break;
            case TokenKind::Letter:
                piece = {Piece::Unknown, token.spelling};
                break;
            case TokenKind::Plus:
                piece.kind = Piece::Plus;
                break;
            case TokenKind::Minus:
                piece.kind = Piece::Minus;
                break;
            case TokenKind::Times:
                piece.kind = Piece::Times;
                break;
            case TokenKind::Divide:
                piece.kind = Piece::Divide;
                break;
            case TokenKind::Ratio:
                piece.kind = Piece::Ratio;
                break;
            case TokenKind::Power:
                piece = {Piece::Power, "", token.power};
                break;
            case TokenKind::Open:
                piece = {Piece::Open, token.typed};
                break;
            case TokenKind::Close:
                piece = {Piece::Close, token.typed};
                break;
            case TokenKind::Equals:
                piece.kind = Piece::Equals;
                equals = true;
                break;
            case TokenKind::End:
                continue;
        }
        typed.push_back(std::move(piece));
    }
    if (!equals) {
        typed.push_back({Piece::Equals, ""});
        typed.push_back({Piece::Number, "0"});
    }
    return typed;
}

EquationReading Refused(const Refusal& refusal) {
    EquationReading reading;
    reading.fault = refusal.fault;
    reading.reason = refusal.reason;
    reading.position = refusal.position;
    return reading;
}

}  // namespace

EquationReading ReadEquation(std::string_view text) {
    try {
        // Every character takes at most four bytes: a longer text has too many characters.
        const Refusal tooLong{
            Fault::TooLong, "уравнение длиннее " + std::to_string(kLongestEquation) + " знаков", 0};
        if (text.size() > 4 * kLongestEquation) {
            throw tooLong;
        }
        const std::vector<Character> characters = Characters(text);
        if (!characters.empty() && characters.back().position > kLongestEquation) {
            throw tooLong;
        }
        const std::vector<Token> tokens = Lexer(text, characters).Tokens();
        if (tokens.size() == 1) {
            throw Refusal{Fault::Empty, "уравнение не набрано", 0};
        }
        Parser parser(tokens);
        const auto [left, right] = parser.Equation();
        EquationReading reading;
        if (!parser.Unknown().empty()) {
            reading.unknown = parser.Unknown();
        }
        reading.typed = Typed(tokens);
        Reduce(left, right, reading);
        if (!reading.Read()) {
            return Refused({reading.fault, reading.reason, reading.position});
        }
        return reading;
    } catch (const Refusal& refusal) {
        return Refused(refusal);
    }
}

}  // namespace torvilek
