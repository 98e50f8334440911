// Checks the section «Подробнее» against its equation in two parts. On the data, exactly: the
// roots are roots and X1 the one of -b + √D, the factors multiply out to the polynomial,
// Vieta's values are -b/a and c/a, the vertex is the vertex. On the written text, with a small
// reader of its own that reads every number back into r + s·√m with x as the unknown: each
// number the line shows is the value of the data it was written from, exactly after «=», and
// after «≈» its 15-digit rounding; every exact factorisation multiplies out to the typed
// polynomial; each line writes its numbers in one notation, and «Точный ответ» heads exact roots
// only. Failures are reported through GoogleTest's EXPECT and ASSERT.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/school_form.h"
#include "solver/numbers/rounded_decimal.h"
#include "solver/numbers/solution_limits.h"
#include "solver/numbers/surd.h"
#include "solver/section/section.h"

namespace torvilek::answer_check {

// Two entry points split the proof: CheckAnswer compares a section's data with the equation's
// coefficients, and CheckText compares each written line with that data, so only both together tie
// the text to the equation. CheckText picks a checker by the line's kind; the checker cuts the
// line into pieces, Reader turns a piece into a polynomial with coefficients r + s·√m, and
// ExpectValue compares a number with its Surd. All arithmetic is exact, in GMP rationals. A failed
// ASSERT leaves only the function it stands in, so the remaining lines are still checked.
struct Number {
    mpq_class r, s;  // r + s·√m for the text's one radicand m
};

using Poly = std::vector<Number>;  // coefficients of x⁰, x¹, …

// Reads one of the answer's texts. Fails the test on anything it cannot read.
class Reader {
  public:
    // Only a view of the text is kept, so the string must outlive the reader. The separator is the
    // decimal mark.
    Reader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // A sum is a signed term followed by terms joined with " + " or " - ". The spaces are
    // required: they tell a joining minus from a leading sign.
    Poly Expression() {
        Poly sum = Signed();
        // The plus is consumed here but the minus only looked at, so that the body can still tell
        // which of them it was.
        while (Take(" + ") || Peek(" - ")) {
            const bool minus = Take(" - ");
            Poly term = Term();
            sum = Add(sum, minus ? Scaled(term, -1) : term);
        }
        return sum;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    std::string Rest() const { return std::string(text_.substr(pos_)); }
    // Zero as long as no root has been read.
    const mpz_class& Radicand() const { return m_; }

    // The sign applies to the whole term, after its squares and products: "-x²" is -(x²), not
    // (-x)².
    Poly Signed() {
        if (pos_ < text_.size() && text_[pos_] == '-' && !Peek(" - ")) {
            ++pos_;
            return Scaled(Term(), -1);
        }
        return Term();
    }

  private:
    // substr cuts at the end of the text, so a longer s simply fails to match. It would throw for
    // a pos_ past the end, but pos_ moves only over characters already seen.
    bool Peek(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    bool Take(std::string_view s) {
        if (!Peek(s)) {
            return false;
        }
        pos_ += s.size();
        return true;
    }
    bool Digit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    // Factors written side by side are multiplied, as in "2(x - 1)(x - 2)". The loop stops at
    // anything that cannot start a factor, such as the space before a joining sign or a closing
    // bracket.
    Poly Term() {
        Poly product = Factor();
        while (pos_ < text_.size() &&
               (Digit() || Peek("(") || Peek("x") || Peek("√") || Peek("i"))) {
            product = Multiply(product, Factor());
        }
        return product;
    }
    // The square is taken before the division, so "x²/4" is (x²)/4. A divisor is a plain number;
    // what follows it multiplies again, so "1/2(x - 1)" is half of x - 1.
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
            // x is the polynomial with coefficients 0 and 1, lowest power first.
            return {Number{0, 0}, Number{1, 0}};
        }
        if (Take("i")) {
            // An imaginary number is kept as the root of a negative radicand: "i√3" gives m = -3
            // and "i" alone m = -1. Times then needs no case of its own, since squaring the root
            // yields m.
            return {Root(-(Peek("√") ? (Take("√"), Whole()) : mpz_class(1)))};
        }
        if (Take("√")) {
            return {Root(Whole())};
        }
        return {Number{Decimal(), 0}};
    }
    // The first root fixes the radicand for the whole text, with 0 meaning none yet. Radicands are
    // not reduced: "√12" stays m = 12 and does not match 2√3, so the text must use the same
    // radicand as the data.
    Number Root(const mpz_class& m) {
        if (m_ == 0) {
            m_ = m;
        }
        EXPECT_EQ(m_, m) << "two radicands in «" << text_ << "»";
        return Number{0, 1};
    }
    // With no digit at hand it records a failure, returns 0 and leaves the position where it was.
    mpz_class Whole() {
        const std::size_t start = pos_;
        while (Digit()) {
            ++pos_;
        }
        if (pos_ == start) {
            ADD_FAILURE() << "no digits at «" << Rest() << "» of «" << text_ << "»";
            return 0;
        }
        // Base 10 is given because GMP would otherwise take a leading zero for an octal prefix, as
        // in the "05" of "1,05".
        return mpz_class(std::string(text_.substr(start, pos_ - start)), 10);
    }
    // Reads digits, an optional fraction and an optional power of ten into an exact rational: with
    // a comma as separator, "1,25" is 1 + 25/100 = 5/4, and "1,25E+2" is 125.
    mpq_class Decimal() {
        mpq_class value(Whole());
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            const std::size_t start = pos_;
            const mpz_class fraction = Whole();
            mpz_class scale;
            // The power counts the digits read, leading zeros included, so "05" becomes 5/100 and
            // not 5/10.
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, pos_ - start);
            value += mpq_class(fraction, scale);
            // GMP compares numerators and denominators as they stand, so 125/100 would not equal
            // 5/4 until reduced.
            value.canonicalize();
        }
        if (Take("E")) {
            const bool negative = Take("-");
            if (!negative) {
                // The exponent's sign must be written, even when it is a plus.
                EXPECT_TRUE(Take("+"));
            }
            const mpz_class power = Whole();
            mpz_class scale;
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, power.get_ui());
            value = negative ? mpq_class(value / scale) : mpq_class(value * scale);
        }
        return value;
    }

    // (r + s√m)(r' + s'√m) has the rational part rr' + ss'm and the root part rs' + sr'. For (1 +
    // √2)² that is 1 + 2 = 3 and 1 + 1 = 2, so 3 + 2√2. Both factors have been read by now, so m_
    // is already known.
    Number Times(const Number& x, const Number& y) const {
        return {x.r * y.r + x.s * y.s * m_, x.r * y.s + x.s * y.r};
    }
    // Each pair of powers i and j adds to i + j: [-3, 1] times [-2, 1], which is (x - 3)(x - 2),
    // gives [6, -5, 1]. Neither operand may be empty; Primary returns at least one coefficient.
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
    // The shorter sum is filled up with zeros. Leading zeros are not removed, so "x - x" still has
    // two coefficients.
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
    // Zero until the first root is read, negative for an imaginary one.
    mpz_class m_ = 0;
};

