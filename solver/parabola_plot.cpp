#include "parabola_plot.h"

#include <algorithm>
#include <cmath>

#include "mpfr_value.h"
#include "number_text.h"
#include "rounded_decimal.h"
#include "school_form.h"

namespace torvilek {

namespace {

// Plain digits from 10^-4, where the section's numbers go plain too, to below 10^7, and
// E-notation beyond: a graph's label must fit beside its mark, and 13 digits do not.
constexpr long kPlainFrom = -4;
constexpr long kPlainTo = 7;
constexpr int kDecimals = 3;
constexpr int kLeastDigits = 3;
constexpr int kLargeDigits = 4;

// The value as a double, to within a unit or so of its last place; past the doubles, infinite.
double Approximate(const Surd& value) {
    if (value.s == 0 || sgn(value.d) == 0) {
        return mpq_class(value.p / value.q).get_d();  // a rational needs no estimate
    }
    MpfrValue estimate(53);
    value.Estimate(estimate);
    return mpfr_get_d(estimate, MPFR_RNDN);
}

// A value that a double places on the screen: zero, or a magnitude within the drawn range.
std::optional<double> Drawable(const Surd& value) {
    const double result = Approximate(value);
    const double magnitude = std::fabs(result);
    if (result != 0 && !(magnitude <= kLargestDrawn && magnitude >= 1 / kLargestDrawn)) {
        return std::nullopt;
    }
    return result;
}

std::optional<PlotMark> Mark(const Surd& x, const Surd& y, std::string label) {
    const auto px = Drawable(x);
    const auto py = Drawable(y);
    if (!px || !py) {
        return std::nullopt;
    }
    return PlotMark{*px, *py, std::move(label)};
}

// √d when it is rational: its numerator and denominator both squares.
std::optional<mpq_class> RationalRoot(const mpq_class& d) {
    if (sgn(d) < 0 || mpz_perfect_square_p(d.get_num_mpz_t()) == 0 ||
        mpz_perfect_square_p(d.get_den_mpz_t()) == 0) {
        return std::nullopt;
    }
    mpq_class root;
    mpz_sqrt(root.get_num_mpz_t(), d.get_num_mpz_t());
    mpz_sqrt(root.get_den_mpz_t(), d.get_den_mpz_t());
    return root;
}

// One root means a crossing for a line but a touch for a parabola, hence the flag. The default
// case reads two marks.
std::string RootsInWords(const std::vector<PlotMark>& roots, bool line) {
    switch (roots.size()) {
        case 0:
            return "не пересекает ось x";
        case 1:
            return (line ? "пересекает ось x в точке " : "касается оси x в точке ") +
                   roots[0].label;
        default:
            return "пересекает ось x в точках " + roots[0].label + " и " + roots[1].label;
    }
}

}  // namespace

std::string ShortNumber(const Surd& value, DecimalSeparator separator) {
    // The power of ten only picks how many digits to show, so a binary estimate does; the
    // rounding itself is exact.
    const double magnitude = std::fabs(Approximate(value));
    // Zero has no logarithm, and an estimate may also overflow to infinity; both take exponent 0,
    // which leads to 0 + 1 + 3 = 4 significant digits, the same count as for large values.
    const long exponent = magnitude > 0 && std::isfinite(magnitude)
                              ? static_cast<long>(std::floor(std::log10(magnitude)))
                              : 0;
    int significant = kLargeDigits;
    if (exponent < kPlainFrom) {
        significant = kLeastDigits;
    } else if (exponent < kPlainTo) {
        // Digits before the separator plus three decimals, but at least three in all: 1234.5678
        // has exponent 3 and gets 7 digits, "1234,568"; 0.01234 has exponent -2 and gets 3,
        // "0,0123".
        significant = std::max(kLeastDigits, static_cast<int>(exponent) + 1 + kDecimals);
    }
    const RoundedDecimal rounded = RoundSignificant(value, significant);
    return LayoutDigits(rounded.negative, rounded.digits, rounded.exponent, separator, kPlainFrom,
                        kPlainTo);
}

std::optional<ParabolaPlot> ParabolaPlot::Of(const mpq_class& a, const mpq_class& b,
                                             const mpq_class& c, DecimalSeparator separator) {
    ParabolaPlot plot;
    plot.separator = separator;
    const auto da = Drawable(Surd(a));
    const auto db = Drawable(Surd(b));
    const auto dc = Drawable(Surd(c));
    if (!da || !db || !dc) {
        return std::nullopt;
    }
    plot.a = *da;
    plot.b = *db;
    plot.c = *dc;
    const auto label = [separator](const Surd& value) { return ShortNumber(value, separator); };
    const Surd zero(mpq_class(0));
    const auto intercept = Mark(zero, Surd(c), label(Surd(c)));
    if (!intercept) {
        return std::nullopt;
    }
    plot.intercept = *intercept;
    std::vector<Surd> roots;
    std::string shape;
    if (sgn(a) != 0) {
        const mpq_class discriminant = b * b - 4 * a * c;
        const Surd h(mpq_class(-b / (2 * a)));
        const Surd k(mpq_class(-discriminant / (4 * a)));
        plot.vertex = Mark(h, k, "(" + label(h) + "; " + label(k) + ")");
        if (!plot.vertex) {
            return std::nullopt;
        }
        if (const auto root = RationalRoot(discriminant); root && sgn(discriminant) > 0) {
            // Rational roots round without an estimate.
            roots.emplace_back(mpq_class((-b + *root) / (2 * a)));
            roots.emplace_back(mpq_class((-b - *root) / (2 * a)));
        } else if (sgn(discriminant) > 0) {
            roots.emplace_back(mpq_class(-b), +1, discriminant, mpq_class(2 * a));
            roots.emplace_back(mpq_class(-b), -1, discriminant, mpq_class(2 * a));
        } else if (sgn(discriminant) == 0) {
            roots.push_back(h);
        }
        shape = std::string("парабола, ветви ") + (sgn(a) > 0 ? "вверх" : "вниз") + ", вершина " +
                plot.vertex->label + ", ";
    } else if (sgn(b) != 0) {
        roots.emplace_back(mpq_class(-c / b));
        shape = "прямая, ";
    }
    for (const Surd& root : roots) {
        const auto mark = Mark(root, zero, label(root));
        if (!mark) {
            return std::nullopt;
        }
        plot.roots.push_back(*mark);
    }
    if (sgn(a) == 0 && sgn(b) == 0) {
        shape = sgn(c) == 0 ? "прямая, совпадает с осью x" : "прямая, параллельная оси x";
    } else {
        shape += RootsInWords(plot.roots, sgn(a) == 0);
    }
    plot.name = "График y = " + WritePolynomial(a, b, c, SchoolStyle::For(separator)).text;
    plot.description = shape;
    return plot;
}

double ParabolaPlot::Y(double x) const {
    // The presence of a vertex, not the value of a, selects the form, so a parabola whose a became
    // 0 as a double still takes the vertex form.
    if (!vertex) {
        return b * x + c;
    }
    const double offset = x - vertex->x;
    return a * offset * offset + vertex->y;
}

}  // namespace torvilek
