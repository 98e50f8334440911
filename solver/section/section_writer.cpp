/*
 * Turns the data of a solved section into Russian text, one string for each section line.
 * WrittenLine takes the style from the line's notation and hands the line's parts to the writer
 * for its kind; WrittenLines runs this over the section and puts the pupil's letter in place of x;
 * WrittenSection then splices in the text of one method. The helpers pass number text together
 * with an exact flag, which decides between «=» and «≈» and sometimes between two layouts. A
 * line's kind must match the alternative held in its parts, because std::get throws on a mismatch.
 */
#include "solver/section/section_writer.h"

#include <cassert>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "solver/notation/equation_text.h"
#include "solver/notation/number_text.h"
#include "solver/notation/school_form.h"
#include "solver/numbers/unreachable.h"
#include "solver/section/methods/method_text.h"
#include "solver/section/methods/method_writer.h"
#include "solver/section/step_words.h"

namespace torvilek {

namespace {

// The factorisation line opens with it whether there are factors or not.
constexpr const char* kFactorisationHeading = "Разложение: ";
constexpr const char* kLinearHeading = "Уравнение линейное: ";

// The spaces belong to the sign, so callers join both sides to it directly.
const char* Relation(bool exact) {
    return exact ? " = " : " ≈ ";
}

// A number of a line related by «≈»: its 15-digit value, as the line's rounded numbers are, not
// an exact decimal longer than they.
SchoolText RoundedNumber(const mpq_class& value, const SchoolStyle& style) {
    // The flag is false even when 15 digits hold the value in full, since the line as a whole is
    // approximate.
    return {FormatNumber(Surd(value), style.separator), false};
}

// b·x + c with both numbers at 15 digits, 1 left out and -1 a bare minus, for a line whose
// polynomial has a rounded coefficient.
std::string RoundedLinear(const mpq_class& b, const mpq_class& c, const SchoolStyle& style) {
    const std::string magnitude = RoundedNumber(abs(b), style).text;
    // The test for 1 is made on the rounded text, so a coefficient that differs from 1 only past
    // the 15th digit is left out too. The sign comes from b itself, as magnitude was written from
    // abs(b).
    std::string text = (sgn(b) < 0 ? "-" : "") + (magnitude == "1" ? "" : magnitude) + "x";
    // A zero constant adds nothing, which lets LinearLine pass 0 to get the b·x side alone.
    if (sgn(c) != 0) {
        text += (sgn(c) < 0 ? " - " : " + ") + RoundedNumber(abs(c), style).text;
    }
    return text;
}

std::string LinearLine(const SectionLine::Equation& equation, const SchoolStyle& style) {
    const mpq_class& b = equation.b;
    const mpq_class& c = equation.c;
    // Tested before the stage is looked at, because the Divided stage divides by b. With b = 0 the
    // line reads 0 · x = -c: c = 0 gives «0 · x = 0» and any number is a root, c = 5 gives «0 · x
    // = -5» and no roots.
    if (sgn(b) == 0) {
        const SchoolText right = WriteNumber(-c, style);
        return kLinearHeading + std::string("0 · x") + Relation(right.exact) + right.text +
               (sgn(c) == 0 ? ", любое число — корень" : ", корней нет");
    }
    // In a line related by «≈» every number is its 15-digit value.
    using Stage = SectionLine::Equation::Stage;
    switch (equation.stage) {
        case Stage::Stated: {
            const SchoolText left = WritePolynomial(0, b, c, style);
            // One rounded coefficient changes the whole line: both numbers are written again by
            // RoundedLinear, so that exact and rounded forms don't mix.
            if (!left.exact) {
                return kLinearHeading + RoundedLinear(b, c, style) + " ≈ 0";
            }
            return kLinearHeading + left.text + " = 0";
        }
        case Stage::NumberMoved: {
            const SchoolText bx = WriteMultiplier(b, style);
            const SchoolText right = WriteNumber(-c, style);
            // Either side being inexact is enough to round both. The number moved to the right is
            // -c here as well, so its sign stays the same in both layouts.
            if (!bx.exact || !right.exact) {
                return kMoveTheNumberRight + RoundedLinear(b, 0, style) + " ≈ " +
                       RoundedNumber(-c, style).text;
            }
            return kMoveTheNumberRight + bx.text + "x = " + right.text;
        }
        case Stage::Divided: {
            const SchoolText divisor = WriteNumber(b, style);
            // b is not zero here, having been ruled out at the top. For b = 7, c = 12 this is
            // -12/7.
            const SchoolText x = WriteNumber(-c / b, style);
            if (!x.exact) {
                return kDivideBothSides + RoundedNumber(b, style).text + ": x ≈ " + x.text;
            }
            return kDivideBothSides + divisor.text + ": x = " + x.text;
        }
    }
    Unreachable();
}

// «Точный ответ» heads exact values only.
const char* AnswerHeading(bool exact) {
    return exact ? "Точный ответ: " : "Ответ приближённо: ";
}

// Both roots in the line's one notation, so the conjugates are written alike; the heading is the
// kind's, or for complex roots the notation's.
std::string RootsLine(const SectionLine& line, const SchoolStyle& style) {
    const auto& roots = std::get<SectionLine::Roots>(line.parts);
    const bool complex = line.kind == SectionLine::Kind::ComplexRoots;
    // Real roots have separate kinds for exact and approximate, while complex roots share one
    // kind, so for them only the notation tells which heading applies.
    const bool exact =
        complex ? line.notation != Notation::Rounded : line.kind == SectionLine::Kind::ExactRoots;
    const SchoolText x1 = WriteSurd(roots.x1, style);
    // A double root is written once, from x1; x2 is not read.
    if (roots.twice) {
        return AnswerHeading(exact) + std::string("X1 = X2") + Relation(x1.exact) + x1.text;
    }
    const SchoolText x2 = WriteSurd(roots.x2, style);
    assert(!exact || (x1.exact && x2.exact));
    const std::string both =
        "X1" + std::string(Relation(x1.exact)) + x1.text + ";  X2" + Relation(x2.exact) + x2.text;
    return AnswerHeading(exact) +
           (complex ? "действительных корней нет; комплексные: " + both : both);
}

// A root of 0 leaves the bare factor x, which needs no brackets: x(x - 3), not (x)(x - 3).
std::string Bracketed(const std::string& factor) {
    return factor == "x" ? factor : "(" + factor + ")";
}

// (v·x − u) for the root u/v in lowest terms.
std::string WholeFactor(const mpq_class& root) {
    // A canonical mpq_class keeps its denominator positive, so the sign of the root is the sign of
    // u. Root 4/3 gives (3x - 4), root -4/3 gives (3x + 4), and root 5 gives (x - 5) with v = 1
    // left out.
    const mpz_class& u = root.get_num();
    const mpz_class& v = root.get_den();
    if (sgn(u) == 0) {
        return "x";
    }
    const std::string vx = (v == 1 ? "" : v.get_str()) + "x";
    return "(" + vx + (sgn(u) > 0 ? " - " : " + ") + mpz_class(abs(u)).get_str() + ")";
}

// k·(v1·x − u1)(v2·x − u2) with whole numbers.
std::string WholeFactorisation(const SectionLine::Factors& factors, const mpq_class& k) {
    // A multiplier of 1 disappears and -1 leaves just its minus, as in -(x - 2)(x + 3).
    const std::string multiplier = k == 1 ? "" : k == -1 ? "-" : k.get_str();
    if (factors.twice) {
        return multiplier + WholeFactor(factors.x1.rational) + "²";
    }
    std::string first = WholeFactor(factors.x1.rational);
    std::string second = WholeFactor(factors.x2.rational);
    // A bare x goes in front, next to the multiplier: 2x(x - 3) and not 2(x - 3)x.
    if (second == "x") {
        std::swap(first, second);
    }
    return multiplier + first + second;
}

// Builds the product over the roots, a(x - x1)(x - x2), and, where a whole multiplier is set, the
// product with whole numbers too. Which of them appear depends on whether the first is exact and
// differs from the second.
std::string FactorisationLine(const SectionLine::Factors& factors, const SchoolStyle& style) {
    const SchoolText polynomial = WritePolynomial(factors.a, factors.b, factors.c, style);
    const SchoolText multiplier = WriteMultiplier(factors.a, style);
    const SchoolText first = WriteDifference("x", factors.x1, style);
    std::string product;
    // Covers the multiplier and the roots but not the polynomial, whose own flag is joined in only
    // for the line without whole factors.
    bool exact = multiplier.exact && first.exact;
    if (factors.twice) {
        product = first.text == "x" ? "x²" : "(" + first.text + ")²";
    } else {
        const SchoolText second = WriteDifference("x", factors.x2, style);
        exact = exact && second.exact;
        // Same order as in WholeFactorisation, a bare x first. This also keeps the two texts
        // comparable below.
        product = second.text == "x" ? "x" + Bracketed(first.text)
                                     : Bracketed(first.text) + Bracketed(second.text);
    }
    std::string line = std::string(kFactorisationHeading) + polynomial.text;
    const std::string roots = multiplier.text + product;
    if (factors.wholeMultiplier) {
        // Exact whole factors beat a product of rounded roots, which is left out.
        assert(polynomial.exact);
        const std::string whole = WholeFactorisation(factors, *factors.wholeMultiplier);
        // The product over the roots is dropped when it is rounded or reads the same as the whole
        // one. For x² - 3x + 2 both are (x - 2)(x - 1), so it appears once; for 3x² - 7x + 4 they
        // differ and both are shown.
        return line + (exact && roots != whole ? " = " + roots : "") + " = " + whole;
    }
    return line + Relation(polynomial.exact && exact) + roots;
}

// One half of the check: what the roots give, beside what the coefficients say it must be.
std::string VietaPart(const char* name, const Surd& found, const mpq_class& expected,
                      const char* formula, const SchoolStyle& style) {
    const std::string prefix = std::string(name);
    // Compares exact rationals, not their texts, so rounding can't hide or cause a mismatch. A sum
    // or product that still holds a square root counts as not matching.
    if (found.IsRational() && found.rational == expected) {
        const SchoolText value = WriteNumber(expected, style);
        if (value.exact) {
            return prefix + " = " + value.text + " = " + formula;
        }
        // The equality with the formula is exact even when its value can't be written exactly, so
        // the formula moves ahead and «≈» applies to the value alone.
        return prefix + " = " + formula + " ≈ " + value.text;
    }
    return prefix + " = " + WriteSurd(found, style).text + ", " + formula + " = " +
           WriteNumber(expected, style).text + ": не сходится";
}

std::string VietaLine(const SectionLine::Check& check, const SchoolStyle& style) {
    // Beside «корней нет» in the working, the check would read as if of real roots.
    return std::string(check.complexRoots ? "Проверка по теореме Виета для комплексных корней: "
                                          : "Проверка по теореме Виета: ") +
           VietaPart("X1 + X2", check.sum, check.expectedSum, "-b/a", style) + ";  " +
           VietaPart("X1 · X2", check.product, check.expectedProduct, "c/a", style);
}

// Each coordinate carries its own mark, as one can be exact while the other is rounded.
std::string Coordinate(const SchoolText& written) {
    return (written.exact ? "" : "≈ ") + written.text;
}

std::string VertexLine(const SectionLine::Point& vertex, const SchoolStyle& style) {
    const SchoolText wx = WriteNumber(vertex.x, style);
    const SchoolText wy = WriteNumber(vertex.y, style);
    return "Вершина параболы: (" + Coordinate(wx) + "; " + Coordinate(wy) + "), ось симметрии x" +
           Relation(wx.exact) + wx.text;
}

// What the step did, as a teacher says it before the step's line.
std::string Caption(const SectionLine::Step& step, const SchoolStyle& style) {
    using Move = SectionLine::Step::Move;
    switch (step.move) {
        case Move::OpenBrackets:
            return "Раскроем скобки";
        case Move::MultiplyOut:
            return "Выполним умножение и деление";
        case Move::MoveLeft:
            return "Перенесём все слагаемые в левую часть";
        case Move::Collect:
            return "Приведём подобные слагаемые";
        case Move::MultiplyBoth:
            // The factor is read just for the two moves that multiply or divide both sides; the
            // other captions are fixed words.
            return kMultiplyBothSides + WriteNumber(step.terms.factor, style).text;
        case Move::DivideBoth:
            return kDivideBothSides + WriteNumber(step.terms.factor, style).text;
    }
    Unreachable();
}

// What an equality without the unknown says of the equation, after it.
std::string EqualityVerdict(SectionLine::Equality equality) {
    using Equality = SectionLine::Equality;
    switch (equality) {
        case Equality::None:
            // An empty verdict lets callers append the result without a test.
            return "";
        case Equality::True:
            return " — верное равенство: корень — любое число";
        case Equality::False:
            return " — неверное равенство, значит, корней нет";
        case Equality::TrueOnceCollected:
            return " — после приведения подобных слагаемых верное равенство: корень — любое число";
        case Equality::FalseOnceCollected:
            return " — после приведения подобных слагаемых неверное равенство, значит, корней нет";
    }
    Unreachable();
}

std::string ReductionLine(const SectionLine::Step& step, const SchoolStyle& lineStyle) {
    // The style is fitted to the step's own letter, and serves both the caption's factor and the
    // terms.
    const SchoolStyle style = ForUnknown(lineStyle, step.unknown);
    return Caption(step, style) + ": " + WriteReductionStep(step.terms, step.unknown, style).text +
           EqualityVerdict(step.equality);
}

std::string Sentence(SectionLine::Phrase phrase) {
    switch (phrase) {
        case SectionLine::Phrase::NoRealFactors:
            return std::string(kFactorisationHeading) +
                   "не раскладывается на множители с действительными коэффициентами";
    }
    Unreachable();
}

// The lines of the solution itself write the unknown as the Latin x, the only Latin letter their
// Russian words and numbers leave: the pupil's letter in its place. The typed line and the
// reduction are written in it already.
std::string InLetter(std::string line, SectionLine::Kind kind, const std::string& unknown) {
    using Kind = SectionLine::Kind;
    if (unknown == "x" || kind == Kind::TypedEquation || kind == Kind::Reduction) {
        return line;
    }
    std::string written;
    written.reserve(line.size());
    // Going byte by byte is sound in UTF-8: the bytes of a Cyrillic letter or a sign such as «≈»
    // are all above the ASCII range, so none can equal 'x'. The capital X of X1 and X2 is left
    // alone. A new string is built because the letter may take more than one byte.
    for (const char c : line) {
        if (c == 'x') {
            written += unknown;
        } else {
            written += c;
        }
    }
    return written;
}

}  // namespace

std::string WrittenLine(const SectionLine& line, DecimalSeparator separator) {
    using Kind = SectionLine::Kind;
    const SchoolStyle style = LineStyle(line.notation, separator);
    switch (line.kind) {
        case Kind::ExactRoots:
        case Kind::ApproximateRoots:
        case Kind::ComplexRoots:
            return RootsLine(line, style);
        case Kind::Factorisation:
            return FactorisationLine(std::get<SectionLine::Factors>(line.parts), style);
        case Kind::Vieta:
            return VietaLine(std::get<SectionLine::Check>(line.parts), style);
        case Kind::Vertex:
            return VertexLine(std::get<SectionLine::Point>(line.parts), style);
        case Kind::Linear:
            return LinearLine(std::get<SectionLine::Equation>(line.parts), style);
        case Kind::Sentence:
            return Sentence(std::get<SectionLine::Phrase>(line.parts));
        case Kind::TypedEquation: {
            const auto& typed = std::get<SectionLine::Typed>(line.parts);
            // Takes the separator rather than the style, since the typed pieces don't follow the
            // line's notation.
            return WriteTypedEquation(typed.pieces, separator) + EqualityVerdict(typed.equality);
        }
        case Kind::Reduction:
            return ReductionLine(std::get<SectionLine::Step>(line.parts), style);
        case Kind::LinearAnswer: {
            const auto& equation = std::get<SectionLine::Equation>(line.parts);
            // Shares the Equation parts with Kind::Linear, but the stage plays no role here.
            return LinearAnswerLine(equation.b, equation.c, style);
        }
    }
    Unreachable();
}

SchoolStyle PolynomialStyle(const QuadraticSolution& solution, DecimalSeparator separator) {
    return LineStyle(PolynomialNotation(solution), separator);
}

std::vector<std::string> WrittenLines(const Section& section, DecimalSeparator separator) {
    std::vector<std::string> lines;
    lines.reserve(section.lines.size());
    for (const SectionLine& line : section.lines) {
        // Exactly one text per section line, in the same order; WrittenSection relies on this when
        // it uses methodsAt as an index.
        lines.push_back(InLetter(WrittenLine(line, separator), line.kind, section.unknown));
    }
    return lines;
}

std::vector<std::string> WrittenSection(const Section& section, DecimalSeparator separator,
                                        std::optional<Method> chosen) {
    std::vector<std::string> lines = WrittenLines(section, separator);
    // Without a method block the lines stand as they are and chosen has no effect.
    if (!section.methods) {
        return lines;
    }
    const MethodBlock& block = *section.methods;
    std::vector<std::string> written;
    // A chosen method goes through Shown, which settles the one to write; with no choice the first
    // of the block is taken, so block.methods must not be empty then.
    WriteMethod(block, chosen ? block.Shown(*chosen) : block.methods.front(), separator, written);
    // methodsAt counts section lines and must not exceed their number; equal to it, the block
    // lands at the end. The method's text is inserted after InLetter has run, so the letter
    // replacement doesn't touch it.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(section.methodsAt),
                 std::make_move_iterator(written.begin()), std::make_move_iterator(written.end()));
    return lines;
}

}  // namespace torvilek
