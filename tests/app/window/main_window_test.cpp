// Drives the real window on the offscreen platform: clicks, keys and typing through QTest, and
// checks what the window shows, down to the pixels of a grab.
#include "app/window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <memory>

#include "app/window/line_widget.h"
#include "app/window/typeface.h"
#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"
#include "window/window_model.h"

using torvilek::DecimalSeparator;
using torvilek::MainWindow;
using torvilek::Typeface;
using torvilek::WindowModel;

using pixels::InkColumns;

namespace {

// These labels must stay hidden even after a solve: pressShowsTheSolution checks each by name, and
// registersDrawNothing also looks for stray ink where they would be drawn.
const QStringList kRegisters = {"Label1", "Label5", "Label12", "Label17", "Label18"};

// Text, visibility and place of every label: what a user can see of the window.
using Snapshot = std::map<QString, std::tuple<QString, bool, QRect>>;

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// rows to the slot of the same name without that ending. Each run starts from a fresh window, so a
// test may rely on the starting coefficients 1, 7 and 12 and need not undo what it typed. The
// tests act through Type and Press, then compare Labels snapshots for exact state or scan a grab
// of the window for ink.
class MainWindowTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    // Runs once, before the other slots; if a check in it fails, Qt Test runs none of the tests.
    void initTestCase();
    // Runs before each test and again before each data row, so rows do not see each other's
    // window; cleanup runs after each in the same way.
    void init();
    void cleanup();

    void startState();
    void tabCyclesThroughBoxesAndButton();
    void pressShowsTheSolution();
    void spaceOnTheButtonSolves();
    void pressingTwiceLeavesTheSameTexts();
    void typingAfterASolutionChangesNothing();
    void enterMovesFromBoxToBoxToTheButton_data();
    void enterMovesFromBoxToBoxToTheButton();
    void enterInABoxRunsNothing();
    void resultTextIsBlue();
    void registersDrawNothing();
    void initialAnswerFitsTheWindow();
    void longRootWidensTheWindow();
    void wideningNearTheEdgeMovesLeft();
    void cannotBeMadeSmallerThanAtStart();
    void noLabelHidesTheTextOfAnother();
    void exponentFollowsB_data();
    void exponentFollowsB();
    void accessibleNamesAndStates();
    void noNumberLeavesNoStraySquare();
    void headingsAreItalic();

  private:
    void Type(const QString& box, const QString& text);
    void Press() { QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton); }
    // Hidden labels are included, so comparing two snapshots also catches a label that appears,
    // vanishes or moves. Colours are not recorded: a change of colour alone leaves snapshots
    // equal.
    Snapshot Labels() const;
    // Taken from the palette rather than written as a constant, so the ink scans compare with the
    // colour this window really has.
    QRgb Background() const { return window_->palette().color(QPalette::Window).rgb(); }
};

void MainWindowTest::initTestCase() {
    // Pixel figures below assume the resolution the test environment sets.
    WindowModel model;
    // The probe is never shown; a widget can tell its resolution without that. The model is
    // declared before it and so is destroyed after it.
    MainWindow probe(model, DecimalSeparator::Point, Typeface::Installed());
    QCOMPARE(probe.logicalDpiX(), 96);
    QCOMPARE(probe.logicalDpiY(), 96);
    // Ink positions and the widening of the window depend on glyph widths, so another font has to
    // stop the run here and not as scattered pixel failures later.
    QCOMPARE(Typeface::Installed().Family(), QString("Liberation Sans"));
}

void MainWindowTest::init() {
    QVERIFY(OpenWindow());
}

void MainWindowTest::cleanup() {
    CloseWindow();
}

