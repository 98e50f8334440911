// Boxes filled to their limit and a megabyte pasted through the clipboard: a box takes no paste
// it cannot hold whole, and a press with full boxes neither freezes the window nor pushes it off
// the screen.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/window/coefficient_box.h"
#include "app/window/main_window.h"
#include "app/window/typeface.h"
#include "tests/app/window_under_test.h"
#include "tests/thread_cpu_timer.h"
#include "window/window_model.h"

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
    void pasteTooLongIsRefusedWhole_data();
    void pasteTooLongIsRefusedWhole();
    void pasteUpToTheLimitIsTakenWhole_data();
    void pasteUpToTheLimitIsTakenWhole();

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

void LongInputTest::pasteTooLongIsRefusedWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<bool>("replace");
    const QString digits = Repeated("1234567890", kMegabyte);
    QTest::newRow("a megabyte over the selection") << "Text1" << digits << true;
    QTest::newRow("a megabyte after the text") << "Text2" << digits << false;
    QTest::newRow("one character more than fits") << "Text1" << Repeated("1", kBoxLimit) << false;
    QTest::newRow("many lines") << "Text3" << Repeated("-3\n", kMegabyte) << true;
    // A limit of UTF-16 units: the last character would be cut through its middle.
    QTest::newRow("characters outside the basic plane")
        << "Text1" << Repeated(QString::fromUtf8("\xF0\x9F\x98\x80"), kBoxLimit + 1) << true;
    // «-0,…01» with a hundred thousand zeros once became 0 and answered «корней нет».
    QTest::newRow("a tiny number") << "Text3"
                                   << "-0," + QString("0").repeated(100000) + "1" << true;
}

void LongInputTest::pasteTooLongIsRefusedWhole() {
    QFETCH(QString, box);
    QFETCH(QString, paste);
    QFETCH(bool, replace);
    auto* edit = Find<QLineEdit>(box);
    const QString before = edit->text();
    const ThreadCpuTimer timer;
    Paste(box, paste, replace);
    const double pasting = timer.Milliseconds();
    qInfo("paste: %.1f ms", pasting);
    QVERIFY(pasting < kFreezeMs);
    QCOMPARE(edit->text(), before);
    QCOMPARE(model_->ReadText(box.toStdString()), before.toStdString());
    QCOMPARE(edit->toolTip(), QString(torvilek::CoefficientBox::kTooLong));
    // The next edit takes the refusal's tooltip away.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(edit->text(), before + "0");
    QCOMPARE(edit->toolTip(), QString());
}

void LongInputTest::pasteUpToTheLimitIsTakenWhole_data() {
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("kept");
    const QString digits = Repeated("1234567890", kBoxLimit - 1);
    QTest::newRow("filling the box after «7»") << digits << "7" + digits;
    // Taken out before the length is measured, the line ends do not count.
    const QString lines = Repeated("3\n", 2 * (kBoxLimit - 1));
    QTest::newRow("lines that fit without their ends")
        << lines << "7" + QString(lines).remove('\n');
    const QString faces = Repeated(QString::fromUtf8("\xF0\x9F\x98\x80"), kBoxLimit - 1);
    QTest::newRow("characters outside the basic plane") << faces << "7" + faces;
}

void LongInputTest::pasteUpToTheLimitIsTakenWhole() {
    QFETCH(QString, paste);
    QFETCH(QString, kept);
    Paste("Text2", paste, false);
    QCOMPARE(Find<QLineEdit>("Text2")->text(), kept);
    QCOMPARE(model_->ReadText("Text2"), kept.toStdString());
    PressAndRedraw();
    CheckWithinScreen();

    // The next ordinary solution brings the window back to what it needs.
    const QStringList initial = {"1", "7", "12"};
    for (int i = 0; i < 3; ++i) {
        Find<QLineEdit>(kBoxes[i])->setText(initial[i]);
    }
    PressAndRedraw();
    QCOMPARE(window_->width(), 227);
    CheckWithinScreen();
}

QTEST_MAIN(LongInputTest)
#include "long_input_test.moc"
