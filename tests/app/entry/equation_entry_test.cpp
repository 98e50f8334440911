// A whole equation as the way into the window: pasted or dropped into any box, typed into one
// before «Решить», or typed into the «Уравнение» dialog, it fills the three boxes with its
// standard form, and the press's section begins with its reduction until a box is edited. A text
// the reader refuses leaves the boxes as they were and says why; a number stays a number. The
// reduction goes wherever the section goes: copied, printed.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "app/program/qt_russian.h"
#include "app/window/coefficient_box.h"
#include "tests/app/box_input.h"
#include "tests/app/pixels.h"
#include "tests/app/printed_page.h"
#include "tests/app/window_under_test.h"

namespace {

// In the order a, b, c; Boxes() and the expected lists in the tests rely on it.
const QStringList kBoxes = {"Text1", "Text2", "Text3"};
// Expands to x² + 8x + 16 = 3x + 40, so the standard form is x² + 5x - 24 = 0 and the roots are 3
// and -8.
const QString kTextbook = "(x + 4)² = 3x + 40";
// The section's first lines for it: the equation as typed, then the steps, one line each.
const QStringList kReduction = {
    "(x + 4)² = 3x + 40",
    "Раскроем скобки: x² + 8x + 16 = 3x + 40",
    "Перенесём все слагаемые в левую часть: x² + 8x + 16 - 3x - 40 = 0",
    "Приведём подобные слагаемые: x² + 5x - 24 = 0",
};

}  // namespace

// Each test drives a real window through widgets found by object name and checks what the pupil
// would see: the box texts, the answer label, the section's lines and the tooltips. Qt Test calls
// the private slots by itself, pairing a slot with the one of the same name ending in _data and
// running it once for each row. Helpers below the slots hold the input and reading code and are
// not run as tests.
class EquationEntryTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    // Runs once, before the first test. The tests find menu items by their Russian text, so Qt's
    // own strings must be translated before a box opens its menu.
    void initTestCase() { QVERIFY(torvilek::QtRussian::Install(*QCoreApplication::instance())); }
    // Runs before each test and each data row, so none inherits boxes, undo steps or an equation
    // from the one before. The section is switched on because Section() reads its labels.
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() {
        CloseWindow();
        // The palette belongs to the application, not the window; without this reset the dark one
        // set by the zoom and scheme test would carry over into later tests.
        QApplication::setPalette(QPalette());
    }

    void pasteIntoAnyBoxFillsAllThree_data();
    void pasteIntoAnyBoxFillsAllThree();
    void typedIntoABoxItIsSolvedWithItsReduction();
    void sectionBeginsWithTheReduction_data();
    void sectionBeginsWithTheReduction();
    void reductionTakesTheWindowsSeparator();
    void refusedTextLeavesTheBoxesAsTheyWere_data();
    void refusedTextLeavesTheBoxesAsTheyWere();
    void refusedTypedEquationIsSolvedAsTypedAndSaysWhy();
    void editingABoxForgetsTheEquation();
    void pasteIsOneStepUndoneFromAnyBox();
    void undoInTheMenuTakesThePasteBack();
    void dialogReadsLiveThenFillsAndSolves();
    void dialogIsInTheWindowsZoomAndScheme();

  private:
    QStringList Boxes() const;
    // The section's lines as shown, heading left out.
    QStringList Section() const;
    void Paste(const QString& box, const QString& text, const QString& way);
    // Typed over with the keys, as a pupil types.
    void Type(const QString& box, const QString& text);
    void Key(const QString& box, QKeyCombination key);
    QDialog* OpenDialog();
};

QStringList EquationEntryTest::Boxes() const {
    QStringList texts;
    for (const QString& box : kBoxes) {
        texts.append(Find<QLineEdit>(box)->text());
    }
    return texts;
}

// Walks DetailLine1, DetailLine2 and so on up to the first label that is missing or hidden. A
// hidden label ends the list just as a missing one does, so lines left in hidden labels are not
// reported. With no section shown the result is empty.
QStringList EquationEntryTest::Section() const {
    QStringList lines;
    for (int i = 1;; ++i) {
        auto* line = window_->findChild<QLabel*>(QString("DetailLine%1").arg(i));
        if (line == nullptr || !line->isVisible()) {
            return lines;
        }
        lines.append(line->text());
    }
}

