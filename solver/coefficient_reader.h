// A coefficient box read the way pupils write numbers, to its exact value: blanks at both ends
// ignored; a sign "+", "-", "−" or "–", blanks may follow it; digits, grouped by threes with one
// blank between groups if the writer likes; one decimal "," or "."; an exponent after "e", "E",
// "е" or "Е" (Cyrillic too); or a fraction of two such numbers, the denominator unsigned.
//   "0,49" -> 49/100    "−5" -> -5    "- 5" -> -5    "1 000" -> 1000    "-1е3" -> -1000
//   "1/2" -> 1/2    "2,5 / 0,5" -> 5    ",5" -> 1/2    "" -> 0    "  " -> 0
//   "2x", "√2", "1 2", "1,2,3", "--5", "−", "5/0", "1/2/3", "1/-2", "1e"  -> not a number
//   "1e400" -> too large (beyond a double)    "1e-400" -> exactly 10^-400
// Limits: a value beyond the largest double is too large; so is a number whose leading digit
// stands beyond 10^±kReadableOrders, whose exact value would take too long to build.
#pragma once

#include <gmpxx.h>

#include <string_view>

namespace torvilek {

inline constexpr long kReadableOrders = 100000;

struct CoefficientReading {
    enum class Kind { Number, NotANumber, TooLarge };

    Kind kind = Kind::Number;
    mpq_class value;        // 0 unless kind is Number
    bool fraction = false;  // written as a fraction with "/"
};

CoefficientReading ReadCoefficient(std::string_view text);

// The text without the blanks the reader ignores at its ends.   "\u00A0 -7 \t" -> "-7"
std::string_view TrimBlanks(std::string_view text);
// True for one of the minus signs the reader knows, alone: "-", "−" or "–".
bool IsMinusCharacter(std::string_view text);

}  // namespace torvilek
