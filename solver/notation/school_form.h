// Numbers and polynomials written the way a school exercise book writes them: whole numbers as
// they are, a fraction reduced («4/3», «-1/7»), a root simplified and over one denominator in
// lowest terms with one sign in front («(-1 + √5)/2», «-1 + √2», «2√3», «(-1 + i√3)/2»).
// Terminating decimals are written as decimals («0,2», «2,5»), as Russian answer keys write
// them, whether the coefficients were typed as decimals, fractions or whole numbers; a style
// may ask for fractions («3/2») instead. A form longer than kExactTextLimit
// characters is written instead as its value rounded to 15 significant digits, not exact.
//   4/3 -> «4/3»    (fractions) 3/2 -> «3/2»    (decimals) 3/2 -> «1,5»    -5 -> «-5»
//   {-1/2, 1/2, 5} -> «(-1 + √5)/2»    {-1, -2, -1} -> «-1 - 2i»    {0, 1/2, 5} -> «√5/2»
//   1/3 + 10^-50 -> «0,333333333333333», not exact
// A polynomial drops zero terms and the coefficient 1, writes -1 as a bare minus, merges signs
// and puts fractional coefficients in parentheses; its coefficients share one notation
// (OneNotation below):
//   (1, -5, 6) -> «x² - 5x + 6»    (-1, 2, 8) -> «-x² + 2x + 8»    (2, 7, 0) -> «2x² + 7x»
//   (1/5, -1, 6/5) -> «0,2x² - x + 1,2»    (1/3, -4/3, 1) -> «(1/3)x² - (4/3)x + 1»    0 -> «0»
//   (-7/4, -7/9, 4) -> «-(7/4)x² - (7/9)x + 4», not «-1,75x² - (7/9)x + 4»
// One line of the section writes all its numbers in one notation, chosen by OneNotation from
// every value the line shows:
//   decimals  when each has an exact decimal within kExactTextLimit characters
//             {-7/2, 15/8}        -> «-3,5», «1,875»
//   fractions else, when each has a fraction whose parts have at most kLongestFractionPart
//             digits (a root over a denominator counts as a fraction)
//             {-7/4, 19/24}       -> «-7/4», «19/24»        {5/4, (1 - √6)/2} -> «5/4», «(1 -
//             √6)/2»
//   rounded   else decimals, and whatever has no exact decimal (every root too) its 15-digit
//             value after «≈»
//             {109739369/27434842, -538535792383274907/27434842000000000}
//                                 -> «≈ 4,00000145797425», «≈ -19,6567542416536»
// Whole numbers go with either notation. In the line styles an exact decimal below 10^-4 is
// written in E-notation as the rounded ones are: 1/100000 -> «1E-5», 3/20000 -> «0,00015».
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/numbers/solution_limits.h"
#include "solver/numbers/surd.h"
#include "solver/reading/equation_term.h"

namespace torvilek {

struct SchoolStyle {
    DecimalSeparator separator = DecimalSeparator::Comma;
    bool decimals = false;  // terminating fractions as decimals
    // With decimals: a value with no exact decimal, and every root, is written as its 15-digit
    // value, not exact.
    bool rounded = false;
    // With decimals: an exact decimal below 10^-4 in E-notation, «1E-5».
    bool exponents = false;

    // An answer's style: terminating fractions as decimals, with the window's separator.
    static SchoolStyle For(DecimalSeparator separator) { return {separator, true}; }
};

// The notation all numbers of one line are written in.
enum class Notation {
    Decimals,   // every value an exact decimal (or whole)
    Fractions,  // every value a fraction with short parts (or whole)
    Rounded,    // decimals, and what has no short exact form its 15-digit value after «≈»
};

// A line's style in the notation, with E-notation below 10^kPlainFrom.
SchoolStyle LineStyle(Notation notation, DecimalSeparator separator);

// The one notation of the numbers of a line or an expression, chosen from every value it shows
// (see the top of this file).
class OneNotation {
  public:
    OneNotation& With(const mpq_class& value);
    OneNotation& With(const Surd& value);
    // Neither notation writes every value exactly: the line is written in decimals, some «≈».
    bool Rounded() const { return !decimals_ && !fractions_; }
    Notation Chosen() const;
    // LineStyle of the chosen notation.
    SchoolStyle Style(DecimalSeparator separator) const;
    // The preferred notation where it writes every value, as a line typed in fractions keeps
    // them; else Chosen().   {2/5}, Fractions -> Fractions, «2/5», not «0,4»
    Notation Preferring(Notation preferred) const;
    // The asked style kept if it writes every value in one notation: one asking for decimals
    // becomes fractions, or rounded, where some value has no exact decimal.
    SchoolStyle Applied(SchoolStyle asked) const;

  private:
    bool decimals_ = true;
    bool fractions_ = true;
};

// A number or polynomial as the book writes it, and whether that is its exact form.
struct SchoolText {
    std::string text;
    bool exact = true;  // false: the 15-digit value of a form too long to show
};

// A whole number's digits, its sign apart, are at most kExactTextLimit: written exactly in every
// notation as a magnitude after a sign, «- 7x», or as a multiplier, «-10x».
bool DigitsFit(const mpz_class& whole);

SchoolText WriteNumber(const mpq_class& value, const SchoolStyle& style);
// A whole radicand.
SchoolText WriteSurd(const Surd& value, const SchoolStyle& style);
// A number in front of x or of a bracket: 1 left out, -1 a bare minus, fractions in parentheses.
//   4/3 -> «(4/3)»    -1 -> «-»    -2,5 -> «-2,5»
SchoolText WriteMultiplier(const mpq_class& value, const SchoolStyle& style);
// unknown − root with the signs merged, so that no bracket starts with a minus; exact whenever
// the root's own text is, the sign taken into the one before it.
//   4/3 -> «x - 4/3»    -7/2 -> «x + 7/2»    -1 + √2 -> «x + 1 - √2»    0 -> «x»
//   (1 + √5)/2 -> «x - (1 + √5)/2»    (-1 + √5)/2 -> «x + (1 - √5)/2»
SchoolText WriteDifference(std::string_view unknown, const Surd& root, const SchoolStyle& style);

// The one writer of polynomials: terms joined by their signs, each number in the given style, a
// coefficient 1 left out, -1 a bare minus, fractions in parentheses in front of the unknown; no
// terms is «0». A term's brackets kept as typed follow its number and power. `exact` is false
// when a coefficient had to be rounded.
//   {{-1, 2}, {4, 0}} -> «-x² + 4»    {{1/3, 2}, {-1/2, 1}} -> «(1/3)x² - (1/2)x»
//   {{3, 0, «(x - 1)»}, {2, 2}} -> «3(x - 1) + 2x²»
SchoolText WriteTerms(const std::vector<EquationTerm>& terms, std::string_view unknown,
                      const SchoolStyle& style);
// a·x² + b·x + c through WriteTerms, zero terms left out. A style with decimals becomes fractions
// for all three when one of them has no exact decimal.
SchoolText WritePolynomial(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                           const SchoolStyle& style, std::string_view unknown = "x");

// A power's digits as superscripts, as the book writes them over the unknown.
//   2 -> «²»    12 -> «¹²»
std::string Superscript(int power);

}  // namespace torvilek
