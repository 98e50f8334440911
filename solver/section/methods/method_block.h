// The methods that solve the press's equation, as a part of the section: which apply, the
// lesson's first, and the one solution they are written from, with the pupil's letter. A
// method computes nothing again: its D₁, its roots and its substitutions are projections of the
// solution's D and roots. None for a = 0 or a solution the section is not written for.
//   (1, -7, 12)  -> {VietaConverse, General}   (b odd: no D₁, no whole half of b)
//   (2, 4, -6)   -> {VietaConverse, EvenSecond, General, CompletingSquare}
//   (2, -7, 0)   -> {Incomplete, General}
//   (3, -7, 4)   -> {General}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solver/section/methods/method.h"
#include "solver/solution/quadratic_solution.h"

namespace torvilek {

struct MethodBlock {
    // The lesson's first; never empty.
    std::vector<Method> methods;
    // The press's own, shared: a block never changes it, and a copy of the section copies no
    // numbers.
    std::shared_ptr<const QuadraticSolution> solution;
    std::string unknown = "x";

    // `chosen` where it applies, else the lesson's.
    Method Shown(Method chosen) const;
    bool Applies(Method method) const;
};

// The block of a quadratic the section is written for (a ≠ 0, Verdict::Shown); the first
// shares the solution, the second takes a copy of it.
MethodBlock MethodsOf(std::shared_ptr<const QuadraticSolution> solution, std::string unknown);
MethodBlock MethodsOf(const QuadraticSolution& solution, std::string unknown);

}  // namespace torvilek
