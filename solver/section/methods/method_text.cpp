/*
 * Builds the text that the method writers share. A MethodWriting reads one solution and fills two
 * lists: the lines in the order they are shown, and the roots already stated. A writer opens with
 * the equation, adds its working and roots, and calls Close last for the checks and the answer.
 * Numbers that stand together are all given to one OneNotation before its style is taken, so they
 * are written alike. The free functions write operands and answers and test quotients exactly.
 */
#include "solver/section/methods/method_text.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <stdexcept>

#include "solver/notation/equation_text.h"
#include "solver/section/step_words.h"

namespace torvilek {

namespace {

// The most characters a line of working has with the numbers put in or a check's with the values
// of its terms: past it, as wide as the section's widest lines, they are left out.
constexpr std::size_t kLongestWorking = 72;

// Counts the bytes that do not continue a UTF-8 sequence, which gives code points: «√5» takes four
// bytes but counts as 2. A limit in bytes would cut Cyrillic lines far too early.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

const char* Relation(bool exact) {
    return exact ? " = " : " ≈ ";
}

std::vector<EquationTerm> Terms(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    std::vector<EquationTerm> terms;
    // Pointers keep the loop from copying the big numbers. Zero coefficients are skipped, so the
    // list may be empty when all three are zero.
    for (const auto& [coefficient, power] : {std::pair{&a, 2}, {&b, 1}, {&c, 0}}) {
        if (sgn(*coefficient) != 0) {
            terms.push_back({*coefficient, power});
        }
    }
    return terms;
}

// The real roots ascending, each once: X1 is the root of -b + √D, the larger for a > 0.
std::vector<Surd> Ascending(const QuadraticSolution& s) {
    if (s.kind == RootKind::Double || s.kind == RootKind::Linear) {
        return {s.roots[0]};
    }
    // Dividing by a negative a turns the order round: (-1, 2, 8) has √D = 6, so the roots are (-2
    // + 6)/(-2) = -2 and (-2 - 6)/(-2) = 4, already ascending.
    if (sgn(s.a) > 0) {
        return {s.roots[1], s.roots[0]};
    }
    return {s.roots[0], s.roots[1]};
}

// A term of a·r² + b·r + c with r put in, and its value.
struct CheckTerm {
    mpq_class coefficient;
    int power;
    mpq_class value;
};

// The sign a term is joined with: a zero value keeps the sign its term is written with.
std::string Sign(int sign, bool first) {
    if (first) {
        return sign < 0 ? "-" : "";
    }
    return sign < 0 ? " - " : " + ";
}

// One term with r put in: «7 · 3», «3²», «(1/3) · (-2)²», «12».
std::string Substituted(const CheckTerm& term, const SchoolStyle& style, const std::string& root) {
    // Only the magnitude is written here, since JoinedTerms has put the sign in front.
    const mpq_class magnitude = abs(term.coefficient);
    if (term.power == 0) {
        return Operand(magnitude, style);
    }
    std::string text = magnitude == 1 ? std::string() : Operand(magnitude, style) + " · ";
    text += root;
    if (term.power == 2) {
        text += "²";
    }
    return text;
}

// The terms with r put in, «3² - 7 · 3 + 12».
std::string JoinedTerms(const std::vector<CheckTerm>& terms, const SchoolStyle& style,
                        const std::string& root) {
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        text += Sign(sgn(terms[i].coefficient), i == 0);
        text += Substituted(terms[i], style, root);
    }
    return text;
}

// Their values, «9 - 21 + 12».
std::string JoinedValues(const std::vector<CheckTerm>& terms, const SchoolStyle& style) {
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const CheckTerm& term = terms[i];
        // For (2, -7, 0) and r = 0 this gives «0 - 0», matching «2 · 0² - 7 · 0» sign for sign.
        text += Sign(sgn(term.value) != 0 ? sgn(term.value) : sgn(term.coefficient), i == 0);
        text += WriteNumber(abs(term.value), style).text;
    }
    return text;
}