// One number of a text: exact, or its 15-digit value after «≈».
struct Read {
    Number value;
    // Zero for a text without a root, so it means something only when value.s is not zero.
    mpz_class m;
    // Told by the caller, who saw the sign before the number; it cannot be found in the number's
    // own text.
    bool exact;
};

// The text must be one number and nothing else: leftover characters fail, and so does an x, which
// would give more than one coefficient.
inline Read ReadNumber(std::string_view text, bool exact, char separator) {
    Reader reader(text, separator);
    Poly p = reader.Expression();
    EXPECT_TRUE(reader.AtEnd()) << "left «" << reader.Rest() << "» of «" << text << "»";
    EXPECT_EQ(p.size(), 1u) << text;
    return {p.at(0), reader.Radicand(), exact};
}

// The text is taken by value because it is consumed from the front. There is at least one part,
// the whole text if the separator does not occur, and empty parts are kept. The separator must not
// be empty, since it would match at 0 forever.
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
    // " = " is three bytes, but " ≈ " is five in UTF-8, so its length is measured rather than
    // written as a number.
    return ReadNumber(rest.substr(exact ? 3 : std::string(" ≈ ").size()), exact, separator);
}

// The text is the value: the same number exactly, or after «≈» the value rounded to 15 digits
// (a complex number part by part).
inline void ExpectValue(const Read& read, const Surd& value, const std::string& context) {
    if (read.exact) {
        EXPECT_EQ(read.value.r, value.rational) << context;
        // A rational value has no root to compare, so its radicand is left out and the text's root
        // part must be zero.
        if (value.IsRational()) {
            EXPECT_EQ(read.value.s, 0) << context;
        } else {
            EXPECT_EQ(read.value.s, value.coefficient) << context;
            EXPECT_EQ(read.m, value.radicand) << context;
        }
        return;
    }
    if (value.IsComplex()) {
        // An approximate complex number is written with a decimal before a plain i, which the
        // reader gives as m = -1; an i√3 left in the text fails here.
        EXPECT_EQ(read.m, -1) << context;
        EXPECT_EQ(read.value.r, RoundSignificant(Surd(value.rational)).Value()) << context;
        // The imaginary part is rounded by its size, and its sign is put back after. For a
        // coefficient of -2 and a radicand of -3, 2√3 rounds to 3.46410161513775 and is compared
        // as -3.46410161513775.
        const RoundedDecimal part =
            RoundSignificant(Surd(0, abs(value.coefficient), mpz_class(-value.radicand)));
        EXPECT_EQ(read.value.s, sgn(value.coefficient) * part.Value()) << context;
        return;
    }
    // An approximate real value must be a plain decimal with no root left in it.
    EXPECT_EQ(read.value.s, 0) << context;
    EXPECT_EQ(read.value.r, RoundSignificant(value).Value()) << context;
}

