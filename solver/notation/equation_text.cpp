#include "solver/notation/equation_text.h"

#include <algorithm>
#include <cassert>

namespace torvilek {

std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator) {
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
    if (step.kind == ReductionStep::Kind::Multiplied) {
        notation.With(step.factor);
    }
    return notation;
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
    return WriteReductionStep(step, unknown, NotationOf(step).Style(separator));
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
