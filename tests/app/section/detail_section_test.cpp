// The «Подробнее:» section under the working: shown after a press that has one, under every
// control of the window and clear of them, in the window and on the screen; switched off and on
// from the menu for the rest of the run; copied as text and pictured with the working; zoomed
// with it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/ink/ink.h"
#include "tests/app/pixels.h"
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
    void rowsStandAQuarterLineApart_data();
    void rowsStandAQuarterLineApart();
    void aShorterSectionLeavesNoGapAboveTheGraph();

  private:
    // The section's labels that are shown, heading first.
    QList<QLabel*> Shown() const;
    QAction* Item() const { return window_->findChild<QAction*>("Details"); }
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
                                    << "Точный ответ: X1 = 4/3;  X2 = 1" << 4;
    QTest::newRow("radicals") << "1"
                              << "1"
                              << "-1"
                              << "Точный ответ: X1 = (-1 + √5)/2;  X2 = (-1 - √5)/2" << 4;
    QTest::newRow("complex roots")
        << "1"
        << "1"
        << "1"
        << "Точный ответ: действительных корней нет; комплексные: X1 = (-1 + i√3)/2;  X2 = (-1 - "
           "i√3)/2"
        << 4;
    QTest::newRow("decimals") << "0.2"
                              << "-1"
                              << "1.2"
                              << "Точный ответ: X1 = 3;  X2 = 2" << 4;
    QTest::newRow("linear") << "0"
                            << "7"
                            << "12"
                            << "Уравнение линейное: 7x + 12 = 0" << 3;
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
    QCOMPARE(Shown().size(), 5);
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
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown[1]->text(), QString("Точный ответ: X1 = (-1 + √5)/2;  X2 = (-1 - √5)/2"));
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
    Solve("1", "1", "-1");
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

// A section of nine lines, then one of four: the graph follows the fourth line as it does in a
// window that never showed the longer one, with no blank rows left between.
void DetailSectionTest::aShorterSectionLeavesNoGapAboveTheGraph() {
    Solve("1", "0", "-4");
    const QRect graph = InWindow(*Find("ParabolaGraph"));
    const QSize size = window_->size();
    Solve("(x + 4)² = 3x + 40", "", "");
    QCOMPARE(Shown().size(), 9);
    QVERIFY(InWindow(*Find("ParabolaGraph")).y() > graph.y());
    Solve("1", "0", "-4");
    QCOMPARE(InWindow(*Find("ParabolaGraph")), graph);
    QCOMPARE(window_->size(), size);
    const QList<QLabel*> shown = Shown();
    QCOMPARE(shown.size(), 5);
    QVERIFY(graph.y() - InWindow(*shown.last()).bottom() <= shown.last()->height());
}

QTEST_MAIN(DetailSectionTest)
#include "detail_section_test.moc"