// Tallies that the checks only add to, so one object can be carried through many sections to show
// which cases occurred.
struct Checked {
    // Counted once a line, however many sides it has.
    int exactFactorisations = 0;
    // Root lines whose X1 is exact and holds a root; a plain i counts too, as it is read as √-1.
    int radicals = 0;
    int complexRoots = 0;
    // Root lines with at least one approximate root; approximations in other lines are not
    // counted.
    int approximations = 0;
};

inline void CheckRootsText(const std::string& line, const SectionLine& data, char separator,
                           Checked& checked) {
    const auto& roots = std::get<SectionLine::Roots>(data.parts);
    std::string text = line;
    const std::string exactHead = "Точный ответ: ";
    const std::string approximateHead = "Ответ приближённо: ";
    const bool exactHeading = text.starts_with(exactHead);
    ASSERT_TRUE(exactHeading || text.starts_with(approximateHead)) << line;
    text.erase(0, (exactHeading ? exactHead : approximateHead).size());
    const std::string complex = "действительных корней нет; комплексные: ";
    EXPECT_EQ(text.starts_with(complex), data.kind == SectionLine::Kind::ComplexRoots) << line;
    if (text.starts_with(complex)) {
        text.erase(0, complex.size());
        ++checked.complexRoots;
    }
    std::vector<Read> x;
    if (roots.twice) {
        x.push_back(Named(text, "X1 = X2", separator));
        x.push_back(x.back());
    } else {
        const std::vector<std::string> parts = Split(text, ";  ");
        ASSERT_EQ(parts.size(), 2u) << line;
        x.push_back(Named(parts[0], "X1", separator));
        x.push_back(Named(parts[1], "X2", separator));
    }
    ExpectValue(x[0], roots.x1, line);
    ExpectValue(x[1], roots.x2, line);
    // «Точный ответ» heads exact values only, as the line's notation says; conjugates are
    // written alike.
    EXPECT_EQ(exactHeading, x[0].exact && x[1].exact) << line;
    EXPECT_EQ(exactHeading, data.notation != Notation::Rounded) << line;
    if (!roots.x1.IsRational()) {
        EXPECT_EQ(x[0].exact, x[1].exact) << line;
    }
    if (data.kind != SectionLine::Kind::ComplexRoots) {
        EXPECT_EQ(x[0].exact && x[1].exact, data.kind == SectionLine::Kind::ExactRoots) << line;
    }
    checked.radicals += x[0].exact && x[0].value.s != 0 ? 1 : 0;
    checked.approximations += x[0].exact && x[1].exact ? 0 : 1;
}

