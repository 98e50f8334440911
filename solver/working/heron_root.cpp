#include "solver/working/heron_root.h"

#include <cassert>

namespace torvilek {

namespace {

// Of a negative number the passes would never settle on a root, and never end.
[[maybe_unused]] bool NotNegative(const WorkValue& magnitude) {
    try {
        return !(ToNumber(magnitude) < 0);
    } catch (const SolveFailure&) {
        return true;  // a text that is no number: the first step fails and y stays empty
    }
}

}  // namespace

HeronRoot IterateHeron(const WorkValue& a, StepRunner& steps) {
    assert(NotNegative(a));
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
