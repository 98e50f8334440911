// One top-level term of a side as the parser read it: each factor with the typed pieces it spans
// and its value, and the term multiplied out. The reduction writes its first lines from these,
// keeping the pupil's brackets and order (equation_reduction.h).
//   «-(x - 1)/2» -> negative; factors «(x - 1)» = x - 1 and divisor «2» = 2; value -x/2 + 1/2
//   «3x²»        -> factors «3» = 3 and «x²» = x²; value 3x²
#pragma once

#include <cstddef>
#include <vector>

#include "solver/reading/polynomial.h"

namespace torvilek {

struct TypedTerm {
    struct Factor {
        // Its pieces in EquationReading::typed, [begin, end): a sign in front of it included.
        std::size_t begin = 0;
        std::size_t end = 0;
        bool divisor = false;  // after «/» or «:»
        Polynomial value;      // its own sign included
    };

    bool negative = false;  // after a «-» between terms, or in front of the side
    std::vector<Factor> factors;
    Polynomial value;  // the whole term multiplied out, its sign included
};

}  // namespace torvilek
