#include "quadratic_root.h"

#include <gtest/gtest.h>

namespace torvilek {
namespace {

struct RootRow {
    double a, b, c;
    double plus, minus;
};

WorkValue Root(RootSign sign, const RootRow& row) {
    const double d = row.b * row.b - 4 * row.a * row.c;
    return QuadraticRoot(sign, WorkValue(row.a), WorkValue(row.b), WorkValue(row.c), WorkValue(d));
}

TEST(QuadraticRoot, KeepsPlusTheRootOfMinusBPlusRootD) {
    const RootRow rows[] = {
        {1, 7, 12, -3, -4}, {1, -7, 12, 4, 3},       {1, -12, 35, 7, 5},  {2, -7, 3, 3, 0.5},
        {1, -4, 4, 2, 2},   {1, 2, 1, -1, -1},       {1, 0, -4, 2, -2},   {-1, 0, 4, -2, 2},
        {-1, 0, 0, 0, 0},   {1, -3, 2.25, 1.5, 1.5}, {-2, 3, 5, -1, 2.5},
    };
    for (const RootRow& row : rows) {
        EXPECT_EQ(Root(RootSign::Plus, row), WorkValue(row.plus)) << row.a << " " << row.b;
        EXPECT_EQ(Root(RootSign::Minus, row), WorkValue(row.minus)) << row.a << " " << row.b;
    }
}

TEST(QuadraticRoot, SmallRootSurvivesCancellation) {
    const RootRow row{1, 1e8, 1, -1e-8, -1e8};
    EXPECT_DOUBLE_EQ(Root(RootSign::Plus, row).Number(), -1e-8);
    EXPECT_DOUBLE_EQ(Root(RootSign::Minus, row).Number(), -1e8);
    const RootRow mirrored{1, -1e8, 1, 1e8, 1e-8};
    EXPECT_DOUBLE_EQ(Root(RootSign::Plus, mirrored).Number(), 1e8);
    EXPECT_DOUBLE_EQ(Root(RootSign::Minus, mirrored).Number(), 1e-8);
}

TEST(QuadraticRoot, FailsWithoutAQuadraticOrWithARootTooLarge) {
    EXPECT_THROW(Root(RootSign::Plus, {0, 7, 12, 0, 0}), SolveFailure);
    EXPECT_THROW(Root(RootSign::Minus, {0, 7, 12, 0, 0}), SolveFailure);
    EXPECT_THROW(Root(RootSign::Minus, {1e-300, 1e10, 1, 0, 0}), SolveFailure);
    EXPECT_THROW(QuadraticRoot(RootSign::Plus, WorkValue("-"), WorkValue(1.0), WorkValue(1.0),
                               WorkValue(1.0)),
                 SolveFailure);
}

}  // namespace
}  // namespace torvilek
