#include "solver/reading/equation_reader.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/reading/equation_lexer.h"
#include "solver/reading/equation_reduction.h"
#include "solver/reading/polynomial.h"
#include "solver/reading/typed_characters.h"
#include "solver/reading/typed_term.h"

namespace torvilek {

namespace {

using Fault = EquationReading::Fault;
using Piece = TypedPiece::Kind;
using TokenKind = Token::Kind;

// Reads the tokens by the usual precedence and multiplies everything out as it goes.
class Parser {
  public:
    // Reads tokens[from, to) as if the text ended before tokens[to]; `to` at most the End's index.
    explicit Parser(const std::vector<Token>& tokens, std::size_t from = 0,
                    std::size_t to = std::string::npos)
        : tokens_(tokens), next_(from), to_(std::min(to, tokens.size() - 1)) {
        assert(!tokens.empty() && from <= to_);
        end_.position = tokens_[to_].position;
    }

    // equation = side ( "=" side )?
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
            // «x = = 2», «x == 2»: no side and no second equation between them.
            if (Peek().kind == TokenKind::Equals) {
                throw Refusal{Fault::TwoEquals,
                              "второй знак «=» " + Place(Peek().position) + " сразу за первым",
                              Peek().position};
            }
            right = Side();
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

    // The unknown's letter as the pupil first wrote it, for the working: «х² − 5x» is in «х».
    // Empty when the text has no letter.
    const std::string& Letter() const { return letter_; }

  private:
    // The lexer's refusal is raised here, when the reading gets to its place.
    const Token& Peek() const {
        if (next_ == to_) {
            return end_;
        }
        const Token& token = tokens_[next_];
        if (token.kind == TokenKind::Refused) {
            throw token.refusal;
        }
        return token;
    }
    const Token& Take() {
        const Token& token = Peek();
        ++next_;
        return token;
    }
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

    // side = sign? term ( sign term )*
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

    // The sum of a side, as inside brackets.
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

    // term = factor ( times signed-factor | ( divide | ratio ) signed-factor | factor )*
    // A factor after another without a sign begins with a letter or a bracket: «2x», «x(x + 1)».
    // Each factor is kept with the pieces it spans, so that the working can write it as typed.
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
                            "деление на выражение с " + letter_ + " " + Place(at.position),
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

    // signed-factor = sign? factor
    Polynomial SignedFactor() {
        const bool negative = PeekSign() && Take().kind == TokenKind::Minus;
        Polynomial factor = Factor();
        return negative ? Negated(std::move(factor)) : factor;
    }

    // factor = base power?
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
        return Raised(base, power.power, power);
    }

    // By squaring: a product of a polynomial with itself lets GMP square its numbers, which is
    // faster than multiplying two.
    Polynomial Raised(const Polynomial& base, int power, const Token& at) const {
        if (power <= 1) {
            return power == 0 ? Polynomial{1} : base;
        }
        Polynomial square = power / 2 == 1 ? Product(base, base, at) : Squared(base, power / 2, at);
        return power % 2 == 0 ? square : Product(square, base, at);
    }

    Polynomial Squared(const Polynomial& base, int half, const Token& at) const {
        const Polynomial root = Raised(base, half, at);
        return Product(root, root, at);
    }

    // base = number | letter | brackets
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
                    letter_ = token.letter;
                } else if (token.spelling != unknown_) {
                    throw Refusal{
                        Fault::TwoLetters,
                        "вторая буква " + Quoted(token.typed) + " " + Place(token.position) +
                            ": неизвестное должно быть одно, а уже есть " + Quoted(letter_),
                        token.position};
                }
                return {0, 1};
            case TokenKind::Open:
                return Brackets();
            default:
                Unexpected();
        }
    }

    // brackets = open side close, the close the same kind as the open: «( )» or «[ ]»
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
        // Paired by what they are, not how they were typed: «（x + 1)» is a pair.
        if ((open.spelling == "(") != (close.spelling == ")")) {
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
    std::size_t to_ = 0;
    Token end_;  // Kind::End at tokens_[to_]'s place
    int depth_ = 0;
    std::string unknown_;  // as letters are told apart: «х» and «x» are one
    std::string letter_;   // as first written
};

