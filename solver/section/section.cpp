#include "solver/section/section.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "solver/notation/equation_text.h"
#include "solver/notation/school_form.h"
#include "solver/numbers/unreachable.h"

namespace torvilek {

namespace {

// Both roots in one notation: neither exact when one cannot be.
OneNotation RootsNotation(const QuadraticSolution& s) {
    return OneNotation().With(s.roots[0]).With(s.roots[1]);
}

SectionLine RootsLine(const QuadraticSolution& s, Notation notation) {
    const SectionLine::Roots roots{s.roots[0], s.roots[1], s.kind == RootKind::Double};
    if (s.kind == RootKind::Complex) {
        return {SectionLine::Kind::ComplexRoots, roots, notation};
    }
    return {notation == Notation::Rounded ? SectionLine::Kind::ApproximateRoots
                                          : SectionLine::Kind::ExactRoots,
            roots, notation};
}

// The factorisation line writes the polynomial beside its roots: one notation for all of them.
Notation FactorisationNotation(OneNotation roots, const QuadraticSolution& s) {
    return roots.With(s.a).With(s.b).With(s.c).Chosen();
}

// b·x + c = 0 beside its root; 0 · x = -c alone.
Notation LinearNotation(const QuadraticSolution& s) {
    if (sgn(s.b) == 0) {
        return OneNotation().With(mpq_class(-s.c)).Chosen();
    }
    return OneNotation().With(s.b).With(s.c).With(s.roots[0]).Chosen();
}

// a / (v1·v2) for the roots u1/v1 and u2/v2 when the coefficients are whole, so that
// a(x − u1/v1)(x − u2/v2) is also k(v1·x − u1)(v2·x − u2), whole by Gauss's lemma; none when it
// would repeat the exact form with a in front (whole roots in a line not rounded), or when a
// number of the polynomial or of the whole form has no exact form short enough to write.
std::optional<mpq_class> WholeMultiplier(const QuadraticSolution& s, Notation line) {
    if (s.a.get_den() != 1 || s.b.get_den() != 1 || s.c.get_den() != 1 ||
        !s.roots[0].IsRational()) {
        return std::nullopt;
    }
    const mpq_class& r1 = s.roots[0].rational;
    const mpq_class& r2 = s.roots[1].rational;
    if (r1.get_den() == 1 && r2.get_den() == 1 && line != Notation::Rounded) {
        return std::nullopt;
    }
    mpq_class k = s.a / mpq_class(r1.get_den() * r2.get_den());
    assert(k.get_den() == 1);
    // Each number is written after a sign or as a multiplier; |k| ≤ |a|.
    for (const mpz_class* n : {&s.a.get_num(), &s.b.get_num(), &s.c.get_num(), &r1.get_num(),
                               &r1.get_den(), &r2.get_num(), &r2.get_den()}) {
        if (!DigitsFit(*n)) {
            return std::nullopt;
        }
    }
    return k;
}

SectionLine FactorisationLine(const QuadraticSolution& s, const OneNotation& roots) {
    if (s.kind == RootKind::Complex) {
        return {SectionLine::Kind::Sentence, SectionLine::Phrase::NoRealFactors};
    }
    const Notation notation = FactorisationNotation(roots, s);
    return {SectionLine::Kind::Factorisation,
            SectionLine::Factors{s.a, s.b, s.c, s.roots[0], s.roots[1], s.kind == RootKind::Double,
                                 WholeMultiplier(s, notation)},
            notation};
}

// The values the check shows: -b/a and c/a, and the roots' sum and product only where they
// differ from them (never, for true roots).
Notation VietaNotation(const SectionLine::Check& check) {
    OneNotation notation;
    notation.With(check.expectedSum).With(check.expectedProduct);
    const auto same = [](const Surd& found, const mpq_class& expected) {
        return sgn(found.coefficient) == 0 && found.rational == expected;
    };
    if (!same(check.sum, check.expectedSum) || !same(check.product, check.expectedProduct)) {
        notation.With(check.sum).With(check.product);
    }
    return notation.Chosen();
}

SectionLine VietaLine(const QuadraticSolution& s) {
    SectionLine::Check check{s.roots[0] + s.roots[1], s.roots[0] * s.roots[1], -s.b / s.a,
                             s.c / s.a, s.kind == RootKind::Complex};
    const Notation notation = VietaNotation(check);
    return {SectionLine::Kind::Vieta, std::move(check), notation};
}

SectionLine::Step::Move MoveOf(ReductionStep::Kind kind) {
    using Move = SectionLine::Step::Move;
    switch (kind) {
        case ReductionStep::Kind::Multiplied:
            return Move::MultiplyBoth;
        case ReductionStep::Kind::Opened:
            return Move::OpenBrackets;
        case ReductionStep::Kind::Expanded:
            return Move::MultiplyOut;
        case ReductionStep::Kind::MovedLeft:
            return Move::MoveLeft;
        case ReductionStep::Kind::Collected:
            return Move::Collect;
        case ReductionStep::Kind::Divided:
            return Move::DivideBoth;
    }
    Unreachable();
}

// A reading of the solution's own coefficients.
bool ReadsThese(const EquationReading& reading, const QuadraticSolution& s) {
    return reading.Read() && reading.a == s.a && reading.b == s.b && reading.c == s.c;
}

// What an equality says, on its own line or on the last one written before it.
SectionLine::Equality EqualityOf(bool holds, bool unknown) {
    using Equality = SectionLine::Equality;
    if (unknown) {
        return holds ? Equality::TrueOnceCollected : Equality::FalseOnceCollected;
    }
    return holds ? Equality::True : Equality::False;
}

// The reduction stopped at its first line without the unknown, the last one shown unless it
// could not be written exactly: that line says what the equality does.
void CloseWithEquality(SectionLine& last, bool holds) {
    if (last.kind == SectionLine::Kind::TypedEquation) {
        auto& typed = std::get<SectionLine::Typed>(last.parts);
        const bool unknown = std::any_of(
            typed.pieces.begin(), typed.pieces.end(),
            [](const TypedPiece& piece) { return piece.kind == TypedPiece::Kind::Unknown; });
        typed.equality = EqualityOf(holds, unknown);
    } else {
        auto& step = std::get<SectionLine::Step>(last.parts);
        step.equality = EqualityOf(holds, step.terms.HasUnknown());
    }
}

// The typed equation and its steps, for a reading of the solution's own coefficients; true when
// they end with an equality's verdict, which closes the section.
bool AddReduction(Section& section, const QuadraticSolution& s, const EquationReading& reading) {
    if (!ReadsThese(reading, s)) {
        return false;
    }
    section.unknown = reading.unknown;
    section.lines.push_back({SectionLine::Kind::TypedEquation, SectionLine::Typed{reading.typed}});
    for (const ReductionStep& step : reading.steps) {
        // A rounded line would show arithmetic that is not true; the next step goes on exactly.
        const Notation notation = StepNotation(step);
        if (notation == Notation::Rounded) {
            continue;
        }
        section.lines.push_back({SectionLine::Kind::Reduction,
                                 SectionLine::Step{MoveOf(step.kind), step, reading.unknown},
                                 notation});
    }
    if (sgn(reading.a) != 0 || sgn(reading.b) != 0) {
        return false;
    }
    CloseWithEquality(section.lines.back(), sgn(reading.c) == 0);
    return true;
}

// b·x + c = 0 solved as the book does: stated, the number moved over unless c = 0, both sides
// divided by b unless it is 1 (x = -c is the root already); for b = 0 the line alone.
void AddLinear(Section& section, const QuadraticSolution& s) {
    using Stage = SectionLine::Equation::Stage;
    const Notation notation = LinearNotation(s);
    section.lines.push_back({SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c}, notation});
    if (sgn(s.b) != 0 && sgn(s.c) != 0) {
        section.lines.push_back({SectionLine::Kind::Linear,
                                 SectionLine::Equation{s.b, s.c, Stage::NumberMoved}, notation});
    }
    if (sgn(s.b) != 0 && s.b != 1) {
        section.lines.push_back(
            {SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c, Stage::Divided}, notation});
    }
}

}  // namespace