// Goes through real input events: the click gives the box the focus, Ctrl+A and Backspace empty
// it, then the text is typed key by key. The closing comparison fails if the box altered or
// refused a character. A failed QCOMPARE returns from this helper only, so the calling test still
// runs on, already marked as failed.
void MainWindowTest::Type(const QString& box, const QString& text) {
    auto* edit = Find<QLineEdit>(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

// Keyed by object name, so labels need distinct names: of two with the same name, the one visited
// later would replace the other.
Snapshot MainWindowTest::Labels() const {
    Snapshot snapshot;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        snapshot[label->objectName()] = {label->text(), label->isVisible(), label->geometry()};
    }
    return snapshot;
}

void MainWindowTest::startState() {
    QCOMPARE(window_->windowTitle(), QString("Торвилек"));
    QCOMPARE(window_->size(), QSize(227, 209));
    const QRect area = window_->screen()->availableGeometry();
    // One pixel of slack, because QRect::center rounds to whole pixels when a side has an even
    // length.
    QVERIFY(qAbs(window_->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(window_->geometry().center().y() - area.center().y()) <= 1);

    const QStringList shown = {"Command1", "Text1",  "Text2",  "Text3",
                               "Label2",   "Label3", "Label4", "Label24"};
    int controls = 0;
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        // findChildren also returns widgets that Qt or the window creates internally; the name
        // filter keeps those out of the count and the visibility check.
        if (widget->objectName().startsWith("Label") || widget->objectName().startsWith("Line") ||
            widget->objectName().startsWith("Text") || widget->objectName() == "Command1") {
            ++controls;
            QVERIFY2(widget->isVisible() == shown.contains(widget->objectName()),
                     qPrintable(widget->objectName()));
        }
    }
    // Guards the loop against passing on too few widgets. With eight names in the shown list, the
    // other 22 controls have to be hidden. Adding or removing a control with one of these name
    // prefixes means changing this figure.
    QCOMPARE(controls, 30);
    QCOMPARE(Find<QLineEdit>("Text2")->text(), QString("7"));
    QCOMPARE(Find<QLabel>("Label24")->text(), QString("Автор программы: Брамстен"));
    QCOMPARE(QApplication::focusWidget(), Find("Text1"));
    QCOMPARE(Find("Command1")->geometry(), QRect(0, 0, 17, 209));
    QCOMPARE(Find("Text3")->geometry(), QRect(160, 8, 33, 19));
}

// Starts with the focus on Text1, as startState checks. Four Tabs go once round and back to Text1,
// so the following Shift+Tab has to wrap backwards to the button. Qt reports Shift+Tab as
// Key_Backtab.
void MainWindowTest::tabCyclesThroughBoxesAndButton() {
    for (const char* next : {"Text2", "Text3", "Command1", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1"));
}

void MainWindowTest::pressShowsTheSolution() {
    Press();
    for (const QString& name : kResultLabels) {
        const auto* label = Find<QLabel>(name);
        QVERIFY2(label->isVisible(), qPrintable(name));
        // Shows that the window displays the model's caption unchanged. The literal texts further
        // down are still needed, since this comparison would hold even if the model's own caption
        // were wrong.
        QCOMPARE(label->text(), QString::fromStdString(model_->ReadCaption(name.toStdString())));
    }
    QVERIFY(Find("Line1")->isVisible());
    QVERIFY(Find("Line2")->isVisible());
    for (const QString& name : kRegisters) {
        QVERIFY2(!Find(name)->isVisible(), qPrintable(name));
    }
    // For 1, 7, 12 the discriminant is 49 - 48 = 1, and the roots are (-7 + 1) / 2 = -3 and (-7 -
    // 1) / 2 = -4. The text has no square after the 7 because the exponent is a label of its own,
    // Label23.
    QCOMPARE(Find<QLabel>("Label6")->text(), QString("D  =  7 - 4 * 1 * (12) = 1"));
    QCOMPARE(Find<QLabel>("Label9")->text(), QString(" - 7 + 1"));
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  -3,    X2  =  -4"));
}

void MainWindowTest::spaceOnTheButtonSolves() {
    // Three Tabs lead from Text1 over Text2 and Text3 to the button.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Find("Command1"));
    QTest::keyClick(Find("Command1"), Qt::Key_Space);
    QVERIFY(Find("Label22")->isVisible());
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  -3,    X2  =  -4"));
}

// With 2, -7, 3 the discriminant is 49 - 24 = 25, so the roots are (7 + 5) / 4 = 3 and (7 - 5) / 4
// = 0.5. The snapshots compare places too, so a second press that shifted a label would fail.
void MainWindowTest::pressingTwiceLeavesTheSameTexts() {
    Type("Text1", "2");
    Type("Text2", "-7");
    Type("Text3", "3");
    Press();
    const Snapshot first = Labels();
    Press();
    QCOMPARE(Labels(), first);
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  3,    X2  =  0.5"));
}

void MainWindowTest::typingAfterASolutionChangesNothing() {
    Press();
    const Snapshot solved = Labels();
    Type("Text2", "-7");
    Type("Text1", "2");
    // Both boxes now differ from the solved equation, yet texts, places and visibility must still
    // be those of the last press.
    QCOMPARE(Labels(), solved);
    // Puts a back to 1, leaving b at -7 and c at 12: the discriminant is 49 - 48 = 1 and the roots
    // are 4 and 3.
    Type("Text1", "1");
    Press();
    QCOMPARE(Find<QLabel>("Label6")->text(), QString("D  =  (-7) - 4 * 1 * (12) = 1"));
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  4,    X2  =  3"));
}

void MainWindowTest::enterMovesFromBoxToBoxToTheButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    // A real keypad Enter arrives with KeypadModifier set, so the row sends it that way; code that
    // demanded no modifiers at all would miss it.
    QTest::newRow("the keypad's Enter")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Each key goes to whatever has the focus, as a pupil's does.
void MainWindowTest::enterMovesFromBoxToBoxToTheButton() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Type("Text2", "-5");
    Type("Text3", "6");
    Find("Text1")->setFocus();
    // Taken after the typing and before the first Enter. The three Enters that only move the focus
    // must leave the labels exactly like this.
    const Snapshot start = Labels();
    for (const char* next : {"Text2", "Text3", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
        QCOMPARE(Labels(), start);
        if (QString(next) == "Text2") {
            // Entered, a box has its text selected, ready to be typed over.
            QCOMPARE(Find<QLineEdit>("Text2")->selectedText(), QString("-5"));
        }
    }
    // The fourth Enter lands on the button and solves 1, -5, 6: the discriminant is 25 - 24 = 1,
    // giving (5 + 1) / 2 = 3 and (5 - 1) / 2 = 2.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  3,    X2  =  2"));
    QCOMPARE(QApplication::focusWidget(), Find("Command1"));
}

void MainWindowTest::enterInABoxRunsNothing() {
    const Snapshot start = Labels();
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            // Sent to the box by name and not to the focus, because a plain Enter moves the focus
            // on and the next key would otherwise reach another widget.
            QTest::keyClick(Find(box), Qt::Key_Return, modifiers);
            QTest::keyClick(Find(box), Qt::Key_Enter, modifiers | Qt::KeypadModifier);
        }
    }
    QCOMPARE(Labels(), start);
    // Before the first solve the model's caption for this label is just its name. Reading the
    // model as well catches a solve that ran without being shown.
    QCOMPARE(model_->ReadCaption("Label22"), std::string("Label22"));
    // Nor on a box a whole equation is typed into: only a press reads it.
    Type("Text1", "x² = 4");
    QTest::keyClick(Find("Text1"), Qt::Key_Return);
    QCOMPARE(Labels(), start);
    QCOMPARE(Find<QLineEdit>("Text1")->text(), QString("x² = 4"));
}

void MainWindowTest::resultTextIsBlue() {
    Press();
    const QImage image = window_->grab().toImage();
    for (const QString& name : kResultLabels + QStringList{"Line1", "Line2"}) {
        const QRect box = Find(name)->geometry();
        bool blue = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Blue text blended into the light background never loses its blue channel.
                QVERIFY2(qBlue(pixel) >= 200 && qBlue(pixel) >= qRed(pixel),
                         qPrintable(QString("%1 at %2,%3").arg(name).arg(x).arg(y)));
                // The blue-channel check would also pass on an empty box, so at least one strong
                // stroke is required. Over a background whose red is 240, pure blue covering 60 %
                // of a pixel leaves red at 96, which counts; fainter edges do not.
                blue = blue || qRed(pixel) < 100;
            }
        }
        QVERIFY2(blue, qPrintable(name));
    }
}

