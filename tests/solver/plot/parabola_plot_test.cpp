#include "solver/plot/parabola_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "solver/notation/number_text.h"
#include "solver/notation/school_form.h"
#include "solver/plot/plot_view.h"
#include "solver/reading/coefficient_reader.h"
#include "solver/section/section_writer.h"
#include "tests/row_name.h"
#include "tests/solver/plot/plot_of.h"
#include "tests/solver/solve_fixture.h"

namespace torvilek {
namespace {

struct PlotRow {
    const char* name;
    const char *a, *b, *c;
    const char* title;
    const char* description;
};

const PlotRow kPlots[] = {
    {"two irrational roots", "1", "1", "-1", "График y = x² + x - 1",
     "парабола, ветви вверх, вершина (-0,5; -1,25), пересекает ось x в точках 0,618 и -1,618"},
    {"double root", "1", "-6", "9", "График y = x² - 6x + 9",
     "парабола, ветви вверх, вершина (3; 0), касается оси x в точке 3"},
    {"no roots, branches up", "1", "2", "5", "График y = x² + 2x + 5",
     "парабола, ветви вверх, вершина (-1; 4), не пересекает ось x"},
    {"no roots, branches down", "-1", "2", "-5", "График y = -x² + 2x - 5",
     "парабола, ветви вниз, вершина (1; -4), не пересекает ось x"},
    {"a line", "0", "7", "12", "График y = 7x + 12", "прямая, пересекает ось x в точке -1,714"},
    {"a line along the x axis", "0", "0", "3", "График y = 3", "прямая, параллельная оси x"},
    {"far-apart roots", "1", "-1000001", "1000000", "График y = x² - 1000001x + 1000000",
     "парабола, ветви вверх, вершина (500000,5; -2,5E+11), пересекает ось x в точках 1000000 и "
     "1"},
    {"tiny coefficients", "1e-12", "-2e-12", "1e-12", "График y = 1E-12x² - 2E-12x + 1E-12",
     "парабола, ветви вверх, вершина (1; 0), касается оси x в точке 1"},
    {"huge coefficients", "1e12", "-3e12", "2e12",
     "График y = 1000000000000x² - 3000000000000x + 2000000000000",
     "парабола, ветви вверх, вершина (1,5; -2,5E+11), пересекает ось x в точках 2 и 1"},
    {"fractions", "1/3", "-4/3", "1", "График y = (1/3)x² - (4/3)x + 1",
     "парабола, ветви вверх, вершина (2; -0,333), пересекает ось x в точках 3 и 1"},
    {"y-intercept far above the vertex", "1", "-5", "6", "График y = x² - 5x + 6",
     "парабола, ветви вверх, вершина (2,5; -0,25), пересекает ось x в точках 3 и 2"},
    {"vertex far from the y axis", "1", "-2000", "999999", "График y = x² - 2000x + 999999",
     "парабола, ветви вверх, вершина (1000; -1), пересекает ось x в точках 1001 и 999"},
    {"vertex on the y axis", "1", "0", "9", "График y = x² + 9",
     "парабола, ветви вверх, вершина (0; 9), не пересекает ось x"},
    {"a thousandth under the vertex", "-1", "0", "0,001", "График y = -x² + 1/1000",
     "парабола, ветви вниз, вершина (0; 0,001), пересекает ось x в точках -0,0316 и 0,0316"},
    // k / a is 4,7E-339, below the doubles, while its square root, the roots' distance, is not.
    {"k over a below the doubles", "-9151314438519455744e182", "-9223372036844051549e10/892",
     "2568076135751721891e-153/594",
     "График y = -9,15131443851946E+200x² - 1,03401031803184E+26x + "
     "4,32336049789852E-138",
     "парабола, ветви вниз, вершина (-5,65E-176; 4,32E-138), пересекает ось x в точках "
     "-6,87E-170 и 6,87E-170"},
};

void PrintTo(const PlotRow& row, std::ostream* out) {
    *out << row.name;
}

// Every row draws: a row whose plot is missing fails here, before a test reads it.
class PlotTable : public ::testing::TestWithParam<PlotRow> {
  protected:
    void SetUp() override {
        const PlotRow& row = GetParam();
        plot = PlotOf(row.a, row.b, row.c);
        ASSERT_TRUE(plot.has_value());
    }

