// The graph under the working, read back from its pixels: for equations of every shape the
// curve goes through the marks of the roots and has its extreme at the vertex's mark, no mark
// sits at the plot's edge, and the ticks drawn are nice numbers in order. Read from its layout:
// every text clear of every other, of the marks, axes and ticks, and the framing a teacher's.
// It is named and described for a screen reader, keeps its shape as it zooms, goes when a
// coefficient is not a number, and dims with the working.
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/graph/parabola_graph.h"
#include "app/ink/text_ink.h"
#include "tests/app/graph/graph_geometry.h"
#include "tests/app/window_under_test.h"

using graph_geometry::Described;
using graph_geometry::IsCurve;
using torvilek::GraphLabel;
using torvilek::GraphLayout;
using torvilek::ParabolaGraph;
using torvilek::ParabolaPlot;
using torvilek::PlotMark;

namespace {

// The marks and the axes: the scheme's text colour, black here.
bool IsMark(QRgb pixel) {
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 200;
}

// The mean column of the curve's pixels in a row, between two columns; none without any.
std::optional<double> CurveColumn(const QImage& image, int row, int from, int to) {
    double sum = 0;
    int count = 0;
    for (int x = std::max(0, from); x <= std::min(image.width() - 1, to); ++x) {
        if (row >= 0 && row < image.height() && IsCurve(image.pixel(x, row))) {
            sum += x;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return sum / count;
}

// x = p + q·y + r·y² through the points in the least squares sense, at y.
double QuadraticAt(const std::vector<QPointF>& points, double y) {
    // Normal equations, about y so that the numbers stay small.
    double m[3][4] = {};
    for (const QPointF& point : points) {
        const double t = point.y() - y;
        const double powers[3] = {1, t, t * t};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                m[i][j] += powers[i] * powers[j];
            }
            m[i][3] += powers[i] * point.x();
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int k = i + 1; k < 3; ++k) {
            const double factor = m[k][i] / m[i][i];
            for (int j = i; j < 4; ++j) {
                m[k][j] -= factor * m[i][j];
            }
        }
    }
    double solution[3];
    for (int i = 2; i >= 0; --i) {
        double rest = m[i][3];
        for (int j = i + 1; j < 3; ++j) {
            rest -= m[i][j] * solution[j];
        }
        solution[i] = rest / m[i][i];
    }
    return solution[0];
}

QPointF Centre(const torvilek::PlotView& view, const PlotMark& mark) {
    return {view.PixelX(mark.x), view.PixelY(mark.y)};
}

// A mark filled in the text colour, so drawn where it belongs to within a pixel, and clear of
// the graph's edge.
QString MarkFault(const QImage& image, const torvilek::PlotView& view, const PlotMark& mark,
                  double radius) {
    const QPointF at = Centre(view, mark);
    const QString where = QString("the mark of %1 at %2,%3")
                              .arg(QString::fromStdString(mark.label))
                              .arg(at.x())
                              .arg(at.y());
    for (int y = static_cast<int>(at.y() - radius); y <= at.y() + radius; ++y) {
        for (int x = static_cast<int>(at.x() - radius); x <= at.x() + radius; ++x) {
            if (std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) <= radius - 1 &&
                !IsMark(image.pixel(x, y))) {
                return where + QString(" leaves %1,%2 blank").arg(x).arg(y);
            }
        }
    }
    if (!(at.x() - radius >= 4 && at.x() + radius <= image.width() - 5 && at.y() - radius >= 4 &&
          at.y() + radius <= image.height() - 5)) {
        return where + " is within 4 px of the edge";
    }
    return {};
}

// Just outside a root's mark, in the rows above and below it, the curve lies either side of the
// root as it crosses the axis, and a parabola through those points crosses the axis's row at the
// root; as it touches the axis, its branches lie either side of the root. Pixel centres lie half
// a pixel right of and below their numbers.
QString RootFault(const QImage& image, const torvilek::PlotView& view, const ParabolaPlot& plot,
                  std::size_t i, double radius) {
    const int off = static_cast<int>(std::ceil(radius)) + 1;
    const int axis = static_cast<int>(std::floor(view.PixelY(0)));
    const QPointF at = Centre(view, plot.roots[i]);
    double half = image.width();
    if (plot.roots.size() == 2) {
        half = std::fabs(view.PixelX(plot.roots[1 - i].x) - at.x()) / 2;
    }
    const int from = static_cast<int>(at.x() - half);
    const int to = static_cast<int>(at.x() + half);
    std::vector<QPointF> above, below;
    for (int d = off; d < off + 3; ++d) {
        if (const auto column = CurveColumn(image, axis - d, from, to)) {
            above.push_back({*column + 0.5, axis - d + 0.5});
        }
        if (const auto column = CurveColumn(image, axis + d, from, to)) {
            below.push_back({*column + 0.5, axis + d + 0.5});
        }
    }
    if (above.empty() && below.empty()) {
        return QString("no curve near the root %1").arg(i);
    }
    std::vector<QPointF> points = above;
    points.insert(points.end(), below.begin(), below.end());
    const double crossing =
        above.empty() || below.empty() ? points.front().x() : QuadraticAt(points, axis + 0.5);
    if (std::fabs(crossing - at.x()) > 1) {
        return QString("the curve crosses at %1, the root's mark is at %2")
            .arg(crossing)
            .arg(at.x());
    }
    return {};
}

