// The window at a larger scale, 150 % or 200 % as the desktop sets it (the scale factor or the
// font resolution come from the test's environment): every visible label is drawn whole inside
// its place and the window, no two texts share a pixel, the boxes show a short number whole and
// the button's letters fit on it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"

class ScaleTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void textsAreWholeAndApart_data();
    void textsAreWholeAndApart();
    void boxesShowAShortNumberWhole();
    void buttonLettersFit();

  private:
    void Type(const QString& box, const QString& text) { Find<QLineEdit>(box)->setText(text); }
};

void ScaleTest::init() {
    QVERIFY(OpenWindow());
    // The environment gives a larger scale; a test at 100 % would prove nothing here.
    QVERIFY2(window_->devicePixelRatioF() * window_->logicalDpiX() >= 1.5 * 96,
             qPrintable(QString("scale %1 at %2 dpi")
                            .arg(window_->devicePixelRatioF())
                            .arg(window_->logicalDpiX())));
}

void ScaleTest::cleanup() {
    CloseWindow();
}

void ScaleTest::textsAreWholeAndApart_data() {
    QTest::addColumn<QStringList>("coefficients");
    QTest::newRow("initial") << QStringList{"1", "7", "12"};
    QTest::newRow("long roots") << QStringList{"1", "1", "-1"};
    QTest::newRow("negative b") << QStringList{"1", "-7", "12"};
    QTest::newRow("decimals") << QStringList{"0.5", "-0.25", "-3"};
}

void ScaleTest::textsAreWholeAndApart() {
    QFETCH(QStringList, coefficients);
    Type("Text1", coefficients[0]);
    Type("Text2", coefficients[1]);
    Type("Text3", coefficients[2]);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);

    QCOMPARE(pixels::TextFault(*window_), QString());
}

void ScaleTest::boxesShowAShortNumberWhole() {
    Find("Command1")->setFocus(Qt::TabFocusReason);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const QString cut = pixels::CutText(Find<QLineEdit>(name), "-0,25");
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void ScaleTest::buttonLettersFit() {
    QCOMPARE(pixels::ButtonLetterFault(*Find<QPushButton>("Command1")), QString());
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
