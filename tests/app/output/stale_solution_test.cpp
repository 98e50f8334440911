// The solution on the window belongs to the equation that was solved: once a box is edited
// away from it the working and the answer dim, editing back or pressing again brings the ink
// back, and the copied solution still names the coefficients it was worked out for.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/ink/ink.h"
#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"

using torvilek::Ink;

namespace {

// Every widget that draws a part of the solution.
const QStringList kSolution = kResultLabels + QStringList{"Line1", "Line2"};

}  // namespace

class StaleSolutionTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { CloseWindow(); }

    void editingABoxDimsTheSolution_data();
    void editingABoxDimsTheSolution();
    void aNewPressBringsTheInkBack();
    void theGraphDimsWithTheWorking();
    void copiedSolutionNamesTheSolvedCoefficients_data();
    void copiedSolutionNamesTheSolvedCoefficients();

  private:
    void Type(const QString& box, const QString& text);
    void Press() { QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton); }
    // The strongest ink of the control's pixels on the window, and its contrast there.
    pixels::Reading Ink(const QString& name) const;
    // Empty when every part of the solution is drawn in the working's blue, or (`dimmed`) in a
    // grey that reads at 3:1 at least; else the first that is not.
    QString InkFault(bool dimmed) const;
};

void StaleSolutionTest::init() {
    QVERIFY(OpenWindow());
}

void StaleSolutionTest::Type(const QString& box, const QString& text) {
    auto* edit = Find<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

pixels::Reading StaleSolutionTest::Ink(const QString& name) const {
    // A bar is one pixel high: the rows beside it show what it is drawn on.
    return pixels::Read(window_->grab().toImage(), Find(name)->geometry().adjusted(0, -2, 0, 2));
}

QString StaleSolutionTest::InkFault(bool dimmed) const {
    for (const QString& name : kSolution) {
        const pixels::Reading reading = Ink(name);
        const QColor ink = reading.ink;
        const bool blue = ink.blue() - std::max(ink.red(), ink.green()) > 150;
        const bool grey = qAbs(ink.red() - ink.blue()) <= 8 && qAbs(ink.green() - ink.blue()) <= 8;
        const bool reads = reading.contrast >= Ink::kLeastDimmedContrast;
        if (dimmed ? !(grey && reads) : !blue) {
            return QString("%1: ink %2 at %3:1").arg(name, ink.name()).arg(reading.contrast);
        }
    }
    return {};
}

void StaleSolutionTest::editingABoxDimsTheSolution_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("back");
    QTest::newRow("a") << "Text1"
                       << "2"
                       << "1";
    QTest::newRow("b") << "Text2"
                       << "-7"
                       << "7";
    QTest::newRow("c") << "Text3"
                       << "13"
                       << "12";
    // The same value in another spelling is another text: the working wrote the text solved.
    QTest::newRow("c with a blank") << "Text3"
                                    << "12 "
                                    << "12";
}

void StaleSolutionTest::editingABoxDimsTheSolution() {
    QFETCH(QString, box);
    QFETCH(QString, edited);
    QFETCH(QString, back);
    Press();
    QCOMPARE(InkFault(false), QString());
    const auto captions = [this] {
        QStringList texts;
        for (const QString& name : kSolution.mid(0, kResultLabels.size())) {
            texts.append(QString::fromStdString(model_->ReadCaption(name.toStdString())));
        }
        return texts;
    };
    const QStringList solved = captions();

    Type(box, edited);
    QCOMPARE(InkFault(true), QString());
    // Only the ink changes: the model's captions stay the last run's.
    QCOMPARE(captions(), solved);

    Type(box, back);
    QCOMPARE(InkFault(false), QString());
}

void StaleSolutionTest::aNewPressBringsTheInkBack() {
    Press();
    Type("Text2", "8");
    QCOMPARE(InkFault(true), QString());
    Press();
    QCOMPARE(InkFault(false), QString());
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  -2,    X2  =  -6"));
}

// Under the section, the graph's curve, axes, ticks and labels all take the dimmed ink: none
// of its pixels stands out more than the dimmed answer's.
void StaleSolutionTest::theGraphDimsWithTheWorking() {
    CloseWindow();
    QVERIFY(OpenWindow(Details::On));
    Press();
    const QWidget* graph = Find("ParabolaGraph");
    QVERIFY(graph->isVisible());
    const pixels::Reading fresh = pixels::Read(window_->grab().toImage(), InWindow(*graph));
    Type("Text2", "8");
    QCOMPARE(InkFault(true), QString());
    const pixels::Reading dimmed = pixels::Read(window_->grab().toImage(), InWindow(*graph));
    const pixels::Reading answer = Ink("Label22");
    QVERIFY2(dimmed.contrast >= Ink::kLeastDimmedContrast &&
                 dimmed.contrast <= answer.contrast + 0.1 && dimmed.contrast < fresh.contrast,
             qPrintable(QString("the graph's strongest ink %1 at %2:1, the answer's %3 at %4:1")
                            .arg(dimmed.ink.name())
                            .arg(dimmed.contrast)
                            .arg(answer.ink.name())
                            .arg(answer.contrast)));
}

void StaleSolutionTest::copiedSolutionNamesTheSolvedCoefficients_data() {
    QTest::addColumn<QStringList>("edits");  // box, text, box, text …
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("no edit") << QStringList{} << "a = 1, b = -5, c = 6";
    QTest::newRow("every box edited")
        << QStringList{"Text1", "2", "Text2", "3", "Text3", "8"} << "a = 1, b = -5, c = 6";
    QTest::newRow("edited and back")
        << QStringList{"Text2", "3", "Text2", "-5"} << "a = 1, b = -5, c = 6";
}

void StaleSolutionTest::copiedSolutionNamesTheSolvedCoefficients() {
    QFETCH(QStringList, edits);
    QFETCH(QString, firstLine);
    Type("Text1", "1");
    Type("Text2", "-5");
    Type("Text3", "6");
    Press();
    const QString solution = QString(firstLine) +
                             "\nРешение:\n"
                             "D = (-5)² - 4 * 1 * (6) = 1\n";
    for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
        Type(edits[i], edits[i + 1]);
    }
    auto* box = Find<QLineEdit>("Text1");
    box->setFocus();
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(solution), qPrintable(copied));
    QVERIFY2(copied.endsWith("Ответ: X1 = 3, X2 = 2"), qPrintable(copied));
}

QTEST_MAIN(StaleSolutionTest)
#include "stale_solution_test.moc"
