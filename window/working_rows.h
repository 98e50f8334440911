// Which of the window's controls make up each row of the working, in reading order: the
// coefficients, the heading, the discriminant line with its exponent, the two root fractions
// and the answer; and the order the focus goes round. Every list of controls the solver, the
// window and the copied solution go over is one of these or made from them.
//   WorkingRows::kCoefficients[1].box      -> "Text2"
//   WorkingRows::kRoots[0].bar             -> "Line1"
//   WorkingRows::Results()                 -> {"Label7", "Label6", "Label23", …, "Label22"}
//   WorkingRows::kRegisters.discriminant   -> "Label5"
#pragma once

#include <array>
#include <cstddef>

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

        constexpr std::array<const char*, 6> Controls() const {
            return {caption, numerator, bar, denominator, equals, value};
        }
    };

    static constexpr std::array<Coefficient, 3> kCoefficients = {{
        {"Label2", "Text1"},
        {"Label3", "Text2"},
        {"Label4", "Text3"},
    }};
    static constexpr const char* kButton = "Command1";
    static constexpr const char* kHeading = "Label7";
    static constexpr const char* kDiscriminant = "Label6";
    static constexpr const char* kExponent = "Label23";
    static constexpr std::array<Root, 2> kRoots = {{
        {"Label8", "Label9", "Line1", "Label10", "Label19", "Label11"},
        {"Label16", "Label15", "Line2", "Label14", "Label20", "Label13"},
    }};
    static constexpr const char* kAnswerHeading = "Label21";
    static constexpr const char* kAnswer = "Label22";
    // The author's credit under the working: the window's last row, part of no group.
    static constexpr const char* kCredit = "Label24";

    // The registers: labels off the client area, never shown, that the working writes and reads
    // back as it goes.
    struct Registers {
        const char* bSign;             // b's first character
        const char* discriminant;      // D, then |D|
        const char* discriminantSign;  // D's first character
        const char* squareRoot;        // √|D| as the fractions write it
    };
    static constexpr Registers kRegisters = {"Label1", "Label5", "Label18", "Label12"};

    // The boxes in turn, then the button.
    static constexpr std::array<const char*, kCoefficients.size() + 1> FocusOrder() {
        std::array<const char*, kCoefficients.size() + 1> order{};
        for (std::size_t i = 0; i < kCoefficients.size(); ++i) {
            order[i] = kCoefficients[i].box;
        }
        order.back() = kButton;
        return order;
    }

    // Every control of both root rows, the first row's first.
    static constexpr std::array<const char*, 12> RootRows() {
        std::array<const char*, 12> names{};
        std::size_t n = 0;
        for (const Root& row : kRoots) {
            for (const char* name : row.Controls()) {
                names[n++] = name;
            }
        }
        return names;
    }

    // What a press reveals: every row of the working but the coefficients, which always show.
    static constexpr std::array<const char*, 17> Results() {
        std::array<const char*, 17> names{kHeading, kDiscriminant, kExponent};
        std::size_t n = 3;
        for (const char* name : RootRows()) {
            names[n++] = name;
        }
        names[n++] = kAnswerHeading;
        names[n++] = kAnswer;
        return names;
    }
};

// Filled to the last place: the sizes above hold.
static_assert(WorkingRows::RootRows().back() == WorkingRows::kRoots.back().value);
static_assert(WorkingRows::Results().back() == WorkingRows::kAnswer);

}  // namespace torvilek
