// A coefficient box read the way pupils write and paste numbers, to its exact value and one clean
// spelling of it, and the number grammar the equation reader reads its numbers with, so that a
// number reads the same in a box and in an equation. The characters are those of
// typed_characters.h: blanks at both ends ignored, invisible characters ignored everywhere,
// full-width and mathematical digits, signs and separators read as plain ones.
// A sign "+" or a minus ("-", "−", "–", "—", hyphens, small and full-width hyphen-minus), blanks
// may follow it; digits, grouped by threes with blanks between groups if the writer likes (a
// first group of one to three digits, not beginning with 0), also after the decimal "," or ".";
// an exponent after "e", "E", "е" or "Е" (Cyrillic too); or a fraction of two such numbers, the
// denominator may be signed; or a mixed number: a whole number, blanks and a proper fraction of
// whole numbers, where the blanks cannot be digit groups; or a vulgar fraction character (½, ⅓,
// ⅔, ¼, ¾, ⅕ … ⅞, ⅐, ⅑, ⅒), alone or after a whole number. One pair of brackets around the whole
// of it is allowed.
//   "0,49" -> 49/100    "−5" -> -5    "- 5" -> -5    "1 000" -> 1000    "1  000" -> 1000
//   "-1е3" -> -1000    "0,123 456" -> 123456/10^6    "1/2" -> 1/2    "2,5 / 0,5" -> 5
//   "1/-2" -> -1/2    "(-5)" -> -5    "1 1/2" -> 3/2    "-2 3/4" -> -11/4    "1½" -> 3/2
//   "7\u200B" -> 7    "－５" -> -5    ",5" -> 1/2    "" -> 0    "  " -> 0    "2 ½" -> 5/2
//   "2x", "√2", "1 2", "1,2,3", "--5", "−", "5/0", "1/2/3", "1e", "((5))", "1 3/2", "½½",
//   "0 123", "00 123"                           -> not a number
//   "1e400" -> too large (beyond a double)    "1e-400" -> exactly 10^-400
//   "1e-100001" -> too small (its exact value would take too long to build)
// The clean spelling writes the value as typed, in one way: "." for the separator (Spelling puts
// the window's in), "-" for every minus, no "+" in front, digit groups closed up, "0" before a
// bare separator and none after a bare whole part, "E" for the exponent mark, a fraction's sign
// in front, a vulgar fraction as "p/q", no brackets; and as a teacher writes numbers: no leading
// zeros (in the whole part, an exponent, a fraction's parts, nor a mixed number's whole "0"), no
// zeros at the end after the separator, nor the separator when none are left (also before an
// exponent: the mantissa's value is the same), no sign on a zero, and a decimal zero as "0".
//   "" -> "0"    "+5" -> "5"    "5," -> "5"    ",5" -> "0.5"    "−1 000,5" -> "-1000.5"
//   "1,5е3" -> "1.5E3"    "1/-2" -> "-1/2"    "1½" -> "1 1/2"    "(2 3/4)" -> "2 3/4"
//   "-007" -> "-7"    "1,000" -> "1"    "0,50" -> "0.5"    "-0" -> "0"    "2,0" -> "2"
//   "1,50e03" -> "1.5E3"    "-0,0e5" -> "0"    "-0/5" -> "0/5"    "007/010" -> "7/10"
//   "0 1/2" -> "1/2"
// Limits: a value beyond the largest double is too large; so is a number whose leading digit
// stands above 10^kReadableOrders; one whose leading digit stands below 10^-kReadableOrders is
// too small: their exact values would take too long to build.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/reading/typed_characters.h"

namespace torvilek {

inline constexpr long kReadableOrders = 100000;

struct CoefficientReading {
    enum class Kind { Number, NotANumber, TooLarge, TooSmall };

    Kind kind = Kind::Number;
    mpq_class value;        // 0 unless kind is Number
    bool fraction = false;  // written as a fraction: with "/", a vulgar fraction or mixed
    // The clean spelling with "." as the separator; empty for a text that is not a number.
    std::string spelling = "0";
};

CoefficientReading ReadCoefficient(std::string_view text);

// How the equation reader wants a number read.
struct NumberRules {
    // The unknown's letter when it is an exponent mark: «5e+6» with e the unknown is 5e + 6.
    char32_t unknown = 0;
    // A number whose leading digit stands beyond 10^±orders is too large or too small.
    long orders = kReadableOrders;
};

struct NumberAt {
    CoefficientReading reading;  // NotANumber when no number begins there
    std::size_t end = 0;         // one past the number's last character
};

// The longest unsigned number that begins at characters[from]: a decimal with its groups,
// separator and exponent, a mixed number «1 1/2» or a vulgar one «2 ½». A quotient «1/2» is not
// one number here: an equation reads «/» as a division, left to right («x/3/2» is x/6).
//   "2 ½x²" from 0 -> 5/2, end 3    "1 1/2x" -> 3/2, end 5    "12 345x" -> 12345, end 6
//   "5e+6" -> 5000000, end 4, but with rules.unknown 'e' -> 5, end 1    "x" -> not a number
NumberAt ReadNumberAt(const std::vector<TypedCharacter>& characters, std::size_t from,
                      const NumberRules& rules = {});

// The clean spelling with the window's decimal separator.   ("-1000.5", Comma) -> "-1000,5"
std::string Spelling(const CoefficientReading& reading, DecimalSeparator separator);

}  // namespace torvilek