bool ReadsFrom(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
    try {
        Parser(tokens, from, to).Equation();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

bool EndsFactor(TokenKind kind) {
    return kind == TokenKind::Number || kind == TokenKind::Letter || kind == TokenKind::Close ||
           kind == TokenKind::Power;
}

bool BeginsFactor(TokenKind kind) {
    return kind == TokenKind::Number || kind == TokenKind::Letter || kind == TokenKind::Open;
}

// «x² = 4 x = 2», «x² − 5x + 6 = 0 2x = 4»: two equations with no mark between them. Before the
// second «=», the second equation begins after a blank that separates two factors, where the
// text up to it reads as one equation and the rest up to the «=» as a side; of several such
// places the last, so «2x² = 3 x + 1 x = 5» has its second equation at «x = 5». A sign is no
// such beginning: «x = 1 − x = 2» is one chain of «=».
std::optional<Refusal> SecondEquation(const std::vector<Token>& tokens) {
    std::vector<std::size_t> equals;
    for (std::size_t i = 0; i < tokens.size() && equals.size() < 2; ++i) {
        if (tokens[i].kind == TokenKind::Equals) {
            equals.push_back(i);
        }
    }
    if (equals.size() < 2) {
        return std::nullopt;
    }
    for (std::size_t k = equals[1] - 1; k > equals[0] + 1; --k) {
        const Token& begins = tokens[k];
        if (begins.spaced && BeginsFactor(begins.kind) && EndsFactor(tokens[k - 1].kind) &&
            ReadsFrom(tokens, k, equals[1]) && ReadsFrom(tokens, 0, k)) {
            return SecondEquationAt(begins.position);
        }
    }
    return std::nullopt;
}

// The typed line writes the unknown in one letter, `letter`, however the pupil mixed «х» and «x».
std::vector<TypedPiece> Typed(const std::vector<Token>& tokens, const std::string& letter) {
    std::vector<TypedPiece> typed;
    bool equals = false;
    for (const Token& token : tokens) {
        TypedPiece piece;
        switch (token.kind) {
            case TokenKind::Number:
                piece = {Piece::Number, token.spelling};
                break;
            case TokenKind::Letter:
                piece = {Piece::Unknown, letter};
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
                piece = {Piece::Open, token.spelling};
                break;
            case TokenKind::Close:
                piece = {Piece::Close, token.spelling};
                break;
            case TokenKind::Equals:
                piece.kind = Piece::Equals;
                equals = true;
                break;
            case TokenKind::End:
            case TokenKind::Refused:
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
        // Invisible characters are not counted, and reading stops one past either limit.
        const std::vector<TypedCharacter> characters =
            TypedCharacters(text.substr(0, kLongestEquationBytes), kLongestEquation + 1);
        if (characters.size() > kLongestEquation) {
            throw Refusal{Fault::TooLong,
                          "уравнение длиннее " + std::to_string(kLongestEquation) + " знаков", 0};
        }
        if (text.size() > kLongestEquationBytes) {
            throw Refusal{Fault::TooLong, "в уравнении тысячи невидимых знаков", 0};
        }
        const std::vector<Token> tokens = EquationTokens(text, characters);
        if (tokens.size() == 1) {
            throw Refusal{Fault::Empty, "уравнение не набрано", 0};
        }
        if (const std::optional<Refusal> second = SecondEquation(tokens)) {
            throw *second;
        }
        Parser parser(tokens);
        const auto [left, right] = parser.Equation();
        EquationReading reading;
        if (!parser.Letter().empty()) {
            reading.unknown = parser.Letter();
        }
        reading.typed = Typed(tokens, reading.unknown);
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
