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
#include "tests/app/window_under_test.h"

using torvilek::GraphLabel;
using torvilek::GraphLayout;
using torvilek::ParabolaGraph;
using torvilek::ParabolaPlot;
using torvilek::PlotMark;

namespace {

// The working's blue, and the antialiased edges of a line drawn in it.
bool IsCurve(QRgb pixel) {
    return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 80;
}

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

QString Described(const GraphLabel& label) {
    return QString("«%1» at %2,%3 %4×%5")
        .arg(label.text)
        .arg(label.box.x())
        .arg(label.box.y())
        .arg(label.box.width())
        .arg(label.box.height());
}

// Whether the curve, drawn with its pen, passes through a box: sampled a tenth of a pixel apart.
bool CurveCrosses(const ParabolaPlot& plot, const GraphLayout& layout, const QRectF& box) {
    const double pen = layout.metrics.curveWidth / 2;
    for (double x = box.left() - pen; x <= box.right() + pen; x += 0.1) {
        const double y = layout.view.PixelY(plot.Y(layout.view.X(x)));
        if (y > box.top() - pen && y < box.bottom() + pen) {
            return true;
        }
    }
    return false;
}

// The first rule of a teacher's graph that the layout breaks; empty when it keeps them all.
QString LayoutFault(const ParabolaPlot& plot, const GraphLayout& layout) {
    const QRectF area(0, 0, layout.view.width, layout.view.height);
    const auto axes = layout.AxisBoxes();
    const auto& m = layout.metrics;
    std::vector<std::pair<QRectF, QString>> solid;
    for (const QRectF& box : axes) {
        solid.emplace_back(box, "an axis");
    }
    for (const QRectF& box : layout.MarkBoxes()) {
        solid.emplace_back(box, "a mark");
    }
    for (const QRectF& box : layout.TickBoxes()) {
        solid.emplace_back(box, "a tick");
    }
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const GraphLabel& label = layout.labels[i];
        if (!area.contains(label.box)) {
            return Described(label) + " leaves the graph";
        }
        for (const auto& [box, what] : solid) {
            if (box.intersects(label.box)) {
                return Described(label) + " lies on " + what;
            }
        }
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j) {
            // A gap as wide as the metrics ask for, and never less than a pixel.
            const double apart = std::max(1.0, m.apart) - 1e-9;
            if (label.box.adjusted(-apart, -apart, apart, apart).intersects(layout.labels[j].box)) {
                return Described(label) + " touches " + Described(layout.labels[j]);
            }
        }
    }
    const QRectF& xAxis = axes[0];
    const QRectF& yAxis = axes[1];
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
        if (CurveCrosses(plot, layout, label.box)) {
            return "the curve crosses " + Described(label);
        }
    }
    return {};
}

