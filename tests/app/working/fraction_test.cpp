// The root fractions as the window draws them: a long numerator or denominator lengthens its
// bar and pushes the «=» and the value right, with both texts centred; short ones stay exactly
// where the window's table puts them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"
#include "window/working_rows.h"

using torvilek::WorkingRows;

class FractionTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void longTextsLengthenTheBar_data();
    void longTextsLengthenTheBar();
    void shortTextsKeepTheTablePositions_data();
    void shortTextsKeepTheTablePositions();

  private:
    static void CoefficientColumns();
    // Types the row's coefficients and presses the button.
    void SolveRow();
    // Where the table puts a control, in pixels at 96 dots per inch.
    static int Px(int twips) { return (twips + 7) / 15; }
};

void FractionTest::CoefficientColumns() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
}

void FractionTest::SolveRow() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
}

void FractionTest::longTextsLengthenTheBar_data() {
    CoefficientColumns();
    QTest::newRow("irrational roots") << "1"
                                      << "1"
                                      << "-1";
    QTest::newRow("negative b") << "1"
                                << "-1"
                                << "-1";
    QTest::newRow("long b") << "3.3"
                            << "-123456789"
                            << "0.7";
    QTest::newRow("long root of D") << "1"
                                    << "7"
                                    << "-123456789";
    QTest::newRow("long denominator") << "1234567890.12345"
                                      << "1"
                                      << "-1";
    // The lengthened bars push the roots right: the window is fitted to where they end up.
    QTest::newRow("tiny b") << "1"
                            << "0,000000000000000000001"
                            << "-0,5";
}

void FractionTest::longTextsLengthenTheBar() {
    SolveRow();

    int equalsAt = -1;
    bool lengthened = false;
    const torvilek::WindowModel initial;
    for (const WorkingRows::Root& row : WorkingRows::kRoots) {
        const QRect bar = Find(row.bar)->geometry();
        const QRect numerator = Find(row.numerator)->geometry();
        const QRect denominator = Find(row.denominator)->geometry();
        const QRect equals = Find(row.equals)->geometry();
        const auto* value = Find<QLabel>(row.value);
        for (const QRect& text : {numerator, denominator}) {
            QVERIFY2(bar.left() <= text.left() && text.right() <= bar.right(), row.bar);
            QVERIFY2(qAbs(text.center().x() - bar.center().x()) <= 1, row.bar);
        }
        const torvilek::Control& tableBar = initial.Get(row.bar);
        lengthened = lengthened || bar.right() > Px(tableBar.left + tableBar.width);
        // The «=» is drawn centred in its box: its ink starts after the bar ends.
        const int equalsInk =
            equals.left() +
            (equals.width() - QFontMetrics(Find(row.equals)->font()).horizontalAdvance('=')) / 2;
        QVERIFY2(equalsInk > bar.right(), row.equals);
        QVERIFY2(value->x() > equals.left(), row.value);
        QVERIFY(equalsAt < 0 || equalsAt == equals.left());
        equalsAt = equals.left();
        // The layout is the window's own: the model keeps the table's places.
        QCOMPARE(model_->Get(row.equals).left, initial.Get(row.equals).left);
        QCOMPARE(model_->Get(row.numerator).left, initial.Get(row.numerator).left);
    }
    QVERIFY(lengthened);
    QCOMPARE(pixels::TextFault(*window_), QString());
}

void FractionTest::shortTextsKeepTheTablePositions_data() {
    CoefficientColumns();
    QTest::newRow("initial") << "1"
                             << "7"
                             << "12";
    QTest::newRow("negative b") << "1"
                                << "-7"
                                << "12";
    QTest::newRow("fractional root") << "2"
                                     << "-7"
                                     << "3";
    QTest::newRow("negative discriminant") << "1"
                                           << "-2"
                                           << "5";
}

void FractionTest::shortTextsKeepTheTablePositions() {
    SolveRow();
    for (const WorkingRows::Root& row : WorkingRows::kRoots) {
        const torvilek::Control& bar = model_->Get(row.bar);
        QCOMPARE(Find(row.bar)->geometry(), QRect(QPoint(Px(bar.left), Px(bar.top)),
                                                  QPoint(Px(bar.left + bar.width), Px(bar.top))));
        for (const char* name : {row.numerator, row.denominator, row.equals, row.value}) {
            const torvilek::Control& control = model_->Get(name);
            QCOMPARE(Find(name)->pos(), QPoint(Px(control.left), Px(control.top)));
        }
    }
    QCOMPARE(pixels::TextFault(*window_), QString());
}

QTEST_MAIN(FractionTest)
#include "fraction_test.moc"
