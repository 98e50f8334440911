// The «Подробнее:» section under the working: shown after a press that has one, under every
// control of the window and clear of them, in the window and on the screen; switched off and on
// from the menu for the rest of the run; copied as text and pictured with the working; zoomed
// with it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/graph/graph_layout.h"
#include "app/ink/ink.h"
#include "tests/app/pixels.h"
#include "tests/app/printed_page.h"
#include "tests/app/window_under_test.h"

namespace {

const QString kHeading = "DetailHeading";

}  // namespace

class DetailSectionTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() { CloseWindow(); }

    void appearsUnderTheWorking_data();
    void appearsUnderTheWorking();
    void staysOnTheScreenNearItsEdge();
    void goesWithAnAnswerThatHasNone();
    void menuSwitchesItForTheRestOfTheRun();
    void copiedTextHasItsLinesAfterTheAnswer();
    void pictureShowsIt();
    void followsTheZoom();
    void opensWithTheLessonsMethod();
    void chooserWorksFromTheKeyboard();
    void chooserIsNamedForAssistiveTechnology();
    void chosenMethodHoldsForTheRun();
    void pageAndCopyHoldTheChosenMethod();
    void graphAxisTakesThePupilsLetter();
    void rowsStandAQuarterLineApart_data();
    void rowsStandAQuarterLineApart();
    void aShorterSectionLeavesNoGapAboveTheGraph();

  private:
    // The section's labels that are shown, heading first.
    QList<QLabel*> Shown() const;
    QAction* Item() const { return window_->findChild<QAction*>("Details"); }
    QComboBox* Chooser() const { return Find<QComboBox>("MethodChooser"); }
};

QList<QLabel*> DetailSectionTest::Shown() const {
    QList<QLabel*> shown;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->objectName().startsWith("Detail") && label->isVisible()) {
            shown.append(label);
        }
    }
    std::sort(shown.begin(), shown.end(), [this](const QLabel* one, const QLabel* other) {
        return InWindow(*one).y() < InWindow(*other).y();
    });
    return shown;
}

void DetailSectionTest::appearsUnderTheWorking_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("lines");
    QTest::newRow("rational roots") << "3"
                                    << "-7"
                                    << "4"
                                    << "Решим по формуле корней квадратного уравнения:" << 13;
    QTest::newRow("radicals") << "1"
                              << "1"
                              << "-1"
                              << "Решим по формуле корней квадратного уравнения:" << 11;
    QTest::newRow("complex roots") << "1"
                                   << "1"
                                   << "1"
                                   << "Решим по формуле корней квадратного уравнения:" << 10;
    QTest::newRow("decimals") << "0.2"
                              << "-1"
                              << "1.2"
                              << "Решим по теореме, обратной теореме Виета:" << 11;
    QTest::newRow("linear") << "0"
                            << "7"
                            << "12"
                            << "Уравнение линейное: 7x + 12 = 0" << 4;
}

void DetailSectionTest::appearsUnderTheWorking() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, first);
    QFETCH(int, lines);
    QVERIFY(Shown().isEmpty());
    Solve(a, b, c);
    const QList<QLabel*> shown = Shown();
    QCOMPARE(shown.size(), 1 + lines);
    QCOMPARE(shown[0]->objectName(), kHeading);
    QCOMPARE(shown[0]->text(), QString("Подробнее:"));
    QCOMPARE(shown[1]->text(), first);
    // Headed as «Ответ:» is, its lines in the answer's font, lined up with the headings.
    QCOMPARE(shown[0]->font(), Find("Label21")->font());
    QCOMPARE(shown[1]->font(), Find("Label22")->font());
    QCOMPARE(InWindow(*shown[0]).x(), Find("Label21")->x());

    int bottom = 0;
    for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The graph ends the section.
        const bool section =
            control->objectName().startsWith("Detail") || control->objectName() == "ParabolaGraph";
        if (!section && control->isVisible()) {
            bottom = std::max(bottom, control->geometry().bottom());
        }
    }
    for (const QLabel* label : shown) {
        QVERIFY2(InWindow(*label).y() > bottom, qPrintable(label->objectName()));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                     ->text(QAccessible::Name),
                 label->text());
    }
    // Whole, inside the grown window, and on no other text or control.
    QCOMPARE(pixels::TextFault(*window_), QString());
    QVERIFY(window_->height() > 209);
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
}