// No curve beyond the vertex's row, and the two branches just past the mark symmetric about
// it, in the first row clear of the other marks.
QString VertexFault(const QImage& image, const torvilek::PlotView& view, const ParabolaPlot& plot,
                    const std::vector<PlotMark>& others, double radius) {
    const QPointF at = Centre(view, *plot.vertex);
    const bool up = plot.a > 0;
    for (int y = 0; y < image.height(); ++y) {
        const bool beyond = up ? y > at.y() + 1.5 : y < at.y() - 1.5;
        if (beyond && CurveColumn(image, y, 0, image.width() - 1)) {
            return QString("curve at row %1 beyond the vertex at %2").arg(y).arg(at.y());
        }
    }
    const int off = static_cast<int>(std::ceil(radius)) + 1;
    int row = static_cast<int>(std::floor(at.y())) + (up ? -off : off);
    const auto masked = [&](int y) {
        return std::any_of(others.begin(), others.end(), [&](const PlotMark& mark) {
            return std::fabs(Centre(view, mark).y() - (y + 0.5)) <= radius + 2;
        });
    };
    while (masked(row)) {
        row += up ? -1 : 1;
    }
    const auto column = CurveColumn(image, row, 0, image.width() - 1);
    if (!column) {
        return "no curve beside the vertex";
    }
    if (std::fabs(*column + 0.5 - at.x()) > 1) {
        return QString("the branches meet at %1, the vertex's mark is at %2")
            .arg(*column + 0.5)
            .arg(at.x());
    }
    return {};
}

// The ticks drawn: increasing, one nice step apart.
QString TickFault(const std::vector<torvilek::Tick>& ticks) {
    if (ticks.size() < 2) {
        return "fewer than two ticks";
    }
    const double step = ticks[1].value - ticks[0].value;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    if (std::fabs(mantissa - 1) >= 1e-9 && std::fabs(mantissa - 2) >= 1e-9 &&
        std::fabs(mantissa - 5) >= 1e-9) {
        return "a step of " + QString::number(step);
    }
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (std::fabs(ticks[i].value - ticks[i - 1].value - step) > 1e-9 * step) {
            return QString("an uneven step after %1").arg(ticks[i - 1].value);
        }
    }
    return {};
}

// The first rule of a teacher's graph that the layout breaks; empty when it keeps them all.
QString LayoutFault(const ParabolaPlot& plot, const GraphLayout& layout, double across) {
    QString fault = graph_geometry::LayoutFault(plot, layout, across);
    if (!fault.isEmpty()) {
        return fault;
    }
    const auto axes = layout.Axes();
    const auto& m = layout.metrics;
    const QRectF xAxis =
        axes.x ? axes.x->line : QRectF(0, layout.view.height, layout.view.width, 0);
    const QRectF yAxis = axes.y ? axes.y->line : QRectF();
    for (const GraphLabel& label : layout.Labels(GraphLabel::Kind::kTick)) {
        if (label.text == "0") {
            return "a 0 at the origin";
        }
        const bool alongX =
            std::any_of(layout.xTicks.begin(), layout.xTicks.end(), [&](const auto& tick) {
                return QString::fromStdString(tick.label) == label.text &&
                       std::fabs(layout.view.PixelX(tick.value) - label.box.center().x()) < 1;
            });
        const double gap =
            alongX ? std::max(label.box.top() - xAxis.bottom(), xAxis.top() - label.box.bottom())
                   : std::max(yAxis.left() - label.box.right(), label.box.left() - yAxis.right());
        if (gap < m.tickLabelGap - 1e-9) {
            return Described(label) + QString(" is %1 px from its axis").arg(gap);
        }
    }
    return {};
}

