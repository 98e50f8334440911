#include "solver/reading/equation_reduction.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <utility>

#include "solver/notation/equation_text.h"
#include "solver/numbers/rounded_decimal.h"

namespace torvilek {

namespace {

using Kind = ReductionStep::Kind;
using Piece = TypedPiece::Kind;
using Pieces = std::vector<TypedPiece>;

bool IsSign(const TypedPiece& piece) {
    return piece.kind == Piece::Plus || piece.kind == Piece::Minus;
}

bool IsQuotient(const TypedPiece& piece) {
    return piece.kind == Piece::Divide || piece.kind == Piece::Ratio;
}

// A quotient, or a number typed as a fraction: «½», «1½», «1 1/2».
bool IsFraction(const TypedPiece& piece) {
    return IsQuotient(piece) ||
           (piece.kind == Piece::Number &&
            piece.text.find_first_not_of("0123456789.E-") != std::string::npos);
}

bool IsDecimal(const TypedPiece& piece) {
    return piece.kind == Piece::Number && (piece.text.find('.') != std::string::npos ||
                                           piece.text.find("E-") != std::string::npos);
}

// «2», «(-3)», «(1/3)», «½»: one number, as a coefficient is written; not «3²» nor «(2 + 3)».
bool PlainNumber(const Pieces& typed, std::size_t begin, std::size_t end) {
    if (end - begin == 1) {
        return typed[begin].kind == Piece::Number;
    }
    if (typed[begin].kind != Piece::Open || typed[end - 1].kind != Piece::Close) {
        return false;
    }
    std::size_t i = begin + 1;
    const std::size_t close = end - 1;
    const auto number = [&] {
        if (i < close && IsSign(typed[i])) {
            ++i;
        }
        if (i < close && typed[i].kind == Piece::Number) {
            ++i;
            return true;
        }
        return false;
    };
    if (!number()) {
        return false;
    }
    if (i < close && IsQuotient(typed[i])) {
        ++i;
        if (!number()) {
            return false;
        }
    }
    return i == close;
}

// A term of the typed line as a teacher reads it: a number, a power of the unknown and brackets.
struct TermShape {
    mpq_class coefficient = 1;     // its sign and all its numbers, multiplied and divided
    int power = 0;                 // of the unknown where it stands bare among the factors
    std::vector<Pieces> brackets;  // the factors with the unknown in brackets, each as typed
    bool fraction = false;         // a number over a number: «x/2», «(1/3)x», «½x»
    // Arithmetic beyond notation: numbers or unknowns multiplied together, a number's power, x⁰,
    // a bracket. «7/3×y²», «1x²» and «x/2» are notation only.
    bool worked = false;
};

// The shape of a term as its factors come, counted for what is notation and what arithmetic.
class ShapeReader {
  public:
    ShapeReader(const Pieces& typed, bool negative) : typed_(typed) {
        shape_.coefficient = negative ? -1 : 1;
    }

    void Add(const TypedTerm::Factor& factor) {
        std::size_t begin = factor.begin;
        bool negative = false;
        while (begin < factor.end && IsSign(typed_[begin])) {
            negative = negative != (typed_[begin].kind == Piece::Minus);
            ++begin;
        }
        assert(begin < factor.end);  // a sign is followed by its factor
        const auto first = typed_.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = typed_.begin() + static_cast<std::ptrdiff_t>(factor.end);
        const bool unknown = std::any_of(
            first, last, [](const TypedPiece& piece) { return piece.kind == Piece::Unknown; });
        // A divisor is a number: the parser refuses a division by the unknown.
        if (!unknown || factor.divisor) {
            AddNumber(factor, begin);
            return;
        }
        if (negative) {
            shape_.coefficient = -shape_.coefficient;
        }
        if (first->kind == Piece::Unknown) {
            const int power = last - first == 1 ? 1 : (first + 1)->power;
            shape_.power += power;
            shape_.worked = shape_.worked || power == 0;
            ++letters_;
        } else {
            shape_.brackets.emplace_back(first, last);
        }
    }

    TermShape Shape() && {
        shape_.worked = shape_.worked || !shape_.brackets.empty() || letters_ > 1 || numbers_ > 1 ||
                        divisors_ > 1;
        return std::move(shape_);
    }

