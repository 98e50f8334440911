// Boxes filled to their limit and a megabyte pasted through the clipboard: the box keeps what a
// line edit keeps, and a press with it neither freezes the window nor pushes it off the screen.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "../thread_cpu_timer.h"
#include "main_window.h"
#include "typeface.h"
#include "window_model.h"
#include "window_under_test.h"

using torvilek::DecimalSeparator;
using torvilek::MainWindow;
using torvilek::Typeface;
using torvilek::WindowModel;

namespace {

// A line edit's own limit, which the program leaves as it is.
constexpr int kBoxLimit = 32767;
constexpr int kMegabyte = 1 << 20;
// CPU milliseconds: far above what a press and a redraw take even under a sanitizer, far below
// what a user would call frozen.
constexpr double kFreezeMs = 2000;

const QStringList kBoxes = {"Text1", "Text2", "Text3"};

// A text of exactly `length` UTF-16 units made by repeating `piece`.
QString Repeated(const QString& piece, int length) {
    return piece.repeated(length / piece.size() + 1).left(length);
}

}  // namespace

class LongInputTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void fullBoxesSolveWithoutFreezing_data();
    void fullBoxesSolveWithoutFreezing();
    void typingIntoAFullBoxAddsNothing();
    void megabytePasteIsCutAtTheLimit_data();
    void megabytePasteIsCutAtTheLimit();
    void cutThroughACharacterLeavesAReplacementCharacter();

  private:
    void Paste(const QString& box, const QString& text, bool replace);
    // Presses the button, then redraws the whole window, failing if either takes too long.
    void PressAndRedraw();
    void CheckWithinScreen() const;
};

void LongInputTest::init() {
    QVERIFY(OpenWindow());
}

void LongInputTest::cleanup() {
    CloseWindow();
}

void LongInputTest::Paste(const QString& box, const QString& text, bool replace) {
    QApplication::clipboard()->setText(text);
    auto* edit = Find<QLineEdit>(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, replace ? Qt::Key_A : Qt::Key_End,
                    replace ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void LongInputTest::PressAndRedraw() {
    ThreadCpuTimer timer;
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    const double press = timer.Restart();
    window_->repaint();
    const double redraw = timer.Milliseconds();
    qInfo("press %.1f ms, redraw %.1f ms", press, redraw);
    QVERIFY2(press < kFreezeMs, qPrintable(QString("the press took %1 ms").arg(press)));
    QVERIFY2(redraw < kFreezeMs, qPrintable(QString("the redraw took %1 ms").arg(redraw)));
}

void LongInputTest::CheckWithinScreen() const {
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY2(available.contains(window_->frameGeometry()),
             qPrintable(QString("the window at %1,%2 %3 wide on a screen area %4,%5 %6 wide")
                            .arg(window_->frameGeometry().x())
                            .arg(window_->frameGeometry().y())
                            .arg(window_->frameGeometry().width())
                            .arg(available.x())
                            .arg(available.y())
                            .arg(available.width())));
    QCOMPARE(window_->height(), 209);
}

void LongInputTest::fullBoxesSolveWithoutFreezing_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    const QString digits = Repeated("1", kBoxLimit);
    QTest::newRow("digits in every box") << digits << digits << digits;
    QTest::newRow("negative b, real roots")
        << "1"
        << "-" + Repeated("9", kBoxLimit - 1) << Repeated("0", kBoxLimit);
    QTest::newRow("decimals") << Repeated("0.5", kBoxLimit) << "0." + Repeated("7", kBoxLimit - 2)
                              << "-0." + Repeated("3", kBoxLimit - 3);
    const QString letters = Repeated("жx", kBoxLimit);
    QTest::newRow("Cyrillic letters") << letters << letters << letters;
}

void LongInputTest::fullBoxesSolveWithoutFreezing() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    const QStringList texts = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        auto* edit = Find<QLineEdit>(kBoxes[i]);
        QCOMPARE(edit->maxLength(), kBoxLimit);
        edit->setText(texts[i]);
        QCOMPARE(edit->text(), texts[i]);
        QCOMPARE(model_->ReadText(kBoxes[i].toStdString()), texts[i].toStdString());
    }
    PressAndRedraw();
    PressAndRedraw();
    CheckWithinScreen();
    // The labels show what the model holds, however long.
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            QCOMPARE(label->text().toStdString(),
                     model_->ReadCaption(label->objectName().toStdString()));
        }
    }
    // A box that is not a number has no discriminant line; every other one has.
    QCOMPARE(Find("Label6")->isVisible(), model_->Get("Label6").visible);
}

void LongInputTest::typingIntoAFullBoxAddsNothing() {
    auto* edit = Find<QLineEdit>("Text2");
    const QString full = Repeated("7", kBoxLimit);
    edit->setText(full);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "12");
    QCOMPARE(edit->text(), full);
    QCOMPARE(model_->ReadText("Text2"), full.toStdString());
}

void LongInputTest::megabytePasteIsCutAtTheLimit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("kept");
    const QString digits = Repeated("1234567890", kMegabyte);
    QTest::newRow("over the selection") << "Text1" << digits << true << digits.left(kBoxLimit);
    // Pasted at the end of «7»: the box keeps what fits after it.
    QTest::newRow("after the text")
        << "Text2" << digits << false << "7" + digits.left(kBoxLimit - 1);
    // Line breaks stay in the text; the solver reads them as any other character.
    const QString lines = Repeated("-3\n", kMegabyte);
    QTest::newRow("many lines") << "Text3" << lines << true << lines.left(kBoxLimit);
}

void LongInputTest::megabytePasteIsCutAtTheLimit() {
    QFETCH(QString, box);
    QFETCH(QString, paste);
    QFETCH(bool, replace);
    QFETCH(QString, kept);
    const ThreadCpuTimer timer;
    Paste(box, paste, replace);
    const double pasting = timer.Milliseconds();
    qInfo("paste: %.1f ms", pasting);
    QVERIFY(pasting < kFreezeMs);
    QCOMPARE(Find<QLineEdit>(box)->text(), kept);
    QCOMPARE(model_->ReadText(box.toStdString()), kept.toStdString());
    PressAndRedraw();
    // The long discriminant line widens the window; lines of «-3» are not a number and have none.
    QVERIFY(window_->width() > 227 || !Find("Label6")->isVisible());
    CheckWithinScreen();

    // The next ordinary solution brings the window back to what it needs.
    const QStringList initial = {"1", "7", "12"};
    for (int i = 0; i < 3; ++i) {
        Find<QLineEdit>(kBoxes[i])->setText(initial[i]);
    }
    PressAndRedraw();
    QCOMPARE(window_->size(), QSize(227, 209));
    CheckWithinScreen();
}

// The limit counts UTF-16 units, so a paste of characters outside the basic plane is cut
// through the middle of one; the solver gets a replacement character for the half.
void LongInputTest::cutThroughACharacterLeavesAReplacementCharacter() {
    const QString faces = Repeated(QString::fromUtf8("\xF0\x9F\x98\x80"), kMegabyte);
    Paste("Text1", faces, true);
    const QString kept = Find<QLineEdit>("Text1")->text();
    QCOMPARE(kept, faces.left(kBoxLimit));
    QVERIFY(kept.back().isHighSurrogate());
    const std::string text = model_->ReadText("Text1");
    QCOMPARE(text, faces.left(kBoxLimit - 1).toStdString() + "\xEF\xBF\xBD");
    PressAndRedraw();
    CheckWithinScreen();
}

QTEST_MAIN(LongInputTest)
#include "long_input_test.moc"