void MainWindowTest::registersDrawNothing() {
    Press();
    // Made wide enough by hand that the registers' place lies inside the window.
    window_->resize(520, window_->height());
    const QImage image = window_->grab().toImage();
    // Makes sure the resize was granted; in a narrower window the strip scanned next, columns 440
    // to 519, would not lie inside the image.
    QCOMPARE(window_->width(), 520);
    const QRect registers(440, 0, 80, image.height());
    // InkColumns gives the first and last column holding ink, or -1 for both when there is none.
    QCOMPARE(InkColumns(image, registers, Background()), std::make_pair(-1, -1));
    for (const QString& name : kRegisters) {
        QVERIFY(!Find(name)->isVisible());
    }
}

void MainWindowTest::initialAnswerFitsTheWindow() {
    Press();
    QCOMPARE(window_->width(), 227);
    const QImage image = window_->grab().toImage();
    const QRect answer = Find("Label22")->geometry();
    QVERIFY(answer.right() < window_->width());
    // The rightmost column stays background: nothing was cut off at the edge.
    const auto [first, last] = InkColumns(
        image, QRect(answer.left(), answer.top(), image.width() - answer.left(), answer.height()),
        Background());
    // Without any ink, last would be -1 and the check at the right edge would pass for an answer
    // that was never drawn.
    QVERIFY(first >= 0);
    QVERIFY(last < image.width() - 1);
}