// «Проверка: 3² - 7 · 3 + 12 = 9 - 21 + 12 = 0 — верно» for the rational root r; none where a
// number would be rounded, which would show arithmetic that is not true.
std::optional<std::string> CheckLine(const QuadraticSolution& s, const mpq_class& r,
                                     DecimalSeparator separator) {
    std::vector<CheckTerm> terms;
    OneNotation notation;
    notation.With(r);
    mpq_class sum;
    for (const auto& [coefficient, power] : {std::pair{&s.a, 2}, {&s.b, 1}, {&s.c, 0}}) {
        if (sgn(*coefficient) == 0) {
            continue;
        }
        mpq_class value = *coefficient;
        for (int i = 0; i < power; ++i) {
            value *= r;
        }
        // Both the coefficient and its value are shown, so both must be known before Rounded and
        // Style are asked.
        notation.With(*coefficient).With(value);
        sum += value;
        terms.push_back({*coefficient, power, std::move(value)});
    }
    // The arithmetic is exact, so any remainder means that the root is wrong and not that
    // precision was lost.
    if (sum != 0) {
        throw std::logic_error("a root that does not satisfy its equation");
    }
    if (notation.Rounded()) {
        return std::nullopt;
    }
    const SchoolStyle style = notation.Style(separator);
    std::string line = "Проверка: " + JoinedTerms(terms, style, Operand(r, style)) + " = ";
    // A single term has nothing to add up: «5 · 0² = 0» would only gain a second «= 0».
    if (terms.size() > 1) {
        std::string valued = line + JoinedValues(terms, style) + " = ";
        // The 9 is the length of the ending «0 — верно» added below. A line that would be too long
        // loses its values but keeps the substitution.
        if (Characters(valued) + 9 <= kLongestWorking) {
            line = std::move(valued);
        }
    }
    return line + "0 — верно";
}

}  // namespace

std::string Operand(const mpq_class& value, const SchoolStyle& style) {
    std::string text = WriteNumber(value, style).text;
    // Brackets keep a sign or a fraction bar apart from what follows: -7 squared must read
    // «(-7)²», not «-7²».
    if (sgn(value) < 0 || text.find('/') != std::string::npos) {
        return "(" + text + ")";
    }
    return text;
}

std::string MethodWriting::Root(int index) const {
    assert(index == 1 || index == 2);
    return std::string(unknown) + (index == 1 ? "₁" : "₂");
}

std::string MethodWriting::EquationText(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                                        const mpq_class& right) const {
    const SchoolStyle style = OneNotation().With(a).With(b).With(c).With(right).Style(separator);
    return WriteTerms(Terms(a, b, c), unknown, style).text + " = " + WriteNumber(right, style).text;
}

void MethodWriting::Equation(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                             const mpq_class& right) {
    lines.push_back(EquationText(a, b, c, right));
}

void MethodWriting::Reduced() {
    const QuadraticSolution& s = solution;
    // The right side is zero, so dividing by a changes only the left: (2, 4, -6) becomes x² + 2x -
    // 3 = 0.
    const std::string equation = EquationText(1, s.b / s.a, s.c / s.a);
    if (s.a == 1) {
        lines.push_back(equation);
        return;
    }
    const SchoolStyle style = OneNotation().With(s.a).Style(separator);
    lines.push_back(kDivideBothSides + WriteNumber(s.a, style).text + ": " + equation);
}

// Even when `one` is set, x2 takes part in choosing the style, so callers with a single root pass
// it twice. Only the roots written here are added to stated.
void MethodWriting::Roots(const Surd& x1, const Surd& x2, bool one) {
    const SchoolStyle style = OneNotation().With(x1).With(x2).Style(separator);
    const SchoolText first = WriteSurd(x1, style);
    stated.push_back(x1);
    if (one) {
        lines.push_back(std::string(unknown) + Relation(first.exact) + first.text);
        return;
    }
    const SchoolText second = WriteSurd(x2, style);
    stated.push_back(x2);
    lines.push_back(Root(1) + Relation(first.exact) + first.text + ", " + Root(2) +
                    Relation(second.exact) + second.text);
}

