/*
 * Builds the written answer to a·x² + b·x + c = 0 from exact rational coefficients. AnswerExactly
 * first turns away input that is too long or too large, then sends a zero a to the single linear
 * line. Otherwise FindRoots solves the equation once, and its result feeds the lines for the
 * roots, the factorisation and the Vieta check; the vertex line needs just the coefficients. All
 * arithmetic stays exact, and rounding happens only when a number is written, which is when «≈»
 * replaces «=». An empty answer means the input was turned away.
 */
#include "exact_answer.h"

#include <array>
#include <utility>

#include "quadratic_surd.h"
#include "rounded_decimal.h"
#include "school_form.h"
#include "square_part.h"
#include "surd.h"

namespace torvilek {

namespace {

// Beyond this many bits the discriminant is only tested for being a square: its root could never
// be written in kExactTextLimit characters, and trial division would cost more than a press may.
constexpr std::size_t kSplitBits = 4096;

const char* Relation(bool exact) {
    return exact ? " = " : " ≈ ";
}

// Holds the coefficients as given, not scaled, together with the style that all lines of one
// answer share.
struct Equation {
    mpq_class a, b, c;
    SchoolStyle style;
};

// x1 takes the plus sign of the root formula and x2 the minus, so with a negative a x1 is the
// smaller one: -x² + x + 2 gives x1 = -1 and x2 = 2.
struct Roots {
    QuadraticSurd x1, x2;
    bool twice = false;  // D = 0
};

// The two-argument constructor does not reduce, and GMP's rational operations expect canonical
// values. Canonicalizing also moves the sign to the top: 3 / -2 becomes -3/2. The bottom must not
// be zero.
mpq_class Fraction(const mpz_class& top, const mpz_class& bottom) {
    mpq_class q(top, bottom);
    q.canonicalize();
    return q;
}

// The roots (-b ± √D) / (2a), from the equation scaled to coprime whole numbers so that the
// root of D is simplified once: √(4/9) is 2/3 and √12 is 2√3.
Roots FindRoots(const Equation& equation) {
    // Requires a nonzero a. The common denominator clears the fractions: for x²/3 - x - 6 it is 3,
    // giving 1, -3, -18. Then D = 9 + 72 = 81, the middle is 3/2, the half-distance 9/2, and the
    // roots are 6 and -3.
    const mpq_class& a = equation.a;
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), a.get_den().get_mpz_t(), equation.b.get_den().get_mpz_t());
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), equation.c.get_den().get_mpz_t());
    std::array<mpz_class, 3> whole;
    const std::array<const mpq_class*, 3> typed = {&a, &equation.b, &equation.c};
    // Starts at 0 because gcd(0, n) is |n|, so zero coefficients leave it unchanged. As a is not
    // zero it ends positive, which makes the division below valid and keeps the sign of a.
    mpz_class content;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = typed[i]->get_num() * (scale / typed[i]->get_den());
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), whole[i].get_mpz_t());
    }
    for (mpz_class& n : whole) {
        n /= content;
    }
    const auto& [A, B, C] = whole;
    const mpz_class d = B * B - 4 * A * C;
    const mpq_class middle = Fraction(-B, 2 * A);
    if (sgn(d) == 0) {
        const QuadraticSurd x = QuadraticSurd::Rational(middle);
        return {x, x, true};
    }
    const mpz_class magnitude = abs(d);
    // The root of the magnitude is outside·√inside. For 4x² - 3, D = 48 splits into 4 and 3, so
    // the half-distance is 4/8 and the roots are ±(1/2)√3.
    SquarePart part;
    if (mpz_sizeinbase(magnitude.get_mpz_t(), 2) <= kSplitBits) {
        part = SplitSquare(magnitude);
    } else if (mpz_perfect_square_p(magnitude.get_mpz_t()) != 0) {
        part = {sqrt(magnitude), 1};
    } else {
        // The root is still correct here, though a square factor may stay under it.
        part = {1, magnitude};
    }
    const mpq_class half = Fraction(part.outside, 2 * A);
    if (sgn(d) > 0 && part.inside == 1) {
        return {QuadraticSurd::Rational(middle + half), QuadraticSurd::Rational(middle - half)};
    }
    // The sign of D goes back under the root, and a negative radicand is what makes the pair
    // complex.
    const mpz_class radicand = sgn(d) * part.inside;
    return {QuadraticSurd{middle, half, radicand}, QuadraticSurd{middle, -half, radicand}};
}