// With 1, 1, -1 the discriminant is 5, so the root (-1 + √5) / 2 has a long decimal text that does
// not fit the starting width.
void MainWindowTest::longRootWidensTheWindow() {
    const QPoint at = window_->pos();
    Type("Text1", "1");
    Type("Text2", "1");
    Type("Text3", "-1");
    std::map<QString, QPoint> places;
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        // Places before the press, by name. The later loop skips names not found here, such as
        // those of widgets the press creates.
        places[widget->objectName()] = widget->pos();
    }
    Press();
    QCOMPARE(Find<QLabel>("Label11")->text(), QString("0.618033988749895"));
    QVERIFY(window_->width() > 227);
    QCOMPARE(window_->pos(), at);
    // Only the exponent and the typeset fractions move, and the graph under the section's lines.
    const QStringList moving = {"Label23", "Label9",  "Label10", "Label19",
                                "Label11", "Label15", "Label14", "Label20",
                                "Label13", "Line1",   "Line2",   "ParabolaGraph"};
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        if (!moving.contains(widget->objectName()) && places.count(widget->objectName()) != 0) {
            QCOMPARE(widget->pos(), places[widget->objectName()]);
        }
    }

    const QImage image = window_->grab().toImage();
    int widest = 0;
    for (const char* name : {"Label11", "Label13", "Label22"}) {
        const QRect box = Find(name)->geometry();
        QVERIFY2(box.right() < window_->width(), name);
        const auto [first, last] = InkColumns(
            image, QRect(box.left(), box.top(), image.width(), box.height()), Background());
        QVERIFY2(
            first >= 0 && last < image.width() - 1,
            qPrintable(
                QString("%1: %2..%3 of %4").arg(name).arg(first).arg(last).arg(image.width())));
        // QRect::right is the last column inside the rectangle, so adding 1 makes widest the
        // number of columns needed from the window's left edge.
        widest = std::max(widest, box.right() + 1);
    }
    // Wide enough for the answer, the longest line, and as far from the right edge as the
    // working is from the button's strip: no farther.
    const int gap = Find("Label7")->x() - (Find("Command1")->geometry().right() + 1);
    QCOMPARE(gap, 15);
    QVERIFY(window_->width() - widest >= gap);
    QVERIFY(window_->width() - widest <= gap + 4);

    // A shorter solution brings it back, but never below its size at start.
    Type("Text2", "7");
    Type("Text3", "12");
    Press();
    QCOMPARE(window_->width(), 227);
}

