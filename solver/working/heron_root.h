// Heron's iteration for the square root shown in the fractions: y <- (a / y + y) / 2 from
// y = a / 2 until a pass leaves y exactly unchanged; no tolerance and no cap on the passes.
// Each statement is a step of its own, so a failing pass keeps y and the test still runs.
// The magnitude must not be a negative number: no pass would ever leave y unchanged.
//   1 -> 1 in 7 passes    100 -> 10 in 8    1e300 -> 1e150 in 503    2 -> 1.414213562373095
//   0 -> 0 (0 / 0 fails, y stays 0)    "Label5" -> empty (nothing to halve)
#pragma once

#include "solver/working/step_runner.h"
#include "solver/working/work_value.h"

namespace torvilek {

struct HeronRoot {
    WorkValue root;
    int passes = 0;
};

HeronRoot IterateHeron(const WorkValue& magnitude, StepRunner& steps);

}  // namespace torvilek