// Takes "keys", "menu" or, for anything else, a drop. The clipboard is set in all cases, though
// the drop carries its text itself. A QVERIFY that fails here returns from this helper only; the
// calling test is marked failed but runs on to its next line.
void EquationEntryTest::Paste(const QString& box, const QString& text, const QString& way) {
    auto* target = Find<QLineEdit>(box);
    target->setFocus();
    QApplication::clipboard()->setText(text);
    if (way == "keys") {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "menu") {
        QVERIFY(PasteThroughMenu(target));
    } else {
        QVERIFY(DropText(target, text));
    }
}

void EquationEntryTest::Type(const QString& box, const QString& text) {
    auto* target = Find<QLineEdit>(box);
    target->setFocus();
    // The first key replaces the selection, so the box ends up holding just the new text. An empty
    // text presses no key and would leave the old content in place.
    target->selectAll();
    QTest::keyClicks(target, text);
}

// Focus goes to the box first, so the shortcut is handled as if pressed while the pupil is in that
// box; the undo test uses this to switch boxes between steps.
void EquationEntryTest::Key(const QString& box, QKeyCombination key) {
    Find<QLineEdit>(box)->setFocus();
    QTest::keyClick(Find<QLineEdit>(box), key.key(), key.keyboardModifiers());
}

QDialog* EquationEntryTest::OpenDialog() {
    // From a box, where a line edit would take Ctrl+E for the end of the line.
    Find<QLineEdit>("Text2")->setFocus();
    QTest::keyClick(Find<QLineEdit>("Text2"), Qt::Key_E, Qt::ControlModifier);
    auto* dialog = window_->findChild<QDialog*>("EquationDialog");
    // Null when the shortcut opened nothing or the dialog did not appear in time, so callers check
    // the result before using it.
    return dialog != nullptr && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// The box column is where the text goes in, way is the word Paste() understands, and boxes is the
// expected content of all three afterwards.
void EquationEntryTest::pasteIntoAnyBoxFillsAllThree_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("boxes");
    // (x + 4)² = 3x + 40 gives a = 1, b = 8 - 3 = 5 and c = 16 - 40 = -24, whichever box and way
    // are used.
    const QStringList filled = {"1", "5", "-24"};
    QTest::newRow("Ctrl+V into a") << "Text1"
                                   << "keys" << kTextbook << filled;
    QTest::newRow("the edit menu into b") << "Text2"
                                          << "menu" << kTextbook << filled;
    QTest::newRow("a drop into c") << "Text3"
                                   << "drop" << kTextbook << filled;
    // Copied from a page with its line end and a Cyrillic «х».
    QTest::newRow("a textbook line") << "Text1"
                                     << "keys"
                                     << "х(х − 3) = 10\r\n"
                                     << QStringList{"1", "-3", "-10"};
    // A polynomial without «=» is read as equal to zero, so its coefficients go into the boxes
    // unchanged.
    QTest::newRow("a trinomial with no «=»") << "Text2"
                                             << "keys"
                                             << "x² - 5x + 6" << QStringList{"1", "-5", "6"};
    // Moving 6 to the left gives 3x - 6 = 0: a is filled with 0, not left blank, and the answer
    // goes over the box pasted into as well as the others.
    QTest::newRow("a linear equation") << "Text3"
                                       << "keys"
                                       << "3x = 6" << QStringList{"0", "3", "-6"};
    // A number is a coefficient, not the equation «5 = 0»; a letter without «=» is the box's own.
    QTest::newRow("a number") << "Text1"
                              << "keys"
                              << "-2,5" << QStringList{"-2,5", "7", "12"};
    QTest::newRow("a letter") << "Text1"
                              << "keys"
                              << "2x" << QStringList{"2x", "7", "12"};
}

