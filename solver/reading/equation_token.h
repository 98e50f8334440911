// One token of a typed equation, as the lexer cuts the text and the parser reads it: a number
// read whole, the unknown's letter, a sign, a power, a bracket, «=», the end; or a refusal the
// lexer met at that place, which the parser raises when it gets there, so that the first fault
// in the text is the one named.
//   «(х + 4)^2 = 3x» -> Open Letter(x) Plus Number(4) Close Power(2) Equals Number(3) Letter End
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "solver/reading/equation_reading.h"

namespace torvilek {

// Why a text is not read: thrown from deep in the reading and caught once at its top.
struct Refusal {
    EquationReading::Fault fault = EquationReading::Fault::None;
    std::string reason;
    std::size_t position = 0;
};

// A place for a reason: «на 7-м месте».
inline std::string Place(std::size_t position) {
    return "на " + std::to_string(position) + "-м месте";
}

// What was typed, in the reason's quotes: «%».
inline std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// «x² = 4; x = 2», «x² = 4 x = 2»: the second equation begins at `position`.
inline Refusal SecondEquationAt(std::size_t position) {
    return {EquationReading::Fault::TwoEquations,
            "второе уравнение " + Place(position) + ": читается одно уравнение", position};
}

struct Token {
    enum class Kind {
        Number,
        Letter,
        Plus,
        Minus,
        Times,
        Divide,
        Ratio,
        Power,
        Open,
        Close,
        Equals,
        End,
        Refused,  // the lexer's refusal at this place
    };

    Kind kind = Kind::End;
    std::size_t position = 0;  // the place of its first character, as the pupil counts
    std::string typed;         // the characters as typed, for the reasons
    bool spaced = false;       // a blank before it, where a second equation may begin
    // Number: the clean spelling; Letter: the letter as the reader tells letters apart, the
    // Cyrillic «х» as the Latin x; Open, Close: the plain bracket.
    std::string spelling;
    // Letter only: the letter as the pupil wrote it, «х» kept Cyrillic; "𝑥" is "x".
    std::string letter;
    mpq_class value;  // Number only
    int power = 0;    // Power only: 0 .. kHighestPower
    Refusal refusal;  // Refused only
};

}  // namespace torvilek
