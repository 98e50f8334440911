// Which of the window's controls make up each row of the working, in reading order: the
// coefficients, the heading, the discriminant line with its exponent, the two root fractions
// and the answer. The window lays the fractions out by it and the copied solution reads it.
#pragma once

#include <array>

namespace torvilek {

struct WorkingRows {
    struct Coefficient {
        const char* label;  // "a"
        const char* box;
    };
    struct Root {
        const char* caption;  // "X1 = "
        const char* numerator;
        const char* bar;
        const char* denominator;
        const char* equals;
        const char* value;
    };

    static constexpr std::array<Coefficient, 3> kCoefficients = {{
        {"Label2", "Text1"},
        {"Label3", "Text2"},
        {"Label4", "Text3"},
    }};
    static constexpr const char* kHeading = "Label7";
    static constexpr const char* kDiscriminant = "Label6";
    static constexpr const char* kExponent = "Label23";
    static constexpr std::array<Root, 2> kRoots = {{
        {"Label8", "Label9", "Line1", "Label10", "Label19", "Label11"},
        {"Label16", "Label15", "Line2", "Label14", "Label20", "Label13"},
    }};
    static constexpr const char* kAnswerHeading = "Label21";
    static constexpr const char* kAnswer = "Label22";
};

}  // namespace torvilek
