/*
 * Runs Heron's square root iteration from a/2 through the step runner until successive values no
 * longer differ, and returns the last value with the pass count.
 */
#include "heron_root.h"

namespace torvilek {

HeronRoot IterateHeron(const WorkValue& a, StepRunner& steps) {
    const WorkValue two(2.0);
    const WorkValue zero(0.0);
    WorkValue y;
    WorkValue z;
    int passes = 0;
    steps.Run([&] { y = Divide(a, two); });
    do {
        ++passes;
        steps.Run([&] { z = y; });
        steps.Run([&] { y = Divide(Add(Divide(a, z), z), two); });
    } while (steps.Test([&] { return Greater(Absolute(Subtract(y, z)), zero); }));
    return {y, passes};
}

}  // namespace torvilek
