// The equation's characters cut into tokens (equation_token.h). A list label at the start
// («а)», «b)», «1)», «1.», «№ 5», «№5.») and a full stop, semicolon or comma at the end are
// dropped first: an equation copied from a numbered list reads as the equation. Numbers are read
// by the coefficient reader's grammar (ReadNumberAt), so a number reads the same as in a box.
//   «а) 3x² − 7x + 4 = 0.» -> 3 x ² − 7 x + 4 = 0, places counted from the label on
//   «2e² = 3e−1» -> 2 e ² = 3 e − 1: once e is the unknown, «3e−1» is no exponent
//   «x² = 4; x = 2» -> x ² = 4 and a refusal: a second equation from the 9th place
//   «x = 0 2x = 4» -> x = 0 2 x = 4: with a second «=» ahead, «0 2» may end one equation and
//   begin the next, which the parser names
#pragma once

#include <string_view>
#include <vector>

#include "solver/reading/equation_token.h"
#include "solver/reading/typed_characters.h"

namespace torvilek {

// The tokens, ending with Kind::End, or with Kind::Refused at the first fault the lexer meets.
std::vector<Token> EquationTokens(std::string_view text,
                                  const std::vector<TypedCharacter>& characters);

}  // namespace torvilek
