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

SectionLine::Step::Move MoveOf(const EquationReading& reading, ReductionStep::Kind kind) {
    using Move = SectionLine::Step::Move;
    switch (kind) {
        case ReductionStep::Kind::Expanded: {
            const bool brackets = std::any_of(
                reading.typed.begin(), reading.typed.end(),
                [](const TypedPiece& piece) { return piece.kind == TypedPiece::Kind::Open; });
            return brackets ? Move::OpenBrackets : Move::MultiplyOut;
        }
        case ReductionStep::Kind::MovedLeft:
            return Move::MoveLeft;
        case ReductionStep::Kind::Collected:
            return Move::Collect;
        case ReductionStep::Kind::Multiplied:
            break;
    }
    return Move::MultiplyBoth;
}

// A reading of the solution's own coefficients.
bool ReadsThese(const EquationReading& reading, const QuadraticSolution& s) {
    return reading.Read() && reading.a == s.a && reading.b == s.b && reading.c == s.c;
}

// The typed equation and its steps, for a reading of the solution's own coefficients.
void AddReduction(Section& section, const QuadraticSolution& s, const EquationReading& reading) {
    if (!ReadsThese(reading, s)) {
        return;
    }
    section.unknown = reading.unknown;
    section.lines.push_back({SectionLine::Kind::TypedEquation, SectionLine::Typed{reading.typed}});
    for (const ReductionStep& step : reading.steps) {
        // A rounded line would show arithmetic that is not true; the next step goes on exactly.
        if (NotationOf(step).Rounded()) {
            continue;
        }
        section.lines.push_back(
            {SectionLine::Kind::Reduction,
             SectionLine::Step{MoveOf(reading, step.kind), step, reading.unknown}});
    }
}

}  // namespace

Section SectionOf(const QuadraticSolution& s, const EquationReading* typed) {
    Section section;
    if (typed != nullptr) {
        AddReduction(section, s, *typed);
    }
    if (s.verdict != Verdict::Shown) {
        return section;
    }
    if (!s.IsQuadratic()) {
        section.lines.push_back({SectionLine::Kind::Linear, SectionLine::Equation{s.b, s.c}});
        section.lines.push_back({SectionLine::Kind::LinearAnswer, SectionLine::Equation{s.b, s.c}});
        return section;
    }
    assert(s.kind != RootKind::Linear && s.kind != RootKind::None);
    section.methods = MethodsOf(s, section.unknown);
    section.methodsAt = section.lines.size();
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