// How many texts tell the point (0; c): its own label, a vertex or a root there, a y tick.
int SayingTheIntercept(const ParabolaPlot& plot, const GraphLayout& layout) {
    int count = static_cast<int>(layout.Labels(GraphLabel::Kind::kIntercept).size());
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

  private:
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
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    ParabolaGraph* graph = Graph();
    QVERIFY(graph->isVisible());
    const QImage image = graph->grab().toImage();
    QCOMPARE(image.size(), graph->size());
    const auto scene = graph->SceneIn(graph->size());
    QVERIFY(scene.has_value());
    const auto& view = scene->view;
    const auto& plot = *graph->Plot();
    const double radius = graph->Metrics().markRadius;
    const auto centre = [&view](const PlotMark& mark) {
        return QPointF(view.PixelX(mark.x), view.PixelY(mark.y));
    };

    std::vector<PlotMark> marks = plot.roots;
    if (view.Shows(0, plot.intercept.y)) {
        marks.push_back(plot.intercept);
    }
    if (plot.vertex) {
        marks.push_back(*plot.vertex);
    }
    for (const PlotMark& mark : marks) {
        const QPointF at = centre(mark);
        const QString where = QString("the mark of %1 at %2,%3")
                                  .arg(QString::fromStdString(mark.label))
                                  .arg(at.x())
                                  .arg(at.y());
        // Filled in the text colour, so drawn where it belongs to within a pixel.
        for (int y = static_cast<int>(at.y() - radius); y <= at.y() + radius; ++y) {
            for (int x = static_cast<int>(at.x() - radius); x <= at.x() + radius; ++x) {
                if (std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) <= radius - 1) {
                    QVERIFY2(IsMark(image.pixel(x, y)),
                             qPrintable(where + QString(" leaves %1,%2 blank").arg(x).arg(y)));
                }
            }
        }
        QVERIFY2(at.x() - radius >= 4 && at.x() + radius <= image.width() - 5 &&
                     at.y() - radius >= 4 && at.y() + radius <= image.height() - 5,
                 qPrintable(where + " is within 4 px of the edge"));
    }

    // Just outside a root's mark, in the rows above and below it, the curve lies either side
    // of the root as it crosses the axis, and a parabola through those points crosses the
    // axis's row at the root; as it touches the axis, its branches lie either side of the root.
    // Pixel centres lie half a pixel right of and below their numbers.
    const int off = static_cast<int>(std::ceil(radius)) + 1;
    const int axis = static_cast<int>(std::floor(view.PixelY(0)));
    for (std::size_t i = 0; i < plot.roots.size(); ++i) {
        const QPointF at = centre(plot.roots[i]);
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
        QVERIFY2(!above.empty() || !below.empty(),
                 qPrintable(QString("no curve near the root %1").arg(i)));
        std::vector<QPointF> points = above;
        points.insert(points.end(), below.begin(), below.end());
        const double crossing =
            above.empty() || below.empty() ? points.front().x() : QuadraticAt(points, axis + 0.5);
        QVERIFY2(std::fabs(crossing - at.x()) <= 1,
                 qPrintable(QString("the curve crosses at %1, the root's mark is at %2")
                                .arg(crossing)
                                .arg(at.x())));
    }

    if (plot.vertex) {
        const QPointF at = centre(*plot.vertex);
        const bool up = plot.a > 0;
        // No curve beyond the vertex's row, and the two branches just past the mark symmetric
        // about it, in the first row clear of the other marks.
        for (int y = 0; y < image.height(); ++y) {
            const bool beyond = up ? y > at.y() + 1.5 : y < at.y() - 1.5;
            if (beyond) {
                QVERIFY2(
                    !CurveColumn(image, y, 0, image.width() - 1),
                    qPrintable(
                        QString("curve at row %1 beyond the vertex at %2").arg(y).arg(at.y())));
            }
        }
        int row = static_cast<int>(std::floor(at.y())) + (up ? -off : off);
        const auto masked = [&](int y) {
            return std::any_of(marks.begin(), marks.end() - 1, [&](const PlotMark& mark) {
                return std::fabs(centre(mark).y() - (y + 0.5)) <= radius + 2;
            });
        };
        while (masked(row)) {
            row += up ? -1 : 1;
        }
        const auto column = CurveColumn(image, row, 0, image.width() - 1);
        QVERIFY2(column.has_value(), "no curve beside the vertex");
        QVERIFY2(std::fabs(*column + 0.5 - at.x()) <= 1,
                 qPrintable(QString("the branches meet at %1, the vertex's mark is at %2")
                                .arg(*column + 0.5)
                                .arg(at.x())));
    }

    // The ticks drawn: increasing, one nice step apart.
    for (const auto* ticks : {&scene->xTicks, &scene->yTicks}) {
        QVERIFY(ticks->size() >= 2);
        const double step = (*ticks)[1].value - (*ticks)[0].value;
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                     std::fabs(mantissa - 5) < 1e-9,
                 qPrintable(QString::number(step)));
        for (std::size_t i = 1; i < ticks->size(); ++i) {
            QVERIFY(std::fabs((*ticks)[i].value - (*ticks)[i - 1].value - step) <= 1e-9 * step);
        }
    }
}

void GraphTest::labelsKeepClearOfEachOtherAndOfTheDrawing_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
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
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << row[1] << row[2] << row[3];
    }
}

// At 100 % and at 200 %: no text on another or on the drawing, ticks' numbers a gap from their
// axis and off the curve, (0; c) told once, the vertex's label outside the curve, every root
// and a level line labelled, and a parabola centred on its axis.
void GraphTest::labelsKeepClearOfEachOtherAndOfTheDrawing() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    for (const int percent : {100, 200}) {
        while (window_->GetZoom().Percent() < percent && Find<QAction>("Larger")->isEnabled()) {
            Find<QAction>("Larger")->trigger();
        }
        QCOMPARE(window_->GetZoom().Percent(), percent);
        const ParabolaGraph* graph = Graph();
        const auto layout = graph->SceneIn(graph->size());
        QVERIFY(layout.has_value());
        const ParabolaPlot& plot = *graph->Plot();
        const QString at = QString("at %1 %: ").arg(percent);
        const QString fault = LayoutFault(plot, *layout);
        QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
        QVERIFY2(SayingTheIntercept(plot, *layout) == 1,
                 qPrintable(
                     at + QString("(0; c) told %1 times").arg(SayingTheIntercept(plot, *layout))));
        const auto& view = layout->view;
        if (plot.vertex) {
            const auto vertex = layout->Labels(GraphLabel::Kind::kVertex);
            QVERIFY2(vertex.size() == 1, qPrintable(at + "no label at the vertex"));
            const double mark = view.PixelY(plot.vertex->y);
            const double radius = layout->metrics.markRadius;
            if (plot.a > 0) {
                QVERIFY2(vertex[0].box.top() >= mark + radius,
                         qPrintable(at + Described(vertex[0]) + " is not under its mark"));
            } else {
                QVERIFY2(vertex[0].box.bottom() <= mark - radius,
                         qPrintable(at + Described(vertex[0]) + " is not over its mark"));
            }
            QVERIFY2(std::fabs(view.PixelX(plot.vertex->x) - view.width / 2) < 1e-6 * view.width,
                     qPrintable(at + "the vertex is off the middle"));
        }
        if (plot.roots.size() == 2 || (plot.IsLine() && plot.roots.size() == 1)) {
            QVERIFY2(layout->Labels(GraphLabel::Kind::kRoot).size() == plot.roots.size(),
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
            QVERIFY2(told.size() == 1 && told[0].text == "y = " + c,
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
    QVERIFY2(!CurveCrosses(far, edge, told[0].box), qPrintable(Described(told[0])));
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

QTEST_MAIN(GraphTest)
#include "graph_test.moc"