void EquationEntryTest::pasteIntoAnyBoxFillsAllThree() {
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QStringList, boxes);
    Solve("", "7", "12");
    // Text1 has to be empty for the rows where the paste stays in its box: "-2,5" must become the
    // whole content, with 7 and 12 beside it showing that the other boxes were left alone.
    Find<QLineEdit>("Text1")->clear();
    Paste(box, pasted, way);
    QCOMPARE(Boxes(), boxes);
    // The solve command reads the window model, not the line edits, so a fill has to reach the
    // model too. Text3 is checked because in most rows it is a box the text was not put into.
    QCOMPARE(QString::fromStdString(model_->ReadText("Text3")), boxes[2]);
}

// Typing alone leaves the equation in its box; it is the press that reads it, fills the boxes and
// solves, all in one go. D = 25 + 96 = 121, so the roots are (-5 ± 11) / 2, that is 3 and -8.
void EquationEntryTest::typedIntoABoxItIsSolvedWithItsReduction() {
    Find<QLineEdit>("Text2")->setFocus();
    Find<QLineEdit>("Text2")->selectAll();
    QTest::keyClicks(Find<QLineEdit>("Text2"), kTextbook);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-24"}));
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  3,    X2  =  -8"));
    const QStringList section = Section();
    // Compares just as many lines as the reduction has; the line at index kReduction.size() is
    // then the first of the solving method.
    QCOMPARE(section.mid(0, kReduction.size()), kReduction);
    // The lesson's method follows the reduction.
    QCOMPARE(section.value(kReduction.size()),
             QString("Решим по теореме, обратной теореме Виета:"));
    // Copied as text, the reduction comes in the section's place; printed, it is on the page.
    Find<QAction>("CopyText")->trigger();
    QVERIFY(QApplication::clipboard()->text().contains("Подробнее:\n" + kReduction.join('\n')));
    const QString page = PrintedText(*window_);
    QVERIFY(!page.isEmpty());
    // Looks for the lines one by one, so the test does not depend on what the page puts between
    // them.
    for (const QString& line : kReduction) {
        QVERIFY2(page.contains(line), qPrintable(line + " not in:\n" + page));
    }
}

// Each row pairs an equation with the boxes it fills and the opening lines of its section. The
// rows differ in which reduction steps apply. In the row with 1e20, a = 10^40, b = 2 * 10^40 and c
// = 10^40 - 1, which is forty nines: the boxes must hold every digit even though the steps are
// left out.
void EquationEntryTest::sectionBeginsWithTheReduction_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("section");  // its first lines
    // Multiplying by 3 turns x²/3 - x = 6 into x² - 3x = 18, and moving 18 over gives c = -18. The
    // typed «−» is shown as a plain hyphen in the section.
    QTest::newRow("a fraction cleared")
        << "x²/3 − x = 6" << QStringList{"1", "-3", "-18"}
        << QStringList{"x²/3 - x = 6", "Умножим обе части на 3: x² - 3x = 18",
                       "Перенесём все слагаемые в левую часть: x² - 3x - 18 = 0",
                       "Решим по теореме, обратной теореме Виета:"};
    // Collecting on the left gives -x² - 4x + 5 = 0, and multiplying by -1 makes a positive, so
    // the boxes take 1, 4, -5 and not -1, -4, 5.
    QTest::newRow("a negative a made positive")
        << "5 − x² = 4x" << QStringList{"1", "4", "-5"}
        << QStringList{"5 - x² = 4x", "Перенесём все слагаемые в левую часть: 5 - x² - 4x = 0",
                       "Умножим обе части на -1: x² + 4x - 5 = 0"};
    // The boxes take the equation the working ends with.
    QTest::newRow("a common factor divided out")
        << "6x² − 12x + 6 = 0" << QStringList{"1", "-2", "1"}
        << QStringList{"6x² - 12x + 6 = 0", "Разделим обе части на 6: x² - 2x + 1 = 0",
                       "Решим по теореме, обратной теореме Виета:"};
    // Both x² cancel and 1 - 2 leaves -1 = 0. The boxes still get numbers, 0, 0 and -1, while the
    // section states that there are no roots.
    QTest::newRow("an equality ends the section")
        << "x² + 1 = x² + 2" << QStringList{"0", "0", "-1"}
        << QStringList{"x² + 1 = x² + 2",
                       "Перенесём все слагаемые в левую часть: x² + 1 - x² - 2 = 0",
                       "Приведём подобные слагаемые: -1 = 0 — неверное равенство, значит, корней "
                       "нет"};
    // Nothing needs moving or combining, so the equation as typed is followed directly by the
    // method, with no step that repeats it.
    QTest::newRow("typed in standard form")
        << "x² - 5x + 6 = 0" << QStringList{"1", "-5", "6"}
        << QStringList{"x² - 5x + 6 = 0", "Решим по теореме, обратной теореме Виета:"};
    // Steps too long to write exactly are left out, not shown rounded; the boxes are exact.
    QTest::newRow("steps beyond exact writing")
        << "(1e20x + 1e20)² = 1"
        << QStringList{"1" + QString(40, '0'), "2" + QString(40, '0'), QString(40, '9')}
        << QStringList{"(1E20x + 1E20)² = 1", "Решим по формуле для чётного второго коэффициента:"};
    // The x² term is absent: 2x - 2 - x - 1 = x - 3, so a = 0 and the lines go from the reduction
    // straight into the linear solution and its answer.
    QTest::newRow("degree 1 goes on to the linear case")
        << "2(x - 1) = x + 1" << QStringList{"0", "1", "-3"}
        << QStringList{"2(x - 1) = x + 1",
                       "Раскроем скобки: 2x - 2 = x + 1",
                       "Перенесём все слагаемые в левую часть: 2x - 2 - x - 1 = 0",
                       "Приведём подобные слагаемые: x - 3 = 0",
                       "Уравнение линейное: x - 3 = 0",
                       "Перенесём число в правую часть: x = 3",
                       "Ответ: 3."};
}

