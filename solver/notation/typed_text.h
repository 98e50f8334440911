// Typed pieces written back in their clean spelling: the typed line of the working, and the
// brackets a line of it keeps as typed. «·» for a product, «²» for a square, blanks around «+»,
// «-» and «=», a sign in front of a term or after «(», «=», «·», «/», «:» unary.
//   ( x + 4 ) ² = 3 x + 40          -> «(x + 4)² = 3x + 40»
//   x · - 3 = 0.5, comma            -> «x·-3 = 0,5»
#pragma once

#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/reading/typed_piece.h"

namespace torvilek {

std::string WriteTypedPieces(const std::vector<TypedPiece>& pieces, DecimalSeparator separator);

}  // namespace torvilek
