#include "solver/section/methods/method_text.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "solver/notation/equation_text.h"

namespace torvilek {

namespace {

// The most characters a check's line has with the values of its terms: past it, as wide as the
// section's widest lines, the values are left out and the sum's 0 follows the substitution.
constexpr std::size_t kLongestCheck = 72;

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
    if (sgn(s.a) > 0) {
        return {s.roots[1], s.roots[0]};
    }
    return {s.roots[0], s.roots[1]};
}

// One side of a check: each term of a·r² + b·r + c with r put in, or its value, joined by the
// signs of the terms.
struct CheckTerm {
    mpq_class coefficient;
    int power;
    mpq_class value;
};

std::string Joined(const std::vector<CheckTerm>& terms, const SchoolStyle& style,
                   const std::string& root, bool values) {
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const CheckTerm& term = terms[i];
        // A zero value keeps the sign its term is written with.
        const int sign = values && sgn(term.value) != 0 ? sgn(term.value) : sgn(term.coefficient);
        text += i == 0 ? (sign < 0 ? "-" : "") : (sign < 0 ? " - " : " + ");
        if (values) {
            text += WriteNumber(abs(term.value), style).text;
            continue;
        }
        const mpq_class magnitude = abs(term.coefficient);
        const std::string factor =
            term.power == 0 || magnitude != 1 ? Operand(magnitude, style) : std::string();
        if (term.power == 0) {
            text += factor;
        } else {
            text += (factor.empty() ? "" : factor + " · ") + root + (term.power == 2 ? "²" : "");
        }
    }
    return text;
}

}  // namespace

std::string Operand(const mpq_class& value, const SchoolStyle& style) {
    const std::string text = WriteNumber(value, style).text;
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
    const std::string equation = EquationText(1, s.b / s.a, s.c / s.a);
    if (s.a == 1) {
        lines.push_back(equation);
        return;
    }
    const SchoolStyle style = OneNotation().With(s.a).Style(separator);
    lines.push_back("Разделим обе части на " + WriteNumber(s.a, style).text + ": " + equation);
}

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
    if (s.kind == RootKind::Rational || s.kind == RootKind::Double) {
        for (const Surd& root : Ascending(s)) {
            const mpq_class& r = root.rational;
            std::vector<CheckTerm> terms;
            OneNotation notation;
            notation.With(r);
            for (const auto& [coefficient, power] : {std::pair{&s.a, 2}, {&s.b, 1}, {&s.c, 0}}) {
                if (sgn(*coefficient) == 0) {
                    continue;
                }
                const mpq_class value = power == 2   ? mpq_class(*coefficient * r * r)
                                        : power == 1 ? mpq_class(*coefficient * r)
                                                     : *coefficient;
                notation.With(*coefficient).With(value);
                terms.push_back({*coefficient, power, value});
            }
            // A rounded value would show arithmetic that is not true.
            if (notation.Rounded()) {
                continue;
            }
            mpq_class sum;
            for (const CheckTerm& term : terms) {
                sum += term.value;
            }
            if (sum != 0) {
                throw std::logic_error("a root that does not satisfy its equation");
            }
            const SchoolStyle style = notation.Style(separator);
            const std::string substituted =
                "Проверка: " + Joined(terms, style, Operand(r, style), false) + " = ";
            const std::string valued = substituted + Joined(terms, style, "", true) + " = ";
            const bool values = terms.size() > 1 && Characters(valued) + 9 <= kLongestCheck;
            lines.push_back((values ? valued : substituted) + "0 — верно");
        }
    }
    lines.push_back(AnswerLine(s, separator));
}

std::string AnswerLine(const QuadraticSolution& s, DecimalSeparator separator) {
    if (s.kind == RootKind::None) {
        return sgn(s.c) == 0 ? "Ответ: любое число." : "Ответ: корней нет.";
    }
    if (s.kind == RootKind::Complex) {
        return "Ответ: корней нет.";
    }
    const std::vector<Surd> roots = Ascending(s);
    OneNotation notation;
    for (const Surd& root : roots) {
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

std::string LinearAnswerLine(const mpq_class& b, const mpq_class& c, DecimalSeparator separator) {
    if (sgn(b) == 0) {
        return sgn(c) == 0 ? "Ответ: любое число." : "Ответ: корней нет.";
    }
    const mpq_class root = -c / b;
    const SchoolText written = WriteNumber(root, OneNotation().With(root).Style(separator));
    return "Ответ: " + std::string(written.exact ? "" : "≈ ") + written.text + ".";
}

}  // namespace torvilek
