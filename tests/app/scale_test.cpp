// The window at a larger scale, 150 % or 200 % as the desktop sets it (the scale factor or the
// font resolution come from the test's environment): every visible label is drawn whole inside
// its place and the window, no two texts share a pixel, the boxes show a short number whole and
// the button's letters fit on it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>
#include <map>

#include "pixels.h"
#include "window_under_test.h"

namespace {

// The device pixels a label's text inks when drawn whole, unclipped, where the label puts it.
QImage WholeText(const QLabel& label, QSize window, qreal ratio) {
    // The canvas is sized in device pixels while the painter works in logical ones, through the
    // ratio set below. A window of 227 × 209 at ratio 2 gets 454 × 418 pixels.
    QImage canvas(window * ratio, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    // Without TextDontClip the text would end at the label's edge, and a cut text could not be
    // told from a whole one.
    painter.drawText(label.geometry(), static_cast<int>(label.alignment()) | Qt::TextDontClip,
                     label.text());
    return canvas;
}

// On the transparent canvas alpha alone tells how much of a pixel the text covers. The faint edges
// of smoothed letters, up to 60 of 255, do not count, so neighbours may touch there.
bool Inked(QRgb pixel) {
    return qAlpha(pixel) > 60;
}

}  // namespace

// The label test draws each text again by itself and checks its pixels against rectangles, since a
// grab of the window shows neither what was clipped nor which label a pixel belongs to. The other
// two tests measure the boxes and the button directly.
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

// The rows vary the length of the texts: 1, 7, 12 has whole roots, while 1, 1, -1 has D = 5 and
// roots with many decimals.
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

    const qreal ratio = window_->devicePixelRatioF();
    // Corner and size are rounded separately to whole device pixels: at ratio 1.5 a size of 31 ×
    // 15 becomes 47 × 23.
    const auto device = [ratio](const QRect& logical) {
        return QRect((logical.topLeft() * ratio), logical.size() * ratio);
    };
    QList<QRect> controls;
    for (const char* name : {"Command1", "Text1", "Text2", "Text3"}) {
        controls.append(device(Find(name)->geometry()));
    }
    // Maps each inked device pixel to the label that inked it first, across all labels.
    std::map<std::pair<int, int>, QString> owner;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        const QString name = label->objectName();
        // Cutting the place down to the window makes one check cover both a text too long for its
        // label and a label that reaches past the window.
        const QRect place = device(label->geometry()).intersected(device(window_->rect()));
        const QImage text = WholeText(*label, window_->size(), ratio);
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x) {
                if (!Inked(text.pixel(x, y))) {
                    continue;
                }
                const QString at = QString("%1 at %2,%3").arg(name).arg(x).arg(y);
                QVERIFY2(place.contains(x, y), qPrintable(at + " is cut off"));
                for (const QRect& control : controls) {
                    QVERIFY2(!control.contains(x, y), qPrintable(at + " lies on a control"));
                }
                // emplace keeps an entry that is already there. A label visits each pixel once, so
                // a pixel that is not fresh belongs to an earlier label, which the message names.
                const auto [other, fresh] = owner.emplace(std::make_pair(x, y), name);
                QVERIFY2(fresh, qPrintable(at + " overlaps " + other->second));
            }
        }
    }
}

void ScaleTest::boxesShowAShortNumberWhole() {
    // CutText compares grabs of a box without the focus, as a text cursor would count as a change;
    // the button takes the focus away from all three.
    Find("Command1")->setFocus(Qt::TabFocusReason);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const QString cut = pixels::CutText(Find<QLineEdit>(name), "-0,25");
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void ScaleTest::buttonLettersFit() {
    const auto* button = Find<QPushButton>("Command1");
    const QFontMetrics metrics(button->font());
    // Boundaries fall between graphemes, so a letter with a combining mark counts as one. Each
    // step cuts out the text from the last boundary to the new one, until -1 marks the end.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, button->text());
    qsizetype start = 0;
    int letters = 0;
    while (finder.toNextBoundary() != -1) {
        const QString letter = button->text().mid(start, finder.position() - start);
        start = finder.position();
        ++letters;
        const QRect ink = metrics.boundingRect(letter);
        // The two added pixels leave the letter a little room across the button.
        QVERIFY2(ink.width() + 2 <= button->width(),
                 qPrintable(QString("%1 is %2 wide on a button %3 wide")
                                .arg(letter)
                                .arg(ink.width())
                                .arg(button->width())));
    }
    // An exact count also rules out an empty text, which would pass the height check with 0
    // letters.
    QCOMPARE(letters, 6);
    QVERIFY(letters * metrics.height() <= button->height());
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
