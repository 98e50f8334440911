#include "solver/section/section.h"

#include <algorithm>
#include <cassert>

#include "solver/notation/equation_text.h"
#include "solver/notation/school_form.h"

namespace torvilek {

namespace {

SectionLine RootsLine(const QuadraticSolution& s) {
    const SectionLine::Roots roots{s.roots[0], s.roots[1], s.kind == RootKind::Double};
    if (s.kind == RootKind::Complex) {
        return {SectionLine::Kind::ComplexRoots, roots};
    }
    // The roots share one notation: neither exact when one cannot be.
    const bool exact = !OneNotation().With(roots.x1).With(roots.x2).Rounded();
    return {exact ? SectionLine::Kind::ExactRoots : SectionLine::Kind::ApproximateRoots, roots};
}

// a / (v1·v2) for the roots u1/v1 and u2/v2 when it is whole and the coefficients are, so that
// a(x − u1/v1)(x − u2/v2) is also k(v1·x − u1)(v2·x − u2); none when it would repeat the form
// with a in front (whole roots).
std::optional<mpq_class> WholeMultiplier(const QuadraticSolution& s) {
    if (s.a.get_den() != 1 || s.b.get_den() != 1 || s.c.get_den() != 1 ||
        !s.roots[0].IsRational()) {
        return std::nullopt;
    }
    const mpq_class& r1 = s.roots[0].rational;
    const mpq_class& r2 = s.roots[1].rational;
    if (r1.get_den() == 1 && r2.get_den() == 1) {
        return std::nullopt;
    }
    mpq_class k = s.a / mpq_class(r1.get_den() * r2.get_den());
    if (k.get_den() != 1) {
        return std::nullopt;
    }
    return k;
}

SectionLine FactorisationLine(const QuadraticSolution& s) {
    if (s.kind == RootKind::Complex) {
        return {SectionLine::Kind::Sentence, SectionLine::Phrase::NoRealFactors};
    }
    return {SectionLine::Kind::Factorisation,
            SectionLine::Factors{s.a, s.b, s.c, s.roots[0], s.roots[1], s.kind == RootKind::Double,
                                 WholeMultiplier(s)}};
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
            break;
    }
    return Move::DivideBoth;
}

// What an equality says, on its own line or on the last one written before it.
SectionLine::Equality EqualityOf(bool holds, bool unknown) {
    using Equality = SectionLine::Equality;
    if (unknown) {
        return holds ? Equality::TrueOnceCollected : Equality::FalseOnceCollected;
    }
    return holds ? Equality::True : Equality::False;
}

// The typed equation and its steps, for a reading of the solution's own coefficients; true when
// they end with an equality's verdict, which closes the section.
bool AddReduction(Section& section, const QuadraticSolution& s, const EquationReading& reading) {
    if (!reading.Read() || reading.a != s.a || reading.b != s.b || reading.c != s.c) {
        return false;
    }
    section.lines.push_back({SectionLine::Kind::TypedEquation, SectionLine::Typed{reading.typed}});
    for (const ReductionStep& step : reading.steps) {
        // A rounded line would show arithmetic that is not true; the next step goes on exactly.
        if (NotationOf(step).Rounded()) {
            continue;
        }
        section.lines.push_back({SectionLine::Kind::Reduction,
                                 SectionLine::Step{MoveOf(step.kind), step, reading.unknown}});
    }
    if (sgn(reading.a) != 0 || sgn(reading.b) != 0) {
        return false;
    }
    // The reduction stopped at its first line without the unknown, the last one shown unless it
    // could not be written exactly.
    const bool holds = sgn(reading.c) == 0;
    SectionLine& last = section.lines.back();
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
    return true;
}

}  // namespace

Section SectionOf(const QuadraticSolution& s, const EquationReading* typed) {
    Section section;
    if (typed != nullptr && AddReduction(section, s, *typed)) {
        return section;
    }
    if (s.verdict != Verdict::Shown) {
        return section;
    }
    if (!s.IsQuadratic()) {
        using Stage = SectionLine::Equation::Stage;
        section.lines.push_back({SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c}});
        if (sgn(s.b) != 0 && sgn(s.c) != 0) {
            section.lines.push_back(
                {SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c, Stage::NumberMoved}});
        }
        // x = -c is the root already.
        if (sgn(s.b) != 0 && s.b != 1) {
            section.lines.push_back(
                {SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c, Stage::Divided}});
        }
        return section;
    }
    assert(s.kind != RootKind::Linear && s.kind != RootKind::None);
    section.lines.push_back(RootsLine(s));
    // a·x² = a·x·x says nothing the roots line does not.
    if (sgn(s.b) != 0 || sgn(s.c) != 0) {
        section.lines.push_back(FactorisationLine(s));
    }
    section.lines.push_back(
        {SectionLine::Kind::Vieta,
         SectionLine::Check{s.roots[0] + s.roots[1], s.roots[0] * s.roots[1], -s.b / s.a, s.c / s.a,
                            s.kind == RootKind::Complex}});
    section.lines.push_back({SectionLine::Kind::Vertex, SectionLine::Point{s.vertexX, s.vertexY}});
    return section;
}

}  // namespace torvilek