    std::optional<ParabolaPlot> plot;
};

TEST_P(PlotTable, NamesAndDescribesTheCurve) {
    const PlotRow& row = GetParam();
    EXPECT_EQ(plot->name, row.title);
    EXPECT_EQ(plot->description, row.description);
}

// The marks lie inside the margins (the y-intercept may lie beyond the top for a vertex far from
// the y axis); the x axis is in view; a parabola is symmetric about its axis, its roots well
// inside, and both branches rise (or fall) past the vertex; without roots the whole curve in
// view stays on one side. Which points the frame holds is the frame rule's own table.
TEST_P(PlotTable, ViewFramesEveryMarkInsideItsMargins) {
    const PlotMargins margins{10, 12, 10, 16};
    const auto view = PlotView::Frame(*plot, 200, 150, margins);
    ASSERT_TRUE(view.has_value());
    std::vector<PlotMark> marks = plot->roots;
    if (plot->IsLine() || view->Shows(0, plot->intercept.y)) {
        marks.push_back(plot->intercept);
        if (plot->mirror) {
            marks.push_back(*plot->mirror);
        }
    }
    if (plot->vertex) {
        marks.push_back(*plot->vertex);
    }
    for (const PlotMark& mark : marks) {
        SCOPED_TRACE(mark.label);
        EXPECT_GE(view->PixelX(mark.x), margins.left - 1e-9);
        EXPECT_LE(view->PixelX(mark.x), view->width - margins.right + 1e-9);
        EXPECT_GE(view->PixelY(mark.y), margins.top - 1e-9);
        EXPECT_LE(view->PixelY(mark.y), view->height - margins.bottom + 1e-9);
    }
    EXPECT_LE(view->yMin, 0);
    EXPECT_GE(view->yMax, 0);
    if (plot->vertex) {
        const double h = plot->vertex->x;
        const double k = plot->vertex->y;
        const double span = view->yMax - view->yMin;
        EXPECT_NEAR(view->PixelX(h), 100, 1e-9) << "not symmetric about the vertex";
        for (const PlotMark& root : plot->roots) {
            const double x = view->PixelX(root.x);
            EXPECT_TRUE(x >= 200.0 / 6 && x <= 1000.0 / 6) << root.label << " near the side";
        }
        for (const double end : {view->xMin, view->xMax}) {
            EXPECT_GT(std::fabs(plot->Y(end) - k), 0.1 * span) << "at x = " << end;
        }
        EXPECT_LT(view->xMin, h);
        EXPECT_GT(view->xMax, h);
        if (plot->roots.empty()) {
            const bool up = plot->a > 0;
            for (const CurvePiece& piece : view->Curve(*plot, 8)) {
                const double y = (up ? 1 : -1) * (view->PixelY(0) - piece.to.y);
                EXPECT_GT(y, 0);
            }
        }
    }
}

// Every piece of the curve ends on the curve, and its control point halves a piece the way
// the parabola does: the Bézier's middle is the curve's value at the middle.
TEST_P(PlotTable, CurvePiecesAreTheCurve) {
    const auto view = PlotView::Frame(*plot, 300, 200, {});
    ASSERT_TRUE(view.has_value());
    const std::vector<CurvePiece> curve = view->Curve(*plot, 8);
    ASSERT_FALSE(curve.empty());
    EXPECT_NEAR(curve.front().from.x, 0, 1e-6);
    EXPECT_NEAR(curve.back().to.x, 300, 1e-6);
    const double tolerance = 1e-6 * 200;
    for (const CurvePiece& piece : curve) {
        const double x = view->X((piece.from.x + piece.to.x) / 2);
        const double middle = (piece.from.y + 2 * piece.control.y + piece.to.y) / 4;
        EXPECT_NEAR(middle, view->PixelY(plot->Y(x)), tolerance);
        EXPECT_NEAR(piece.to.y, view->PixelY(plot->Y(view->X(piece.to.x))), tolerance);
    }
}

// The ticks of the framed view: in increasing order, evenly spaced by 1, 2 or 5 times a power of
// ten, and each label reads back as its value.
TEST_P(PlotTable, TicksAreNiceAndIncreasing) {
    const auto view = PlotView::Frame(*plot, 200, 150, {});
    ASSERT_TRUE(view.has_value());
    for (const auto& [from, to] :
         {std::pair(view->xMin, view->xMax), std::pair(view->yMin, view->yMax)}) {
        const std::vector<Tick> ticks = NiceTicks(from, to, 5, DecimalSeparator::Comma);
        ASSERT_GE(ticks.size(), 2u);
        ASSERT_LE(ticks.size(), 6u);
        const double step = ticks[1].value - ticks[0].value;
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << step;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            SCOPED_TRACE(ticks[i].label);
            EXPECT_GE(ticks[i].value, from);
            EXPECT_LE(ticks[i].value, to);
            EXPECT_NEAR(ParseNumber(ticks[i].label), ticks[i].value, 1e-9 * power);
            if (i > 0) {
                EXPECT_NEAR(ticks[i].value - ticks[i - 1].value, step, 1e-9 * step);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PlotTable, ::testing::ValuesIn(kPlots), NamedRow<PlotRow>);

struct NameRow {
    const char* name;
    const char *a, *b, *c;
    const char* polynomial;  // '#' for the run's separator
};

// The polynomial as the section writes it: the factorisation's or the linear equation's left side.
std::string SectionPolynomial(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        for (const std::string heading : {"Разложение: ", "Уравнение линейное: "}) {
            if (line.rfind(heading, 0) == 0) {
                const std::size_t end = line.find(" = ", heading.size());
                return line.substr(heading.size(), end - heading.size());
            }
        }
    }
    return "";
}

// Mixed or not, the graph's caption writes its polynomial as the section does, whose roots decide
// the notation where they stand beside it.
const NameRow kNames[] = {
    {"typed as mixed numbers", "1 1/2", "-5", "1/-2", "(3/2)x² - 5x - 1/2"},
    {"decimals with decimal roots", "0,2", "-1", "1,2", "0#2x² - x + 1#2"},
    {"decimal and fraction coefficients", "-1,75", "-7/9", "4", "-(7/4)x² - (7/9)x + 4"},
    {"decimals with roots over 100", "-1", "0", "0,001", "-x² + 1/1000"},
    {"tiny decimals", "1e-12", "-2e-12", "1e-12", "1E-12x² - 2E-12x + 1E-12"},
    {"a line with a fractional root", "0", "2,5", "1/3", "(5/2)x + 1/3"},
    {"a line with a decimal root", "0", "2,5", "1", "2#5x + 1"},
};

class PlotNameTest : public PressRowTest<NameRow> {};

TEST_P(PlotNameTest, WritesThePolynomialAsTheSectionDoes) {
    press.Type(row.a, row.b, row.c);
    SolveCommand command(press.model, press.separator);
    command.Run();
    ASSERT_TRUE(command.Plot().has_value());
    const std::string polynomial = press.Expected(row.polynomial);
    EXPECT_EQ(command.Plot()->name, "График y = " + polynomial);
    EXPECT_EQ(SectionPolynomial(WrittenLines(command.Details(), press.separator)), polynomial);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlotNameTest, RowsWithBothSeparators(kNames),
                         RowAndSeparatorName<NameRow>);

// (0; c)'s mirror image about the axis, (-b/a; c), exact before it is a double; none where it
// would be (0; c) itself or there is no axis.
TEST(ParabolaPlot, MirrorsThePointOnTheYAxis) {
    struct Row {
        const char *a, *b, *c;
        std::optional<PlotMark> mirror;
    };
    const Row rows[] = {
        {"1", "-5", "6", PlotMark{5, 6, "(5; 6)"}},
        {"1", "1", "-1", PlotMark{-1, -1, "(-1; -1)"}},
        {"3", "-7", "4", PlotMark{7.0 / 3, 4, "(2,333; 4)"}},
        {"1/3", "-4/3", "1", PlotMark{4, 1, "(4; 1)"}},
        {"-1", "2", "3", PlotMark{2, 3, "(2; 3)"}},
        {"1", "-22", "-23", PlotMark{22, -23, "(22; -23)"}},
        {"2", "-7", "0", PlotMark{3.5, 0, "(3,5; 0)"}},  // the other root
        {"1", "-1000001", "1000000", PlotMark{1000001, 1000000, "(1000001; 1000000)"}},
        {"1", "0", "9", std::nullopt},
        {"1", "0", "0", std::nullopt},
        {"0", "7", "12", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " " + row.b + " " + row.c);
        const auto plot = PlotOf(row.a, row.b, row.c);
        ASSERT_TRUE(plot.has_value());
        ASSERT_EQ(plot->mirror.has_value(), row.mirror.has_value());
        if (row.mirror) {
            EXPECT_DOUBLE_EQ(plot->mirror->x, row.mirror->x);
            EXPECT_EQ(plot->mirror->y, row.mirror->y);
            EXPECT_EQ(plot->mirror->label, row.mirror->label);
        }
    }
}

// The pupil's letter names the horizontal axis, the caption and the description; the vertical
// axis is y, or z where y is the unknown, so that the two axes never share a name.
TEST(ParabolaPlot, WritesThePupilsLetterAndNamesTheValueApart) {
    struct Row {
        const char *a, *b, *c, *unknown, *value, *name, *description;
    };
    const Row rows[] = {
        {"1", "-5", "6", "\u0445", "y", "График y = \u0445² - 5\u0445 + 6",
         "парабола, ветви вверх, вершина (2,5; -0,25), пересекает ось \u0445 в точках 3 и 2"},
        {"1", "-3", "0", "y", "z", "График z = y² - 3y",
         "парабола, ветви вверх, вершина (1,5; -2,25), пересекает ось y в точках 3 и 0"},
        {"1", "4", "4", "Y", "z", "График z = Y² + 4Y + 4",
         "парабола, ветви вверх, вершина (-2; 0), касается оси Y в точке -2"},
        {"1", "0", "1", "\u0443", "z", "График z = \u0443² + 1",
         "парабола, ветви вверх, вершина (0; 1), не пересекает ось \u0443"},
        {"0", "2", "-6", "t", "y", "График y = 2t - 6", "прямая, пересекает ось t в точке 3"},
        {"0", "0", "5", "z", "y", "График y = 5", "прямая, параллельная оси z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto plot = ParabolaPlot::Of(
            QuadraticSolution::Of(ReadCoefficient(row.a).value, ReadCoefficient(row.b).value,
                                  ReadCoefficient(row.c).value),
            DecimalSeparator::Comma, row.unknown);
        ASSERT_TRUE(plot.has_value());
        EXPECT_EQ(plot->unknown, row.unknown);
        EXPECT_EQ(plot->value, row.value);
        EXPECT_EQ(plot->name, row.name);
        EXPECT_EQ(plot->description, row.description);
    }
}

TEST(NiceTicks, LabelsTheStepsExactlyInEitherNotation) {
    const auto labels = [](double from, double to, int most) {
        std::vector<std::string> texts;
        for (const Tick& tick : NiceTicks(from, to, most, DecimalSeparator::Comma)) {
            texts.push_back(tick.label);
        }
        return texts;
    };
    EXPECT_EQ(labels(-2.3, 1.3, 5), (std::vector<std::string>{"-2", "-1", "0", "1"}));
    EXPECT_EQ(labels(0, 0.5, 5),
              (std::vector<std::string>{"0", "0,1", "0,2", "0,3", "0,4", "0,5"}));
    EXPECT_EQ(labels(0, 3e12, 4), (std::vector<std::string>{"0", "1E+12", "2E+12", "3E+12"}));
    EXPECT_EQ(labels(-1e-12, 2e-12, 4),
              (std::vector<std::string>{"-1E-12", "0", "1E-12", "2E-12"}));
    EXPECT_EQ(labels(0, 1.2e7, 3), (std::vector<std::string>{"0", "5000000", "1E+7"}));
    // A subnormal span over 8 is 2 units in the last place, not 2,5: the step still spans it.
    EXPECT_EQ(labels(-4.4e-323, 5.4e-323, 8),
              (std::vector<std::string>{"-4E-323", "-2E-323", "0", "2E-323", "4E-323"}));
}

TEST(ParabolaPlot, NothingToDrawBeyondWhatADoublePlaces) {
    EXPECT_FALSE(PlotOf("1", "1e200", "1").has_value());  // D and the vertex beyond doubles
    EXPECT_TRUE(PlotOf("1", "1e100", "1").has_value());
    // Complex roots, the vertex's x at -5E+309.
    EXPECT_FALSE(PlotOf("1e-320", "1e-10", "1e300").has_value());
    // Values a double holds only as subnormals, or as 0, are drawn where the double puts them.
    const auto tiny = PlotOf("1", "1", "1e-320");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(tiny->intercept.y, 1e-320);
    EXPECT_EQ(tiny->intercept.label, "1E-320");
    const auto underflow = PlotOf("1", "1", "1e-400");
    ASSERT_TRUE(underflow.has_value());
    EXPECT_EQ(underflow->intercept.y, 0);
    EXPECT_EQ(underflow->roots.at(0).label, "-1E-400");
}

// k / a below the doubles (1e-400) still frames the curve on its own scale: it has risen as far
// as its vertex lies above the x axis at ±1e-200, a third of the way in from the vertex.
TEST(PlotView, FramesAVertexWhoseScaleUnderflows) {
    const auto plot = PlotOf("1e200", "0", "1e-200");
    ASSERT_TRUE(plot.has_value());
    const auto view = PlotView::Frame(*plot, 200, 150, {});
    ASSERT_TRUE(view.has_value());
    EXPECT_NEAR(view->PixelX(0), 100, 1e-9);
    EXPECT_NEAR(view->PixelX(1e-200), 100 + 100 / 1.5, 1e-9);
}

// A subnormal k keeps a bit or so (6,4E-324 is held as 4,9E-324): the roots set the scale, and
// the y axis with (0; c), nearer the vertex than eight times their distance, stays in view.
TEST(PlotView, FramesOnTheRootsWhereKIsSubnormal) {
    const auto plot = PlotOf("-1e-321", "-9e-322", "-1,961e-322");  // roots -0,53 and -0,37
    ASSERT_TRUE(plot.has_value());
    const auto view = PlotView::Frame(*plot, 200, 150, {});
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(view->xMin <= 0 && view->xMax >= 0);
    EXPECT_TRUE(view->Shows(0, plot->intercept.y));
    for (const PlotMark& root : plot->roots) {
        const double x = view->PixelX(root.x);
        EXPECT_TRUE(x >= 200.0 / 6 && x <= 1000.0 / 6) << root.label << " near the side";
    }
}

// A parabola whose a a double holds only as 0 has no curve to draw: no view, not a level line.
TEST(PlotView, FramesNoParabolaWhoseABelowTheDoubles) {
    const auto plot = PlotOf("2e-327", "-4e-324", "8e-322");  // roots near 225 and 1775
    ASSERT_TRUE(plot.has_value());
    ASSERT_EQ(plot->roots.size(), 2u);
    EXPECT_FALSE(PlotView::Frame(*plot, 200, 150, {}).has_value());
}

// Near the largest doubles: a view whose span would pass them is none, and where the curve
// leaves them at the sides its pieces run off to infinities, never to a not-a-number.
TEST(PlotView, KeepsToTheDoublesNearTheLargest) {
    const auto wide = PlotOf("-1e-321", "0", "-1e294");  // x from about -5E+307 to 5E+307
    ASSERT_TRUE(wide.has_value());
    EXPECT_TRUE(PlotView::Frame(*wide, 400, 300, {}).has_value());
    EXPECT_FALSE(PlotView::Frame(*wide, 400, 300, {100, 0, 100, 0}).has_value());
    const auto high = PlotOf("1", "0", "2,2e307");
    ASSERT_TRUE(high.has_value());
    const auto view = PlotView::Frame(*high, 635, 508, {300, 0, 300, 0});
    ASSERT_TRUE(view.has_value());
    ASSERT_FALSE(std::isfinite(high->Y(view->xMin)));
    for (const CurvePiece& piece : view->Curve(*high, 8)) {
        for (const PlotPoint& point : {piece.from, piece.control, piece.to}) {
            EXPECT_FALSE(std::isnan(point.x) || std::isnan(point.y));
        }
    }
}

TEST(ShortNumber, KeepsThreeDecimalsOrThreeDigitsAndGoesToExponentsFarOut) {
    const auto text = [](const char* value) {
        return ShortNumber(Surd(ReadCoefficient(value).value), DecimalSeparator::Comma);
    };
    EXPECT_EQ(text("0,6180339"), "0,618");
    EXPECT_EQ(text("-1234,5678"), "-1234,568");
    EXPECT_EQ(text("0,00123456"), "0,00123");
    EXPECT_EQ(text("0,000123456"), "0,000123");
    EXPECT_EQ(text("0,0001"), "0,0001");  // as the section writes it
    EXPECT_EQ(text("0,0000123456"), "1,23E-5");
    EXPECT_EQ(text("250000000000"), "2,5E+11");
    EXPECT_EQ(text("9999999,9"), "9999999,9");
    EXPECT_EQ(text("99999999,9"), "1E+8");
    EXPECT_EQ(ShortNumber(Surd(mpq_class(-1, 2), mpq_class(1, 2), 5), DecimalSeparator::Point),
              "0.618");
}

// A label and the section write a number alike wherever the label's few digits hold it: plain
// digits from 10^-4, E-notation below, the same separator. They differ by design only where a
// label must be short: it rounds what the section writes in full or as a fraction, and goes to
// E-notation from 10^7 (a whole number in the section never does, a rounded one from 10^15).
TEST(ShortNumber, WritesAsTheSectionDoesWhereTheLabelHoldsTheNumber) {
    const struct {
        const char* value;
        const char* section;  // '#' the separator
        const char* label;
    } rows[] = {
        {"0,0001", "0#0001", "0#0001"},
        {"0,00015", "0#00015", "0#00015"},
        {"0,00002", "2E-5", "2E-5"},
        {"-1,5e-7", "-1#5E-7", "-1#5E-7"},
        {"-3,5", "-3#5", "-3#5"},
        {"0,25", "0#25", "0#25"},
        {"250000", "250000", "250000"},
        {"-6,125", "-6#125", "-6#125"},
        {"9999999", "9999999", "9999999"},
        // Where they differ: a label is short.
        {"1/3", "1/3", "0#333"},
        {"0,123456", "0#123456", "0#123"},
        {"12345678", "12345678", "1#235E+7"},
        {"1e20", "100000000000000000000", "1E+20"},
    };
    for (const DecimalSeparator separator : {DecimalSeparator::Comma, DecimalSeparator::Point}) {
        const auto marked = [separator](std::string text) {
            std::replace(text.begin(), text.end(), '#', SeparatorChar(separator));
            return text;
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.value);
            const mpq_class value = ReadCoefficient(row.value).value;
            const SchoolText section =
                WriteNumber(value, OneNotation().With(value).Style(separator));
            EXPECT_TRUE(section.exact);
            EXPECT_EQ(section.text, marked(row.section));
            EXPECT_EQ(ShortNumber(Surd(value), separator), marked(row.label));
        }
    }
}

}  // namespace
}  // namespace torvilek
