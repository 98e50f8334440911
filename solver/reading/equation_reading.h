// What the equation reader made of a text: the exact a, b, c of a·x² + b·x + c = 0 with the
// working that led there, or why the text is not an equation it reads, in Russian, naming the
// place.
//   «(x + 4)² = 3x + 40»  -> a = 1, b = 5, c = -24, unknown "x"
//   «x² + y = 1»          -> Fault::TwoLetters, position 6,
//                            «вторая буква «y» на 6-м месте: неизвестное должно быть одно, а уже
//                            есть «x»»
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "solver/reading/reduction_step.h"
#include "solver/reading/typed_piece.h"

namespace torvilek {

struct EquationReading {
    enum class Fault {
        None,
        Empty,              // nothing but blanks
        TooLong,            // more than kLongestEquation characters
        UnknownCharacter,   // a character that is no part of an equation
        NotANumber,         // digits that do not make a number: «1,2,3», «2 3»
        NumberSize,         // a number outside 10^±kNumberOrders, a coefficient beyond doubles
        UnmatchedBracket,   // opened and not closed, closed and not opened, «(» closed by «]»
        TooDeep,            // brackets inside more than kDeepestBrackets others
        TwoLetters,         // a second letter beside the unknown
        Power,              // a power other than 0 … kHighestPower: «x^7», «x^-1»
        DivisionByUnknown,  // «1/x», «2/(x + 1)»
        DivisionByZero,     // «x/0», «x/(2 - 2)»
        TooHighPower,       // a term of degree above kHighestPower while reading
        Degree,             // degree 3 or more after like terms are collected
        EmptySide,          // «= 5», «x² =»
        TwoEquals,          // «x = 1 = 2», «x = = 2»
        TwoEquations,       // «x² = 4; x = 2», «x² = 4 x = 2»: a second equation
        Misplaced,          // a sign, power or number where it cannot stand: «x + * 2», «x2»
    };

    Fault fault = Fault::None;
    // A sentence in Russian for the pupil, starting in lower case; empty when the text was read.
    std::string reason;
    // The 1-based character (code point) of the text the reason is about; 0 for the whole.
    std::size_t position = 0;

    // The coefficients of the last line of the working, the boxes' equation: whole numbers with
    // the highest power's coefficient positive, and for a quadratic no common factor. For an
    // equality without the unknown a = b = 0 and c is its left side less its right, as it stood:
    // all 0 for an identity, -5 for «0 = 5».
    mpq_class a, b, c;
    // The letter of the unknown as the working writes it: as the pupil first wrote it, so the
    // Cyrillic «х» stays Cyrillic and «х² − 5x» is written in «х»; "x" when there is no letter.
    std::string unknown = "x";
    // The equation as typed, in clean spelling, with «= 0» added when the text had no «=».
    std::vector<TypedPiece> typed;
    // The working after the typed line, each step one that changes the equation, so an equation
    // typed in standard form has none; an equality's ends at its first line without the unknown.
    std::vector<ReductionStep> steps;

    bool Read() const { return fault == Fault::None; }
};

}  // namespace torvilek
