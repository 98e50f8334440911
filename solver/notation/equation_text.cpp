#include "solver/notation/equation_text.h"

#include <algorithm>
#include <cassert>

#include "solver/reading/typed_characters.h"

namespace torvilek {

namespace {

std::string Superscript(int power) {
    assert(power >= 0);
    return *Superscripted(std::to_string(power));
}

// The unsigned part of a term: «5x²», «x», «(1/3)x», «0,5», «3(x - 1)».
SchoolText Monomial(const EquationTerm& term, std::string_view unknown, const SchoolStyle& style) {
    const mpq_class magnitude = abs(term.coefficient);
    if (term.power == 0 && term.factors.empty()) {
        return WriteNumber(magnitude, style);
    }
    SchoolText written = WriteMultiplier(magnitude, style);
    if (term.power > 0) {
        written.text += unknown;
    }
    if (term.power > 1) {
        written.text += Superscript(term.power);
    }
    written.text += WriteTypedPieces(term.factors, style.separator);
    return written;
}

}  // namespace

std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator) {
    return WriteTypedPieces(typed, separator);
}

std::string WriteTypedPieces(const std::vector<TypedPiece>& typed, DecimalSeparator separator) {
    using Kind = TypedPiece::Kind;
    std::string text;
    // A sign is unary at the start, after a bracket opens, after «=» and after «·», «/», «:».
    bool operand = false;
    for (const TypedPiece& piece : typed) {
        switch (piece.kind) {
            case Kind::Number: {
                std::string number = piece.text;
                std::replace(number.begin(), number.end(), '.', SeparatorChar(separator));
                text += number;
                break;
            }
            case Kind::Unknown:
                text += piece.text;
                break;
            case Kind::Plus:
                text += operand ? " + " : "";
                break;
            case Kind::Minus:
                text += operand ? " - " : "-";
                break;
            case Kind::Times:
                text += "·";
                break;
            case Kind::Divide:
                text += "/";
                break;
            case Kind::Ratio:
                text += ":";
                break;
            case Kind::Power:
                text += Superscript(piece.power);
                break;
            case Kind::Open:
            case Kind::Close:
                text += piece.text;
                break;
            case Kind::Equals:
                text += " = ";
                break;
        }
        operand = piece.kind == Kind::Number || piece.kind == Kind::Unknown ||
                  piece.kind == Kind::Power || piece.kind == Kind::Close;
    }
    return text;
}

OneNotation NotationOf(const ReductionStep& step) {
    OneNotation notation;
    for (const auto* side : {&step.left, &step.right}) {
        for (const EquationTerm& term : *side) {
            notation.With(term.coefficient);
        }
    }
    if (step.kind == ReductionStep::Kind::Multiplied || step.kind == ReductionStep::Kind::Divided) {
        notation.With(step.factor);
    }
    return notation;
}

SchoolStyle LineStyle(const ReductionStep& step, std::string_view unknown,
                      DecimalSeparator separator) {
    const OneNotation notation = NotationOf(step);
    SchoolStyle style =
        step.fractions ? notation.FractionStyle(separator) : notation.Style(separator);
    // The exponent marks the readers take, Latin and Cyrillic.
    for (const std::string_view mark : {"e", "E", "е", "Е"}) {
        style.exponents = style.exponents && unknown != mark;
    }
    return style;
}

SchoolText WriteTerms(const std::vector<EquationTerm>& terms, std::string_view unknown,
                      const SchoolStyle& style) {
    if (terms.empty()) {
        return {"0"};
    }
    SchoolText written;
    bool first = true;
    for (const EquationTerm& term : terms) {
        const bool negative = sgn(term.coefficient) < 0;
        if (first) {
            written.text += negative ? "-" : "";
        } else {
            written.text += negative ? " - " : " + ";
        }
        first = false;
        const SchoolText monomial = Monomial(term, unknown, style);
        written.text += monomial.text;
        written.exact = written.exact && monomial.exact;
    }
    return written;
}

SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              const SchoolStyle& style) {
    SchoolText left = WriteTerms(step.left, unknown, style);
    const SchoolText right = WriteTerms(step.right, unknown, style);
    left.text += " = " + right.text;
    left.exact = left.exact && right.exact;
    return left;
}

SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              DecimalSeparator separator) {
    return WriteReductionStep(step, unknown, LineStyle(step, unknown, separator));
}

std::string WriteReadingLine(const EquationReading& reading, DecimalSeparator separator) {
    if (!reading.Read()) {
        return reading.reason;
    }
    const SchoolStyle style = SchoolStyle::For(separator);
    return "a = " + WriteNumber(reading.a, style).text +
           ", b = " + WriteNumber(reading.b, style).text +
           ", c = " + WriteNumber(reading.c, style).text;
}

}  // namespace torvilek
