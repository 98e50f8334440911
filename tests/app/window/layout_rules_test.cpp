// The window's rules of ink, fraction layout and placement, each against figures worked out by
// hand rather than against itself: the contrast and luminance of known colours, where the
// fraction texts go on their bars, and where a widened window goes on a screen that does not
// start at the left edge of the desktop.
#include <QColor>
#include <QTest>

#include "app/fit/window_fit.h"
#include "app/ink/ink.h"
#include "app/working/fraction_layout.h"

using torvilek::FractionLayout;
using torvilek::Ink;
using torvilek::WindowFit;

Q_DECLARE_METATYPE(FractionLayout::Fraction)

class LayoutRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void luminanceOfKnownColours_data();
    void luminanceOfKnownColours();
    void mixingGoesPartOfTheWay_data();
    void mixingGoesPartOfTheWay();
    void contrastOfKnownPairs_data();
    void contrastOfKnownPairs();
    void dimmedInkIsTheSchemesWhereItReads_data();
    void dimmedInkIsTheSchemesWhereItReads();
    void fractionTextsStayHalfAMarginInsideTheirBars_data();
    void fractionTextsStayHalfAMarginInsideTheirBars();
    void longNumeratorIsCentredOnItsLengthenedBar();
    void windowStaysOnAScreenThatDoesNotStartAtZero_data();
    void windowStaysOnAScreenThatDoesNotStartAtZero();
};

void LayoutRulesTest::luminanceOfKnownColours_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("luminance");
    // The sRGB weights, and the curve at mid grey: ((128/255 + 0.055) / 1.055)^2.4.
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0;
    QTest::newRow("white") << QColor(255, 255, 255) << 1.0;
    QTest::newRow("pure red") << QColor(255, 0, 0) << 0.2126;
    QTest::newRow("pure green") << QColor(0, 255, 0) << 0.7152;
    QTest::newRow("pure blue") << QColor(0, 0, 255) << 0.0722;
    QTest::newRow("mid grey") << QColor(128, 128, 128) << 0.2158605;
    // Below the curve's knee it is a straight line: 10/255 / 12.92.
    QTest::newRow("near black") << QColor(10, 10, 10) << 0.0030353;
}

void LayoutRulesTest::luminanceOfKnownColours() {
    QFETCH(QColor, colour);
    QFETCH(double, luminance);
    QVERIFY2(qAbs(Ink::Luminance(colour) - luminance) < 1e-6,
             qPrintable(QString::number(Ink::Luminance(colour), 'g', 10)));
}

void LayoutRulesTest::mixingGoesPartOfTheWay_data() {
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QColor>("mixed");
    QTest::newRow("none of the way")
        << QColor(10, 20, 30) << QColor(Qt::white) << 0 << 100 << QColor(10, 20, 30);
    QTest::newRow("all of the way")
        << QColor(10, 20, 30) << QColor(Qt::white) << 255 << 255 << QColor(Qt::white);
    // 255 / 2 = 127.5, rounded towards black.
    QTest::newRow("half way up") << QColor(Qt::black) << QColor(Qt::white) << 1 << 2
                                 << QColor(127, 127, 127);
    // 255 - 255 / 2 = 127.5, rounded towards white.
    QTest::newRow("half way down")
        << QColor(Qt::white) << QColor(Qt::black) << 1 << 2 << QColor(128, 128, 128);
    QTest::newRow("each channel its own way")
        << QColor(0, 200, 100) << QColor(100, 0, 100) << 3 << 10 << QColor(30, 140, 100);
}

void LayoutRulesTest::mixingGoesPartOfTheWay() {
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(QColor, mixed);
    QCOMPARE(Ink::Mixed(from, to, part, whole), mixed);
}

void LayoutRulesTest::contrastOfKnownPairs_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("contrast");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
    // (1.05) / (0.0722 + 0.05)
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.5925;
    // (0.7152 + 0.05) / (0.05)
    QTest::newRow("green on black") << QColor(0, 255, 0) << QColor(Qt::black) << 15.304;
    // #767676 is the lightest grey that reads at 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.5422;
}

void LayoutRulesTest::contrastOfKnownPairs() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, contrast);
    QVERIFY2(qAbs(Ink::Contrast(one, other) - contrast) < 1e-3,
             qPrintable(QString::number(Ink::Contrast(one, other), 'g', 10)));
}

void LayoutRulesTest::dimmedInkIsTheSchemesWhereItReads_data() {
    QTest::addColumn<QColor>("dimmed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Fusion's light grey on its window")
        << QColor(0xbe, 0xbe, 0xbe) << QColor(0xef, 0xef, 0xef) << false;
    QTest::newRow("a dark grey on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << true;
    QTest::newRow("a dark grey on a dark window")
        << QColor(0x50, 0x50, 0x50) << QColor(0x35, 0x35, 0x35) << false;
    QTest::newRow("grey on black") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black) << true;
}