// How many texts tell the point (0; c): its own label, a vertex or a root there, a y tick.
int SayingTheIntercept(const ParabolaPlot& plot, const GraphLayout& layout) {
    int count = static_cast<int>(graph_geometry::Named(layout, GraphLabel::Kind::kIntercept));
    const QString c = QString::fromStdString(plot.intercept.label);
    for (const GraphLabel& label : layout.Labels(GraphLabel::Kind::kVertex)) {
        count += plot.vertex->x == 0 ? 1 : 0;
        (void)label;
    }
    for (const PlotMark& root : plot.roots) {
        for (const GraphLabel& label : layout.Labels(GraphLabel::Kind::kRoot)) {
            count += root.x == 0 && label.text == QString::fromStdString(root.label) ? 1 : 0;
        }
    }
    for (const GraphLabel& label : layout.Labels(GraphLabel::Kind::kTick)) {
        const bool onY =
            std::fabs(label.box.center().y() - layout.view.PixelY(plot.intercept.y)) < 1;
        count += onY && label.text == c ? 1 : 0;
    }
    return count;
}

}  // namespace

class GraphTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() { CloseWindow(); }

    void curvePassesThroughItsMarks_data();
    void curvePassesThroughItsMarks();
    void labelsKeepClearOfEachOtherAndOfTheDrawing_data();
    void labelsKeepClearOfEachOtherAndOfTheDrawing();
    void framedAsATeacherDrawsIt();
    void keepsItsShapeAsItZooms();
    void namedAndDescribedForAScreenReader();
    void noGraphWhenACoefficientIsNotANumber();
    void dimsWithTheWorking();
    void letterXOverItsAxisWhereThatIsFree();
    void lettersAreThePupilsAndTellTheAxesApart_data();
    void lettersAreThePupilsAndTellTheAxesApart();
    void labelledOnTheirSides_data();
    void labelledOnTheirSides();
    void mirrorPointLabelledAsTheYAxisPointIs_data();
    void mirrorPointLabelledAsTheYAxisPointIs();
    void mirrorPointSharesTheLabelOfARootBesideIt();
    void yTicksLeaveOutOnlyWhatTheYAxisSays();
    void marksGrowWithTheZoom();
    void levelLineClearOfTheTopEdge();
    void layoutFollowsThePlotTheZoomAndTheFont();

  private:
    // A table of equations: each row's name, then a, b and c as typed.
    template <std::size_t N>
    static void Rows(const char* const (&rows)[N][4]) {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << row[1] << row[2] << row[3];
        }
    }
    // The row's equation solved.
    void SolveRow() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Solve(a, b, c);
    }
    // Zoomed in with «Крупнее» to the step.
    void ZoomTo(int percent) {
        while (window_->GetZoom().Percent() < percent && Find<QAction>("Larger")->isEnabled()) {
            Find<QAction>("Larger")->trigger();
        }
        QCOMPARE(window_->GetZoom().Percent(), percent);
    }
    ParabolaGraph* Graph() const { return Find<ParabolaGraph>("ParabolaGraph"); }
};

void GraphTest::curvePassesThroughItsMarks_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("two roots") << "1"
                               << "1"
                               << "-1";
    QTest::newRow("double root") << "1"
                                 << "-6"
                                 << "9";
    QTest::newRow("no roots, branches up") << "1"
                                           << "2"
                                           << "5";
    QTest::newRow("no roots, branches down") << "-1"
                                             << "2"
                                             << "-5";
    QTest::newRow("branches down, two roots") << "-2"
                                              << "3"
                                              << "8";
    QTest::newRow("a line") << "0"
                            << "7"
                            << "12";
    QTest::newRow("far-apart roots") << "1"
                                     << "-1000001"
                                     << "1000000";
    QTest::newRow("tiny coefficients") << "1e-12"
                                       << "-2e-12"
                                       << "1e-12";
    QTest::newRow("huge coefficients") << "1e12"
                                       << "-3e12"
                                       << "2e12";
    QTest::newRow("vertex on the y axis") << "1"
                                          << "0"
                                          << "-4";
}

