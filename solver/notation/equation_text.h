// The equation reader's results written as the exercise book writes them: the typed line in its
// clean spelling, and each step's numbers in one notation as every line of the section
// (school_form.h: decimals where all of them end, else fractions, fractions in brackets in front
// of the unknown), «-» for a minus, «²» for the square, blanks around «+», «-» and «=».
//   typed «(х+4)^2=3х+40»                       -> «(x + 4)² = 3x + 40»
//   {x², 8x, 16} = {3x, 40}                      -> «x² + 8x + 16 = 3x + 40»
//   {(1/3)x², -x, -6} = {}                       -> «(1/3)x² - x - 6 = 0»
//   {0,5x², -2} = {}, comma                      -> «0,5x² - 2 = 0»
//   {(1/3)x², 0,5x} = {}                         -> «(1/3)x² + (1/2)x = 0», not «+ 0,5x»
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/notation/school_form.h"
#include "solver/reading/equation_reading.h"
#include "solver/reading/equation_term.h"
#include "solver/reading/reduction_step.h"
#include "solver/reading/typed_piece.h"

namespace torvilek {

// The equation as typed, in clean spelling.
std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator);

// The one notation of a reduction line, chosen from every coefficient on both sides and the
// number both sides are multiplied or divided by, as each line of the section is (OneNotation).
OneNotation NotationOf(const ReductionStep& step);
// The notation the line is written in: fractions where the pupil typed only fractions
// (ReductionStep::fractions) and they fit, else the one notation chosen.
//   «2/5·t² = 1» -> «2t² - 5 = 0» after «Умножим обе части на 5», never «0,4t²»
Notation StepNotation(const ReductionStep& step);
// A line's style beside the unknown: no E-notation when the unknown is named «e», where «9E-5»
// would read as 9E - 5.
SchoolStyle ForUnknown(SchoolStyle style, std::string_view unknown);

// One line of the reduction: both sides and «=» between them, in StepNotation(step); exact
// unless that is Rounded. A term's typed brackets follow its number and power as typed.
//   {(1/3)x², 0,5x} = {1} -> «(1/3)x² + (1/2)x = 1»    {0,00001x², -1} -> «1E-5x² - 1 = 0»
//   {3 «(x - 1)», 2x²} = {6} -> «3(x - 1) + 2x² = 6»
SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              DecimalSeparator separator);
// The same line with each number in the given style, whatever the others are: the typed line's
// own way, which mixes notations as a pupil may.
SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              const SchoolStyle& style);

// The reading in one line, as a live reading under a typed equation shows it: the standard form's
// coefficients, or the reason the text is not read.
//   «5x² = 9x + 2» -> «a = 5, b = -9, c = -2»    «x³ = 1» -> «степень 3 на 2-м месте: …»
std::string WriteReadingLine(const EquationReading& reading, DecimalSeparator separator);

}  // namespace torvilek
