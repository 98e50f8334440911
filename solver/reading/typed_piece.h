// One piece of an equation as the pupil typed it, in the clean spelling the working shows: the
// number as written (its separator a "."), the unknown's letter, an operation, a power, a
// bracket. WriteTypedEquation (equation_text.h) puts the pieces together.
//   «(х + 4)^2 = 3х + 40» -> ( x + 4 ) ² = 3 x + 40
#pragma once

#include <string>

namespace torvilek {

struct TypedPiece {
    enum class Kind {
        Number,
        Unknown,
        Plus,
        Minus,
        Times,
        Divide,
        Ratio,
        Power,
        Open,
        Close,
        Equals
    };

    Kind kind = Kind::Number;
    // Number: the clean spelling with "." ("1000", "1.5E3", "1 1/2"), a vulgar fraction as
    // typed after its whole part ("1½" for «1 ½»); Unknown: the letter; Open and Close: "(",
    // ")", "[" or "]".
    std::string text;
    int power = 0;  // Power only: 0 .. kHighestPower (equation_reader.h)

    friend bool operator==(const TypedPiece&, const TypedPiece&) = default;
};

}  // namespace torvilek
