// The section «Подробнее» as data: each line a value of one kind with its parts, found from the
// solution the press computed; writing it in words is section_writer.h's one step. The lines, in
// order: when the coefficients came from a typed equation, that equation and each step of its
// reduction that can be written exactly, the last with its verdict when it is an equality
// without the unknown, which ends the section; then the roots, the factorisation (none for a·x²,
// which is its own product), Vieta's check (for D < 0 of the complex roots the first line names)
// and the vertex; or for a = 0 the linear equation, the lines that solve it and its answer. The
// block of the methods (methods/method_block.h) stands between the reduction and the roots. No
// lines of the solution unless the verdict is Verdict::Shown.
//   (3, -7, 4) -> methods {General}, ExactRoots {4/3, 1},
//                 Factorisation {3, -7, 4; 4/3, 1; whole 1},
//                 Vieta {7/3 = 7/3, 4/3 = 4/3}, Vertex {7/6, -1/12}
//   (1, 2, 5)  -> methods, ComplexRoots {-1 + 2i, -1 - 2i}, Sentence NoRealFactors,
//                 Vieta (complex), Vertex
//   (5, 0, 0)  -> methods, ExactRoots {0, 0 twice}, Vieta, Vertex
//   (0, 7, 12) -> Linear {7, 12, Stated}, Linear {NumberMoved}, Linear {Divided}, LinearAnswer
//   (0, 1, 0)  -> Linear {1, 0, Stated}, LinearAnswer: «x = 0» is its own root
//   (0, 0, 5)  -> Linear {0, 5, Stated}, LinearAnswer: no root
//   (1e-300, 1e10, 1) -> no lines (too large)
//   «(x + 4)² = 3x + 40» read, (1, 5, -24)
//              -> TypedEquation, Reduction {OpenBrackets}, Reduction {MoveLeft},
//                 Reduction {Collect}, ExactRoots {3, -8}, …
//   «x² + 1 = x² + 2» read, (0, 0, -1)
//              -> TypedEquation, Reduction {MoveLeft}, Reduction {Collect, Equality::False}
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solver/notation/school_form.h"
#include "solver/numbers/surd.h"
#include "solver/reading/equation_reading.h"
#include "solver/reading/reduction_step.h"
#include "solver/reading/typed_piece.h"
#include "solver/section/methods/method_block.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

struct SectionLine {
    enum class Kind {
        ExactRoots,        // both roots in exact form
        ApproximateRoots,  // a root too long for its exact form: both written to 15 digits
        ComplexRoots,      // D < 0: no real roots, the complex pair
        Factorisation,     // a·x² + b·x + c = a(x − X1)(x − X2)
        Vieta,             // X1 + X2 against -b/a, X1 · X2 against c/a
        Vertex,            // the vertex and the axis of symmetry
        Linear,            // a = 0: b·x + c = 0 solved, a line for each step
        Sentence,          // a fixed statement
        TypedEquation,     // the equation as the pupil typed it
        Reduction,         // one step that brings it to a·x² + b·x + c = 0, with what it did
        LinearAnswer,      // a = 0: the answer as a key writes it
    };

    struct Roots {
        Surd x1, x2;
        bool twice = false;  // D = 0: X1 = X2
    };
    struct Factors {
        mpq_class a, b, c;
        Surd x1, x2;
        bool twice = false;
        // a / (v1·v2) for rational roots u/v of whole coefficients when the polynomial and
        // every number of k(v1·x − u1)(v2·x − u2) have exact forms short enough: (3x - 4)(x - 1),
        // and beside rounded roots (x - 3)(76565076831x + 9232574999989); none otherwise, and
        // none for whole roots in a line that writes them exactly (it would say the same twice).
        std::optional<mpq_class> wholeMultiplier;
    };
    struct Check {
        Surd sum, product;                       // found from the roots
        mpq_class expectedSum, expectedProduct;  // -b/a and c/a
        bool complexRoots = false;               // D < 0: the check is of the complex pair
    };
    struct Point {
        mpq_class x, y;
    };
    struct Equation {
        // The line of b·x + c = 0 solved as the book does: «7x + 12 = 0», «7x = -12», «x = -12/7».
        enum class Stage { Stated, NumberMoved, Divided };
        mpq_class b, c;
        Stage stage = Stage::Stated;
    };
    // The line is an equality without the unknown, and the working ends with what it says; or
    // the line still has the unknown, the equality it comes to too long to be written exactly.
    enum class Equality { None, True, False, TrueOnceCollected, FalseOnceCollected };
    struct Typed {
        std::vector<TypedPiece> pieces;
        Equality equality = Equality::None;
    };
    struct Step {
        // What the step did, as its caption says.
        enum class Move {
            MultiplyBoth,  // both sides times the factor: a common denominator, or -1
            OpenBrackets,  // the brackets opened
            MultiplyOut,   // with no brackets: products and quotients worked out
            MoveLeft,      // every term moved to the left side
            Collect,       // like terms collected
            DivideBoth,    // both sides divided by the factor: the common factor of the terms
        };
        Move move = Move::Collect;
        ReductionStep terms;  // both sides after the step, and its factor
        std::string unknown;  // the letter the terms are written with
        Equality equality = Equality::None;
    };
    enum class Phrase {
        NoRealFactors,  // complex roots: no factors with real coefficients
    };

    Kind kind = Kind::Sentence;
    std::variant<Roots, Factors, Check, Point, Equation, Phrase, Typed, Step> parts;
    // The one notation of the line's numbers, chosen from every value it shows (OneNotation);
    // the writer writes in it and chooses none of its own. ExactRoots are never Rounded,
    // ApproximateRoots always. A Sentence and the TypedEquation show no chosen numbers.
    Notation notation = Notation::Decimals;
};

struct Section {
    std::vector<SectionLine> lines;
    // The methods that solve a quadratic, their block written before lines[methodsAt]: after
    // the reduction, above the roots.
    std::optional<MethodBlock> methods;
    std::size_t methodsAt = 0;
    // The pupil's letter, that every line is written with.
    std::string unknown = "x";

    bool Empty() const { return lines.empty(); }
};

// With `typed`, the equation the coefficients were read from, its lines come first; a reading
// of other coefficients than the solution's, or one that was refused, adds none.
Section SectionOf(const QuadraticSolution& solution, const EquationReading* typed = nullptr);
// The same with the methods' block sharing the solution rather than copying it.
Section SectionOf(std::shared_ptr<const QuadraticSolution> solution,
                  const EquationReading* typed = nullptr);

// The notation the section writes the solution's own a·x² + b·x + c in, so that another caption
// of the same polynomial (the graph's) agrees with it: the factorisation line's or the linear
// equation's, which the roots share; a, b and c's own where that line is rounded or there is none
// (complex roots, b = c = 0, a verdict that shows no section).
//   (3/2, -5, -1/2) -> Fractions, «(3/2)x² - 5x - 1/2», as beside the roots (5 ± 2√7)/3
Notation PolynomialNotation(const QuadraticSolution& solution);

}  // namespace torvilek