// Every number of the polynomial and of its whole factors has an exact form short enough to
// write: the whole numbers a, b, c and each root's numerator and denominator.
inline bool WholeFactorsFit(const SectionLine::Factors& factors) {
    if (factors.a.get_den() != 1 || factors.b.get_den() != 1 || factors.c.get_den() != 1 ||
        !factors.x1.IsRational() || !factors.x2.IsRational()) {
        return false;
    }
    const auto fits = [](const mpz_class& n) {
        return mpz_class(abs(n)).get_str().size() <= kExactTextLimit;
    };
    return fits(factors.a.get_num()) && fits(factors.b.get_num()) && fits(factors.c.get_num()) &&
           fits(factors.x1.rational.get_num()) && fits(factors.x1.rational.get_den()) &&
           fits(factors.x2.rational.get_num()) && fits(factors.x2.rational.get_den());
}

// Every side of an exact factorisation is the polynomial itself; whole coefficients with
// rational roots are factorised exactly wherever the whole factors fit.
inline void CheckFactorisationText(const std::string& line, const SectionLine& data, char separator,
                                   Checked& checked) {
    const std::string head = "Разложение: ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::string factors = line.substr(head.size());
    if (data.kind == SectionLine::Kind::Sentence) {
        EXPECT_EQ(factors, "не раскладывается на множители с действительными коэффициентами");
        return;
    }
    const auto& equation = std::get<SectionLine::Factors>(data.parts);
    if (factors.find("≈") != std::string::npos) {
        // An approximate product has no exact continuation.
        EXPECT_EQ(factors.find(" = "), std::string::npos) << line;
        EXPECT_FALSE(WholeFactorsFit(equation)) << line;
        return;
    }
    for (const std::string& side : Split(factors, " = ")) {
        Reader reader(side, separator);
        Poly p = reader.Expression();
        EXPECT_TRUE(reader.AtEnd()) << factors;
        p.resize(3, Number{0, 0});
        EXPECT_TRUE(p[2].r == equation.a && p[1].r == equation.b && p[0].r == equation.c &&
                    p[0].s == 0 && p[1].s == 0 && p[2].s == 0)
            << side << " in " << factors;
    }
    ++checked.exactFactorisations;
}

// The line has two halves, first the sum and then the product of the roots, and each is compared
// with the expected value in the data.
inline void CheckVietaText(const std::string& line, const SectionLine& data, char separator) {
    const auto& check = std::get<SectionLine::Check>(data.parts);
    const std::string head = check.complexRoots
                                 ? "Проверка по теореме Виета для комплексных корней: "
                                 : "Проверка по теореме Виета: ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::vector<std::string> halves = Split(line.substr(head.size()), ";  ");
    ASSERT_EQ(halves.size(), 2u) << line;
    EXPECT_EQ(line.find("не сходится"), std::string::npos) << line;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> sides = Split(halves[i], " = ");
        const Surd expected(i == 0 ? check.expectedSum : check.expectedProduct);
        const char* formula = i == 0 ? "-b/a" : "c/a";
        // An exact half has three sides, with the value in the middle and the formula last. An
        // approximate half has two, and its formula comes before "≈" and the value.
        if (sides.size() == 3) {
            EXPECT_EQ(sides[2], formula) << line;
            ExpectValue(ReadNumber(sides[1], true, separator), expected, line);
        } else {
            ASSERT_EQ(sides.size(), 2u) << line;
            const std::vector<std::string> approximate = Split(sides[1], " ≈ ");
            ASSERT_EQ(approximate.size(), 2u) << line;
            EXPECT_EQ(approximate[0], formula) << line;
            ExpectValue(ReadNumber(approximate[1], false, separator), expected, line);
        }
    }
}