  private:
    // Its value, its sign included, multiplies or divides the coefficient.
    void AddNumber(const TypedTerm::Factor& factor, std::size_t begin) {
        const mpq_class value = factor.value.empty() ? mpq_class(0) : factor.value[0];
        if (factor.divisor) {
            shape_.coefficient /= value;
            ++divisors_;
        } else {
            shape_.coefficient *= value;
            ++numbers_;
        }
        const auto first = typed_.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = typed_.begin() + static_cast<std::ptrdiff_t>(factor.end);
        const bool fraction = std::any_of(first, last, IsFraction);
        shape_.fraction = shape_.fraction || factor.divisor || fraction;
        // Dividing by a fraction is arithmetic: «x²:½» is 2x².
        shape_.worked = shape_.worked || !PlainNumber(typed_, begin, factor.end) ||
                        (factor.divisor && fraction);
    }

    const Pieces& typed_;
    TermShape shape_;
    int numbers_ = 0;
    int divisors_ = 0;
    int letters_ = 0;
};

TermShape ShapeOf(const TypedTerm& term, const Pieces& typed) {
    ShapeReader reader(typed, term.negative);
    for (const TypedTerm::Factor& factor : term.factors) {
        reader.Add(factor);
    }
    return std::move(reader).Shape();
}

std::vector<TermShape> ShapesOf(const std::vector<TypedTerm>& side, const Pieces& typed) {
    std::vector<TermShape> shapes;
    shapes.reserve(side.size());
    for (const TypedTerm& term : side) {
        shapes.push_back(ShapeOf(term, typed));
    }
    return shapes;
}

// Sums of numbers and powers of the unknown, «2x² - x + 1»: nothing in them to work out.
bool Plain(Pieces::const_iterator begin, Pieces::const_iterator end) {
    for (auto piece = begin; piece != end; ++piece) {
        const bool afterUnknown = piece != begin && (piece - 1)->kind == Piece::Unknown;
        const bool fits = IsSign(*piece) || (piece->kind == Piece::Number && !IsFraction(*piece)) ||
                          (piece->kind == Piece::Unknown && !afterUnknown) ||
                          (piece->kind == Piece::Power && afterUnknown);
        if (!fits) {
            return false;
        }
    }
    return true;
}

// The bracket of a term whose number came to 1 is left out where its sums can join the side's
// as they stand: no sign after a sign, nothing in them to work out.
bool Unbracketed(const TermShape& shape, const mpq_class& coefficient, bool first) {
    if (coefficient != 1 || shape.power != 0 || shape.brackets.size() != 1) {
        return false;
    }
    const Pieces& bracket = shape.brackets.front();
    return bracket.front().kind == Piece::Open && bracket.back().kind == Piece::Close &&
           (first || !IsSign(bracket[1])) && Plain(bracket.begin() + 1, bracket.end() - 1);
}

// A side of the typed line with its denominators cleared: each term's number times `factor`,
// its unknown and its brackets as typed. `brackets` is set when some are left to open.
std::vector<EquationTerm> Cleared(const std::vector<TermShape>& side, const mpq_class& factor,
                                  bool& brackets) {
    std::vector<EquationTerm> terms;
    for (const TermShape& shape : side) {
        const mpq_class coefficient = shape.coefficient * factor;
        if (sgn(coefficient) == 0) {
            continue;
        }
        EquationTerm term{coefficient, shape.power};
        if (Unbracketed(shape, coefficient, terms.empty())) {
            const Pieces& bracket = shape.brackets.front();
            term.factors.assign(bracket.begin() + 1, bracket.end() - 1);
        } else {
            for (const Pieces& bracket : shape.brackets) {
                term.factors.insert(term.factors.end(), bracket.begin(), bracket.end());
                brackets = true;
            }
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

// The terms of a polynomial, highest power first, zeros left out.
void AppendTerms(std::vector<EquationTerm>& terms, const Polynomial& p) {
    for (int power = Degree(p); power >= 0; --power) {
        const mpq_class& coefficient = p[static_cast<std::size_t>(power)];
        if (sgn(coefficient) != 0) {
            terms.push_back({coefficient, power});
        }
    }
}

std::vector<EquationTerm> TermsOf(const Polynomial& p) {
    std::vector<EquationTerm> terms;
    AppendTerms(terms, p);
    return terms;
}

// Each typed term multiplied out and times `factor`, in the typed order.
std::vector<EquationTerm> MultipliedOut(const std::vector<TypedTerm>& side,
                                        const mpq_class& factor) {
    std::vector<EquationTerm> terms;
    for (const TypedTerm& term : side) {
        AppendTerms(terms, Scaled(term.value, factor));
    }
    return terms;
}

// The denominator made common with the value's.
void Take(mpz_class& denominator, const mpq_class& value) {
    mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), value.get_den_mpz_t());
}

mpz_class CommonDenominator(const std::vector<EquationTerm>& terms, mpz_class denominator = 1) {
    for (const EquationTerm& term : terms) {
        Take(denominator, term.coefficient);
    }
    return denominator;
}

// Of whole coefficients.
mpz_class CommonFactor(const Polynomial& p) {
    mpz_class factor = 0;
    for (const mpq_class& coefficient : p) {
        assert(coefficient.get_den() == 1);
        mpz_gcd(factor.get_mpz_t(), factor.get_mpz_t(), coefficient.get_num_mpz_t());
    }
    return factor;
}

bool HasLikeTerms(const std::vector<EquationTerm>& terms) {
    std::set<int> powers;
    return std::any_of(terms.begin(), terms.end(),
                       [&](const EquationTerm& term) { return !powers.insert(term.power).second; });
}

void Scale(std::vector<EquationTerm>& terms, const mpq_class& factor) {
    for (EquationTerm& term : terms) {
        term.coefficient *= factor;
    }
}

Polynomial Total(const std::vector<TypedTerm>& left, const std::vector<TypedTerm>& right) {
    Polynomial difference;
    for (const TypedTerm& term : left) {
        difference = Sum(std::move(difference), term.value);
    }
    for (const TypedTerm& term : right) {
        difference = Sum(std::move(difference), Negated(term.value));
    }
    return difference;
}

// The working as it is written, line by line; an equality's ends at its first line without the
// unknown.
class Working {
  public:
    Working(const Pieces& typed, bool equality)
        : equality_(equality),
          fractions_(std::any_of(typed.begin(), typed.end(), IsFraction) &&
                     std::none_of(typed.begin(), typed.end(), IsDecimal)),
          unknown_(std::any_of(typed.begin(), typed.end(), [](const TypedPiece& piece) {
              return piece.kind == Piece::Unknown;
          })) {}

    bool Ended() const { return equality_ && !unknown_; }

    void Add(Kind kind, std::vector<EquationTerm> left, std::vector<EquationTerm> right = {},
             const mpq_class& factor = 1) {
        assert(!Ended());
        steps_.push_back({kind, std::move(left), std::move(right), factor, fractions_});
        unknown_ = steps_.back().HasUnknown();
    }

    // The last line is written in fractions: it has some, and the pupil typed them.
    bool InFractions() const {
        const ReductionStep& last = steps_.back();
        return CommonDenominator(last.left, CommonDenominator(last.right)) != 1 &&
               StepNotation(last) == Notation::Fractions;
    }

    std::vector<ReductionStep> Steps() && { return std::move(steps_); }

  private:
    bool equality_;
    bool fractions_;
    bool unknown_;  // in the last line
    std::vector<ReductionStep> steps_;
};

// The last steps, on the collected terms: the denominators left cleared, a quadratic's common
// factor divided out, a positive leading coefficient; the sign goes with the step's number, or is
// a step of its own.
void Standardise(Polynomial& standard, Working& working) {
    int sign = sgn(standard.back());
    mpz_class denominator = 1;
    for (const mpq_class& coefficient : standard) {
        Take(denominator, coefficient);
    }
    if (denominator != 1) {
        const mpq_class factor = sign * mpq_class(denominator);
        standard = Scaled(std::move(standard), factor);
        working.Add(Kind::Multiplied, TermsOf(standard), {}, factor);
        sign = 1;
    }
    // A linear equation keeps it: dividing by its coefficient is the step that solves it.
    const mpz_class common = Degree(standard) == 2 ? CommonFactor(standard) : mpz_class(1);
    if (common != 1) {
        const mpq_class divisor = sign * mpq_class(common);
        standard = Scaled(std::move(standard), 1 / divisor);
        working.Add(Kind::Divided, TermsOf(standard), {}, divisor);
        sign = 1;
    }
    if (sign < 0) {
        standard = Negated(std::move(standard));
        working.Add(Kind::Multiplied, TermsOf(standard), {}, -1);
    }
}

// The typed terms of both sides.
struct Shapes {
    std::vector<TermShape> left;
    std::vector<TermShape> right;

    template <typename Has>
    bool Any(Has has) const {
        return std::any_of(left.begin(), left.end(), has) ||
               std::any_of(right.begin(), right.end(), has);
    }
};

// The typed denominators cleared, where a term was typed with one: the step's factor, or 1 with
// no step. `brackets` is then whether the cleared line keeps some to open.
mpq_class ClearTyped(const Shapes& shapes, Working& working, bool& brackets) {
    if (!shapes.Any([](const TermShape& shape) { return shape.fraction; })) {
        return 1;
    }
    mpz_class denominator = 1;
    for (const auto* side : {&shapes.left, &shapes.right}) {
        for (const TermShape& shape : *side) {
            Take(denominator, shape.coefficient);
        }
    }
    if (denominator == 1) {
        return 1;
    }
    brackets = false;
    std::vector<EquationTerm> left = Cleared(shapes.left, denominator, brackets);
    working.Add(Kind::Multiplied, std::move(left), Cleared(shapes.right, denominator, brackets),
                denominator);
    return denominator;
}

// Fractions from inside the brackets, in a line the pupil would see in fractions, are cleared as
// the typed ones were: the step's factor, or 1 with no step.
mpz_class ClearOpened(std::vector<EquationTerm>& left, std::vector<EquationTerm>& right,
                      Working& working) {
    if (!working.InFractions()) {
        return 1;
    }
    mpz_class denominator = CommonDenominator(left, CommonDenominator(right));
    Scale(left, denominator);
    Scale(right, denominator);
    working.Add(Kind::Multiplied, left, right, denominator);
    return denominator;
}

void Refuse(EquationReading& reading, EquationReading::Fault fault, std::string reason) {
    reading.fault = fault;
    reading.reason = std::move(reason);
    reading.position = 0;
}

}  // namespace

void Reduce(const std::vector<TypedTerm>& leftTerms, const std::vector<TypedTerm>& rightTerms,
            EquationReading& reading) {
    using Fault = EquationReading::Fault;
    const Polynomial difference = Total(leftTerms, rightTerms);
    if (Degree(difference) > 2) {
        Refuse(reading, Fault::Degree,
               "степень уравнения " + std::to_string(Degree(difference)) +
                   ": читаются уравнения не выше второй степени");
        return;
    }
    // Nothing multiplies or divides an equality: it is true or false as it stands.
    const bool equality = Degree(difference) < 1;
    Working working(reading.typed, equality);
    const Shapes shapes{ShapesOf(leftTerms, reading.typed), ShapesOf(rightTerms, reading.typed)};
    bool brackets = shapes.Any([](const TermShape& shape) { return !shape.brackets.empty(); });
    // What the typed equation's both sides have been multiplied by.
    mpq_class scale = equality ? mpq_class(1) : ClearTyped(shapes, working, brackets);

    // The cleared line has its numbers and powers worked out already.
    const bool worked =
        scale != 1 ? brackets : shapes.Any([](const TermShape& shape) { return shape.worked; });
    std::vector<EquationTerm> left = MultipliedOut(leftTerms, scale);
    std::vector<EquationTerm> right = MultipliedOut(rightTerms, scale);
    if (worked && !working.Ended()) {
        working.Add(brackets ? Kind::Opened : Kind::Expanded, left, right);
        if (!equality) {
            scale *= ClearOpened(left, right, working);
        }
    }

    if (!right.empty() && !working.Ended()) {
        for (EquationTerm& term : right) {
            left.push_back({-term.coefficient, term.power});
        }
        working.Add(Kind::MovedLeft, left);
    }
    Polynomial standard = Scaled(difference, scale);
    if (HasLikeTerms(left) && !working.Ended()) {
        working.Add(Kind::Collected, TermsOf(standard));
    }

    if (!equality) {
        Standardise(standard, working);
    }
    if (std::any_of(standard.begin(), standard.end(), BeyondDoubles)) {
        Refuse(reading, Fault::NumberSize, "коэффициент уравнения больше, чем берут поля a, b и c");
        return;
    }
    reading.steps = std::move(working).Steps();
    mpq_class* coefficients[] = {&reading.c, &reading.b, &reading.a};
    for (std::size_t i = 0; i < standard.size(); ++i) {
        *coefficients[i] = standard[i];
    }
}

}  // namespace torvilek
