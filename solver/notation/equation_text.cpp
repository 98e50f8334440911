/*
 * Turns the equation reader's results into printed lines. For a reduction step, NotationOf gathers
 * its numbers, StepNotation settles on one notation and ForUnknown adjusts the style; the
 * separator overload of WriteReductionStep chains these and hands the style to the other overload,
 * which writes both sides.
 */
#include "solver/notation/equation_text.h"

#include <algorithm>
#include <cassert>

#include "solver/notation/typed_text.h"

namespace torvilek {

std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator) {
    return WriteTypedPieces(typed, separator);
}

OneNotation NotationOf(const ReductionStep& step) {
    OneNotation notation;
    for (const auto* side : {&step.left, &step.right}) {
        for (const EquationTerm& term : *side) {
            notation.With(term.coefficient);
        }
    }
    // The factor counts only for these two kinds; for other steps it must not sway the notation.
    if (step.kind == ReductionStep::Kind::Multiplied || step.kind == ReductionStep::Kind::Divided) {
        notation.With(step.factor);
    }
    return notation;
}

Notation StepNotation(const ReductionStep& step) {
    const OneNotation notation = NotationOf(step);
    return step.fractions ? notation.Preferring(Notation::Fractions) : notation.Chosen();
}

SchoolStyle ForUnknown(SchoolStyle style, std::string_view unknown) {
    // The exponent marks the readers take, Latin and Cyrillic.
    for (const std::string_view mark : {"e", "E", "е", "Е"}) {
        // The flag is only ever cleared here, so a style that arrives without exponents keeps it
        // that way.
        style.exponents = style.exponents && unknown != mark;
    }
    return style;
}

SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              const SchoolStyle& style) {
    SchoolText left = WriteTerms(step.left, unknown, style);
    const SchoolText right = WriteTerms(step.right, unknown, style);
    left.text += " = " + right.text;
    // One rounded side makes the whole line inexact.
    left.exact = left.exact && right.exact;
    return left;
}

SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              DecimalSeparator separator) {
    return WriteReductionStep(step, unknown,
                              ForUnknown(LineStyle(StepNotation(step), separator), unknown));
}

std::string WriteReadingLine(const EquationReading& reading, DecimalSeparator separator) {
    // The coefficients are used only when the text was read; otherwise the reason is the whole
    // line.
    if (!reading.Read()) {
        return reading.reason;
    }
    const SchoolStyle style = SchoolStyle::For(separator);
    return "a = " + WriteNumber(reading.a, style).text +
           ", b = " + WriteNumber(reading.b, style).text +
           ", c = " + WriteNumber(reading.c, style).text;
}

}  // namespace torvilek