bool BeyondDoubles(const Equation& equation, const mpq_class& d) {
    // The qualification is needed: inside the unnamed namespace the two-argument function hides
    // the one-argument one from plain lookup.
    if (torvilek::BeyondDoubles(d)) {
        return true;
    }
    if (sgn(equation.a) == 0 || sgn(d) < 0) {
        return false;
    }
    // Both real roots are compared as exact surds, so no conversion to double can overflow during
    // the test.
    for (int s : {1, -1}) {
        const Surd root(-equation.b, s, d, 2 * equation.a);
        if (root.Compare(LargestDouble()) > 0 || root.Compare(-LargestDouble()) < 0) {
            return true;
        }
    }
    return false;
}

std::string LinearLine(const Equation& equation) {
    const mpq_class& b = equation.b;
    const mpq_class& c = equation.c;
    // Must come before the division by b below. What remains is 0 · x = -c, which holds for every
    // x when c is 0 and for none otherwise.
    if (sgn(b) == 0) {
        const Written right = WriteNumber(-c, equation.style);
        return "Уравнение линейное: 0 · x" + std::string(Relation(right.exact)) + right.text +
               (sgn(c) == 0 ? ", любое число — корень" : ", корней нет");
    }
    const Written left = WritePolynomial(0, b, c, equation.style);
    const Written x = WriteNumber(-c / b, equation.style);
    return "Уравнение линейное: " + left.text + Relation(left.exact) + "0, x" + Relation(x.exact) +
           x.text;
}

std::string RootsLine(const Roots& roots, const SchoolStyle& style) {
    const Written x1 = WriteSurd(roots.x1, style);
    if (roots.twice) {
        return "Точный ответ: X1 = X2" + std::string(Relation(x1.exact)) + x1.text;
    }
    const Written x2 = WriteSurd(roots.x2, style);
    const std::string both =
        "X1" + std::string(Relation(x1.exact)) + x1.text + ";  X2" + Relation(x2.exact) + x2.text;
    // Testing one root is enough, since both carry the same radicand.
    if (roots.x1.IsComplex()) {
        return "Точный ответ: действительных корней нет; комплексные: " + both;
    }
    return "Точный ответ: " + both;
}

