#include "solver/reading/equation_reduction.h"

#include <algorithm>
#include <string>
#include <utility>

#include "solver/notation/equation_text.h"
#include "solver/numbers/rounded_decimal.h"

namespace torvilek {

namespace {

// The terms of a polynomial, highest power first, zeros left out.
void AppendTerms(std::vector<EquationTerm>& terms, const Polynomial& p, bool negated = false) {
    for (int power = Degree(p); power >= 0; --power) {
        const mpq_class& coefficient = p[static_cast<std::size_t>(power)];
        if (sgn(coefficient) != 0) {
            terms.push_back({negated ? mpq_class(-coefficient) : coefficient, power});
        }
    }
}

// The number both sides are multiplied by: the coefficients' common denominator, negative when
// the highest power's coefficient is.
mpq_class StandardFactor(const Polynomial& p) {
    mpz_class denominator = 1;
    for (const mpq_class& coefficient : p) {
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), coefficient.get_den_mpz_t());
    }
    return !p.empty() && sgn(p.back()) < 0 ? mpq_class(-denominator) : mpq_class(denominator);
}

// The steps from the typed line to the standard form, leaving out any that would repeat the
// line before it.
std::vector<ReductionStep> Steps(const std::vector<Polynomial>& left,
                                 const std::vector<Polynomial>& right, const Polynomial& standard,
                                 const mpq_class& factor, const std::string& typedLine,
                                 const std::string& unknown) {
    using Kind = ReductionStep::Kind;
    ReductionStep expanded{Kind::Expanded, {}, {}};
    for (const Polynomial& term : left) {
        AppendTerms(expanded.left, term);
    }
    for (const Polynomial& term : right) {
        AppendTerms(expanded.right, term);
    }
    ReductionStep moved{Kind::MovedLeft, expanded.left, {}};
    for (const Polynomial& term : right) {
        AppendTerms(moved.left, term, true);
    }
    ReductionStep collected{Kind::Collected, {}, {}};
    AppendTerms(collected.left, Scaled(standard, 1 / factor));
    ReductionStep multiplied{Kind::Multiplied, {}, {}, factor};
    AppendTerms(multiplied.left, standard);

    std::vector<ReductionStep> steps;
    std::string line = typedLine;
    for (ReductionStep* step : {&expanded, &moved, &collected, &multiplied}) {
        // Compared in the typed line's way, each number in its own spelling: a line that only
        // spells a number the section's way («1/2» for «0.5») is no step.
        std::string text =
            WriteReductionStep(*step, unknown, SchoolStyle::For(DecimalSeparator::Point)).text;
        if (text != line) {
            line = std::move(text);
            steps.push_back(std::move(*step));
        }
    }
    return steps;
}

void Refuse(EquationReading& reading, EquationReading::Fault fault, std::string reason) {
    reading.fault = fault;
    reading.reason = std::move(reason);
    reading.position = 0;
}

}  // namespace

void Reduce(const std::vector<Polynomial>& left, const std::vector<Polynomial>& right,
            EquationReading& reading) {
    using Fault = EquationReading::Fault;
    Polynomial difference;
    for (const Polynomial& term : left) {
        difference = Sum(std::move(difference), term);
    }
    for (const Polynomial& term : right) {
        difference = Sum(std::move(difference), Negated(term));
    }
    if (Degree(difference) > 2) {
        Refuse(reading, Fault::Degree,
               "степень уравнения " + std::to_string(Degree(difference)) +
                   ": читаются уравнения не выше второй степени");
        return;
    }
    const mpq_class factor = StandardFactor(difference);
    const Polynomial standard = Scaled(difference, factor);
    if (std::any_of(standard.begin(), standard.end(), BeyondDoubles)) {
        Refuse(reading, Fault::NumberSize, "коэффициент уравнения больше, чем берут поля a, b и c");
        return;
    }
    reading.steps =
        Steps(left, right, standard, factor,
              WriteTypedEquation(reading.typed, DecimalSeparator::Point), reading.unknown);
    mpq_class* coefficients[] = {&reading.c, &reading.b, &reading.a};
    for (std::size_t i = 0; i < standard.size(); ++i) {
        *coefficients[i] = standard[i];
    }
}

}  // namespace torvilek
