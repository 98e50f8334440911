// Checks a textbook answer against its equation: reads every text back with a small reader of
// its own into exact numbers r + s·√m with x as the unknown, then checks each root against the
// true root found with MPFR, that every exact factorisation multiplies out to the typed
// polynomial, that Vieta's sums and products are what -b/a and c/a are, and that the vertex is
// exact. A value written with «≈» must be the true value to 15 significant digits. Failures are
// reported through GoogleTest's EXPECT and ASSERT.
#pragma once

#include <gtest/gtest.h>
#include <mpfr.h>

#include <string>
#include <string_view>
#include <vector>

#include "mpfr_value.h"
#include "section.h"
#include "surd.h"

namespace torvilek::answer_check {

struct Number {
    mpq_class r, s;  // r + s·√m for the text's one radicand m
};

using Poly = std::vector<Number>;  // coefficients of x⁰, x¹, …

// Reads one of the answer's texts. Fails the test on anything it cannot read.
class Reader {
  public:
    Reader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    Poly Expression() {
        Poly sum = Signed();
        while (Take(" + ") || Peek(" - ")) {
            const bool minus = Take(" - ");
            Poly term = Term();
            sum = Add(sum, minus ? Scaled(term, -1) : term);
        }
        return sum;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    std::string Rest() const { return std::string(text_.substr(pos_)); }
    const mpz_class& Radicand() const { return m_; }

    Poly Signed() {
        if (pos_ < text_.size() && text_[pos_] == '-' && !Peek(" - ")) {
            ++pos_;
            return Scaled(Term(), -1);
        }
        return Term();
    }

  private:
    bool Peek(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    bool Take(std::string_view s) {
        if (!Peek(s)) {
            return false;
        }
        pos_ += s.size();
        return true;
    }
    bool Digit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    Poly Term() {
        Poly product = Factor();
        while (pos_ < text_.size() &&
               (Digit() || Peek("(") || Peek("x") || Peek("√") || Peek("i"))) {
            product = Multiply(product, Factor());
        }
        return product;
    }
    Poly Factor() {
        Poly f = Primary();
        if (Take("²")) {
            f = Multiply(f, f);
        }
        while (Take("/")) {
            const mpq_class d = Decimal();
            EXPECT_NE(sgn(d), 0);
            f = Scaled(f, 1 / d);
        }
        return f;
    }
    Poly Primary() {
        if (Take("(")) {
            Poly inside = Expression();
            EXPECT_TRUE(Take(")")) << "at «" << Rest() << "»";
            return inside;
        }
        if (Take("x")) {
            return {Number{0, 0}, Number{1, 0}};
        }
        if (Take("i")) {
            return {Root(-(Peek("√") ? (Take("√"), Whole()) : mpz_class(1)))};
        }
        if (Take("√")) {
            return {Root(Whole())};
        }
        return {Number{Decimal(), 0}};
    }
    Number Root(const mpz_class& m) {
        if (m_ == 0) {
            m_ = m;
        }
        EXPECT_EQ(m_, m) << "two radicands in «" << text_ << "»";
        return Number{0, 1};
    }
    mpz_class Whole() {
        const std::size_t start = pos_;
        while (Digit()) {
            ++pos_;
        }
        if (pos_ == start) {
            ADD_FAILURE() << "no digits at «" << Rest() << "» of «" << text_ << "»";
            return 0;
        }
        return mpz_class(std::string(text_.substr(start, pos_ - start)), 10);
    }
    mpq_class Decimal() {
        mpq_class value(Whole());
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            const std::size_t start = pos_;
            const mpz_class fraction = Whole();
            mpz_class scale;
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, pos_ - start);
            value += mpq_class(fraction, scale);
            value.canonicalize();
        }
        if (Take("E")) {
            const bool negative = Take("-");
            if (!negative) {
                EXPECT_TRUE(Take("+"));
            }
            const mpz_class power = Whole();
            mpz_class scale;
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, power.get_ui());
            value = negative ? mpq_class(value / scale) : mpq_class(value * scale);
        }
        return value;
    }

