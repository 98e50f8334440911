// Finds b in the discriminant line as drawn, so the exponent can follow it: the line's text up
// to and including b, with its closing parenthesis when b is in parentheses.
//   SquareBase::TextThrough("D  =  7 - 4 * 1 * (12) = 1", "7")       -> "D  =  7"
//   SquareBase::TextThrough("D  =  (-12) - 4 * 1 * (35) = 4", "-12") -> "D  =  (-12)"
//   SquareBase::TextThrough("Label6", "7")                           -> nullopt
#pragma once

#include <QString>
#include <optional>

namespace torvilek {

struct SquareBase {
    static std::optional<QString> TextThrough(const QString& line, const QString& typedB);
};

}  // namespace torvilek