void MethodWriting::Worked(const std::string& formula, const std::string& substituted,
                           const std::string& result) {
    std::string line = formula + substituted + result;
    // The fallback drops just the middle part, so the formula and its result remain: «D = b² - 4ac
    // = 1». With an empty result the formula stands alone.
    lines.push_back(Characters(line) <= kLongestWorking ? std::move(line) : formula + result);
}

void MethodWriting::WhatItSays(std::string_view name, int sign) {
    const std::string d(name);
    if (sign > 0) {
        lines.push_back(d + " > 0, значит, уравнение имеет два корня");
    } else if (sign == 0) {
        lines.push_back(d + " = 0, значит, уравнение имеет один корень");
    } else {
        lines.push_back(d + " < 0, значит, действительных корней нет");
    }
}

void MethodWriting::Close() {
    const QuadraticSolution& s = solution;
    // The check substitutes the rational part alone, which is the whole root for these two kinds.
    // Other kinds go straight to the answer.
    if (s.kind == RootKind::Rational || s.kind == RootKind::Double) {
        for (const Surd& root : Ascending(s)) {
            if (std::optional<std::string> line = CheckLine(s, root.rational, separator)) {
                lines.push_back(std::move(*line));
            }
        }
    }
    lines.push_back(AnswerLine(s, separator));
}

std::string AnswerLine(const QuadraticSolution& s, DecimalSeparator separator) {
    // No unknown is left here, just c = 0: true for any number when c is zero, otherwise for none.
    if (s.kind == RootKind::None) {
        return sgn(s.c) == 0 ? "Ответ: любое число." : "Ответ: корней нет.";
    }
    if (s.kind == RootKind::Complex) {
        return "Ответ: корней нет.";
    }
    const std::vector<Surd> roots = Ascending(s);
    OneNotation notation;
    for (const Surd& root : roots) {
        // Every root is gathered before the style is taken, so the answer does not mix notations.
        notation.With(root);
    }
    const SchoolStyle style = notation.Style(separator);
    std::string line = "Ответ: ";
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const SchoolText written = WriteSurd(roots[i], style);
        line += (i == 0 ? "" : "; ") + std::string(written.exact ? "" : "≈ ") + written.text;
    }
    return line + ".";
}

std::string LinearAnswerLine(const mpq_class& b, const mpq_class& c, const SchoolStyle& style) {
    if (sgn(b) == 0) {
        return sgn(c) == 0 ? "Ответ: любое число." : "Ответ: корней нет.";
    }
    // The test above has ruled out b = 0, so the division is defined; 2x - 3 = 0 gives 3/2.
    const mpq_class root = -c / b;
    const SchoolText written = WriteNumber(root, style);
    return "Ответ: " + std::string(written.exact ? "" : "≈ ") + written.text + ".";
}

bool WholeQuotient(const mpq_class& n, const mpq_class& d) {
    assert(sgn(d) != 0);
    // Whole operands are tested for divisibility without building a quotient. Otherwise the
    // reduced quotient must have denominator 1, as 1/2 over 1/4 does, being 2.
    if (n.get_den() == 1 && d.get_den() == 1) {
        return mpz_divisible_p(n.get_num_mpz_t(), d.get_num_mpz_t()) != 0;
    }
    return mpq_class(n / d).get_den() == 1;
}

bool EvenQuotient(const mpq_class& n, const mpq_class& d) {
    if (!WholeQuotient(n, d)) {
        return false;
    }
    // Zero is even, and it has no set bit for the scans below to find.
    if (sgn(n) == 0) {
        return true;
    }
    if (n.get_den() == 1 && d.get_den() == 1) {
        // n = d·m is even in m exactly when n holds more factors of two than d.
        return mpz_scan1(n.get_num_mpz_t(), 0) > mpz_scan1(d.get_num_mpz_t(), 0);
    }
    // WholeQuotient has shown that the denominator is 1, so the numerator is the quotient itself.
    const mpq_class quotient = n / d;
    return mpz_even_p(quotient.get_num_mpz_t()) != 0;
}

}  // namespace torvilek