// Cuts a line such as "Вершина параболы: (1; -2), ось симметрии x = 1" into "1; -2" and " = 1",
// then reads three numbers from it.
inline void CheckVertexText(const std::string& line, const SectionLine& data, char separator) {
    const auto& vertex = std::get<SectionLine::Point>(data.parts);
    const std::string head = "Вершина параболы: (";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::vector<std::string> point = Split(line.substr(head.size()), "), ось симметрии x");
    ASSERT_EQ(point.size(), 2u) << line;
    const std::vector<std::string> xy = Split(point[0], "; ");
    ASSERT_EQ(xy.size(), 2u) << line;
    const auto coordinate = [&](const std::string& text) {
        // Inside the brackets "≈ " stands at the very start, with no name or space before it, so
        // Named cannot be used.
        const bool exact = !text.starts_with("≈ ");
        return ReadNumber(exact ? text : text.substr(std::string("≈ ").size()), exact, separator);
    };
    ExpectValue(coordinate(xy[0]), Surd(vertex.x), line);
    ExpectValue(coordinate(xy[1]), Surd(vertex.y), line);
    // The split removed the x, so it is put back for Named. The axis must show the same x as the
    // vertex.
    ExpectValue(Named("x" + point[1], "x", separator), Surd(vertex.x), line);
}

inline void CheckLinearText(const std::string& line, const SectionLine& data, char separator) {
    using Stage = SectionLine::Equation::Stage;
    const auto& equation = std::get<SectionLine::Equation>(data.parts);
    const mpq_class& b = equation.b;
    const mpq_class& c = equation.c;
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
        ExpectValue(Named("x" + right, "x", separator), Surd(mpq_class(-c)), line);
        return;
    }
    // Each line's value: the number moved over is -c, the root -c/b.
    const char* head = equation.stage == Stage::Stated ? "Уравнение линейное: "
                       : equation.stage == Stage::NumberMoved ? "Перенесём число в правую часть: "
                                                              : "Разделим обе части на ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    if (equation.stage == Stage::Stated) {
        EXPECT_TRUE(line.ends_with(" = 0") || line.ends_with(" ≈ 0")) << line;
        return;
    }
    const std::size_t x = line.rfind('x');
    ASSERT_NE(x, std::string::npos) << line;
    const mpq_class value = equation.stage == Stage::NumberMoved ? mpq_class(-c) : -c / b;
    ExpectValue(Named(line.substr(x), "x", separator), Surd(value), line);
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One notation for the whole line: never a decimal beside a fraction (a '/' before a digit);
// no fraction with a part past kLongestFractionPart digits; a «≈» never beside an exact root.
inline void CheckOneNotation(const std::string& line, char separator) {
    bool decimal = false;
    bool fraction = false;
    // The first and last characters are skipped because both neighbours are looked at; i + 1 <
    // size() also holds up for an empty line, where size() - 1 would wrap around.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        // The separator counts as a decimal mark only between two digits, so a comma used as
        // punctuation is passed over.
        decimal = decimal || (line[i] == separator && IsDigit(line[i - 1]) && IsDigit(line[i + 1]));
        // The letters after the slash keep "-b/a" and "c/a" from counting as fractions.
        if (line[i] == '/' && IsDigit(line[i + 1])) {
            fraction = true;
            std::size_t before = 0;
            // Walks back over the digits before the slash; before < i stops it at the start of the
            // line.
            while (before < i && IsDigit(line[i - 1 - before])) {
                ++before;
            }
            std::size_t after = 0;
            while (i + 1 + after < line.size() && IsDigit(line[i + 1 + after])) {
                ++after;
            }
            // A radicand is no fraction's part: √m/2.
            const bool radicand = i - before >= 3 && line.compare(i - before - 3, 3, "√") == 0;
            // In "√13/2" the slash is at 5 and two digits precede it, so the three bytes before
            // index 3 are compared with "√". The limit then applies to the denominator alone.
            EXPECT_TRUE(radicand || before <= kLongestFractionPart) << line;
            EXPECT_LE(after, kLongestFractionPart) << line;
        }
    }
    EXPECT_FALSE(decimal && fraction) << line;
    if (line.find("≈") != std::string::npos) {
        EXPECT_FALSE(fraction) << line;
        EXPECT_EQ(line.find("√"), std::string::npos) << line;
    }
}