void DetailSectionTest::staysOnTheScreenNearItsEdge() {
    const QRect area = window_->screen()->availableGeometry();
    window_->move(area.right() - window_->frameGeometry().width() + 1,
                  area.bottom() - window_->frameGeometry().height() + 1);
    Solve("1", "1", "1");
    QVERIFY(!Shown().isEmpty());
    QVERIFY2(area.contains(window_->frameGeometry()),
             qPrintable(QString("%1,%2 %3 x %4")
                            .arg(window_->frameGeometry().x())
                            .arg(window_->frameGeometry().y())
                            .arg(window_->frameGeometry().width())
                            .arg(window_->frameGeometry().height())));
    QCOMPARE(pixels::TextFault(*window_), QString());
}

// A coefficient that is not a number has no textbook answer: the window is the working's again.
void DetailSectionTest::goesWithAnAnswerThatHasNone() {
    Solve("3", "-7", "4");
    QVERIFY(!Shown().isEmpty());
    Solve("2x", "-7", "4");
    QVERIFY(Shown().isEmpty());
    QCOMPARE(window_->size(), QSize(227, 209));
    Solve("1", "2", "5");
    QCOMPARE(Shown().size(), 11);
}

void DetailSectionTest::menuSwitchesItForTheRestOfTheRun() {
    QVERIFY(Item()->isCheckable());
    QVERIFY(Item()->isChecked());
    Solve("3", "-7", "4");
    const QSize withSection = window_->size();
    Item()->trigger();
    QVERIFY(Shown().isEmpty());
    QCOMPARE(window_->height(), 209);
    QVERIFY(window_->width() < withSection.width());
    // Off until switched on again, whatever is solved meanwhile.
    Solve("1", "1", "-1");
    QVERIFY(Shown().isEmpty());
    window_->CopySolution();
    QVERIFY(!QApplication::clipboard()->text().contains("Подробнее"));
    Item()->trigger();
    const QList<QLabel*> shown = Shown();
    QCOMPARE(shown.size(), 12);
    QCOMPARE(shown[8]->text(), QString("Точный ответ: X1 = (-1 + √5)/2;  X2 = (-1 - √5)/2"));
    Solve("3", "-7", "4");
    QCOMPARE(window_->size(), withSection);
}

void DetailSectionTest::copiedTextHasItsLinesAfterTheAnswer() {
    Solve("3", "-7", "4");
    window_->CopySolution();
    QCOMPARE(QApplication::clipboard()->text(),
             QString("a = 3, b = -7, c = 4\n"
                     "Решение:\n"
                     "D = (-7)² - 4 * 3 * (4) = 1\n"
                     "X1 = (7 + 1) / 6 = 1.33333333333333\n"
                     "X2 = (7 - 1) / 6 = 1\n"
                     "Ответ: X1 = 1.33333333333333, X2 = 1\n"
                     "Подробнее:\n"
                     "Решим по формуле корней квадратного уравнения:\n"
                     "3x² - 7x + 4 = 0\n"
                     "D = b² - 4ac = (-7)² - 4 · 3 · 4 = 1\n"
                     "D > 0, значит, уравнение имеет два корня\n"
                     "x = (-b ± √D)/(2a) = (7 ± 1)/6\n"
                     "x₁ = 4/3, x₂ = 1\n"
                     "Проверка: 3 · 1² - 7 · 1 + 4 = 3 - 7 + 4 = 0 — верно\n"
                     "Проверка: 3 · (4/3)² - 7 · (4/3) + 4 = 16/3 - 28/3 + 4 = 0 — верно\n"
                     "Ответ: 1; 4/3.\n"
                     "Точный ответ: X1 = 4/3; X2 = 1\n"
                     "Разложение: 3x² - 7x + 4 = 3(x - 4/3)(x - 1) = (3x - 4)(x - 1)\n"
                     "Проверка по теореме Виета: X1 + X2 = 7/3 = -b/a; X1 · X2 = 4/3 = c/a\n"
                     "Вершина параболы: (7/6; -1/12), ось симметрии x = 7/6"));
    Item()->trigger();
    window_->CopySolution();
    QVERIFY(QApplication::clipboard()->text().endsWith("Ответ: X1 = 1.33333333333333, X2 = 1"));
}