void EquationEntryTest::sectionBeginsWithTheReduction() {
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, section);
    // The other two boxes are blank, so the values compared next can only come from the equation.
    Solve(typed, "", "");
    QCOMPARE(Boxes(), boxes);
    // Only the row's own number of lines is compared, so a row may stop at the line that matters
    // to it.
    QCOMPARE(Section().mid(0, section.size()), section);
}

// The reduction is written with the window's separator, whichever the pupil typed.
void EquationEntryTest::reductionTakesTheWindowsSeparator() {
    // The window from init() is replaced by one that writes commas. It has to be closed before
    // model_ is reassigned, because it was built on the old model, which that assignment destroys.
    CloseWindow();
    model_ = std::make_unique<torvilek::WindowModel>();
    window_ = std::make_unique<torvilek::MainWindow>(*model_, torvilek::DecimalSeparator::Comma,
                                                     torvilek::Typeface::Installed());
    window_->ShowCentred();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // One number is typed with a point and one with a comma; both must be read, and both come out
    // with a comma. Multiplying by 2 then gives 1, 3, -4.
    Solve("0.5x² + 1,5x = 2", "", "");
    QCOMPARE(Boxes(), (QStringList{"1", "3", "-4"}));
    QCOMPARE(Section().mid(0, 3),
             (QStringList{"0,5x² + 1,5x = 2",
                          "Перенесём все слагаемые в левую часть: 0,5x² + 1,5x - 2 = 0",
                          "Умножим обе части на 2: x² + 3x - 4 = 0"}));
}

// An empty reason means the row checks only the fixed opening of the tooltip and, for the markup
// row, that its «<» survives.
void EquationEntryTest::refusedTextLeavesTheBoxesAsTheyWere_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("reason");  // the start of what the tooltip says
    QTest::newRow("degree 3") << "x³ = 1"
                              << "степень уравнения 3";
    QTest::newRow("two letters") << "x² + y = 1"
                                 << "вторая буква «y»";
    QTest::newRow("two «=»") << "x = 1 = 2"
                             << "второй знак «=»";
    QTest::newRow("an empty side") << "x² ="
                                   << "";
    // «<» would start a tag if it were put into the HTML tooltip unescaped, and the text after it
    // could vanish from view.
    QTest::newRow("markup quoted") << "x² < 1 = 0"
                                   << "";
}

