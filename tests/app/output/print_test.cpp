// The solution printed to a PDF file, read back with poppler's tools: one A4 page whose text
// holds the coefficients, the working with its exponent and fractions, the answer and the
// section under it; black on white with ink where the graph lies, the same at any zoom and in a
// dark scheme. The page is the equation solved's: it states it, and its boxes hold the texts
// solved, whole, whatever was typed since.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/graph/parabola_graph.h"
#include "app/output/solution_printer.h"
#include "tests/app/output/pdf_words.h"
#include "tests/app/window_under_test.h"

using pdf_words::Run;
using pdf_words::Word;
using pdf_words::Words;
using torvilek::SolutionPrinter;

namespace {

// The page's lines of text that hold anything, each with its blanks made single.
QStringList Lines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : Run("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        if (!line.simplified().isEmpty()) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

// Empty when the margins of 15 mm of a page read back at 50 dots per inch, about 30 pixels, are
// white; else where the first ink lies.
QString MarginFault(const QImage& page) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool margin =
                x < 28 || y < 28 || x >= page.width() - 28 || y >= page.height() - 28;
            if (margin && qGray(page.pixel(x, y)) <= 245) {
                return QString("ink at %1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

}  // namespace

class PrintTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup();

    void onePageHoldsTheSolution_data();
    void onePageHoldsTheSolution();
    void staleSolutionPrintsTheEquationSolved_data();
    void staleSolutionPrintsTheEquationSolved();
    void boxesShowTheirTextsWhole_data();
    void boxesShowTheirTextsWhole();
    void printActionOpensTheDialog();
    void aTallSolutionStaysOnThePage();

  private:
    // The window printed to a PDF file in the folder.
    struct Printed {
        QString pdf;
        SolutionPrinter::Page page;
        QPointF corner;   // of the printable area, in device pixels
        double toPoints;  // from device pixels
        QRectF InPoints(const QWidget& part) const {
            const QRectF device = page.Where(part).translated(corner);
            return QRectF(device.topLeft() * toPoints, device.size() * toPoints);
        }
    };
    Printed Print(const QString& stem);

    QTemporaryDir folder_;
};

PrintTest::Printed PrintTest::Print(const QString& stem) {
    const QString pdf = folder_.filePath(stem + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    SolutionPrinter::SetUp(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const SolutionPrinter::Page page = window_->PrintTo(printer);
    return {pdf, page, printer.pageLayout().paintRectPixels(printer.resolution()).topLeft(),
            72.0 / printer.resolution()};
}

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
    QCoreApplication::processEvents();  // the scheme reaches the window
    const QImage screen = window_->grab().toImage();
    const Printed printed = Print(QString("page%1").arg(larger));
    const QString& pdf = printed.pdf;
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
    const auto onPage = [&](const QWidget& part) {
        const QRectF points = printed.InPoints(part);
        return QRectF(points.topLeft() * 50 / 72, points.size() * 50 / 72).toAlignedRect();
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
    QCOMPARE(MarginFault(page), QString());
    const QRect graph = onPage(*Find("ParabolaGraph"));
    QVERIFY(QRect(QPoint(0, 0), page.size()).contains(graph));
    int graphInk = 0;
    for (int y = graph.top(); y <= graph.bottom(); ++y) {
        for (int x = graph.left(); x <= graph.right(); ++x) {
            graphInk += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    QVERIFY2(graphInk > graph.width(), qPrintable(QString("%1 dark pixels").arg(graphInk)));
}

void PrintTest::staleSolutionPrintsTheEquationSolved_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("b typed 3") << "Text2"
                               << "3";
    QTest::newRow("a typed 123") << "Text1"
                                 << "123";
    QTest::newRow("c emptied") << "Text3"
                               << "";
}

// Solved for x² - 5x + 6 = 0, then a box edited: the window greys the working, and the page
// still states the equation solved above the boxes as they were solved, as Ctrl+C does.
void PrintTest::staleSolutionPrintsTheEquationSolved() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Solve("1", "-5", "6");
    Find<QLineEdit>(box)->setText(typed);
    const QImage greyed = window_->grab().toImage();
    const Printed printed = Print("stale");
    QCOMPARE(window_->grab().toImage(), greyed);

    const QStringList lines = Lines(printed.pdf);
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines[0], QString("x² - 5x + 6 = 0"));
    QCOMPARE(lines[1], QString("a 1 b -5 c 6"));
    QCOMPARE(lines[2], QString("Решение:"));
    QVERIFY(lines.join('\n').contains("D = (-5) - 4 * 1 * (6) = 1"));
    QVERIFY(!lines.join('\n').contains("123"));
}

void PrintTest::boxesShowTheirTextsWhole_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("equation");  // the page's first line
    QTest::newRow("twelve digits each")
        << QStringList{"1.23456789012", "-9.87654321098", "0.123456789012"}
        << "1.23456789012x² - 9.87654321098x + 0.123456789012 = 0";
    // Wider than the rest of the page: the digits broken over lines. c is no number, so
    // there is no equation to state.
    QTest::newRow("300 digits beside no number")
        << QStringList{QString(300, '7'), "7", "1 2"} << "a";
}

// Each box's text lies whole inside its box on the page, and nothing else does.
void PrintTest::boxesShowTheirTextsWhole() {
    QFETCH(QStringList, typed);
    QFETCH(QString, equation);
    Solve(typed[0], typed[1], typed[2]);
    const Printed printed = Print("whole");
    QCOMPARE(Lines(printed.pdf).value(0).section(' ', 0, equation == "a" ? 0 : -1), equation);
    const QList<Word> words = Words(printed.pdf);
    for (int i = 0; i < 3; ++i) {
        const QRectF box = printed.InPoints(*Find(QString("Text%1").arg(i + 1)));
        QString inside;
        for (const Word& word : words) {
            if (word.place.intersects(box)) {
                QVERIFY2(box.contains(word.place),
                         qPrintable(QString("«%1» leaves its box").arg(word.text)));
                inside += word.text;
            }
        }
        QCOMPARE(inside, QString(typed[i]).remove(' '));
    }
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
    // A timer of the test's own: the analyzer cannot follow singleShot's ownership of a functor.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, closeDialog);
    closer.start(0);
    QTest::keyClick(Find("Text1"), Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(10);
    QVERIFY(!opened);
    Solve("1", "7", "12");
    QVERIFY(print->isEnabled());
    closer.start(0);
    QTest::keyClick(Find("Text1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(opened);
}

// A box's thousand digits, broken over lines on the page, make the solution far taller than
// the page's proportions: the page is shrunk to its height, the graph's bottom inside its margin.
void PrintTest::aTallSolutionStaysOnThePage() {
    Solve("1." + QString(1000, '0'), "-5", "6");
    const Printed printed = Print("tall");
    const QString stem = folder_.filePath("tall");
    Run("pdftoppm", {"-r", "50", "-png", "-singlefile", printed.pdf, stem});
    const QImage page(stem + ".png");
    QCOMPARE(page.size(), QSize(414, 585));
    QCOMPARE(MarginFault(page), QString());
    // A4 in points less the margins of 15 mm.
    const double margin = SolutionPrinter::kMarginMillimetres * 72 / 25.4;
    const QRectF printable =
        QRectF(0, 0, 595.28, 841.89).adjusted(margin, margin, -margin, -margin);
    const QRectF graph = printed.InPoints(*Find("ParabolaGraph"));
    QVERIFY2(printable.adjusted(-1, -1, 1, 1).contains(graph),
             qPrintable(QString("the graph's bottom at %1 pt, the margin's at %2 pt")
                            .arg(graph.bottom())
                            .arg(printable.bottom())));
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
