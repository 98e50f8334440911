// The frame rule for a table of equations at the graph's size at 100 % and 200 %: what lies
// inside, whether the y axis is in view, where (0; c) left out leaves room for its label, and the
// ticks of both axes. The margins and the room of the tick numbers are about the window's.
#include "solver/plot/plot_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solver/plot/parabola_plot.h"
#include "solver/reading/coefficient_reader.h"
#include "tests/row_name.h"
#include "tests/solver/plot/plot_of.h"

namespace torvilek {
namespace {

struct FrameRow {
    const char* name;
    const char *a, *b, *c;
    bool held;   // (0; c) and its mirror point in the frame
    bool yAxis;  // the y axis in view
};

const FrameRow kFrames[] = {
    // The textbook's: everything a teacher's sketch shows.
    {"x² − 5x + 6", "1", "-5", "6", true, true},
    {"x² + 7x + 12", "1", "7", "12", true, true},
    {"3x² − 7x + 4", "3", "-7", "4", true, true},
    {"2x² − 3x + 1", "2", "-3", "1", true, true},
    {"0,5x² − 1,5x + 1", "0,5", "-1,5", "1", true, true},
    {"5x² − 8x + 3", "5", "-8", "3", true, true},
    {"x² − 22x − 23", "1", "-22", "-23", true, true},
    {"x² + 6x + 9, a double root", "1", "6", "9", true, true},
    {"2x² + 3x + 5, no roots", "2", "3", "5", true, true},
    {"−2x² + 3x + 8, branches down", "-2", "3", "8", true, true},
    {"x² − 4, the vertex on the y axis", "1", "0", "-4", true, true},
    {"x², the vertex at the origin", "1", "0", "0", true, true},
    {"x² − 16x + 63, the vertex eight roots' distances off", "1", "-16", "63", true, true},
    {"huge coefficients", "1e12", "-3e12", "2e12", true, true},
    // Far: (0; c) would press the vertex and the roots together.
    {"x² − 18x + 80, nine roots' distances off", "1", "-18", "80", false, false},
    {"x² − 20x + 99", "1", "-20", "99", false, false},
    {"−x² + 20x − 99, branches down", "-1", "20", "-99", false, false},
    {"x² − 2000x + 999999", "1", "-2000", "999999", false, false},
    {"x² + 6x + 9,0001, a hair above the x axis", "1", "6", "9,0001", false, false},
    // Lines: the origin and the root.
    {"2x − 3", "0", "2", "-3", true, true},
    {"y = 3", "0", "0", "3", true, true},
};

void PrintTo(const FrameRow& row, std::ostream* out) {
    *out << row.name;
}

// The graph at 100 % and at 200 %, with margins for the labels about the window's.
struct Size {
    double width, height;
    PlotMargins margins;
    TickRoom room;
};

double SevenPixelsAByte(const std::string& label) {
    return 7.0 * static_cast<double>(label.size());
}

const Size kSizes[] = {
    {240, 180, {16, 23, 16, 23}, {SevenPixelsAByte, 18, 32}},
    {480,
     360,
     {32, 46, 32, 46},
     {[](const std::string& label) { return 2 * SevenPixelsAByte(label); }, 36, 64}},
};

class FrameRule : public ::testing::TestWithParam<FrameRow> {};

// A step of 1, 2 or 5 × 10ⁿ.
bool TeachersStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
           std::fabs(mantissa - 5) < 1e-9;
}

TEST_P(FrameRule, HoldsWhatATeacherDraws) {
    const FrameRow& row = GetParam();
    const auto plot = PlotOf(row.a, row.b, row.c);
    ASSERT_TRUE(plot.has_value());
    for (const Size& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " × " << size.height);
        const auto view = PlotView::Frame(*plot, size.width, size.height, size.margins);
        ASSERT_TRUE(view.has_value());
        const PlotMargins& m = size.margins;
        const auto inside = [&](double x, double y) {
            return view->PixelX(x) >= m.left - 1e-9 &&
                   view->PixelX(x) <= size.width - m.right + 1e-9 &&
                   view->PixelY(y) >= m.top - 1e-9 &&
                   view->PixelY(y) <= size.height - m.bottom + 1e-9;
        };
        std::vector<PlotMark> marks = plot->roots;
        if (plot->vertex) {
            marks.push_back(*plot->vertex);
        }
        for (const PlotMark& mark : marks) {
            EXPECT_TRUE(inside(mark.x, mark.y)) << mark.label << " outside the margins";
        }
        EXPECT_EQ(inside(0, plot->c), row.held) << "(0; c)";
        if (plot->vertex) {
            EXPECT_EQ(inside(2 * plot->vertex->x, plot->c), row.held) << "the mirror point";
        }
        const bool yAxis = view->xMin <= 0 && view->xMax >= 0;
        EXPECT_EQ(yAxis, row.yAxis);

        const AxisTicks ticks = view->Ticks(size.room, DecimalSeparator::Comma);
        double steps[2] = {};
        for (const bool across : {true, false}) {
            SCOPED_TRACE(across ? "x ticks" : "y ticks");
            const std::vector<Tick>& axis = across ? ticks.x : ticks.y;
            ASSERT_GE(axis.size(), 3u);
            const double step = axis[1].value - axis[0].value;
            steps[across ? 0 : 1] = step;
            EXPECT_TRUE(TeachersStep(step)) << step;
            double widest = 0;
            for (std::size_t i = 0; i < axis.size(); ++i) {
                EXPECT_GE(axis[i].value, across ? view->xMin : view->yMin);
                EXPECT_LE(axis[i].value, across ? view->xMax : view->yMax);
                if (i > 0) {
                    EXPECT_NEAR(axis[i].value - axis[i - 1].value, step, 1e-9 * step);
                }
                widest = std::max(widest, size.room.width(axis[i].label));
            }
            const double pixels = across ? view->PixelX(step) - view->PixelX(0)
                                         : view->PixelY(0) - view->PixelY(step);
            EXPECT_GE(pixels, across ? widest + size.room.between : size.room.along)
                << "numbers crowd at a step of " << step;
        }
        // Out of view, the y axis lies more than a tick step off.
        if (!yAxis) {
            EXPECT_GT(std::min(std::fabs(view->xMin), std::fabs(view->xMax)), steps[0]);
        }
        // Left out, (0; c) is told at the edge the curve leaves free: the band of the top
        // margin (the bottom one, opening downwards) holds no curve at any column.
        if (!row.held) {
            const bool up = plot->a > 0;
            for (int half = 0; half <= 2 * size.width; ++half) {
                const double column = half / 2.0;
                const double y = view->PixelY(plot->Y(view->X(column)));
                EXPECT_TRUE(up ? y >= m.top : y <= size.height - m.bottom)
                    << "the curve at " << column << ", " << y << " px";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameRule, ::testing::ValuesIn(kFrames), NamedRow<FrameRow>);

// Both axes at one step where that keeps three readable ticks on each, at the worked case's.
TEST(FrameRule, EqualStepsWhereBothAxesStayReadable) {
    const auto step = [](const char* a, const char* b, const char* c) {
        const auto plot = PlotOf(a, b, c);
        const Size& size = kSizes[0];
        const AxisTicks ticks = PlotView::Frame(*plot, size.width, size.height, size.margins)
                                    ->Ticks(size.room, DecimalSeparator::Comma);
        return std::pair(ticks.x[1].value - ticks.x[0].value, ticks.y[1].value - ticks.y[0].value);
    };
    EXPECT_EQ(step("1", "-5", "6"), std::pair(2.0, 2.0));
    EXPECT_EQ(step("2", "-3", "1"), std::pair(0.5, 0.5));
    // At the other's step one axis would keep two ticks: x from about -0,3 to 2,7 only 0 and 2,
    // x from about -7,9 to 0,9 only -5 and 0.
    EXPECT_EQ(step("3", "-7", "4"), std::pair(0.5, 2.0));
    EXPECT_EQ(step("1", "7", "12"), std::pair(2.0, 5.0));
}

// A line whose ends lie past the largest doubles at the sides is cut where it leaves the plot:
// its ends inside the plot's width and every point a number.
TEST(PlotView, CutsALineWhoseEndsOverflow) {
    const auto plot = PlotOf("0", "-4521250716118436500", "9,151874792197586943e307");
    ASSERT_TRUE(plot.has_value());
    const auto view = PlotView::Frame(*plot, 513, 7865, {194.5, 6.25, 202.8, 3.13});
    ASSERT_TRUE(view.has_value());
    ASSERT_FALSE(std::isfinite(plot->Y(view->xMin)));
    const std::vector<CurvePiece> curve = view->Curve(*plot, 1);
    ASSERT_EQ(curve.size(), 1u);
    for (const PlotPoint& point : {curve[0].from, curve[0].control, curve[0].to}) {
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        EXPECT_GE(point.x, 0);
        EXPECT_LE(point.x, 513);
    }
    // Still the line: it passes through (0; c).
    const double t = (view->PixelX(0) - curve[0].from.x) / (curve[0].to.x - curve[0].from.x);
    EXPECT_NEAR(std::lerp(curve[0].from.y, curve[0].to.y, t), view->PixelY(plot->c), 1e-6 * 7865);
}

// In a view the line stays wholly above or below, its ends are numbers inside the plot's width.
TEST(PlotView, CutsALineOutsideTheView) {
    const PlotView view{-1, 1, 10, 20, 200, 150};
    for (const char* b : {"0", "1"}) {
        SCOPED_TRACE(b);
        const auto plot = PlotOf("0", b, "-300");
        ASSERT_TRUE(plot.has_value());
        for (const CurvePiece& piece : view.Curve(*plot, 1)) {
            for (const PlotPoint& point : {piece.from, piece.control, piece.to}) {
                EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
                EXPECT_GE(point.x, 0);
                EXPECT_LE(point.x, 200);
            }
        }
    }
}

}  // namespace
}  // namespace torvilek