void EquationEntryTest::refusedTextLeavesTheBoxesAsTheyWere() {
    QFETCH(QString, pasted);
    QFETCH(QString, reason);
    // Known numbers go in first, so the comparison after the paste can tell untouched boxes from
    // cleared or partly filled ones.
    Solve("1", "7", "12");
    Paste("Text2", pasted, "keys");
    QCOMPARE(Boxes(), (QStringList{"1", "7", "12"}));
    QTextDocument tip;
    // The tooltip is HTML. Rendering it through a document gives the text a pupil sees, and
    // dropping the line ends keeps wrapping out of the comparison.
    tip.setHtml(Find<QLineEdit>("Text2")->toolTip());
    const QString said = tip.toPlainText().remove('\n');
    QVERIFY2(said.startsWith(torvilek::CoefficientBox::kNotAnEquation + reason), qPrintable(said));
    // Reads as an implication: if the pasted text has a «<», the visible tooltip must show one;
    // other rows pass.
    QVERIFY2(!pasted.contains('<') || said.contains('<'), qPrintable(said));
}

// The specified window answers as before; the box's tooltip says what the reader found.
void EquationEntryTest::refusedTypedEquationIsSolvedAsTypedAndSaysWhy() {
    // Unlike a refused paste, typed text stays in its box, and the press treats it as a
    // coefficient that is not a number, hence the answer that names b.
    Solve("1", "x³ = 1", "12");
    QCOMPARE(Boxes(), (QStringList{"1", "x³ = 1", "12"}));
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("b: не число"));
    QVERIFY(Find<QLineEdit>("Text2")->toolTip().contains("степень уравнения 3"));
}

void EquationEntryTest::editingABoxForgetsTheEquation() {
    Paste("Text1", kTextbook, "keys");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Section().mid(0, kReduction.size()), kReduction);
    Find<QLineEdit>("Text3")->setFocus();
    // End, Backspace and "5" turn "-24" into "-25", a real edit by keys, which is what must drop
    // the remembered equation.
    QTest::keyClick(Find<QLineEdit>("Text3"), Qt::Key_End);
    QTest::keyClick(Find<QLineEdit>("Text3"), Qt::Key_Backspace);
    QTest::keyClicks(Find<QLineEdit>("Text3"), "5");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-25"}));
    // The section now opens with the solving method; if the old equation were kept, its first line
    // would be the equation, whose c no longer matches the box.
    QVERIFY2(Section().value(0).startsWith("Решим"), qPrintable(Section().join('\n')));
}

