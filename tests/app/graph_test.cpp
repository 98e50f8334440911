// The graph under the working, read back from its pixels: for equations of every shape the
// curve goes through the marks of the roots and has its extreme at the vertex's mark, no mark
// sits at the plot's edge, and the ticks drawn are nice numbers in order. It is named and
// described for a screen reader, goes when a coefficient is not a number, and dims with the
// working.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "parabola_graph.h"
#include "window_under_test.h"

using torvilek::ParabolaGraph;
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

}  // namespace

class GraphTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() { CloseWindow(); }

    void curvePassesThroughItsMarks_data();
    void curvePassesThroughItsMarks();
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
    const double radius = graph->MarkRadius();
    const auto centre = [&view](const PlotMark& mark) {
        return QPointF(view.PixelX(mark.x), view.PixelY(mark.y));
    };

    std::vector<PlotMark> marks = plot.roots;
    marks.push_back(plot.intercept);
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
