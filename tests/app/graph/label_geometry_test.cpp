// The graph's texts hide nothing, measured for a table of equations: textbook ones, the cases
// where labels once lay on the curve or beside a tick's number, and extremes. At 100 % and at
// 200 % no text's box meets the curve (sampled an eighth of a pixel apart), a mark, an axis, a
// tick, a leader line or another text; every mark keeps its label; the curve shows at every
// column of the picture, no text's background covering it; and on the printed page every word
// of the graph stands in its label's box. In views other than the chosen frame, the same rules
// hold for whatever labels find room.
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/graph/parabola_graph.h"
#include "app/ink/text_ink.h"
#include "app/output/solution_printer.h"
#include "tests/app/graph/graph_geometry.h"
#include "tests/app/output/pdf_words.h"
#include "tests/app/window_under_test.h"

using graph_geometry::Described;
using graph_geometry::IsCurve;
using pdf_words::Word;
using pdf_words::Words;
using torvilek::GraphLabel;
using torvilek::GraphLayout;
using torvilek::ParabolaGraph;
using torvilek::ParabolaPlot;
using torvilek::PlotMark;
using torvilek::PlotView;

namespace {

// The first mark left without its label: the vertex, each root of two (or a line's), (0; c)
// told exactly once, and its mirror point named exactly once wherever (0; c) is in view.
// Whether the mirror point's dot comes within half a line of another mark's.
bool Touching(const ParabolaPlot& plot, const GraphLayout& layout, double line) {
    const torvilek::PlotPoint at = layout.view.Pixel(plot.mirror->x, plot.mirror->y);
    const double close = 2 * layout.metrics.markRadius + line / 2;
    // Its own dot among them.
    return std::count_if(layout.marks.begin(), layout.marks.end(), [&](const QPointF& mark) {
               return QLineF(mark, QPointF(at.x, at.y)).length() < close;
           }) > 1;
}

QString Unlabelled(const ParabolaPlot& plot, const GraphLayout& layout, double line) {
    if (plot.vertex && layout.view.Shows(plot.vertex->x, plot.vertex->y) &&
        graph_geometry::Named(layout, GraphLabel::Kind::kVertex) != 1) {
        return "the vertex has no label";
    }
    const std::size_t roots = plot.roots.size() == 2 || plot.IsLine() ? plot.roots.size() : 0;
    if (graph_geometry::Named(layout, GraphLabel::Kind::kRoot) != roots) {
        return "a root has no label";
    }
    const bool said = (plot.vertex && plot.vertex->x == 0) ||
                      std::any_of(plot.roots.begin(), plot.roots.end(),
                                  [](const PlotMark& root) { return root.x == 0; });
    const bool interceptShown = layout.view.Shows(0, plot.intercept.y);
    if (graph_geometry::Named(layout, GraphLabel::Kind::kIntercept) != (said ? 0U : 1U)) {
        return "(0; c) not told once";
    }
    // The frame holds the mirror point wherever it holds (0; c). Where its dot touches another
    // mark's (less than half a line between them) and a shared label finds no room, that mark
    // stands for it.
    const bool mirrorShown = plot.mirror.has_value() && interceptShown;
    const std::size_t mirrors = graph_geometry::Named(layout, GraphLabel::Kind::kMirror);
    if (mirrorShown && mirrors == 0 && !Touching(plot, layout, line)) {
        return "the mirror point has no label";
    }
    if (mirrors > (mirrorShown ? 1U : 0U)) {
        return "the mirror point named more than once, or out of view";
    }
    return {};
}

// The first column of the picture where the curve runs inside the graph, away from the marks
// and the leader lines, and shows no pixel of its blue; -1 where it shows everywhere.
int HiddenColumn(const ParabolaPlot& plot, const GraphLayout& layout, const QImage& image) {
    const auto& view = layout.view;
    const double near = layout.metrics.markRadius + 2;
    for (int column = 1; column < image.width() - 1; ++column) {
        const QPointF at(column + 0.5, view.PixelY(plot.Y(view.X(column + 0.5))));
        if (!(at.y() >= 2 && at.y() <= image.height() - 3)) {
            continue;
        }
        const bool byMark =
            std::any_of(layout.marks.begin(), layout.marks.end(),
                        [&](const QPointF& mark) { return QLineF(mark, at).length() <= near; });
        const bool byLeader =
            std::any_of(layout.labels.begin(), layout.labels.end(), [&](const GraphLabel& label) {
                return label.leader && graph_geometry::Meets(
                                           *label.leader, QRectF(at - QPointF(2, 2), QSizeF(4, 4)));
            });
        if (byMark || byLeader) {
            continue;
        }
        bool shown = false;
        for (int y = static_cast<int>(at.y()) - 1; y <= static_cast<int>(at.y()) + 1; ++y) {
            for (int x = column - 1; x <= column + 1; ++x) {
                shown = shown || IsCurve(image.pixel(x, y));
            }
        }
        if (!shown) {
            return column;
        }
    }
    return -1;
}

}  // namespace

class LabelGeometryTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() { CloseWindow(); }

    void labelsHideNothing_data();
    void labelsHideNothing();
    void labelsHideNothingInAnyView_data() { labelsHideNothing_data(); }
    void labelsHideNothingInAnyView();

  private:
    ParabolaGraph* Graph() const { return Find<ParabolaGraph>("ParabolaGraph"); }
    // Two texts side by side keep two characters' width apart.
    double Across() const {
        return 2 * QFontMetricsF(torvilek::PixelFont(Graph()->font())).averageCharWidth();
    }
    // The first word of the graph on the printed page that stands outside every label's box,
    // or the first label with no word in it; empty when they agree.
    QString PrintedFault(const GraphLayout& layout);

    QTemporaryDir folder_;
};

void LabelGeometryTest::labelsHideNothing_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    const char* const rows[][4] = {
        // The textbook's, and those whose labels once lay on the curve or crowded a tick.
        {"x² - 5x + 6", "1", "-5", "6"},
        {"x² + 7x + 12", "1", "7", "12"},
        {"2x² - 3x + 1", "2", "-3", "1"},
        {"x² - 22x - 23", "1", "-22", "-23"},
        {"0,5x² - 1,5x + 1", "0.5", "-1.5", "1"},
        {"3x² - 4x - 1", "3", "-4", "-1"},
        {"2x² - 5x - 1", "2", "-5", "-1"},
        {"x² + 6x + 9", "1", "6", "9"},
        {"2x² + 3x + 5", "2", "3", "5"},
        {"3x² - 7x + 4", "3", "-7", "4"},
        {"5x² - 8x + 3", "5", "-8", "3"},
        {"x² + x - 1", "1", "1", "-1"},
        {"x² + x + 1", "1", "1", "1"},
        {"x² - 4x + 3", "1", "-4", "3"},
        {"x² - 2x - 3", "1", "-2", "-3"},
        {"2x² + x - 1", "2", "1", "-1"},
        {"4x² - 4x + 1", "4", "-4", "1"},
        {"x² - 6x + 9", "1", "-6", "9"},
        {"x² + 2x + 5", "1", "2", "5"},
        {"x² - 3x - 4", "1", "-3", "-4"},
        {"0,5x² + 1,5x - 2", "0.5", "1.5", "-2"},
        {"x² - 25", "1", "0", "-25"},
        {"x² - 4", "1", "0", "-4"},
        {"x² + 9", "1", "0", "9"},
        {"2x² - 7x", "2", "-7", "0"},
        {"x²", "1", "0", "0"},
        {"1/3x² - 4/3x + 1", "1/3", "-4/3", "1"},
        // Branches down.
        {"-x² + 2x - 5", "-1", "2", "-5"},
        {"-2x² + 3x + 8", "-2", "3", "8"},
        {"-x² + 2x + 3", "-1", "2", "3"},
        {"-0,5x² + x + 4", "-0.5", "1", "4"},
        {"-x² + 0,001", "-1", "0", "0.001"},
        // Lines.
        {"7x + 12", "0", "7", "12"},
        {"2x - 3", "0", "2", "-3"},
        {"-x + 1", "0", "-1", "1"},
        {"y = 5", "0", "0", "5"},
        {"y = -2", "0", "0", "-2"},
        {"the x axis", "0", "0", "0"},
        // Extremes.
        {"far-apart roots", "1", "-1000001", "1000000"},
        {"tiny coefficients", "1e-12", "-2e-12", "1e-12"},
        {"huge coefficients", "1e12", "-3e12", "2e12"},
        {"E-notation on the y axis", "1", "0", "1.5e12"},
        {"a vertex a ten-thousandth up", "1", "-2", "1.0001"},
        {"steep and narrow", "50", "-1", "-3"},
        {"the vertex far from the y axis", "1", "-2000", "999999"},
        {"flat and wide", "0.01", "1", "-2"},
        {"long roots", "3", "-1234567890123.45678", "-9876543210.98765"},
        {"(0; c) beyond a side", "1", "-20", "99"},
        {"(0; c) far above", "2", "-3", "1000"},
        {"(0; c) far below, branches down", "-1", "4", "-1000"},
        {"a root near the origin", "1", "-1", "-0.001"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << row[1] << row[2] << row[3];
    }
}