// A fill changes three boxes but counts as one undo step shared by them all, so the shortcuts are
// pressed in different boxes on purpose. The sections below run on the same window and depend on
// the state left by the one before.
void EquationEntryTest::pasteIsOneStepUndoneFromAnyBox() {
    const QStringList typed = {"7", "8", "9"};
    const QStringList filled = {"1", "-5", "6"};
    const auto undo = QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    const auto redo = QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    const auto redoY = QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    for (qsizetype i = 0; i < kBoxes.size(); ++i) {
        // The numbers are typed rather than left at the window's own, so that undoing the paste
        // can be told apart from a reset to the starting values.
        Type(kBoxes[i], typed[i]);
    }
    Paste("Text1", "x² − 5x + 6 = 0", "keys");
    QCOMPARE(Boxes(), filled);
    Key("Text1", undo);
    QCOMPARE(Boxes(), typed);
    Key("Text2", redo);
    QCOMPARE(Boxes(), filled);
    Key("Text3", undo);
    QCOMPARE(Boxes(), typed);
    Key("Text3", redoY);
    QCOMPARE(Boxes(), filled);
    // Redone, the equation is the press's again: its section begins with it.
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    // The equation was pasted with «−» and the section writes a hyphen, so the expected text is
    // converted before comparing.
    QCOMPARE(Section().value(0), QString("x² − 5x + 6 = 0").replace("−", "-"));

    // Typing keeps its own undo, and takes the paste back only once that is used up; an edit in
    // another box keeps the paste where it is.
    QTest::keyClick(Find<QLineEdit>("Text3"), Qt::Key_End);
    // Turns the 6 in Text3 into 60, putting an edit of that box on top of the paste.
    QTest::keyClicks(Find<QLineEdit>("Text3"), "0");
    // Text1 has no edit of its own to take back, and the paste is now covered by the edit in
    // Text3, so the press must change nothing.
    Key("Text1", undo);
    QCOMPARE(Boxes(), (QStringList{"1", "-5", "60"}));
    // First the typed 0 goes, then the paste, and a third press finds nothing more: the boxes stay
    // at 7, 8, 9.
    Key("Text3", undo);
    QCOMPARE(Boxes(), filled);
    Key("Text3", undo);
    QCOMPARE(Boxes(), typed);
    Key("Text3", undo);
    QCOMPARE(Boxes(), typed);
    // A new edit over the undone paste: nothing is left to redo.
    Type("Text2", "4");
    // Takes back the 4, so Text2 returns to 8. The paste could have been redone before that edit;
    // the redo that follows checks that it no longer can.
    Key("Text2", undo);
    QCOMPARE(Boxes(), typed);
    Key("Text1", redo);
    QCOMPARE(Boxes(), typed);

    // Two pastes are two steps, taken back and done again in turn.
    Paste("Text1", "x² − 5x + 6 = 0", "keys");
    // Goes over the boxes the first paste filled, so undo must return to 1, -5, 6 before it
    // returns to 7, 8, 9.
    Paste("Text2", kTextbook, "keys");
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-24"}));
    Key("Text3", undo);
    QCOMPARE(Boxes(), filled);
    Key("Text3", undo);
    QCOMPARE(Boxes(), typed);
    Key("Text1", redo);
    Key("Text1", redo);
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-24"}));
}

void EquationEntryTest::undoInTheMenuTakesThePasteBack() {
    // Finds an item by its visible text, without mnemonic and shortcut; null when the menu has
    // none.
    const auto item = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (Plain(action) == text) {
                return action;
            }
        }
        return nullptr;
    };
    Paste("Text2", kTextbook, "menu");
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-24"}));
    // The menu is opened on a different box from the one pasted into, because the undo step must
    // be offered by all three.
    QMenu* menu = OpenBoxMenu(Find("Text3"));
    QVERIFY(menu != nullptr);
    QAction* undo = item(menu, "Отменить действие");
    QVERIFY(undo != nullptr && undo->isEnabled());
    // Nothing has been undone yet, so redo is listed but disabled.
    QVERIFY(!item(menu, "Повторить действие")->isEnabled());
    menu->close();
    // Triggered right after the close, with no event processing between them that could delete the
    // menu along with its actions.
    undo->trigger();
    // Nothing was typed in this test, so these are the numbers the window opens with.
    QCOMPARE(Boxes(), (QStringList{"1", "7", "12"}));
    menu = OpenBoxMenu(Find("Text1"));
    QVERIFY(menu != nullptr);
    // The paste was the only step, so once it is taken back undo is disabled and redo enabled,
    // here seen from a third box.
    QVERIFY(!item(menu, "Отменить действие")->isEnabled());
    QAction* redo = item(menu, "Повторить действие");
    QVERIFY(redo != nullptr && redo->isEnabled());
    menu->close();
    redo->trigger();
    QCOMPARE(Boxes(), (QStringList{"1", "5", "-24"}));
}