void LayoutRulesTest::dimmedInkIsTheSchemesWhereItReads() {
    QFETCH(QColor, dimmed);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor ink = Ink::Dimmed(dimmed, background);
    const double contrast = Ink::Contrast(ink, background);
    QVERIFY2(contrast >= 3, qPrintable(QString("%1 at %2:1").arg(ink.name()).arg(contrast)));
    if (kept) {
        QCOMPARE(ink, dimmed);
    } else {
        // Moved no further than it had to: still a dimmed text, well below full contrast.
        QVERIFY2(contrast < 4, qPrintable(QString("%1 at %2:1").arg(ink.name()).arg(contrast)));
        QCOMPARE(ink.red(), ink.blue());
    }
}

void LayoutRulesTest::fractionTextsStayHalfAMarginInsideTheirBars_data() {
    QTest::addColumn<FractionLayout::Fraction>("first");
    QTest::addColumn<FractionLayout::Fraction>("second");
    QTest::addColumn<int>("shift");
    // Bars from 64 to 160 and a margin of 8, as on the window at 96 dots per inch.
    const auto row = [](int numeratorLeft, int numeratorWidth, int denominatorLeft,
                        int denominatorWidth) {
        return FractionLayout::Fraction{
            64, 160, numeratorLeft, numeratorWidth, denominatorLeft, denominatorWidth};
    };
    QTest::newRow("both short") << row(92, 35, 96, 6) << row(89, 41, 96, 6) << 0;
    QTest::newRow("ending exactly half a margin short")
        << row(92, 64, 96, 6) << row(89, 41, 96, 6) << 0;
    // Centred over the bar it fits without lengthening it.
    QTest::newRow("ending inside the last half margin")
        << row(92, 65, 96, 6) << row(89, 41, 96, 6) << 0;
    QTest::newRow("only the second row long") << row(92, 35, 96, 6) << row(89, 120, 96, 6) << 32;
    QTest::newRow("a long denominator") << row(92, 35, 96, 90) << row(89, 41, 96, 6) << 2;
}

void LayoutRulesTest::fractionTextsStayHalfAMarginInsideTheirBars() {
    QFETCH(FractionLayout::Fraction, first);
    QFETCH(FractionLayout::Fraction, second);
    QFETCH(int, shift);
    constexpr int kMargin = 8;
    const FractionLayout layout = FractionLayout::Typeset({first, second}, kMargin);
    QCOMPARE(layout.shift, shift);
    for (const FractionLayout::Fraction& placed : layout.fractions) {
        QCOMPARE(placed.barRight, 160 + shift);
        for (const auto& [left, width] :
             {std::pair(placed.numeratorLeft, placed.numeratorWidth),
              std::pair(placed.denominatorLeft, placed.denominatorWidth)}) {
            QVERIFY2(left >= placed.barLeft, qPrintable(QString::number(left)));
            QVERIFY2(
                left + width <= placed.barRight - kMargin / 2,
                qPrintable(QString("%1 + %2 past %3").arg(left).arg(width).arg(placed.barRight)));
        }
    }
}

void LayoutRulesTest::longNumeratorIsCentredOnItsLengthenedBar() {
    // The second row's numerator sets the length: 120 + 8 over a bar of 96, so 32 longer.
    const FractionLayout layout =
        FractionLayout::Typeset({FractionLayout::Fraction{64, 160, 92, 35, 96, 6},
                                 FractionLayout::Fraction{64, 160, 89, 120, 96, 6}},
                                8);
    QCOMPARE(layout.shift, 32);
    const FractionLayout::Fraction& second = layout.fractions[1];
    QCOMPARE(second.barRight, 192);
    // (64 + 192 - 120) / 2 and (64 + 192 - 6) / 2: centred with the same room on either side.
    QCOMPARE(second.numeratorLeft, 68);
    QCOMPARE(second.denominatorLeft, 125);
    // The short first row is centred on its lengthened bar too.
    QCOMPARE(layout.fractions[0].numeratorLeft, 110);
    QCOMPARE(layout.fractions[0].denominatorLeft, 125);
}

void LayoutRulesTest::windowStaysOnAScreenThatDoesNotStartAtZero_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("placed");
    // A second screen 1280 wide to the right of one 1024 wide: its area is [1024, 2304).
    QTest::newRow("well inside stays") << 1500 << 300 << 1500;
    QTest::newRow("ending at the right edge stays") << 2004 << 300 << 2004;
    QTest::newRow("past the right edge moves left") << 2100 << 300 << 2004;
    QTest::newRow("past the left edge moves right") << 1000 << 300 << 1024;
    QTest::newRow("as wide as the screen") << 1500 << 1280 << 1024;
}

void LayoutRulesTest::windowStaysOnAScreenThatDoesNotStartAtZero() {
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, placed);
    QCOMPARE(WindowFit::Start(left, width, 1024, 1280), placed);
}

QTEST_APPLESS_MAIN(LayoutRulesTest)
#include "layout_rules_test.moc"
