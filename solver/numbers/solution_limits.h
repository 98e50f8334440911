// The limits of what the solver shows, in one place. Every number a press shows or draws stays
// within the largest double; a coefficient too long for an exact form gets the answer and the
// graph but no section; a form too long to read is written as its 15-digit value.
//   D or a real root beyond ±LargestDouble()  -> «числа слишком велики», no section, no graph
//   a vertex or a line's root beyond it       -> no graph (the answer and section stay)
//   a coefficient longer than kLongestExactCoefficient bits -> no section
//   a value a double holds only as 0 or a subnormal (1e-320) -> drawn where the double puts it
// The reader's own limits (a typed number beyond 10^±kReadableOrders) are in
// coefficient_reader.h: such a box gives «числа слишком велики» or «числа слишком малы» and no
// solution at all.
#pragma once

#include <gmpxx.h>

#include <cstddef>

namespace torvilek {

// Every double, and tenths to 10^-600, are shorter: longer numbers have no exact form short
// enough to show, and working with them would cost many milliseconds.
inline constexpr std::size_t kLongestExactCoefficient = 2048;
// Beyond this many bits the discriminant is only tested for being a square: its root could
// never be written in kExactTextLimit characters, and trial division would cost more than a
// press may.
inline constexpr std::size_t kSplitBits = 4096;
// Characters of the longest exact form the section writes.
inline constexpr std::size_t kExactTextLimit = 40;
// The most digits a fraction's numerator or denominator has in the section: past it the
// fraction is not read at a glance, and its line is written in decimals after «≈».
inline constexpr std::size_t kLongestFractionPart = 12;

// Significant digits of every rounded number the window shows.
inline constexpr int kSignificantDigits = 15;
// The largest double's first kSignificantDigits digits, rounded down: rounded to nearest it
// would be a text too large to read back as a double.
inline constexpr const char* kLargestDoubleDigits = "179769313486231";

// Plain digits from 10^kPlainFrom to below 10^kPlainTo, E-notation outside: whole numbers below
// 10^15 as their digits, «0,0001» plain but «1E-5».
inline constexpr long kPlainFrom = -4;
inline constexpr long kPlainTo = kSignificantDigits;
// The graph's labels and ticks go to E-notation from 10^7 up: a label must fit beside its mark,
// and 13 digits do not.
inline constexpr long kLabelPlainTo = 7;

// The largest finite double, exactly: the window's numbers stay within it.
const mpq_class& LargestDouble();
// True when the magnitude is above the largest double.
bool BeyondDoubles(const mpq_class& value);

}  // namespace torvilek