void DetailSectionTest::pictureShowsIt() {
    Solve("3", "-7", "4");
    Find("Command1")->setFocus();
    window_->CopyPicture();
    const QImage picture = QApplication::clipboard()->image();
    QCOMPARE(picture.size(), window_->size() * window_->devicePixelRatioF());
    for (const QLabel* label : Shown()) {
        const qreal ratio = window_->devicePixelRatioF();
        const QRect place(InWindow(*label).topLeft() * ratio, label->size() * ratio);
        const pixels::Reading reading = pixels::Read(picture, place);
        QVERIFY2(reading.contrast >= torvilek::Ink::kLeastContrast,
                 qPrintable(label->objectName()));
    }
}

void DetailSectionTest::followsTheZoom() {
    // Short enough to stay under the working at 200 %.
    Solve("0", "7", "12");
    QMap<QString, std::pair<QRect, qreal>> normal;
    for (const QLabel* label : Shown()) {
        normal[label->objectName()] = {InWindow(*label), label->font().pointSizeF()};
    }
    window_->SetZoom(torvilek::Zoom().Larger().Larger().Larger());
    const QList<QLabel*> zoomed = Shown();
    QCOMPARE(zoomed.size(), normal.size());
    for (const QLabel* label : zoomed) {
        const auto& [box, points] = normal[label->objectName()];
        QCOMPARE(label->font().pointSizeF(), 2 * points);
        // Rows are a font's line apart, and a font's lines follow its hinting, up to 8 % off.
        const QRect place = InWindow(*label);
        QVERIFY2(qAbs(place.x() - 2 * box.x()) <= 3 &&
                     qAbs(place.y() - 2 * box.y()) <= 3 + 0.08 * place.y(),
                 qPrintable(QString("%1 at %2,%3 from %4,%5")
                                .arg(label->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(box.x())
                                .arg(box.y())));
    }
    QCOMPARE(pixels::TextFault(*window_), QString());
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    window_->SetZoom(torvilek::Zoom());
    for (const QLabel* label : Shown()) {
        QCOMPARE(InWindow(*label), normal[label->objectName()].first);
    }
}

// The graph's horizontal axis is named with the letter its plot states.
void DetailSectionTest::graphAxisTakesThePupilsLetter() {
    std::optional<torvilek::ParabolaPlot> plot = torvilek::ParabolaPlot::Of(
        torvilek::QuadraticSolution::Of(1, -3, 0), torvilek::DecimalSeparator::Comma, "t");
    QVERIFY(plot.has_value());
    const auto layout = torvilek::GraphLayout::Of(*plot, QSizeF(300, 200), window_->font(), 1);
    QVERIFY(layout.has_value());
    QStringList letters;
    for (const torvilek::GraphLabel& label : layout->labels) {
        if (label.kind == torvilek::GraphLabel::Kind::kLetter) {
            letters.append(label.text);
        }
    }
    QCOMPARE(letters, (QStringList{"t", "y"}));
}

const QString kVieta = "Решим по теореме, обратной теореме Виета:";
const QString kFormula = "Решим по формуле корней квадратного уравнения:";

// The lesson's method first, the others in the chooser; one method alone needs no chooser.
void DetailSectionTest::opensWithTheLessonsMethod() {
    // Made for the first answer with a choice, neither at start nor for one method alone.
    QVERIFY(window_->findChild<QComboBox*>("MethodChooser") == nullptr);
    Solve("3", "-7", "4");
    QVERIFY(window_->findChild<QComboBox*>("MethodChooser") == nullptr);
    Solve("1", "-7", "12");
    QVERIFY(Chooser()->isVisible());
    QCOMPARE(Chooser()->count(), 2);
    QCOMPARE(Chooser()->currentText(), QString("По теореме, обратной теореме Виета"));
    QCOMPARE(Chooser()->itemText(1), QString("По формуле корней"));
    QCOMPARE(Shown().value(1)->text(), kVieta);
    // Under the heading, above the lines, and as large as the lines' font.
    QVERIFY(InWindow(*Chooser()).top() > InWindow(*Shown()[0]).bottom());
    QVERIFY(InWindow(*Chooser()).bottom() < InWindow(*Shown()[1]).top());
    QCOMPARE(Chooser()->font(), Find("Label22")->font());
    Solve("3", "-7", "4");
    QVERIFY(!Chooser()->isVisible());
    QCOMPARE(Shown().value(1)->text(), kFormula);
    QCOMPARE(pixels::TextFault(*window_), QString());
}

void DetailSectionTest::chooserWorksFromTheKeyboard() {
    Solve("1", "-7", "12");
    Find("Command1")->setFocus();
    // Tab goes from the button to it, and on to the first box; Shift+Tab back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Chooser());
    QTest::keyClick(Chooser(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find("Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Chooser());
    const QSize before = window_->size();
    QTest::keyClick(Chooser(), Qt::Key_Down);
    QCOMPARE(Chooser()->currentIndex(), 1);
    QCOMPARE(Shown().value(1)->text(), kFormula);
    // The longer block grows the window, whole on the screen.
    QVERIFY(window_->height() > before.height());
    QCOMPARE(pixels::TextFault(*window_), QString());
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    QTest::keyClick(Chooser(), Qt::Key_Up);
    QCOMPARE(Shown().value(1)->text(), kVieta);
}

void DetailSectionTest::chooserIsNamedForAssistiveTechnology() {
    Solve("1", "-7", "12");
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(Chooser());
    QVERIFY(chooser != nullptr);
    QCOMPARE(chooser->role(), QAccessible::ComboBox);
    QCOMPARE(chooser->text(QAccessible::Value), QString("По теореме, обратной теореме Виета"));
    // Named by its caption, which a reader finds through the label's relation.
    QCOMPARE(Find<QLabel>("MethodCaption")->buddy(), Chooser());
    bool labelled = false;
    for (const auto& [other, relation] : chooser->relations(QAccessible::Label)) {
        labelled = labelled || other->text(QAccessible::Name) == "Способ решения:";
    }
    QVERIFY(labelled);
    // Its actions open the list, and the value it reports follows the choice.
    QAccessibleActionInterface* actions = chooser->actionInterface();
    QVERIFY(actions != nullptr &&
            actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    Chooser()->setFocus();
    QTest::keyClick(Chooser(), Qt::Key_Down);
    QCOMPARE(chooser->text(QAccessible::Value), QString("По формуле корней"));
    QCOMPARE(Shown().value(1)->text(), kFormula);
}

// Chosen once, a method is shown for every equation it solves until the program ends; where it
// does not apply the lesson's is shown, and it comes back with the next equation it solves.
void DetailSectionTest::chosenMethodHoldsForTheRun() {
    Solve("2", "4", "-6");
    Chooser()->setCurrentIndex(Chooser()->findText("Выделением квадрата двучлена"));
    emit Chooser()->activated(Chooser()->currentIndex());
    QCOMPARE(Shown().value(1)->text(), QString("Решим выделением квадрата двучлена:"));
    Solve("1", "6", "-7");
    QCOMPARE(Chooser()->currentText(), QString("Выделением квадрата двучлена"));
    QCOMPARE(Shown().value(2)->text(), QString("x² + 6x - 7 = 0"));
    QCOMPARE(Shown().value(3)->text(), QString("x² + 6x + 9 - 16 = 0"));
    Solve("3", "-7", "4");
    QCOMPARE(Shown().value(1)->text(), kFormula);
    Solve("1", "-6", "9");
    QCOMPARE(Shown().value(1)->text(), QString("Решим выделением квадрата двучлена:"));
}

void DetailSectionTest::pageAndCopyHoldTheChosenMethod() {
    Solve("1", "-7", "12");
    window_->CopySolution();
    QVERIFY(QApplication::clipboard()->text().contains(kVieta + "\nx² - 7x + 12 = 0\n"));
    Chooser()->setCurrentIndex(1);
    emit Chooser()->activated(1);
    window_->CopySolution();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(
        copied.contains(kFormula + "\nx² - 7x + 12 = 0\nD = b² - 4ac = (-7)² - 4 · 1 · 12 = 1\n"),
        qPrintable(copied));
    QVERIFY(!copied.contains(kVieta));
    const QString page = PrintedText(*window_);
    QVERIFY2(page.contains(kFormula) && page.contains("Ответ: 3; 4."), qPrintable(page));
    // The chooser prints as the choice it shows.
    QVERIFY2(page.contains("Способ решения: По формуле корней"), qPrintable(page));
    QVERIFY2(!page.contains(kVieta), qPrintable(page));
}

// A quarter of a line between the rows, beyond the blank the font leaves between lines set
// solid: a radical's bar, a superscript and a fraction's slash of one row never touch the next.
void DetailSectionTest::rowsStandAQuarterLineApart_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("fractions") << "3"
                               << "-7"
                               << "4";
    QTest::newRow("radicals") << "1"
                              << "1"
                              << "-1";
}

void DetailSectionTest::rowsStandAQuarterLineApart() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    const QList<QLabel*> shown = Shown();
    QVERIFY(shown.size() >= 3);
    const QImage picture = window_->grab().toImage();
    const qreal ratio = window_->devicePixelRatioF();
    const QRgb background = window_->palette().color(QPalette::Window).rgb();
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        const QLabel& upper = *shown[i];
        const QLabel& lower = *shown[i + 1];
        const auto device = [ratio](const QRect& logical) {
            return QRect(logical.topLeft() * ratio, logical.size() * ratio);
        };
        const int blank = pixels::InkRows(picture, device(InWindow(lower)), background).first -
                          pixels::InkRows(picture, device(InWindow(upper)), background).second - 1;
        // The two texts drawn one line apart, as a paragraph of the font would set them.
        const int line = upper.fontMetrics().lineSpacing();
        const int width = std::max(upper.width(), lower.width());
        QImage solid(QSize(width, 3 * line) * ratio, QImage::Format_RGB32);
        solid.setDevicePixelRatio(ratio);
        solid.fill(Qt::white);
        {
            QPainter painter(&solid);
            painter.setPen(Qt::black);
            painter.setFont(upper.font());
            painter.drawText(QRect(0, 0, width, line), Qt::AlignLeft | Qt::AlignTop, upper.text());
            painter.setFont(lower.font());
            painter.drawText(QRect(0, line, width, 2 * line), Qt::AlignLeft | Qt::AlignTop,
                             lower.text());
        }
        const QRect half = device(QRect(0, 0, width, line));
        const QRgb white = qRgb(255, 255, 255);
        const int solidBlank =
            pixels::InkRows(solid, half.translated(0, half.height()), white).first -
            pixels::InkRows(solid, half, white).second - 1;
        // A quarter line, less a pixel for rounding.
        const int quarter = std::max(1, static_cast<int>(ratio * line / 4) - 1);
        QVERIFY2(blank >= solidBlank + quarter,
                 qPrintable(QString("%1 px between %2 and %3, %4 px set solid")
                                .arg(blank)
                                .arg(upper.objectName(), lower.objectName())
                                .arg(solidBlank)));
    }
}

// A section of fifteen lines, then one of eleven: the graph follows the last line as it does in
// a window that never showed the longer one, with no blank rows left between.
void DetailSectionTest::aShorterSectionLeavesNoGapAboveTheGraph() {
    Solve("1", "0", "-4");
    const QRect graph = InWindow(*Find("ParabolaGraph"));
    const QSize size = window_->size();
    Solve("(x + 4)² = 3x + 40", "", "");
    QCOMPARE(Shown().size(), 16);
    QVERIFY(InWindow(*Find("ParabolaGraph")).y() > graph.y());
    Solve("1", "0", "-4");
    QCOMPARE(InWindow(*Find("ParabolaGraph")), graph);
    QCOMPARE(window_->size(), size);
    const QList<QLabel*> shown = Shown();
    QCOMPARE(shown.size(), 12);
    QVERIFY(graph.y() - InWindow(*shown.last()).bottom() <= shown.last()->height());
}

QTEST_MAIN(DetailSectionTest)
#include "detail_section_test.moc"