// Checks that each written line shows the values of its line of data.
inline void CheckText(const Section& section, const std::vector<std::string>& lines, char separator,
                      Checked& checked) {
    using Kind = SectionLine::Kind;
    ASSERT_EQ(lines.size(), section.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SectionLine& data = section.lines[i];
        // The typed equation keeps the pupil's own notation; every other line has one.
        if (data.kind != Kind::TypedEquation) {
            CheckOneNotation(lines[i], separator);
        }
        switch (data.kind) {
            case Kind::ExactRoots:
            case Kind::ApproximateRoots:
            case Kind::ComplexRoots:
                CheckRootsText(lines[i], data, separator, checked);
                break;
            case Kind::Factorisation:
            case Kind::Sentence:
                CheckFactorisationText(lines[i], data, separator, checked);
                break;
            case Kind::Vieta:
                CheckVietaText(lines[i], data, separator);
                break;
            case Kind::Vertex:
                CheckVertexText(lines[i], data, separator);
                break;
            case Kind::Linear:
                CheckLinearText(lines[i], data, separator);
                break;
            case Kind::TypedEquation:
            case Kind::Reduction:
            case Kind::LinearAnswer:
                break;
        }
    }
}

// Both tests are needed: √2 has a rational part of zero as well.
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
        // Stated, then the number moved over unless c = 0, then divided by b unless b = 1; last
        // the answer.
        const std::size_t lines =
            sgn(b) == 0 ? 1u : 1u + (sgn(c) != 0 ? 1u : 0u) + (b != 1 ? 1u : 0u);
        ASSERT_EQ(section.lines.size(), lines + 1);
        for (const SectionLine& line : section.lines) {
            EXPECT_EQ(line.kind,
                      &line == &section.lines.back() ? Kind::LinearAnswer : Kind::Linear);
            const auto& equation = std::get<SectionLine::Equation>(line.parts);
            EXPECT_TRUE(equation.b == b && equation.c == c);
        }
        return;
    }
    // a·x² alone has no factorisation line: it would say a·x² = a·x².
    const bool factorised = sgn(b) != 0 || sgn(c) != 0;
    ASSERT_EQ(section.lines.size(), factorised ? 4u : 3u);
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
    if (!factorised) {
        EXPECT_EQ(factorLine.kind, Kind::Vieta);
    } else if (sgn(d) < 0) {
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
    const std::size_t vieta = factorised ? 2 : 1;
    EXPECT_EQ(section.lines[vieta].kind, Kind::Vieta);
    const auto& check = std::get<SectionLine::Check>(section.lines[vieta].parts);
    EXPECT_EQ(check.sum, Surd(mpq_class(-b / a)));
    EXPECT_EQ(check.product, Surd(mpq_class(c / a)));
    EXPECT_TRUE(check.expectedSum == -b / a && check.expectedProduct == c / a);
    EXPECT_EQ(check.complexRoots, sgn(d) < 0);
    EXPECT_EQ(section.lines[vieta + 1].kind, Kind::Vertex);
    const auto& vertex = std::get<SectionLine::Point>(section.lines[vieta + 1].parts);
    EXPECT_EQ(vertex.x, -b / (2 * a));
    EXPECT_EQ(vertex.y, c - b * b / (4 * a));
}

}  // namespace torvilek::answer_check
