/*
 * Checks Heron's iteration for square roots by its result and its pass count, from ordinary
 * magnitudes to the ends of the double range. Each test hands a StepRunner to IterateHeron and
 * looks at the root and passes it returns. Zero and a text that is no number must end the
 * iteration too, after one pass.
 */
#include "solver/working/heron_root.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace torvilek {
namespace {

struct PassRow {
    double magnitude;
    int passes;
};

TEST(IterateHeron, StopsWhenAPassLeavesTheRootUnchanged) {
    // The count includes the pass that changes nothing, so 4, with its single pass, already starts
    // at its root.
    const PassRow rows[] = {{1, 7},       {100, 8},      {1e6, 15},      {1e20, 38},
                            {1e300, 503}, {1e-300, 505}, {DBL_MAX, 517}, {4, 1}};
    for (const PassRow& row : rows) {
        StepRunner steps;
        const HeronRoot heron = IterateHeron(WorkValue(row.magnitude), steps);
        EXPECT_EQ(heron.passes, row.passes) << row.magnitude;
        ASSERT_TRUE(heron.root.IsNumber());
        // The tolerance is relative because the roots run from 1E-150 to about 1E+154.
        EXPECT_NEAR(heron.root.Number(), std::sqrt(row.magnitude),
                    std::sqrt(row.magnitude) * 1e-15);
    }
}

TEST(IterateHeron, ReadsATextMagnitudeAndReachesItsOwnFixedPoint) {
    StepRunner steps;
    const HeronRoot heron = IterateHeron(WorkValue("2"), steps);
    EXPECT_EQ(heron.root, WorkValue(1.414213562373095));  // one unit below the platform root
    EXPECT_EQ(IterateHeron(WorkValue("2,25"), steps).root, WorkValue(1.5));
    EXPECT_EQ(IterateHeron(WorkValue("49"), steps).root, WorkValue(7.0));
}

TEST(IterateHeron, AbsorbsTheFailuresOfZeroAndOfNoNumber) {
    StepRunner steps;
    const HeronRoot zero = IterateHeron(WorkValue("0"), steps);  // 0 / 0 fails, y stays 0
    EXPECT_EQ(zero.root, WorkValue(0.0));
    EXPECT_EQ(zero.passes, 1);
    const HeronRoot none = IterateHeron(WorkValue("Label5"), steps);
    EXPECT_TRUE(none.root.IsEmpty());
    EXPECT_EQ(none.passes, 1);
    EXPECT_TRUE(IterateHeron(WorkValue(""), steps).root.IsEmpty());
}

}  // namespace
}  // namespace torvilek