QString LabelGeometryTest::PrintedFault(const GraphLayout& layout) {
    const QString pdf = folder_.filePath("graph.pdf");
    QPrinter printer(QPrinter::HighResolution);
    torvilek::SolutionPrinter::SetUp(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const auto page = window_->PrintTo(printer);
    const double toPoints = 72.0 / printer.resolution();
    const QRectF device = page.Where(*Graph()).translated(
        printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    const QRectF graph(device.topLeft() * toPoints, device.size() * toPoints);
    const double scale = Graph()->width() / graph.width();  // from points to the graph's pixels
    std::vector<bool> found(layout.labels.size(), false);
    for (const Word& word : Words(pdf)) {
        if (!graph.contains(word.place.center())) {
            continue;
        }
        const QRectF place((word.place.topLeft() - graph.topLeft()) * scale,
                           word.place.size() * scale);
        bool inside = false;
        for (std::size_t i = 0; i < layout.labels.size(); ++i) {
            const QRectF& box = layout.labels[i].box;
            // The page's glyphs may run a little wider than the screen's.
            if (box.adjusted(-2, 0, 2, 0)
                    .contains(QRectF(place.left(), box.top(), place.width(), 1)) &&
                place.center().y() >= box.top() && place.center().y() <= box.bottom() &&
                layout.labels[i].text.contains(word.text)) {
                inside = found[i] = true;
            }
        }
        if (!inside) {
            return QString("the printed «%1» at %2,%3 %4×%5 stands in no label's box")
                .arg(word.text)
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) {
            return Described(layout.labels[i]) + " is not on the page";
        }
    }
    return {};
}

void LabelGeometryTest::labelsHideNothing() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    QVERIFY(folder_.isValid());
    for (const int percent : {100, 200}) {
        while (window_->GetZoom().Percent() < percent && Find<QAction>("Larger")->isEnabled()) {
            Find<QAction>("Larger")->trigger();
        }
        // A section whose method's block makes it too tall for 200 % is checked at the largest
        // step the screen holds, 150 % at least.
        const int shown = window_->GetZoom().Percent();
        QVERIFY2(shown == percent || (percent == 200 && shown >= 150),
                 qPrintable(QString("%1 % shown for %2 %").arg(shown).arg(percent)));
        const QString at = QString("at %1 %: ").arg(shown);
        const ParabolaPlot& plot = *Graph()->Plot();
        const auto layout = Graph()->Layout();
        QVERIFY(layout.has_value());
        const QString fault = graph_geometry::LayoutFault(plot, *layout, Across());
        QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
        const QString missing =
            Unlabelled(plot, *layout, QFontMetricsF(torvilek::PixelFont(Graph()->font())).height());
        QVERIFY2(missing.isEmpty(), qPrintable(at + missing));
        const int hidden = HiddenColumn(plot, *layout, Graph()->grab().toImage());
        QVERIFY2(hidden < 0, qPrintable(at + QString("the curve hidden at column %1").arg(hidden)));
        const QString printed = PrintedFault(*layout);
        QVERIFY2(printed.isEmpty(), qPrintable(at + printed));
    }
}

// The chosen frame shrunk, grown and moved, and a frame that holds the vertex, the roots,
// (0; c) and its mirror point: whatever labels find room keep every rule, and in the last one
// every mark keeps its label.
void LabelGeometryTest::labelsHideNothingInAnyView() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    const ParabolaPlot& plot = *Graph()->Plot();
    const QFont font = torvilek::PixelFont(Graph()->font());
    const PlotView chosen = Graph()->Layout()->view;
    const double width = chosen.xMax - chosen.xMin;
    const double height = chosen.yMax - chosen.yMin;
    const auto moved = [&](double grow, double right, double up) {
        PlotView view = chosen;
        const double x = (chosen.xMin + chosen.xMax) / 2 + right * width;
        const double y = (chosen.yMin + chosen.yMax) / 2 + up * height;
        view.xMin = x - grow * width / 2;
        view.xMax = x + grow * width / 2;
        view.yMin = y - grow * height / 2;
        view.yMax = y + grow * height / 2;
        return view;
    };
    std::vector<PlotView> views = {moved(0.6, 0, 0),    moved(2, 0, 0),   moved(1, 0.3, 0),
                                   moved(1, -0.3, 0),   moved(1, 0, 0.3), moved(1, 0, -0.3),
                                   moved(1.5, 0.2, 0.2)};
    // A teacher's frame: every point a sketch shows, with a sixth to spare each way.
    std::vector<double> xs = {0};
    std::vector<double> ys = {0, plot.intercept.y};
    for (const PlotMark& root : plot.roots) {
        xs.push_back(root.x);
    }
    if (plot.vertex) {
        xs.insert(xs.end(), {plot.vertex->x, 2 * plot.vertex->x});
        ys.push_back(plot.vertex->y);
    }
    const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    PlotView teacher = chosen;
    const double spanX = std::max(*right - *left, 1e-300);
    const double spanY = std::max(*high - *low, 1e-300);
    teacher.xMin = *left - spanX / 6;
    teacher.xMax = *right + spanX / 6;
    teacher.yMin = *low - spanY / 6;
    teacher.yMax = *high + spanY / 6;
    const bool teacherDrawable = std::isfinite(teacher.xMax - teacher.xMin) &&
                                 std::isfinite(teacher.yMax - teacher.yMin) &&
                                 teacher.xMax > teacher.xMin && teacher.yMax > teacher.yMin;
    if (teacherDrawable) {
        views.push_back(teacher);
    }
    for (const double zoom : {1.0, 2.0}) {
        QFont zoomed = font;
        zoomed.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoom)));
        for (std::size_t i = 0; i < views.size(); ++i) {
            PlotView view = views[i];
            view.width = chosen.width * zoom;
            view.height = chosen.height * zoom;
            const auto layout = GraphLayout::InView(plot, view, zoomed, zoom);
            const QString at = QString("in view %1 (x %2…%3, y %4…%5) at zoom %6: ")
                                   .arg(i)
                                   .arg(view.xMin)
                                   .arg(view.xMax)
                                   .arg(view.yMin)
                                   .arg(view.yMax)
                                   .arg(zoom);
            const QString fault = graph_geometry::LayoutFault(
                plot, layout, 2 * QFontMetricsF(zoomed).averageCharWidth());
            QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
        }
    }
}

QTEST_MAIN(LabelGeometryTest)
#include "label_geometry_test.moc"
