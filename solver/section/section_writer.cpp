#include "solver/section/section_writer.h"

#include <utility>

#include "solver/notation/equation_text.h"
#include "solver/notation/school_form.h"

namespace torvilek {

namespace {

const char* Relation(bool exact) {
    return exact ? " = " : " ≈ ";
}

std::string LinearLine(const SectionLine::Equation& equation, DecimalSeparator separator) {
    using Stage = SectionLine::Equation::Stage;
    const mpq_class& b = equation.b;
    const mpq_class& c = equation.c;
    if (sgn(b) == 0) {
        const SchoolStyle style = OneNotation().With(mpq_class(-c)).Style(separator);
        const SchoolText right = WriteNumber(-c, style);
        return "Уравнение линейное: 0 · x" + std::string(Relation(right.exact)) + right.text +
               (sgn(c) == 0 ? ", любое число — корень" : ", корней нет");
    }
    // The three lines of one equation in one notation.
    const mpq_class root = -c / b;
    const SchoolStyle style = OneNotation().With(b).With(c).With(root).Style(separator);
    switch (equation.stage) {
        case Stage::Stated: {
            const SchoolText left = WritePolynomial(0, b, c, style);
            return "Уравнение линейное: " + left.text + Relation(left.exact) + "0";
        }
        case Stage::NumberMoved: {
            const SchoolText bx = WriteMultiplier(b, style);
            const SchoolText right = WriteNumber(-c, style);
            return "Перенесём число в правую часть: " + bx.text + "x" +
                   Relation(bx.exact && right.exact) + right.text;
        }
        case Stage::Divided:
            break;
    }
    const SchoolText divisor = WriteNumber(b, style);
    const SchoolText x = WriteNumber(root, style);
    return "Разделим обе части на " + divisor.text + ": x" + Relation(x.exact) + x.text;
}

// «Точный ответ» heads exact values only.
const char* AnswerHeading(bool exact) {
    return exact ? "Точный ответ: " : "Ответ приближённо: ";
}

std::string RootsLine(const SectionLine::Roots& roots, bool complex, DecimalSeparator separator) {
    // Both roots in one notation, so the conjugates are written alike.
    const SchoolStyle style = OneNotation().With(roots.x1).With(roots.x2).Style(separator);
    const SchoolText x1 = WriteSurd(roots.x1, style);
    if (roots.twice) {
        return AnswerHeading(x1.exact) + std::string("X1 = X2") + Relation(x1.exact) + x1.text;
    }
    const SchoolText x2 = WriteSurd(roots.x2, style);
    const std::string both =
        "X1" + std::string(Relation(x1.exact)) + x1.text + ";  X2" + Relation(x2.exact) + x2.text;
    return AnswerHeading(x1.exact && x2.exact) +
           (complex ? "действительных корней нет; комплексные: " + both : both);
}

// x − root with its signs merged: «x - 4/3», «x + 7/2», «x + 1 - √2», «x - (1 + √5)/2», and
// «x + (1 - √5)/2» for the root (-1 + √5)/2, so that no bracket starts with a minus.
SchoolText Factor(const Surd& root, const SchoolStyle& style) {
    if (root.IsRational() && sgn(root.rational) == 0) {
        return {"x", true};
    }
    const SchoolText written = WriteSurd(root, style);
    if (written.exact && written.text.front() == '(') {
        if (sgn(root.rational) < 0) {
            return {"x + " + WriteSurd(-root, style).text, true};
        }
        return {"x - " + written.text, true};
    }
    if (!written.exact) {
        // Rounded half away from zero, the opposite has the same digits: no second rounding,
        // which for long numbers costs more than the rest of the line.
        if (written.text.front() == '-') {
            return {"x + " + written.text.substr(1), false};
        }
        return {"x - " + written.text, false};
    }
    const SchoolText opposite = WriteSurd(-root, style);
    if (opposite.text.front() == '-') {
        return {"x - " + opposite.text.substr(1), opposite.exact};
    }
    return {"x + " + opposite.text, opposite.exact};
}

std::string Bracketed(const std::string& factor) {
    return factor == "x" ? factor : "(" + factor + ")";
}

// (v·x − u) for the root u/v in lowest terms.
std::string WholeFactor(const mpq_class& root) {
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
    const std::string multiplier = k == 1 ? "" : k == -1 ? "-" : k.get_str();
    if (factors.twice) {
        return multiplier + WholeFactor(factors.x1.rational) + "²";
    }
    std::string first = WholeFactor(factors.x1.rational);
    std::string second = WholeFactor(factors.x2.rational);
    if (second == "x") {
        std::swap(first, second);
    }
    return multiplier + first + second;
}

std::string FactorisationLine(const SectionLine::Factors& factors, DecimalSeparator separator) {
    const SchoolStyle style = OneNotation()
                                  .With(factors.a)
                                  .With(factors.b)
                                  .With(factors.c)
                                  .With(factors.x1)
                                  .With(factors.x2)
                                  .Style(separator);
    const SchoolText polynomial = WritePolynomial(factors.a, factors.b, factors.c, style);
    const SchoolText multiplier = WriteMultiplier(factors.a, style);
    const SchoolText first = Factor(factors.x1, style);
    std::string product;
    bool exact = polynomial.exact && multiplier.exact && first.exact;
    if (factors.twice) {
        product = first.text == "x" ? "x²" : "(" + first.text + ")²";
    } else {
        const SchoolText second = Factor(factors.x2, style);
        exact = exact && second.exact;
        product = second.text == "x" ? "x" + Bracketed(first.text)
                                     : Bracketed(first.text) + Bracketed(second.text);
    }
    std::string line =
        "Разложение: " + polynomial.text + Relation(exact) + multiplier.text + product;
    if (exact && factors.wholeMultiplier) {
        line += " = " + WholeFactorisation(factors, *factors.wholeMultiplier);
    }
    return line;
}

// One half of the check: what the roots give, beside what the coefficients say it must be.
std::string VietaPart(const char* name, const Surd& found, const mpq_class& expected,
                      const char* formula, const SchoolStyle& style) {
    const std::string prefix = std::string(name);
    if (found.IsRational() && found.rational == expected) {
        const SchoolText value = WriteNumber(expected, style);
        if (value.exact) {
            return prefix + " = " + value.text + " = " + formula;
        }
        return prefix + " = " + formula + " ≈ " + value.text;
    }
    return prefix + " = " + WriteSurd(found, style).text + ", " + formula + " = " +
           WriteNumber(expected, style).text + ": не сходится";
}

std::string VietaLine(const SectionLine::Check& check, DecimalSeparator separator) {
    OneNotation notation;
    notation.With(check.expectedSum).With(check.expectedProduct);
    if (!(check.sum == Surd(check.expectedSum)) ||
        !(check.product == Surd(check.expectedProduct))) {
        notation.With(check.sum).With(check.product);
    }
    const SchoolStyle style = notation.Style(separator);
    // Beside «корней нет» in the working, the check would read as if of real roots.
    return std::string(check.complexRoots ? "Проверка по теореме Виета для комплексных корней: "
                                          : "Проверка по теореме Виета: ") +
           VietaPart("X1 + X2", check.sum, check.expectedSum, "-b/a", style) + ";  " +
           VietaPart("X1 · X2", check.product, check.expectedProduct, "c/a", style);
}

std::string Coordinate(const SchoolText& written) {
    return (written.exact ? "" : "≈ ") + written.text;
}

std::string VertexLine(const SectionLine::Point& vertex, DecimalSeparator separator) {
    const SchoolStyle style = OneNotation().With(vertex.x).With(vertex.y).Style(separator);
    const SchoolText wx = WriteNumber(vertex.x, style);
    const SchoolText wy = WriteNumber(vertex.y, style);
    return "Вершина параболы: (" + Coordinate(wx) + "; " + Coordinate(wy) + "), ось симметрии x" +
           Relation(wx.exact) + wx.text;
}

// What the step did, as a teacher says it before the step's line.
std::string Caption(const SectionLine::Step& step, const SchoolStyle& style) {
    using Move = SectionLine::Step::Move;
    switch (step.move) {
        case Move::MultiplyBoth:
            return "Умножим обе части на " + WriteNumber(step.terms.factor, style).text;
        case Move::OpenBrackets:
            return "Раскроем скобки";
        case Move::MultiplyOut:
            return "Выполним умножение и деление";
        case Move::MoveLeft:
            return "Перенесём все слагаемые в левую часть";
        case Move::Collect:
            return "Приведём подобные слагаемые";
        case Move::DivideBoth:
            break;
    }
    return "Разделим обе части на " + WriteNumber(step.terms.factor, style).text;
}

// What an equality without the unknown says of the equation, after it.
std::string EqualityVerdict(SectionLine::Equality equality) {
    using Equality = SectionLine::Equality;
    switch (equality) {
        case Equality::None:
            return "";
        case Equality::True:
            return " — верное равенство: корень — любое число";
        case Equality::False:
            return " — неверное равенство, значит, корней нет";
        case Equality::TrueOnceCollected:
            return " — после приведения подобных слагаемых верное равенство: корень — любое число";
        case Equality::FalseOnceCollected:
            break;
    }
    return " — после приведения подобных слагаемых неверное равенство, значит, корней нет";
}

std::string ReductionLine(const SectionLine::Step& step, DecimalSeparator separator) {
    const SchoolStyle style = LineStyle(step.terms, step.unknown, separator);
    return Caption(step, style) + ": " + WriteReductionStep(step.terms, step.unknown, style).text +
           EqualityVerdict(step.equality);
}

std::string Sentence(SectionLine::Phrase phrase) {
    switch (phrase) {
        case SectionLine::Phrase::NoRealFactors:
            return "Разложение: не раскладывается на множители с действительными коэффициентами";
    }
    return "";
}

}  // namespace

std::string WrittenLine(const SectionLine& line, DecimalSeparator separator) {
    using Kind = SectionLine::Kind;
    switch (line.kind) {
        case Kind::ExactRoots:
        case Kind::ApproximateRoots:
        case Kind::ComplexRoots:
            return RootsLine(std::get<SectionLine::Roots>(line.parts),
                             line.kind == Kind::ComplexRoots, separator);
        case Kind::Factorisation:
            return FactorisationLine(std::get<SectionLine::Factors>(line.parts), separator);
        case Kind::Vieta:
            return VietaLine(std::get<SectionLine::Check>(line.parts), separator);
        case Kind::Vertex:
            return VertexLine(std::get<SectionLine::Point>(line.parts), separator);
        case Kind::Linear:
            return LinearLine(std::get<SectionLine::Equation>(line.parts), separator);
        case Kind::Sentence:
            return Sentence(std::get<SectionLine::Phrase>(line.parts));
        case Kind::TypedEquation: {
            const auto& typed = std::get<SectionLine::Typed>(line.parts);
            return WriteTypedEquation(typed.pieces, separator) + EqualityVerdict(typed.equality);
        }
        case Kind::Reduction:
            return ReductionLine(std::get<SectionLine::Step>(line.parts), separator);
    }
    return "";
}

SchoolStyle PolynomialStyle(const QuadraticSolution& s, DecimalSeparator separator) {
    OneNotation own;
    own.With(s.a).With(s.b).With(s.c);
    OneNotation line = own;
    if (s.verdict != Verdict::Shown) {
        // No section line writes the polynomial, nor are the roots in their simplest form.
    } else if (!s.IsQuadratic()) {
        if (sgn(s.b) != 0) {
            line.With(mpq_class(-s.c / s.b));
        }
    } else if (s.HasRealRoots() && (sgn(s.b) != 0 || sgn(s.c) != 0)) {
        line.With(s.roots[0]).With(s.roots[1]);
    }
    return (line.Rounded() ? own : line).Style(separator);
}

std::vector<std::string> WrittenLines(const Section& section, DecimalSeparator separator) {
    std::vector<std::string> lines;
    lines.reserve(section.lines.size());
    for (const SectionLine& line : section.lines) {
        lines.push_back(WrittenLine(line, separator));
    }
    return lines;
}

}  // namespace torvilek
