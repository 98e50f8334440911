// A whole equation as pupils find it in a book or an exam paper and type or paste it, brought to
// a·x² + b·x + c = 0 with exact rational coefficients, and the steps a teacher writes to get there.
//
// Read: sums and differences; products, implicit («2x», «x(x - 3)», «(x + 1)(x - 2)») or with
// «*», «·», «×»; division by a number with «/» or «:» («x²/3», «(x + 1)/2»); powers 0 to
// kHighestPower of anything, written «²» («¹», «⁰», «³» …), «^2», «^(2)», «^{2}» or «**2»;
// brackets «( )» and «[ ]», nested, paired by what they are («（x + 1)» is a pair); at most one
// «=», none meaning «= 0». The unknown is one letter used throughout: Latin, Cyrillic or Greek,
// also as the mathematical letters equation editors copy («𝑥», «𝐱»); the Cyrillic «х» of Russian
// keyboards is the Latin x, and the working writes the letter first typed. Numbers are read by the
// coefficient boxes' grammar (coefficient_reader.h, ReadNumberAt), so they read as a box reads
// them: either decimal separator, digit groups «1 000», an exponent «1,5e3», vulgar fractions «½»,
// «2 ½», mixed numbers «1 1/2»; every minus («-», «−», «–» …) is a minus. Products and quotients go
// left to right, so «1/2x» is half of x and «x/2x» is x²/2. An «e» between digits is an exponent
// («2e3» is 2000) unless e is the unknown, wherever it is met: then «5e+6» is 5e + 6. A list label
// at the start («а)», «1)», «1.», «№ 5.») and a full stop, semicolon or comma at the end are
// dropped. Places in the reasons count the characters the pupil sees; an invisible one is named,
// never quoted.
//   «x² − 6x = 4x − 25»     -> 1, -10, 25      «(x + 4)² = 3x + 40»  -> 1, 5, -24
//   «х(х − 3) = 10»         -> 1, -3, -10      «x²/3 − x = 6»        -> 1, -3, -18
//   «5 − x² = 4x»           -> 1, 4, -5        «2t² = 3t»            -> 2, -3, 0, unknown "t"
//   «(x + 1)² = x² + 2x + 1» -> 0, 0, 0 (an identity)    «3x = 6» -> 0, 3, -6
//   «2x² = 8» -> 1, 0, -4    «x² = x² + 1» -> 0, 0, -1    «2 ½x² = 8» -> 5, 0, -16
//   «а) 3x² − 7x + 4 = 0.» -> 3, -7, 4    «x³ + x² = x³ + 1» -> 1, 0, -1
//   «x³ = 1», «x·x·x = 1» -> Fault::Degree, «степень уравнения 3»    «x^-1» -> Fault::Power
//   «x² = 4; x = 2» -> Fault::TwoEquations, «второе уравнение на 9-м месте …»
//   «x² = 4 x = 2» -> Fault::TwoEquations, «второе уравнение на 8-м месте …»: with no mark
//   between them, the second begins after the last blank that leaves a whole equation before it
//   and a side before the second «=»; «x = 1 = 2», «x = 1 − x = 2», «x = = 2» -> Fault::TwoEquals
//
// The standard form is the one textbooks and answer keys write before the discriminant: whole
// numbers, a positive a, and for a quadratic no common factor; the same roots. The steps that
// bring the typed equation to it, in a textbook's order, are equation_reduction.h's. An equality
// without the unknown is left as it stands, c its left side less its right.
//
// Limits, so that no text takes more than a millisecond: kLongestEquation characters the pupil
// sees (and kLongestEquationBytes in all), brackets at most kDeepestBrackets deep, each number 0 or
// within 10^±kNumberOrders, no power above kHighestPower and no term of degree above it on the way
// (such a term is refused, even if it would cancel); the degree after the reduction decides whether
// it is read. A coefficient of the standard form beyond the largest double is refused: the boxes
// take no more.
#pragma once

#include <cstddef>
#include <string_view>

#include "solver/reading/equation_reading.h"

namespace torvilek {

inline constexpr std::size_t kLongestEquation = 200;
inline constexpr int kDeepestBrackets = 8;
inline constexpr long kNumberOrders = 20;
inline constexpr int kHighestPower = 6;
// The bytes a text may take, invisible characters and all: room for thousands of those a paste
// brings beside the longest equation, and a bound on the time spent leaving them out.
inline constexpr std::size_t kLongestEquationBytes = 32 * kLongestEquation;

// Never throws for any bytes; a text that is not UTF-8 is refused at its first stray byte.
EquationReading ReadEquation(std::string_view text);

}  // namespace torvilek