void GraphTest::curvePassesThroughItsMarks() {
    SolveRow();
    ParabolaGraph* graph = Graph();
    QVERIFY(graph->isVisible());
    const QImage image = graph->grab().toImage();
    QCOMPARE(image.size(), graph->size());
    const auto scene = graph->SceneIn(graph->size());
    QVERIFY(scene.has_value());
    const auto& view = scene->view;
    const auto& plot = *graph->Plot();
    const double radius = graph->Metrics().markRadius;
    std::vector<PlotMark> marks = plot.roots;
    if (view.Shows(0, plot.intercept.y)) {
        marks.push_back(plot.intercept);
    }
    if (plot.vertex) {
        marks.push_back(*plot.vertex);
    }
    for (const PlotMark& mark : marks) {
        const QString fault = MarkFault(image, view, mark, radius);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    for (std::size_t i = 0; i < plot.roots.size(); ++i) {
        const QString fault = RootFault(image, view, plot, i, radius);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    if (plot.vertex) {
        const std::vector<PlotMark> others(marks.begin(), marks.end() - 1);
        const QString fault = VertexFault(image, view, plot, others, radius);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    for (const auto* ticks : {&scene->xTicks, &scene->yTicks}) {
        const QString fault = TickFault(*ticks);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void GraphTest::labelsKeepClearOfEachOtherAndOfTheDrawing_data() {
    const char* const rows[][4] = {
        {"roots and the y-intercept apart", "1", "-5", "6"},
        {"vertex high on the y axis", "1", "0", "9"},
        {"vertex low on the y axis", "1", "0", "-9"},
        {"a thousandth above the axis", "-1", "0", "0.001"},
        {"a vertex a ten-thousandth up", "1", "-2", "1.0001"},
        {"E-notation on the y axis", "1", "0", "1.5e12"},
        {"huge coefficients", "1e12", "-3e12", "2e12"},
        {"a third", "1/3", "-4/3", "1"},
        {"a rising line", "0", "2", "-6"},
        {"a falling line", "0", "-1", "1"},
        {"a level line", "0", "0", "5"},
        {"a level line up from the axis", "0", "0", "3"},
        {"the x axis itself", "0", "0", "0"},
        {"symmetric, no roots", "1", "2", "5"},
        {"two irrational roots", "1", "1", "-1"},
        {"double root", "1", "-6", "9"},
        {"no roots, branches down", "-1", "2", "-5"},
        {"branches down, two roots", "-2", "3", "8"},
        {"a line's root far left", "0", "7", "12"},
        {"far-apart roots", "1", "-1000001", "1000000"},
        {"tiny coefficients", "1e-12", "-2e-12", "1e-12"},
        {"a root at the origin", "2", "-7", "0"},
        {"the vertex at the origin", "1", "0", "0"},
        {"steep and narrow", "50", "-1", "-3"},
        {"the vertex far from the y axis", "1", "-2000", "999999"},
        {"flat and wide", "0.01", "1", "-2"},
    };
    Rows(rows);
}

// At 100 % and at 200 %: no text on another or on the drawing, ticks' numbers a gap from their
// axis and off the curve, (0; c) told once, the vertex's label outside the curve, every root
// and a level line labelled, and a parabola centred on its axis.
void GraphTest::labelsKeepClearOfEachOtherAndOfTheDrawing() {
    SolveRow();
    for (const int percent : {100, 200}) {
        ZoomTo(percent);
        const ParabolaGraph* graph = Graph();
        const auto layout = graph->SceneIn(graph->size());
        QVERIFY(layout.has_value());
        const ParabolaPlot& plot = *graph->Plot();
        const QString at = QString("at %1 %: ").arg(percent);
        const double across =
            2 * QFontMetricsF(torvilek::PixelFont(graph->font())).averageCharWidth();
        const QString fault = LayoutFault(plot, *layout, across);
        QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
        QVERIFY2(SayingTheIntercept(plot, *layout) == 1,
                 qPrintable(
                     at + QString("(0; c) told %1 times").arg(SayingTheIntercept(plot, *layout))));
        const auto& view = layout->view;
        if (plot.vertex) {
            QVERIFY2(graph_geometry::Named(*layout, GraphLabel::Kind::kVertex) == 1,
                     qPrintable(at + "no label at the vertex"));
            auto vertex = layout->Labels(GraphLabel::Kind::kVertex);
            const double mark = view.PixelY(plot.vertex->y);
            const double radius = layout->metrics.markRadius;
            // Its own label, not one it shares with a mark too close to it.
            vertex.erase(
                std::remove_if(vertex.begin(), vertex.end(),
                               [](const GraphLabel& label) { return !label.with.empty(); }),
                vertex.end());
            for (const GraphLabel& own : vertex) {
                QVERIFY2(
                    plot.a > 0 ? own.box.top() >= mark + radius : own.box.bottom() <= mark - radius,
                    qPrintable(at + Described(own) + " is not outside the curve"));
            }
            QVERIFY2(std::fabs(view.PixelX(plot.vertex->x) - view.width / 2) < 1e-6 * view.width,
                     qPrintable(at + "the vertex is off the middle"));
        }
        if (plot.roots.size() == 2 || (plot.IsLine() && plot.roots.size() == 1)) {
            QVERIFY2(graph_geometry::Named(*layout, GraphLabel::Kind::kRoot) == plot.roots.size(),
                     qPrintable(at + "a root has no label"));
        }
        // Drawn with a green grid and a blue curve: no grid inside any text's box, no curve inside
        // a tick's number.
        QImage image(graph->size(), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            graph->Render(painter, QRectF(image.rect()),
                          {Qt::white, Qt::black, QColor(0, 255, 0), QColor(0, 0, 255)});
        }
        for (const GraphLabel& label : layout->labels) {
            const QRect inside = label.box.toAlignedRect().adjusted(1, 1, -1, -1) & image.rect();
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    const bool green = qGreen(pixel) - std::max(qRed(pixel), qBlue(pixel)) > 60;
                    const bool blue = qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 60;
                    QVERIFY2(!green, qPrintable(at + "a grid line crosses " + Described(label)));
                    QVERIFY2(!blue || label.kind != GraphLabel::Kind::kTick,
                             qPrintable(at + "the curve crosses " + Described(label)));
                }
            }
        }
        if (plot.IsLine() && plot.b == 0) {
            const auto told = layout->Labels(GraphLabel::Kind::kIntercept);
            QVERIFY2(told.size() == 1 &&
                         told[0].text == "y = " + QString::fromStdString(plot.intercept.label),
                     qPrintable(at + "the level line is not named"));
        }
    }
}

// As a teacher draws them: a level line with the y axis in its middle, a parabola symmetric
// about its vertex with the y axis in view, roots well inside the frame, (0; c) and its mirror
// point in it, and a y-intercept too far for that told at the edge, clear of the curve.
void GraphTest::framedAsATeacherDrawsIt() {
    const auto layout = [this](const char* a, const char* b, const char* c) {
        Solve(a, b, c);
        return *Graph()->SceneIn(Graph()->size());
    };
    const auto level = layout("0", "0", "3");
    QVERIFY(level.view.PixelX(0) > 0.3 * level.view.width);
    QVERIFY(level.view.PixelX(0) < 0.7 * level.view.width);

    const auto symmetric = layout("1", "2", "5");
    QCOMPARE(symmetric.view.PixelX(-1), symmetric.view.width / 2);
    QVERIFY(symmetric.view.xMin < 0 && symmetric.view.xMax > 0);

    const auto roots = layout("1", "1", "-1");
    for (const PlotMark& root : Graph()->Plot()->roots) {
        const double x = roots.view.PixelX(root.x);
        QVERIFY2(x > roots.view.width / 6 && x < roots.view.width * 5 / 6,
                 qPrintable(QString("the root at %1 px is near the side").arg(x)));
    }

    // The textbook's x² − 5x + 6 holds (0; 6) and its mirror point (5; 6), marked on the curve.
    const auto textbook = layout("1", "-5", "6");
    QVERIFY(textbook.view.Shows(0, 6) && textbook.view.Shows(5, 6));
    const QPointF intercept(textbook.view.PixelX(0), textbook.view.PixelY(6));
    QVERIFY(std::any_of(textbook.marks.begin(), textbook.marks.end(), [&](const QPointF& mark) {
        return QLineF(mark, intercept).length() < 1e-6;
    }));
    for (const GraphLabel& label : textbook.Labels(GraphLabel::Kind::kIntercept)) {
        QVERIFY2(!label.text.contains("↑"), qPrintable(Described(label)));
    }

    // Far off, (0; c) is told at the edge, towards the y axis, and the curve leaves its box free.
    Solve("1", "-20", "99");
    const ParabolaPlot& far = *Graph()->Plot();
    const auto edge = *Graph()->SceneIn(Graph()->size());
    QVERIFY(!edge.YAxisShown());
    const auto told = edge.Labels(GraphLabel::Kind::kIntercept);
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(told[0].text, QString("← (0; 99)"));
    QVERIFY(told[0].box.top() < 1.5 * told[0].box.height());  // at the top
    QVERIFY2(!graph_geometry::CurveCrosses(graph_geometry::CurvePoints(far, edge),
                                           edge.metrics.curveWidth, told[0].box),
             qPrintable(Described(told[0])));
}

// Its size a fixed 4:3 at every step, 150 % as well.
void GraphTest::keepsItsShapeAsItZooms() {
    Solve("1", "1", "-1");
    QCOMPARE(Graph()->size(), ParabolaGraph::kNormalSize);
    Find<QAction>("Larger")->trigger();
    Find<QAction>("Larger")->trigger();
    QCOMPARE(window_->GetZoom().Percent(), 150);
    QCOMPARE(Graph()->size(), ParabolaGraph::kNormalSize * 1.5);
    QCOMPARE(Graph()->width() * 3, Graph()->height() * 4);
}

void GraphTest::namedAndDescribedForAScreenReader() {
    Solve("1", "1", "-1");
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(Graph());
    QVERIFY(graph != nullptr);
    QCOMPARE(graph->text(QAccessible::Name), QString("График y = x² + x - 1"));
    // The window under test writes numbers with a point.
    QCOMPARE(graph->text(QAccessible::Description),
             QString("парабола, ветви вверх, вершина (-0.5; -1.25), пересекает ось x в точках "
                     "0.618 и -1.618"));
    Solve("0", "2", "-3");
    QCOMPARE(graph->text(QAccessible::Name), QString("График y = 2x - 3"));
    QCOMPARE(graph->text(QAccessible::Description),
             QString("прямая, пересекает ось x в точке 1.5"));
}

void GraphTest::noGraphWhenACoefficientIsNotANumber() {
    Solve("1", "1", "-1");
    QVERIFY(Graph()->isVisible());
    const int height = window_->height();
    Solve("1", "x", "-1");
    QVERIFY(!Graph()->isVisible());
    QVERIFY(window_->height() < height);
    Solve("1", "1e400", "-1");
    QVERIFY(!Graph()->isVisible());
}

void GraphTest::dimsWithTheWorking() {
    Solve("1", "1", "-1");
    const auto blue = [this] {
        const QImage image = Graph()->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            if (CurveColumn(image, y, 0, image.width() - 1)) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(blue());
    Find<QLineEdit>("Text3")->setText("-2");
    QVERIFY(!blue());
    Find<QLineEdit>("Text3")->setText("-1");
    QVERIFY(blue());
}

// Over the axis's arrow where the curve leaves that free: a parabola opening downwards is far
// below the axis at the right edge.
void GraphTest::letterXOverItsAxisWhereThatIsFree() {
    for (const int percent : {100, 200}) {
        Solve("-1", "2", "3");
        ZoomTo(percent);
        const auto layout = Graph()->Layout();
        QVERIFY(layout && layout->Axes().x);
        const auto letters = layout->Labels(GraphLabel::Kind::kLetter);
        const auto x = std::find_if(letters.begin(), letters.end(),
                                    [](const GraphLabel& label) { return label.text == "x"; });
        QVERIFY(x != letters.end());
        QVERIFY2(x->box.bottom() <= layout->Axes().x->line.top(), qPrintable(Described(*x)));
    }
}

void GraphTest::lettersAreThePupilsAndTellTheAxesApart_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::newRow("Cyrillic x") << "\u0445² − 5\u0445 + 6 = 0"
                                << "\u0445"
                                << "y";
    QTest::newRow("Cyrillic x, then Latin") << "\u0445² − 5x + 6 = 0"
                                            << "\u0445"
                                            << "y";
    QTest::newRow("y") << "y² − 3y = 0"
                       << "y"
                       << "z";
    QTest::newRow("t") << "2t² − 7t + 3 = 0"
                       << "t"
                       << "y";
}

// Typed into a box, the equation's letter names the horizontal axis as the pupil wrote it; the
// vertical axis takes another name where the unknown is y.
void GraphTest::lettersAreThePupilsAndTellTheAxesApart() {
    QFETCH(QString, typed);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    // Set, not typed: the key events of a test carry Latin-1 only.
    Find<QLineEdit>("Text1")->setText(typed);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    const auto layout = Graph()->Layout();
    QVERIFY(layout && layout->Axes().x && layout->Axes().y);
    QStringList letters;
    for (const GraphLabel& label : layout->Labels(GraphLabel::Kind::kLetter)) {
        letters << label.text;
    }
    QCOMPARE(letters, (QStringList{horizontal, vertical}));
}

// Textbook equations with two roots, branches up and down.
void GraphTest::labelledOnTheirSides_data() {
    const char* const rows[][4] = {{"x² - 5x + 6", "1", "-5", "6"},
                                   {"x² + x - 1", "1", "1", "-1"},
                                   {"x² - 4", "1", "0", "-4"},
                                   {"branches down", "-2", "3", "8"}};
    Rows(rows);
}

// At 100 % and 200 %: no root's label inwards, the smaller's left of its mark or over it, the
// larger's right of its or over it, and numbers by the y axis's ticks, at their heights.
void GraphTest::labelledOnTheirSides() {
    SolveRow();
    for (const int percent : {100, 200}) {
        ZoomTo(percent);
        const auto layout = Graph()->Layout();
        QVERIFY(layout);
        const auto& roots = Graph()->Plot()->roots;
        QCOMPARE(roots.size(), std::size_t{2});
        const auto labels = layout->Labels(GraphLabel::Kind::kRoot);
        QCOMPARE(labels.size(), std::size_t{2});
        for (const PlotMark& root : roots) {
            const auto label = std::find_if(labels.begin(), labels.end(), [&](const auto& each) {
                return each.text == QString::fromStdString(root.label);
            });
            QVERIFY(label != labels.end());
            const double mark = layout->view.PixelX(root.x);
            const bool larger = root.x == std::max(roots[0].x, roots[1].x);
            const double middle = label->box.center().x();
            QVERIFY2(larger ? middle >= mark - 1e-9 : middle <= mark + 1e-9,
                     qPrintable(Described(*label) + QString(" for the mark at %1").arg(mark)));
        }
        int numbered = 0;
        for (const GraphLabel& label : layout->Labels(GraphLabel::Kind::kTick)) {
            numbered += std::any_of(layout->yTicks.begin(), layout->yTicks.end(),
                                    [&](const auto& tick) {
                                        return QString::fromStdString(tick.label) == label.text &&
                                               std::fabs(layout->view.PixelY(tick.value) -
                                                         label.box.center().y()) < 1;
                                    })
                            ? 1
                            : 0;
        }
        QVERIFY2(numbered >= 1,
                 qPrintable(QString("%1 y numbers at %2 %").arg(numbered).arg(percent)));
    }
}

void GraphTest::mirrorPointLabelledAsTheYAxisPointIs_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("mirrored");
    // Where (0; c)'s label stands by the y axis at the graph's side, its mirror image would leave
    // the graph, and the mirror point's label takes the next free side.
    QTest::newRow("x² - 5x + 6") << "1"
                                 << "-5"
                                 << "6" << true;
    QTest::newRow("2x² - 3x + 1") << "2"
                                  << "-3"
                                  << "1" << true;
    QTest::newRow("branches down") << "-1"
                                   << "2"
                                   << "3" << true;
    QTest::newRow("x² + 7x + 12") << "1"
                                  << "7"
                                  << "12" << false;
    QTest::newRow("x² + 6x + 9") << "1"
                                 << "6"
                                 << "9" << false;
}

// At 100 % and 200 % the mirror point (-b/a; c) is marked and named once, its label the mirror
// image of (0; c)'s about the curve's axis where that image lies in the graph.
void GraphTest::mirrorPointLabelledAsTheYAxisPointIs() {
    QFETCH(bool, mirrored);
    SolveRow();
    for (const int percent : {100, 200}) {
        ZoomTo(percent);
        const ParabolaPlot& plot = *Graph()->Plot();
        const auto layout = Graph()->Layout();
        QVERIFY(layout && plot.mirror);
        const QPointF dot(layout->view.PixelX(plot.mirror->x), layout->view.PixelY(plot.c));
        QVERIFY(std::any_of(layout->marks.begin(), layout->marks.end(), [&](const QPointF& mark) {
            return QLineF(mark, dot).length() < 1e-6;
        }));
        const auto mirror = layout->Labels(GraphLabel::Kind::kMirror);
        const auto intercept = layout->Labels(GraphLabel::Kind::kIntercept);
        QCOMPARE(mirror.size(), std::size_t{1});
        QCOMPARE(intercept.size(), std::size_t{1});
        QCOMPARE(mirror[0].text, QString::fromStdString(plot.mirror->label));
        const double axis = layout->view.PixelX(plot.vertex->x);
        const QString boxes = Described(mirror[0]) + " for " + Described(intercept[0]);
        const bool image =
            std::fabs(mirror[0].box.right() - (2 * axis - intercept[0].box.left())) < 1e-6 &&
            std::fabs(mirror[0].box.top() - intercept[0].box.top()) < 1e-6;
        QVERIFY2(image || !mirrored, qPrintable(QString("at %1 %: ").arg(percent) + boxes));
    }
}

// A root on the mirror point or beside it shares one label, which names a point only once.
void GraphTest::mirrorPointSharesTheLabelOfARootBesideIt() {
    const auto shared = [this](const char* a, const char* b, const char* c) {
        Solve(a, b, c);
        std::vector<GraphLabel> found;
        for (const GraphLabel& label : Graph()->Layout()->labels) {
            const auto& with = label.with;
            const bool mirror = label.kind == GraphLabel::Kind::kMirror ||
                                std::count(with.begin(), with.end(), GraphLabel::Kind::kMirror);
            if (mirror) {
                found.push_back(label);
            }
        }
        return found;
    };
    const auto on = shared("2", "-7", "0");
    QCOMPARE(on.size(), std::size_t{1});
    QCOMPARE(on[0].text, QString::fromStdString(Graph()->Plot()->mirror->label));
    QCOMPARE(graph_geometry::Named(*Graph()->Layout(), GraphLabel::Kind::kRoot), std::size_t{2});

    const auto beside = shared("1", "-22", "-23");
    QCOMPARE(beside.size(), std::size_t{1});
    QCOMPARE(beside[0].text, QString::fromStdString(Graph()->Plot()->mirror->label + ", (" +
                                                    Graph()->Plot()->roots[0].label + "; 0)"));
}

// In a view that holds (0; 6) for x² - 5x + 6, the y axis says 6 once, by the point's label,
// and keeps the number 2, though a root's label says 2 along the x axis.
void GraphTest::yTicksLeaveOutOnlyWhatTheYAxisSays() {
    Solve("1", "-5", "6");
    const ParabolaGraph* graph = Graph();
    torvilek::PlotView view;
    view.xMin = -1.5;
    view.xMax = 6.5;
    view.yMin = -1.5;
    view.yMax = 8.5;
    view.width = graph->width();
    view.height = graph->height();
    const ParabolaPlot& plot = *graph->Plot();
    const auto layout = GraphLayout::InView(plot, view, torvilek::PixelFont(graph->font()), 1);
    QCOMPARE(SayingTheIntercept(plot, layout), 1);
    QStringList numbers;
    for (const GraphLabel& label : layout.Labels(GraphLabel::Kind::kTick)) {
        if (std::fabs(label.box.center().y() - view.PixelY(2)) < 1) {
            numbers.append(label.text);
        }
    }
    QCOMPARE(numbers, QStringList{"2"});
}

// The dots of the marks measured in the picture: 6 px across at 100 %, 12 px at 200 %.
void GraphTest::marksGrowWithTheZoom() {
    Solve("1", "2", "5");
    for (const int percent : {100, 200}) {
        ZoomTo(percent);
        const QImage image = Graph()->grab().toImage();
        const auto& plot = *Graph()->Plot();
        const auto layout = Graph()->Layout();
        const QPointF at(layout->view.PixelX(plot.vertex->x), layout->view.PixelY(plot.vertex->y));
        const int row = static_cast<int>(at.y());
        int across = 0;
        for (int x = static_cast<int>(at.x()) - 20; x <= at.x() + 20; ++x) {
            across += IsMark(image.pixel(x, row)) ? 1 : 0;
        }
        const int expected = 6 * percent / 100;
        QVERIFY2(std::abs(across - expected) <= 1,
                 qPrintable(QString("%1 px across at %2 %").arg(across).arg(percent)));
    }
}

// y = 3 runs at least a quarter of the graph's height under its top edge, its label inside.
void GraphTest::levelLineClearOfTheTopEdge() {
    Solve("0", "0", "3");
    for (const int percent : {100, 200}) {
        ZoomTo(percent);
        const QImage image = Graph()->grab().toImage();
        const int column = image.width() / 8;
        int top = -1;
        for (int y = 0; y < image.height() && top < 0; ++y) {
            top = IsCurve(image.pixel(column, y)) ? y : -1;
        }
        QVERIFY2(top >= image.height() / 4,
                 qPrintable(QString("the line %1 px from the top at %2 %").arg(top).arg(percent)));
        QCOMPARE(Graph()->Layout()->Labels(GraphLabel::Kind::kIntercept).size(), std::size_t{1});
    }
}

// The layout kept is the one the graph's plot, zoom and font give at its size, after each.
void GraphTest::layoutFollowsThePlotTheZoomAndTheFont() {
    const auto same = [this] {
        const ParabolaGraph* graph = Graph();
        const auto fresh =
            GraphLayout::Of(*graph->Plot(), graph->size(), torvilek::PixelFont(graph->font()),
                            window_->GetZoom().Percent() / 100.0);
        const auto& kept = graph->Layout();
        if (!fresh || !kept || fresh->labels.size() != kept->labels.size() ||
            fresh->view.width != kept->view.width) {
            return false;
        }
        for (std::size_t i = 0; i < fresh->labels.size(); ++i) {
            if (fresh->labels[i].box != kept->labels[i].box ||
                fresh->labels[i].text != kept->labels[i].text) {
                return false;
            }
        }
        return true;
    };
    Solve("1", "-5", "6");
    QVERIFY(same());
    Solve("2", "3", "5");
    QVERIFY(same());
    ZoomTo(150);
    QVERIFY(same());
    Graph()->setFont(QFont(Graph()->font().family(), 20));
    QVERIFY(same());
}

QTEST_MAIN(GraphTest)
#include "graph_test.moc"
