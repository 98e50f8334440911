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
#include "equation_term.h"
#include "reduction_step.h"
#include "school_form.h"
#include "typed_piece.h"

namespace torvilek {

// The equation as typed, in clean spelling.
std::string WriteTypedEquation(const std::vector<TypedPiece>& typed, DecimalSeparator separator);

// Terms joined by their signs; no terms is «0».   {{-1, 2}, {4, 0}} -> «-x² + 4»
Written WriteTerms(const std::vector<EquationTerm>& terms, std::string_view unknown,
                   DecimalSeparator separator);

// One line of the reduction: both sides and «=» between them.
Written WriteReductionStep(const ReductionStep& step, std::string_view unknown,
                           DecimalSeparator separator);

}  // namespace torvilek