// x − root with its signs merged: «x - 4/3», «x + 7/2», «x + 1 - √2», «x - (-1 + √5)/2».
Written Factor(const QuadraticSurd& root, const SchoolStyle& style) {
    if (root.IsRational() && sgn(root.rational) == 0) {
        return {"x", true};
    }
    const Written written = WriteSurd(root, style);
    // A root written as one bracketed fraction keeps its signs inside the bracket, so there is
    // nothing to merge with the minus in front.
    if (written.exact && written.text.front() == '(') {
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
    // Writing the opposite root flips every sign at once: -1 + √2 becomes «1 - √2», giving «x + 1
    // - √2», and 4/3 becomes «-4/3», giving «x - 4/3».
    const Written opposite = WriteSurd(-root, style);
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
    // Relies on a canonical root, whose denominator is positive and carries no sign. The root 4/3
    // gives «(3x - 4)».
    const mpz_class& u = root.get_num();
    const mpz_class& v = root.get_den();
    if (sgn(u) == 0) {
        return "x";
    }
    const std::string vx = (v == 1 ? "" : v.get_str()) + "x";
    return "(" + vx + (sgn(u) > 0 ? " - " : " + ") + mpz_class(abs(u)).get_str() + ")";
}

// a·(v1·x − u1)(v2·x − u2) / (v1·v2) with whole numbers, for whole coefficients and rational
// roots; empty when it would repeat the form with a in front.
std::string WholeFactorisation(const Equation& equation, const Roots& roots) {
    const mpq_class& a = equation.a;
    if (a.get_den() != 1 || equation.b.get_den() != 1 || equation.c.get_den() != 1 ||
        !roots.x1.IsRational()) {
        return "";
    }
    const mpq_class& r1 = roots.x1.rational;
    const mpq_class& r2 = roots.x2.rational;
    if (r1.get_den() == 1 && r2.get_den() == 1) {
        return "";
    }
    // Taking the denominators into the brackets divides them out of a. For 6x² - 5x + 1 the roots
    // are 1/2 and 1/3, so k = 6 / (2·3) = 1 and the result is (2x - 1)(3x - 1).
    const mpq_class k = a / mpq_class(r1.get_den() * r2.get_den());
    if (k.get_den() != 1) {
        return "";
    }
    const std::string multiplier = k == 1 ? "" : k == -1 ? "-" : k.get_str();
    if (roots.twice) {
        return multiplier + WholeFactor(r1) + "²";
    }
    std::string first = WholeFactor(r1);
    std::string second = WholeFactor(r2);
    // A bare x goes first, so 2x² - x reads «x(2x - 1)» and not «(2x - 1)x».
    if (second == "x") {
        std::swap(first, second);
    }
    return multiplier + first + second;
}

std::string FactorisationLine(const Equation& equation, const Roots& roots) {
    if (roots.x1.IsComplex()) {
        return "Разложение: не раскладывается на множители с действительными коэффициентами";
    }
    const SchoolStyle& style = equation.style;
    const Written polynomial = WritePolynomial(equation.a, equation.b, equation.c, style);
    const Written multiplier = WriteMultiplier(equation.a, style);
    const Written first = Factor(roots.x1, style);
    std::string product;
    // One rounded part is enough to turn the sign between the polynomial and its product into «≈».
    bool exact = polynomial.exact && multiplier.exact && first.exact;
    if (roots.twice) {
        product = first.text == "x" ? "x²" : "(" + first.text + ")²";
    } else {
        const Written second = Factor(roots.x2, style);
        exact = exact && second.exact;
        product = second.text == "x" ? "x" + Bracketed(first.text)
                                     : Bracketed(first.text) + Bracketed(second.text);
    }
    std::string line =
        "Разложение: " + polynomial.text + Relation(exact) + multiplier.text + product;
    const std::string whole = WholeFactorisation(equation, roots);
    // The whole-number form is exact, so it may continue the chain of equalities only when the
    // product before it is exact as well.
    if (exact && !whole.empty()) {
        line += " = " + whole;
    }
    return line;
}

// One half of the check: what the roots give, beside what the coefficients say it must be.
std::string VietaPart(const char* name, const QuadraticSurd& found, const mpq_class& expected,
                      const char* formula, const SchoolStyle& style) {
    const std::string prefix = std::string(name);
    // The comparison is between exact values, so rounding cannot upset it. For conjugate roots,
    // real or complex, the radical parts cancel in the sum and the product, leaving rationals.
    if (found.IsRational() && found.rational == expected) {
        const Written value = WriteNumber(expected, style);
        if (value.exact) {
            return prefix + " = " + value.text + " = " + formula;
        }
        // The equality with the formula still holds exactly; just the decimal value is rounded, so
        // «≈» stands before that value alone.
        return prefix + " = " + formula + " ≈ " + value.text;
    }
    return prefix + " = " + WriteSurd(found, style).text + ", " + formula + " = " +
           WriteNumber(expected, style).text + ": не сходится";
}

std::string VietaLine(const Equation& equation, const Roots& roots) {
    const SchoolStyle& style = equation.style;
    // The expected values come from the unscaled coefficients, the found ones from the roots. For
    // 2x² - 3x - 2, the roots 2 and -1/2 give 3/2 and -1 on both sides.
    return "Проверка по теореме Виета: " +
           VietaPart("X1 + X2", roots.x1 + roots.x2, -equation.b / equation.a, "-b/a", style) +
           ";  " + VietaPart("X1 · X2", roots.x1 * roots.x2, equation.c / equation.a, "c/a", style);
}

std::string Coordinate(const Written& written) {
    return (written.exact ? "" : "≈ ") + written.text;
}

std::string VertexLine(const Equation& equation) {
    const mpq_class x = -equation.b / (2 * equation.a);
    // Substitutes the exact x, not its written form, so rounding x does not affect y. For x² - 6x
    // + 5, x = 3 and y = (3 - 6)·3 + 5 = -4.
    const mpq_class y = (equation.a * x + equation.b) * x + equation.c;
    const Written wx = WriteNumber(x, equation.style);
    const Written wy = WriteNumber(y, equation.style);
    return "Вершина параболы: (" + Coordinate(wx) + "; " + Coordinate(wy) + "), ось симметрии x" +
           Relation(wx.exact) + wx.text;
}

}  // namespace

ExactAnswer AnswerExactly(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                          DecimalSeparator separator) {
    // Runs before any multiplication, because D squares b and its size grows with the
    // coefficients' lengths.
    for (const mpq_class* x : {&a, &b, &c}) {
        if (mpz_sizeinbase(x->get_num().get_mpz_t(), 2) > kLongestExactCoefficient ||
            mpz_sizeinbase(x->get_den().get_mpz_t(), 2) > kLongestExactCoefficient) {
            return {};
        }
    }
    const Equation equation{a, b, c, SchoolStyle::For(separator)};
    // This D belongs to the coefficients as given and may differ from the one in FindRoots by a
    // square factor: x²/3 - x - 6 gives 9 here and 81 there.
    const mpq_class d = b * b - 4 * a * c;
    if (BeyondDoubles(equation, d)) {
        return {};
    }
    // A zero a has to leave here, since the root, Vieta and vertex calculations all divide by it.
    if (sgn(a) == 0) {
        return {{LinearLine(equation)}};
    }
    const Roots roots = FindRoots(equation);
    return {{RootsLine(roots, equation.style), FactorisationLine(equation, roots),
             VietaLine(equation, roots), VertexLine(equation)}};
}

}  // namespace torvilek