// Follows one dialog from empty line to refused text, readable equation, solving and reopening.
// The solve button must stay disabled until the line can be read.
void EquationEntryTest::dialogReadsLiveThenFillsAndSolves() {
    QDialog* dialog = OpenDialog();
    QVERIFY(dialog != nullptr);
    auto* line = Find<QLineEdit>("EquationLine");
    auto* reading = Find<QLabel>("EquationReading");
    auto* solve = Find<QPushButton>("EquationSolve");
    QVERIFY(line->hasFocus());
    QCOMPARE(line->accessibleName(), QString("Уравнение"));
    QVERIFY(!solve->isEnabled());
    QTest::keyClicks(line, "x³ = 1");
    QVERIFY2(reading->text().startsWith("степень уравнения 3"), qPrintable(reading->text()));
    // The label's text changes as the pupil types, and its accessible name must change with it, or
    // a screen reader would announce an old reading.
    QCOMPARE(reading->accessibleName(), reading->text());
    QVERIFY(!solve->isEnabled());
    // The whole reason in sight, in as many lines as it takes.
    QVERIFY(reading->height() >= reading->heightForWidth(reading->width()));
    // The label's geometry is compared in the dialog's coordinates, so the button's top is mapped
    // into them as well.
    QVERIFY(reading->geometry().bottom() < solve->mapTo(dialog, QPoint(0, 0)).y());
    line->clear();
    QTest::keyClicks(line, "5x^2 = 9x + 2");
    // Moving everything left gives 5x² - 9x - 2 = 0. With D = 81 + 40 = 121 the roots are (9 ± 11)
    // / 10, that is 2 and -0.2.
    QCOMPARE(reading->text(), QString("a = 5, b = -9, c = -2"));
    QCOMPARE(reading->accessibleName(), reading->text());
    // Return in the line must do the same as the button: close the dialog, fill the boxes and
    // solve.
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Boxes(), (QStringList{"5", "-9", "-2"}));
    QCOMPARE(Find<QLabel>("Label22")->text(), QString("X1  =  2,    X2  =  -0.2"));
    // The section writes the power as «²» although it was typed as «^2».
    QCOMPARE(Section().value(0), QString("5x² = 9x + 2"));
    // Again from the menu: the last equation is there to be corrected.
    window_->findChild<QAction*>("Equation")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The same dialog object is shown again and keeps the line exactly as typed, «^» included, not
    // in the section's spelling.
    QCOMPARE(line->text(), QString("5x^2 = 9x + 2"));
    QVERIFY(line->hasFocus());
}

// The palette and zoom are changed before the dialog first opens, so it has to take both over from
// the window; the last lines then zoom while it is open.
void EquationEntryTest::dialogIsInTheWindowsZoomAndScheme() {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(40, 40, 40));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, Qt::white);
    }
    // Applies to the whole application and is undone in cleanup().
    QApplication::setPalette(dark);
    Find<QAction>("Larger")->trigger();
    Find<QAction>("Larger")->trigger();
    QDialog* dialog = OpenDialog();
    QVERIFY(dialog != nullptr);
    QTest::keyClicks(Find<QLineEdit>("EquationLine"), kTextbook);

    auto* reading = Find<QLabel>("EquationReading");
    QCOMPARE(reading->font().pointSizeF(), window_->font().pointSizeF());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(40, 40, 40));
    // The whole reading in sight, at the larger font, light on the dark dialog.
    const QImage picture = dialog->grab().toImage();
    QVERIFY(reading->geometry().right() < dialog->width());
    // Measures the text in the label's own enlarged font; a wider result would mean that the end
    // of the reading is cut off.
    QVERIFY(QFontMetrics(reading->font()).horizontalAdvance(reading->text()) <= reading->width());
    // Searches the label's area for pixels that differ from the dark background, which proves that
    // the text is really drawn in a visible colour.
    const auto [first, last] =
        pixels::InkColumns(picture, reading->geometry(), QColor(40, 40, 40).rgb());
    QVERIFY(first >= reading->x() && last > first);
    // The background's grey is 40 and white text would be 255, so a label painted with a light
    // background of its own would fail here.
    QVERIFY(qGray(picture.pixel(reading->geometry().center())) < 160);  // still the dark window
    // A zoom while it is open follows too.
    const qreal before = reading->font().pointSizeF();
    // Triggered on the main window while the dialog is still open, so the font must change without
    // reopening it.
    window_->findChild<QAction*>("Smaller")->trigger();
    QVERIFY(reading->font().pointSizeF() < before);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(EquationEntryTest)
#include "equation_entry_test.moc"
