// The solution printed to a PDF file, read back with poppler's tools: one A4 page whose text
// holds the coefficients, the working with its exponent and fractions, the answer and the
// section under it; black on white with ink where the graph lies, the same at any zoom and in a
// dark scheme.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "parabola_graph.h"
#include "solution_printer.h"
#include "window_under_test.h"

using torvilek::SolutionPrinter;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class PrintTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup();

    void onePageHoldsTheSolution_data();
    void onePageHoldsTheSolution();
    void printActionOpensTheDialog();

  private:
    QTemporaryDir folder_;
};

void PrintTest::cleanup() {
    CloseWindow();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void PrintTest::onePageHoldsTheSolution_data() {
    QTest::addColumn<int>("larger");  // zoom steps
    QTest::addColumn<bool>("dark");
    QTest::newRow("normal size") << 0 << false;
    QTest::newRow("at 200 % in a dark scheme") << 3 << true;
}

void PrintTest::onePageHoldsTheSolution() {
    QFETCH(int, larger);
    QFETCH(bool, dark);
    if (dark) {
        QPalette palette(Qt::white, QColor(40, 40, 40));
        QApplication::setPalette(palette);
    }
    for (int i = 0; i < larger; ++i) {
        Find<QAction>("Larger")->trigger();
    }
    Solve("1", "1", "-1");

    QVERIFY(folder_.isValid());
    const QString pdf = folder_.filePath(QString("page%1.pdf").arg(larger));
    QPrinter printer(QPrinter::HighResolution);
    SolutionPrinter::SetUp(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QCoreApplication::processEvents();  // the scheme reaches the window
    const QImage screen = window_->grab().toImage();
    const QTransform placed = window_->PrintTo(printer);
    // The page's colours and the focus taken aside are the window's own again.
    QCOMPARE(window_->grab().toImage(), screen);
    QCOMPARE(QApplication::focusWidget(), Find("Command1"));

    const QString info = Run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));

    const QString text = Run("pdftotext", {"-layout", pdf, "-"});
    for (const QString& line :
         {QString("Решение:"), QString("D = 1"), QString("- 4 * 1 * (-1) = 5"), QString("X1 ="),
          QString("- 1 + 2.23606797749979"), QString("- 1 - 2.23606797749979"),
          QString("0.618033988749895"), QString("Ответ:"), QString("X1 = 0.618033988749895,"),
          QString("X2 = -1.61803398874989"), QString("Подробнее:"),
          QString("Точный ответ: X1 = (-1 + √5)/2")}) {
        QVERIFY2(text.simplified().contains(line), qPrintable(line + " not in:\n" + text));
    }
    // The boxes print with their numbers, the button does not.
    QVERIFY2(!text.contains("Решить") && !text.contains("Р\nе"), qPrintable(text));

    // At 50 dots per inch, the page is 414 × 585 pixels; the printer drew at its resolution.
    const QString stem = folder_.filePath(QString("page%1").arg(larger));
    Run("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, stem});
    const QImage page(stem + ".png");
    QCOMPARE(page.size(), QSize(414, 585));
    const double toPage = 50.0 / printer.resolution();
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const auto onPage = [&](const QRectF& inWindow) {
        const QRectF device = placed.mapRect(inWindow).translated(paper.topLeft());
        return QRectF(device.topLeft() * toPage, device.size() * toPage).toAlignedRect();
    };
    int coloured = 0;
    int inked = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            coloured += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                                    std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >
                                24
                            ? 1
                            : 0;
            inked += qGray(pixel) < 128 ? 1 : 0;
        }
    }
    QCOMPARE(coloured, 0);
    QVERIFY(inked > 0);
    // White margins of 15 mm, about 30 pixels here.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (x < 28 || y < 28 || x >= page.width() - 28 || y >= page.height() - 28) {
                QVERIFY2(qGray(page.pixel(x, y)) > 245,
                         qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
            }
        }
    }
    const QRect graph = onPage(InWindow(*Find("ParabolaGraph")));
    QVERIFY(QRect(QPoint(0, 0), page.size()).contains(graph));
    int graphInk = 0;
    for (int y = graph.top(); y <= graph.bottom(); ++y) {
        for (int x = graph.left(); x <= graph.right(); ++x) {
            graphInk += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    QVERIFY2(graphInk > graph.width(), qPrintable(QString("%1 dark pixels").arg(graphInk)));
}

// The action is the menu's and Ctrl+P's: it opens the print dialog, which the test closes;
// greyed, it opens nothing before the first press.
void PrintTest::printActionOpensTheDialog() {
    QAction* print = Find<QAction>("Print");
    QCOMPARE(print->text(), QString("Печать…"));
    QVERIFY(print->shortcuts().contains(QKeySequence::Print));
    // Runs inside the dialog's own event loop; without a modal dialog it never runs in time.
    bool opened = false;
    const auto closeDialog = [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->inherits("QPrintDialog");
            dialog->close();
        }
    };
    QVERIFY(!print->isEnabled());
    QTimer::singleShot(0, closeDialog);
    QTest::keyClick(Find("Text1"), Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(10);
    QVERIFY(!opened);
    Solve("1", "7", "12");
    QVERIFY(print->isEnabled());
    QTimer::singleShot(0, closeDialog);
    QTest::keyClick(Find("Text1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(opened);
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