void MainWindowTest::wideningNearTheEdgeMovesLeft() {
    const QRect area = window_->screen()->availableGeometry();
    // From this x there are 241 columns up to and including the screen's last one. A window wider
    // than that has to move left to stay on the screen, which is why the width is checked against
    // 241.
    window_->move(area.right() - 240, 30);
    Type("Text2", "1");
    Type("Text3", "-1");
    Press();
    QVERIFY(window_->width() > 241);
    QCOMPARE(window_->frameGeometry().right(), area.right());
    QCOMPARE(window_->y(), 30);
    // Narrowing leaves the window where the widening put it.
    const int left = window_->x();
    Type("Text3", "12");
    Press();
    QCOMPARE(window_->width(), 227);
    QCOMPARE(window_->x(), left);
}

void MainWindowTest::cannotBeMadeSmallerThanAtStart() {
    QCOMPARE(window_->minimumSize(), QSize(227, 209));
    // QWidget limits a resize to the minimum size, so this request must end at the starting size
    // and not at 100 × 100.
    window_->resize(100, 100);
    QCOMPARE(window_->size(), QSize(227, 209));
}

// A long numerator reaches under the opaque root value beside it; its digits must stay whole.
void MainWindowTest::noLabelHidesTheTextOfAnother() {
    Type("Text1", "1");
    Type("Text2", "1");
    Type("Text3", "-1");
    Press();
    const QImage image = window_->grab().toImage();
    // The alpha test is needed because a label grabbed on its own may have transparent pixels,
    // whose red is 0 and would pass for dark ink.
    const auto strongInk = [](QRgb pixel) { return qAlpha(pixel) > 200 && qRed(pixel) < 100; };
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        const QImage own = label->grab().toImage();
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QPoint at = label->pos() + QPoint(x, y);
                if (strongInk(own.pixel(x, y)) && image.rect().contains(at)) {
                    // Looser than the 100 used to pick the ink, so a stroke blended slightly
                    // differently in the window still passes, while one covered by light
                    // background fails.
                    QVERIFY2(qRed(image.pixel(at)) < 160, qPrintable(QString("%1 hidden at %2,%3")
                                                                         .arg(label->objectName())
                                                                         .arg(at.x())
                                                                         .arg(at.y())));
                }
            }
        }
    }
}

// drawnB is the start of the discriminant's line up to the end of b: blanks are dropped, and a
// negative number or a fraction gets parentheses, so the exponent must clear the closing one.
void MainWindowTest::exponentFollowsB_data() {
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("drawnB");
    QTest::newRow("7") << "7"
                       << "D  =  7";
    QTest::newRow("-7") << "-7"
                        << "D  =  (-7)";
    QTest::newRow("12") << "12"
                        << "D  =  12";
    QTest::newRow("-12") << "-12"
                         << "D  =  (-12)";
    QTest::newRow("blanks at the ends") << " 7 "
                                        << "D  =  7";
    QTest::newRow("fraction") << "1/2"
                              << "D  =  (1/2)";
}