namespace {

// `shared` is the solution s itself where the caller shares it, else none.
Section Built(const QuadraticSolution& s, std::shared_ptr<const QuadraticSolution> shared,
              const EquationReading* typed) {
    Section section;
    if (typed != nullptr && AddReduction(section, s, *typed)) {
        return section;
    }
    if (s.verdict != Verdict::Shown) {
        return section;
    }
    // At most four lines follow, a linear equation's or a quadratic's roots, factorisation,
    // Vieta's check and vertex: none is moved as they come.
    section.lines.reserve(section.lines.size() + 4);
    if (!s.IsQuadratic()) {
        AddLinear(section, s);
        section.lines.push_back(
            {SectionLine::Kind::LinearAnswer, SectionLine::Equation{s.b, s.c}, LinearNotation(s)});
        return section;
    }
    assert(s.kind != RootKind::Linear && s.kind != RootKind::None);
    section.methods = shared != nullptr ? MethodsOf(std::move(shared), section.unknown)
                                        : MethodsOf(s, section.unknown);
    section.methodsAt = section.lines.size();
    const OneNotation roots = RootsNotation(s);
    section.lines.push_back(RootsLine(s, roots.Chosen()));
    // a·x² = a·x·x says nothing the roots line does not.
    if (sgn(s.b) != 0 || sgn(s.c) != 0) {
        section.lines.push_back(FactorisationLine(s, roots));
    }
    section.lines.push_back(VietaLine(s));
    section.lines.push_back({SectionLine::Kind::Vertex, SectionLine::Point{s.vertexX, s.vertexY},
                             OneNotation().With(s.vertexX).With(s.vertexY).Chosen()});
    return section;
}

}  // namespace

Section SectionOf(const QuadraticSolution& solution, const EquationReading* typed) {
    return Built(solution, nullptr, typed);
}

Section SectionOf(std::shared_ptr<const QuadraticSolution> solution, const EquationReading* typed) {
    assert(solution != nullptr);
    const QuadraticSolution& s = *solution;
    return Built(s, std::move(solution), typed);
}

Notation PolynomialNotation(const QuadraticSolution& s) {
    std::optional<Notation> line;
    if (s.verdict != Verdict::Shown) {
        // No section line writes the polynomial, nor are the roots in their simplest form.
    } else if (!s.IsQuadratic()) {
        if (sgn(s.b) != 0) {
            line = LinearNotation(s);
        }
    } else if (s.HasRealRoots() && (sgn(s.b) != 0 || sgn(s.c) != 0)) {
        line = FactorisationNotation(RootsNotation(s), s);
    }
    if (line && *line != Notation::Rounded) {
        return *line;
    }
    return OneNotation().With(s.a).With(s.b).With(s.c).Chosen();
}

}  // namespace torvilek