    Number Times(const Number& x, const Number& y) const {
        return {x.r * y.r + x.s * y.s * m_, x.r * y.s + x.s * y.r};
    }
    Poly Multiply(const Poly& p, const Poly& q) const {
        Poly out(p.size() + q.size() - 1, Number{0, 0});
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (std::size_t j = 0; j < q.size(); ++j) {
                const Number t = Times(p[i], q[j]);
                out[i + j].r += t.r;
                out[i + j].s += t.s;
            }
        }
        return out;
    }
    static Poly Add(Poly p, const Poly& q) {
        if (p.size() < q.size()) {
            p.resize(q.size(), Number{0, 0});
        }
        for (std::size_t i = 0; i < q.size(); ++i) {
            p[i].r += q[i].r;
            p[i].s += q[i].s;
        }
        return p;
    }
    static Poly Scaled(Poly p, const mpq_class& k) {
        for (Number& n : p) {
            n.r *= k;
            n.s *= k;
        }
        return p;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    mpz_class m_ = 0;
};

// One number of a text: exact, or its 15-digit value after «≈».
struct Read {
    Number value;
    mpz_class m;
    bool exact;
};

inline Read ReadNumber(std::string_view text, bool exact, char separator) {
    Reader reader(text, separator);
    Poly p = reader.Expression();
    EXPECT_TRUE(reader.AtEnd()) << "left «" << reader.Rest() << "» of «" << text << "»";
    EXPECT_EQ(p.size(), 1u) << text;
    return {p.at(0), reader.Radicand(), exact};
}

inline constexpr mpfr_prec_t kBits = 2048;

struct Complex {
    MpfrValue re{kBits};
    MpfrValue im{kBits};
    Complex() {
        mpfr_set_zero(re, 1);
        mpfr_set_zero(im, 1);
    }
};

