// Runs the solve command's steps one at a time: a SolveFailure abandons the step that raised
// it, leaves that step's destination as it was, and the command goes on with the next step.
// Nothing is shown or logged. Any other exception is a fault of the program and passes through.
//   steps.Run([&] { y = Divide(a, z); })   -> false, y untouched, when z is 0
//   steps.Test([&] { return Greater(x, y); })   -> false when a conversion fails
#pragma once

#include "solver/working/solve_failure.h"

namespace torvilek {

class StepRunner {
  public:
    // Returns whether the step completed.
    template <class Step>
    bool Run(Step&& step) {
        try {
            step();
            return true;
        } catch (const SolveFailure&) {
            return false;
        }
    }

    // A test of the command; one that cannot be decided counts as false.
    template <class Condition>
    bool Test(Condition&& condition) {
        try {
            return condition();
        } catch (const SolveFailure&) {
            return false;
        }
    }
};

}  // namespace torvilek