// Compares two measurements in window columns: where b's ink ends and where the exponent's ink
// begins. If b ended at column 80, the exponent could begin at 81 to 84; earlier it would touch b,
// later it would look detached.
void MainWindowTest::exponentFollowsB() {
    QFETCH(QString, b);
    QFETCH(QString, drawnB);
    Type("Text2", b);
    Press();

    const auto* line = Find<QLabel>("Label6");
    const auto* exponent = Find<QLabel>("Label23");
    QCOMPARE(exponent->y(), 56);
    // Where b's ink ends, from the same text drawn on its own in the line's font.
    QImage alone(line->size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so it must be filled before it is scanned for ink.
    alone.fill(Qt::white);
    {
        // Lives in its own block so that painting has ended before the image is read.
        QPainter painter(&alone);
        painter.setFont(line->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignTop, drawnB);
    }
    const int bEnds = line->x() + InkColumns(alone, alone.rect(), qRgb(255, 255, 255)).second;

    // The exponent's ink in the rows above the line, where nothing else is drawn.
    const QImage image = window_->grab().toImage();
    // Ends at the line's top edge, which keeps the line's own digits out of the scan for the
    // exponent.
    const QRect above(exponent->x(), exponent->y(), exponent->width(), line->y() - exponent->y());
    const int exponentStarts = InkColumns(image, above, Background()).first;
    QVERIFY(exponentStarts >= 0);
    QVERIFY2(exponentStarts > bEnds,
             qPrintable(QString("%1 <= %2").arg(exponentStarts).arg(bEnds)));
    QVERIFY2(exponentStarts - bEnds <= 4,
             qPrintable(QString("%1 - %2").arg(exponentStarts).arg(bEnds)));
}

void MainWindowTest::accessibleNamesAndStates() {
    const auto name = [this](const char* widget) {
        return QAccessible::queryAccessibleInterface(Find(widget))->text(QAccessible::Name);
    };
    // Asks for the state a screen reader is given, which is checked separately from the widget's
    // own visibility.
    const auto hidden = [this](const char* widget) {
        return QAccessible::queryAccessibleInterface(Find(widget))->state().invisible;
    };
    QCOMPARE(name("Text1"), QString("a"));
    QCOMPARE(name("Text2"), QString("b"));
    QCOMPARE(name("Text3"), QString("c"));
    QCOMPARE(name("Command1"), QString("Решить"));
    QCOMPARE(name("Label22"), QString("Label22"));
    QVERIFY(hidden("Label22"));
    Press();
    QCOMPARE(name("Label22"), QString("X1  =  -3,    X2  =  -4"));
    QVERIFY(!hidden("Label22"));
    QCOMPARE(name("Label6"), QString("D  =  7 - 4 * 1 * (12) = 1"));
    QVERIFY(hidden("Label5"));
}

// A box that holds no number takes the discriminant's line away, its square with it: no «²»
// is left drawn where the last press put it.
void MainWindowTest::noNumberLeavesNoStraySquare() {
    Press();
    const QLabel* exponent = Find<QLabel>("Label23");
    QVERIFY(exponent->isVisible());
    // Kept from before the second press, so the last scan covers the spot where the square was
    // drawn even if the label has moved since.
    const QRect square = exponent->geometry();
    // Proves that the scan finds the square while it is shown; otherwise the -1 expected at the
    // end would mean nothing.
    QVERIFY(pixels::InkColumns(window_->grab().toImage(), square, Background()).first >= 0);
    Type("Text1", "x");
    Press();
    QVERIFY(!exponent->isVisible());
    QVERIFY(!Find("Label6")->isVisible());
    QCOMPARE(pixels::InkColumns(window_->grab().toImage(), square, Background()).first, -1);
}

// «Ответ:» is a heading as «Решение:» is: both drawn in the same italic face.
void MainWindowTest::headingsAreItalic() {
    Press();
    const auto* solution = Find<QLabel>("Label7");
    const auto* answer = Find<QLabel>("Label21");
    QVERIFY(solution->isVisible() && answer->isVisible());
    // QFontInfo describes the face actually in use, whereas the QFont only says what was asked
    // for, so an italic that could not be found would fail here.
    QVERIFY(QFontInfo(solution->font()).italic());
    QVERIFY(QFontInfo(answer->font()).italic());
    QCOMPARE(answer->font(), solution->font());
    // The coefficients' answer beside it is upright.
    QVERIFY(!QFontInfo(Find<QLabel>("Label22")->font()).italic());
}

// Supplies main with a QApplication and runs the slots. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