inline void Evaluate(const Read& read, Complex& out) {
    MpfrValue root(kBits);
    const mpz_class magnitude = abs(read.m);
    mpfr_set_z(root, magnitude.get_mpz_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    MpfrValue s(kBits);
    mpfr_set_q(s, read.value.s.get_mpq_t(), MPFR_RNDN);
    mpfr_mul(root, root, s, MPFR_RNDN);
    mpfr_set_q(out.re, read.value.r.get_mpq_t(), MPFR_RNDN);
    if (sgn(read.m) < 0) {
        mpfr_set(out.im, root, MPFR_RNDN);
    } else {
        mpfr_add(out.re, out.re, root, MPFR_RNDN);
        mpfr_set_zero(out.im, 1);
    }
}

// |x − y| ≤ tolerance · max(|x|, |y|, |scale|).
inline bool Close(mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr scale, double tolerance) {
    MpfrValue diff(kBits);
    MpfrValue size(kBits);
    mpfr_sub(diff, x, y, MPFR_RNDN);
    mpfr_abs(diff, diff, MPFR_RNDN);
    mpfr_abs(size, scale, MPFR_RNDN);
    mpfr_mul_d(size, size, tolerance, MPFR_RNDN);
    return mpfr_lessequal_p(diff, size) != 0;
}

// The true roots (-b ± √D)/(2a), with D < 0 giving the imaginary parts, and the size of the
// terms, (|b| + √|D|)/|2a|, that the precision is measured against. A real root is never found
// as the difference of -b and √D, which cancel far past 2,048 bits when 4ac is tiny beside b²
// («1e-300», «5», «-2e-600»): the larger root is q/a with q = -(b + sign(b)·√D)/2, the other c/q.
inline void TrueRoot(const mpq_class& a, const mpq_class& b, const mpq_class& c, int sign,
                     Complex& out, mpfr_ptr scale) {
    const mpq_class d = b * b - 4 * a * c;
    MpfrValue root(kBits);
    MpfrValue twoA(kBits);
    const mpq_class magnitude = abs(d);
    mpfr_set_q(root, magnitude.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    const mpq_class doubled = 2 * a;
    mpfr_set_q(twoA, doubled.get_mpq_t(), MPFR_RNDN);
    const mpq_class minusB = -b;
    mpfr_set_q(out.re, minusB.get_mpq_t(), MPFR_RNDN);
    mpfr_abs(scale, out.re, MPFR_RNDN);
    mpfr_add(scale, scale, root, MPFR_RNDN);
    mpfr_div(scale, scale, twoA, MPFR_RNDN);
    mpfr_abs(scale, scale, MPFR_RNDN);
    if (sgn(d) < 0) {
        mpfr_mul_si(out.im, root, sign, MPFR_RNDN);
        mpfr_div(out.im, out.im, twoA, MPFR_RNDN);
        mpfr_div(out.re, out.re, twoA, MPFR_RNDN);
        return;
    }
    mpfr_set_zero(out.im, 1);
    if (sgn(b) == 0) {
        mpfr_mul_si(out.re, root, sign, MPFR_RNDN);
        mpfr_div(out.re, out.re, twoA, MPFR_RNDN);
        return;
    }
    // -b and -sign(b)·√D have one sign, so q's sum does not cancel.
    MpfrValue q(kBits);
    if (sgn(b) > 0) {
        mpfr_sub(q, out.re, root, MPFR_RNDN);
    } else {
        mpfr_add(q, out.re, root, MPFR_RNDN);
    }
    mpfr_div_2ui(q, q, 1, MPFR_RNDN);
    if (sign == -sgn(b)) {
        MpfrValue bigA(kBits);
        mpfr_set_q(bigA, a.get_mpq_t(), MPFR_RNDN);
        mpfr_div(out.re, q, bigA, MPFR_RNDN);
    } else {
        MpfrValue bigC(kBits);
        mpfr_set_q(bigC, c.get_mpq_t(), MPFR_RNDN);
        mpfr_div(out.re, bigC, q, MPFR_RNDN);
    }
}

inline void ExpectRoot(const Read& read, const mpq_class& a, const mpq_class& b, const mpq_class& c,
                       int sign, const std::string& context) {
    Complex found, truth;
    Evaluate(read, found);
    MpfrValue scale(kBits);
    TrueRoot(a, b, c, sign, truth, scale);
    if (read.exact) {
        // 2048 bits against terms far smaller: only an error in the text is this large.
        EXPECT_TRUE(Close(found.re, truth.re, scale, 1e-300)) << context;
        EXPECT_TRUE(Close(found.im, truth.im, scale, 1e-300)) << context;
    } else {
        // 15 digits of each part.
        EXPECT_TRUE(Close(found.re, truth.re, truth.re, 1e-14)) << context;
        EXPECT_TRUE(Close(found.im, truth.im, truth.im, 1e-14)) << context;
    }
}

inline std::vector<std::string> Split(std::string text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t at;
    while ((at = text.find(separator)) != std::string::npos) {
        parts.push_back(text.substr(0, at));
        text.erase(0, at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// "X1 = T" or "X1 ≈ T" after the name.
inline Read Named(const std::string& part, const std::string& name, char separator) {
    EXPECT_TRUE(part.starts_with(name)) << part;
    const std::string rest = part.substr(name.size());
    const bool exact = rest.starts_with(" = ");
    EXPECT_TRUE(exact || rest.starts_with(" ≈ ")) << part;
    return ReadNumber(rest.substr(exact ? 3 : std::string(" ≈ ").size()), exact, separator);
}

// An exact rational, or the 15-digit value of one.
inline void ExpectValue(const Read& read, const mpq_class& expected, const std::string& context) {
    EXPECT_EQ(read.value.s, 0) << context;
    if (read.exact) {
        EXPECT_EQ(read.value.r, expected) << context;
        return;
    }
    Complex found, truth;
    mpfr_set_q(found.re, read.value.r.get_mpq_t(), MPFR_RNDN);
    mpfr_set_q(truth.re, expected.get_mpq_t(), MPFR_RNDN);
    EXPECT_TRUE(Close(found.re, truth.re, truth.re, 1e-14)) << context;
}

struct Checked {
    int exactFactorisations = 0;
    int radicals = 0;
    int complexRoots = 0;
    int approximations = 0;
};

inline void CheckQuadratic(const std::vector<std::string>& lines, const mpq_class& a,
                           const mpq_class& b, const mpq_class& c, char separator,
                           Checked& checked) {
    const std::string context = lines.at(0);
    ASSERT_EQ(lines.size(), 4u) << context;
    const mpq_class d = b * b - 4 * a * c;
    // The roots.
    std::string roots = lines[0];
    ASSERT_TRUE(roots.starts_with("Точный ответ: ")) << roots;
    roots.erase(0, std::string("Точный ответ: ").size());
    const std::string complex = "действительных корней нет; комплексные: ";
    EXPECT_EQ(roots.starts_with(complex), sgn(d) < 0) << context;
    if (roots.starts_with(complex)) {
        roots.erase(0, complex.size());
        ++checked.complexRoots;
    }
    std::vector<Read> x;
    if (roots.starts_with("X1 = X2")) {
        EXPECT_EQ(sgn(d), 0) << context;
        x.push_back(Named(roots, "X1 = X2", separator));
        x.push_back(x.back());
    } else {
        const std::vector<std::string> parts = Split(roots, ";  ");
        ASSERT_EQ(parts.size(), 2u) << context;
        x.push_back(Named(parts[0], "X1", separator));
        x.push_back(Named(parts[1], "X2", separator));
    }
    ExpectRoot(x[0], a, b, c, 1, context);
    ExpectRoot(x[1], a, b, c, -1, context);
    checked.radicals += x[0].exact && x[0].value.s != 0 ? 1 : 0;
    checked.approximations += x[0].exact && x[1].exact ? 0 : 1;
    // The factorisation: every side of an exact one is the polynomial itself.
    std::string factors = lines[1];
    ASSERT_TRUE(factors.starts_with("Разложение: ")) << factors;
    factors.erase(0, std::string("Разложение: ").size());
    if (sgn(d) < 0) {
        EXPECT_EQ(factors, "не раскладывается на множители с действительными коэффициентами");
    } else if (factors.find("≈") == std::string::npos) {
        for (const std::string& side : Split(factors, " = ")) {
            Reader reader(side, separator);
            Poly p = reader.Expression();
            EXPECT_TRUE(reader.AtEnd()) << factors;
            p.resize(3, Number{0, 0});
            ASSERT_EQ(p.size(), 3u) << factors;
            EXPECT_TRUE(p[2].r == a && p[1].r == b && p[0].r == c && p[0].s == 0 && p[1].s == 0 &&
                        p[2].s == 0)
                << side << " in " << factors;
        }
        ++checked.exactFactorisations;
    }
    // Vieta's check, and that it agrees with the roots as written.
    const std::string vieta = "Проверка по теореме Виета: ";
    ASSERT_TRUE(lines[2].starts_with(vieta)) << lines[2];
    const std::vector<std::string> halves = Split(lines[2].substr(vieta.size()), ";  ");
    ASSERT_EQ(halves.size(), 2u) << lines[2];
    EXPECT_EQ(lines[2].find("не сходится"), std::string::npos) << lines[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> sides = Split(halves[i], " = ");
        const mpq_class expected = i == 0 ? mpq_class(-b / a) : mpq_class(c / a);
        const char* formula = i == 0 ? "-b/a" : "c/a";
        if (sides.size() == 3) {
            EXPECT_EQ(sides[2], formula) << lines[2];
            ExpectValue(ReadNumber(sides[1], true, separator), expected, lines[2]);
        } else {
            ASSERT_EQ(sides.size(), 2u) << lines[2];
            const std::vector<std::string> approximate = Split(sides[1], " ≈ ");
            ASSERT_EQ(approximate.size(), 2u) << lines[2];
            EXPECT_EQ(approximate[0], formula) << lines[2];
            ExpectValue(ReadNumber(approximate[1], false, separator), expected, lines[2]);
        }
    }
    if (x[0].exact && x[1].exact && x[0].m == x[1].m) {
        const mpq_class m(x[0].m);
        EXPECT_EQ(x[0].value.r + x[1].value.r, -b / a) << context;
        EXPECT_EQ(x[0].value.s + x[1].value.s, 0) << context;
        EXPECT_EQ(x[0].value.r * x[1].value.r + x[0].value.s * x[1].value.s * m, c / a) << context;
    }
    // The vertex.
    const std::string vertex = "Вершина параболы: (";
    ASSERT_TRUE(lines[3].starts_with(vertex)) << lines[3];
    const std::vector<std::string> point =
        Split(lines[3].substr(vertex.size()), "), ось симметрии x");
    ASSERT_EQ(point.size(), 2u) << lines[3];
    const std::vector<std::string> xy = Split(point[0], "; ");
    ASSERT_EQ(xy.size(), 2u) << lines[3];
    const mpq_class vx = -b / (2 * a);
    const mpq_class vy = c - b * b / (4 * a);
    const auto coordinate = [&](const std::string& text) {
        const bool exact = !text.starts_with("≈ ");
        return ReadNumber(exact ? text : text.substr(std::string("≈ ").size()), exact, separator);
    };
    ExpectValue(coordinate(xy[0]), vx, lines[3]);
    ExpectValue(coordinate(xy[1]), vy, lines[3]);
    ExpectValue(Named("x" + point[1], "x", separator), vx, lines[3]);
}

inline void CheckLinear(const std::vector<std::string>& lines, const mpq_class& b,
                        const mpq_class& c, char separator) {
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    if (sgn(b) == 0) {
        if (sgn(c) == 0) {
            EXPECT_EQ(line, "Уравнение линейное: 0 · x = 0, любое число — корень");
            return;
        }
        const std::string head = "Уравнение линейное: 0 · x";
        const std::string tail = ", корней нет";
        ASSERT_TRUE(line.starts_with(head) && line.size() > head.size() + tail.size() &&
                    line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            << line;
        const std::string right = line.substr(head.size(), line.size() - head.size() - tail.size());
        ExpectValue(Named("x" + right, "x", separator), -c, line);
        return;
    }
    const std::string head = "Уравнение линейное: ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::vector<std::string> parts = Split(line.substr(head.size()), ", x");
    ASSERT_EQ(parts.size(), 2u) << line;
    ExpectValue(Named("x" + parts[1], "x", separator), -c / b, line);
}

// Checks every written line of the section for a·x² + b·x + c = 0: each text reads back as the
// true value.
inline void CheckText(const std::vector<std::string>& lines, const mpq_class& a, const mpq_class& b,
                      const mpq_class& c, char separator, Checked& checked) {
    if (sgn(a) == 0) {
        CheckLinear(lines, b, c, separator);
    } else {
        CheckQuadratic(lines, a, b, c, separator, checked);
    }
}

inline bool IsZero(const Surd& x) {
    return x.IsRational() && sgn(x.rational) == 0;
}

// Checks the section's values for a·x² + b·x + c = 0, exactly: the roots are roots, X1 the one
// of -b + √D, the factors multiply out to the polynomial, Vieta's values are -b/a and c/a, the
// vertex is the vertex.
inline void CheckAnswer(const Section& section, const mpq_class& a, const mpq_class& b,
                        const mpq_class& c) {
    using Kind = SectionLine::Kind;
    const mpq_class d = b * b - 4 * a * c;
    if (sgn(a) == 0) {
        ASSERT_EQ(section.lines.size(), 1u);
        EXPECT_EQ(section.lines[0].kind, Kind::Linear);
        const auto& equation = std::get<SectionLine::Equation>(section.lines[0].parts);
        EXPECT_TRUE(equation.b == b && equation.c == c);
        return;
    }
    ASSERT_EQ(section.lines.size(), 4u);
    const SectionLine& rootsLine = section.lines[0];
    EXPECT_EQ(rootsLine.kind == Kind::ComplexRoots, sgn(d) < 0);
    const auto& roots = std::get<SectionLine::Roots>(rootsLine.parts);
    EXPECT_EQ(roots.twice, sgn(d) == 0);
    for (const Surd* x : {&roots.x1, &roots.x2}) {
        EXPECT_TRUE(IsZero((Surd(a) * *x + Surd(b)) * *x + Surd(c)));
    }
    // X1 − X2 = √D / a: the sign of its coefficient is that of a.
    const Surd difference = roots.x1 + -roots.x2;
    EXPECT_TRUE(sgn(d) == 0 ? IsZero(difference)
                            : sgn(difference.coefficient) * sgn(a) > 0 ||
                                  sgn(difference.rational) * sgn(a) > 0);
    const SectionLine& factorLine = section.lines[1];
    if (sgn(d) < 0) {
        EXPECT_EQ(factorLine.kind, Kind::Sentence);
    } else {
        EXPECT_EQ(factorLine.kind, Kind::Factorisation);
        const auto& factors = std::get<SectionLine::Factors>(factorLine.parts);
        EXPECT_TRUE(factors.a == a && factors.b == b && factors.c == c);
        EXPECT_TRUE(factors.x1 == roots.x1 && factors.x2 == roots.x2);
        if (factors.wholeMultiplier) {
            const mpq_class& k = *factors.wholeMultiplier;
            EXPECT_EQ(k.get_den(), 1);
            EXPECT_EQ(k * factors.x1.rational.get_den() * factors.x2.rational.get_den(), a);
        }
    }
    EXPECT_EQ(section.lines[2].kind, Kind::Vieta);
    const auto& check = std::get<SectionLine::Check>(section.lines[2].parts);
    EXPECT_EQ(check.sum, Surd(mpq_class(-b / a)));
    EXPECT_EQ(check.product, Surd(mpq_class(c / a)));
    EXPECT_TRUE(check.expectedSum == -b / a && check.expectedProduct == c / a);
    EXPECT_EQ(section.lines[3].kind, Kind::Vertex);
    const auto& vertex = std::get<SectionLine::Point>(section.lines[3].parts);
    EXPECT_EQ(vertex.x, -b / (2 * a));
    EXPECT_EQ(vertex.y, c - b * b / (4 * a));
}

}  // namespace torvilek::answer_check
