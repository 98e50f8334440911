// The equation reader's results written as the exercise book writes them: numbers as the rest of
// the working writes them (school_form.h, decimals where they end, other fractions in brackets
// in front of the unknown), «-» for a minus, «²» for the square, blanks around «+», «-» and «=».
//   typed «(х+4)^2=3х+40»                       -> «(x + 4)² = 3x + 40»
//   {x², 8x, 16} = {3x, 40}                      -> «x² + 8x + 16 = 3x + 40»
//   {(1/3)x², -x, -6} = {}                       -> «(1/3)x² - x - 6 = 0»
//   {0,5x², -2} = {}, comma                      -> «0,5x² - 2 = 0»
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decimal_separator.h"
#include "equation_reading.h"
#include "equation_term.h"
#include "reduction_step.h"
#include "school_form.h"
#include "typed_piece.h"

namespace torvilek {

// The equation as typed, in clean spelling.
std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator);

// Terms joined by their signs; no terms is «0».   {{-1, 2}, {4, 0}} -> «-x² + 4»
SchoolText WriteTerms(const std::vector<EquationTerm>& terms, std::string_view unknown,
                      DecimalSeparator separator);

// One line of the reduction: both sides and «=» between them.
SchoolText WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                              DecimalSeparator separator);

// The reading in one line, as a live reading under a typed equation shows it: the standard form's
// coefficients, or the reason the text is not read.
//   «5x² = 9x + 2» -> «a = 5, b = -9, c = -2»    «x³ = 1» -> «степень 3 на 2-м месте: …»
std::string WriteReadingLine(const EquationReading& reading, DecimalSeparator separator);

// What a step of the reading did, in Russian, as the section says it before the step's line:
//   Expanded    «раскроем скобки», or «выполним умножение и деление» when no bracket was typed
//   MovedLeft   «перенесём все слагаемые в левую часть»
//   Collected   «приведём подобные слагаемые»
//   Multiplied  «умножим обе части на 3», «умножим обе части на -1»
std::string WriteStepCaption(const EquationReading& reading, const ReductionStep& step,
                             DecimalSeparator separator);

}  // namespace torvilek
