// Taking the solution away: Ctrl+C and the window's context menu put the working on the
// clipboard as text or as a picture of the window, while a box keeps its own copy and menu.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "tests/app/window_under_test.h"

namespace {

// What the window copies after a press with 1, 7 and 12 in the boxes: D = 49 - 48 = 1, so the
// roots are (-7 + 1) / 2 = -3 and (-7 - 1) / 2 = -4. Tests that press the button without typing
// compare with it too, so they rely on the window opening with these coefficients. The text is
// compared whole, and it ends without a line break.
const QString kInitialSolution =
    "a = 1, b = 7, c = 12\n"
    "Решение:\n"
    "D = 7² - 4 * 1 * (12) = 1\n"
    "X1 = (- 7 + 1) / 2 = -3\n"
    "X2 = (- 7 - 1) / 2 = -4\n"
    "Ответ: X1 = -3, X2 = -4";

}  // namespace

// Each test gets a freshly opened window and a clipboard holding a known text, copies by key, menu
// or action, and compares what the clipboard then holds. The picture tests pair two helpers:
// CopiedPicture goes through the menu and the clipboard, while Unfocused grabs the window directly
// as the reference.
class CopyTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { CloseWindow(); }

    void ctrlCCopiesTheVisibleRows_data();
    void ctrlCCopiesTheVisibleRows();
    void ctrlCInABoxWithASelectionCopiesTheSelection();
    void contextMenuCopiesThroughAccessibility();
    void menuIsTheFocusedControls_data();
    void menuIsTheFocusedControls();
    void copyingAndPrintingWaitForTheFirstPress();
    void pictureIsTheClientArea_data();
    void pictureIsTheClientArea();
    void pictureHasNoCursorFocusFrameOrSelection_data();
    void pictureHasNoCursorFocusFrameOrSelection();
    void pictureOfAStaleSolutionIsTheSolutionAsSolved();

  private:
    QMenu* OpenMenuOn(const char* control);
    QImage CopiedPicture();
    // The window as it looks with nothing focused.
    QImage Unfocused();
};

void CopyTest::init() {
    QVERIFY(OpenWindow());
    // The clipboard outlives a window, so it is overwritten before each test. Finding this text
    // afterwards proves that nothing was copied, and as plain text it also displaces a picture
    // left by the previous test.
    QApplication::clipboard()->setText("left from before");
}

// Sends the right click straight to the control, with its centre given both in its own and in
// screen coordinates. The menu is then looked up by name, so this suits controls that lead to
// SolutionMenu. Returns null if the menu does not appear before the wait runs out.
QMenu* CopyTest::OpenMenuOn(const char* control) {
    QWidget* target = Find(control);
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    // sendEvent returns when the handlers have finished, so the lookup below counts on the menu
    // being shown without waiting for a choice.
    QApplication::sendEvent(target, &event);
    auto* menu = Find<QMenu>("SolutionMenu");
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

void CopyTest::ctrlCCopiesTheVisibleRows_data() {
    QTest::addColumn<bool>("press");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("text");
    // Before the first press there is no solution: the clipboard keeps what it held.
    QTest::newRow("before the first press")
        << false << QStringList{"1", "7", "12"} << "left from before";
    QTest::newRow("initial") << true << QStringList{"1", "7", "12"} << kInitialSolution;
    // A negative b is bracketed where it is squared and loses its minus where it is negated: (-7)²
    // - 48 = 1, then (7 + 1) / 2 = 4 and (7 - 1) / 2 = 3.
    QTest::newRow("negative b") << true << QStringList{"1", "-7", "12"}
                                << "a = 1, b = -7, c = 12\n"
                                   "Решение:\n"
                                   "D = (-7)² - 4 * 1 * (12) = 1\n"
                                   "X1 = (7 + 1) / 2 = 4\n"
                                   "X2 = (7 - 1) / 2 = 3\n"
                                   "Ответ: X1 = 4, X2 = 3";
    // An irrational root of D = 1 + 4 = 5 pins the number of digits: 2.23606797749979,
    // 0.618033988749895 and 1.61803398874989 have 15 significant digits each.
    QTest::newRow("long roots") << true << QStringList{"1", "1", "-1"}
                                << "a = 1, b = 1, c = -1\n"
                                   "Решение:\n"
                                   "D = 1² - 4 * 1 * (-1) = 5\n"
                                   "X1 = (- 1 + 2.23606797749979) / 2 = 0.618033988749895\n"
                                   "X2 = (- 1 - 2.23606797749979) / 2 = -1.61803398874989\n"
                                   "Ответ: X1 = 0.618033988749895, X2 = -1.61803398874989";
    // Without roots the window hides the root rows, and so does the text.
    QTest::newRow("no roots") << true << QStringList{"1", "2", "5"}
                              << "a = 1, b = 2, c = 5\n"
                                 "Решение:\n"
                                 "D = 2² - 4 * 1 * (5) = -16\n"
                                 "Ответ: корней нет";
    // The rows copy what the boxes show, one line each whatever blanks were typed.
    QTest::newRow("blanks typed") << true << QStringList{" 1", "7 ", "1  2"}
                                  << "a = 1, b = 7, c = 1 2\n"
                                     "Решение:\n"
                                     "Ответ: c: не число";
}

// Both branches leave the same coefficients in the boxes, so the first two rows differ only in the
// press. With blanks typed, those at the ends go and the two inside «1  2» become one; as c is
// then not a number, neither D nor the roots are expected.
void CopyTest::ctrlCCopiesTheVisibleRows() {
    QFETCH(bool, press);
    QFETCH(QStringList, typed);
    QFETCH(QString, text);
    if (press) {
        Solve(typed[0], typed[1], typed[2]);
    } else {
        for (int i = 0; i < 3; ++i) {
            Find<QLineEdit>(QString("Text%1").arg(i + 1))->setText(typed[i]);
        }
    }
    // The focus is in a box with nothing selected: the window still copies.
    auto* box = Find<QLineEdit>("Text1");
    box->setFocus();
    // Ctrl+C must find no selection here, or the box would copy its own text instead of the
    // working.
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void CopyTest::ctrlCInABoxWithASelectionCopiesTheSelection() {
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    auto* box = Find<QLineEdit>("Text3");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));

    // End drops the selection while the focus stays in the box, so the same key now reaches the
    // window. The clipboard holds «12» at this point, so the last comparison cannot pass on an old
    // copy.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kInitialSolution);
}

// Goes the way a screen reader does: from the popup's accessible interface to its children, and
// from the item to its press action, without a mouse or key event.
void CopyTest::contextMenuCopiesThroughAccessibility() {
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QMenu* menu = OpenMenuOn("Label22");
    QVERIFY(menu != nullptr);

    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QCOMPARE(popup->text(QAccessible::Name), QString("Решение"));
    QStringList items;
    QAccessibleInterface* copy = nullptr;
    for (int i = 0; i < popup->childCount(); ++i) {
        QAccessibleInterface* item = popup->child(i);
        // Separators are children of the popup too; the role leaves them out of the list of names.
        if (item->role() == QAccessible::MenuItem) {
            items.append(item->text(QAccessible::Name));
            copy = items.back() == "Копировать решение" ? item : copy;
        }
    }
    // The names are compared in order, so adding, renaming or moving a menu item means changing
    // this list.
    QCOMPARE(items,
             (QStringList{"Уравнение…", "Копировать решение", "Копировать как картинку", "Печать…",
                          "Крупнее", "Мельче", "Обычный размер", "Подробнее", "О программе"}));
    QAccessibleActionInterface* press = copy != nullptr ? copy->actionInterface() : nullptr;
    if (press == nullptr) {
        QFAIL("«Копировать решение» offers no action");
    }
    press->doAction(QAccessibleActionInterface::pressAction());
    // The action may take effect only after events have been processed, so both checks poll
    // instead of looking once.
    QTRY_COMPARE(QApplication::clipboard()->text(), kInitialSolution);
    QTRY_VERIFY(!menu->isVisible());
}

void CopyTest::menuIsTheFocusedControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("menu");
    // qt_edit_menu is the object name Qt itself gives to the standard menu of a line edit.
    QTest::newRow("right click on a box") << "Text2" << false << "qt_edit_menu";
    QTest::newRow("Shift+F10 in a box") << "Text2" << true << "qt_edit_menu";
    QTest::newRow("right click on a label") << "Label24" << false << "SolutionMenu";
    QTest::newRow("Shift+F10 on the button") << "Command1" << true << "SolutionMenu";
}

void CopyTest::menuIsTheFocusedControls() {
    QFETCH(QString, control);
    QFETCH(bool, keyboard);
    QFETCH(QString, menu);
    QWidget* target = Find(control);
    if (keyboard) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &event);
    }
    // Asks for whichever popup is open instead of a named one, so a wrong menu shows up by its
    // name. It is closed at the end so that it does not stay open into the next row.
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), menu);
    popup->close();
}

// Before a press there is nothing to copy or print: the menu's items are greyed, and the
// picture's item copies nothing.
void CopyTest::copyingAndPrintingWaitForTheFirstPress() {
    const QStringList waiting = {"CopyText", "CopyPicture", "Print"};
    for (const QString& name : waiting) {
        QVERIFY2(!Find<QAction>(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(Find<QAction>("Larger")->isEnabled());
    // Triggering a disabled action does nothing, so the clipboard still holds its text, which
    // reads back as a null image.
    QVERIFY(CopiedPicture().isNull());
    QCOMPARE(QApplication::clipboard()->text(), QString("left from before"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    for (const QString& name : waiting) {
        QVERIFY2(Find<QAction>(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(!CopiedPicture().isNull());
}

void CopyTest::pictureIsTheClientArea_data() {
    QTest::addColumn<int>("presses");  // of Ctrl+plus
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 3;
}

void CopyTest::pictureIsTheClientArea() {
    QFETCH(int, presses);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    // Checks that three presses do lead to 200 %; a change in the zoom steps would fail here and
    // not in the picture comparison.
    QCOMPARE(window_->GetZoom().Percent(), presses == 0 ? 100 : 200);
    const QSize client = window_->size();
    const QImage picture = CopiedPicture();
    const qreal ratio = window_->devicePixelRatioF();
    // The picture is in device pixels: a client area of 200 by 100 at a ratio of 1.5 gives 300 by
    // 150.
    QCOMPARE(picture.size(), client * ratio);
    QCOMPARE(picture, Unfocused());
}

// A null image means either that the menu did not open or that the clipboard holds no picture. The
// result is brought to RGB32 because images of different formats do not compare equal; the grabs
// it is compared with are converted likewise.
QImage CopyTest::CopiedPicture() {
    QMenu* menu = OpenMenuOn("Label24");
    if (menu == nullptr) {
        return {};
    }
    // As a click on the item does: the menu goes, and the focus comes back, before the copy.
    menu->close();
    Find<QAction>("CopyPicture")->trigger();
    return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// Takes the focus away only for the grab and then gives it back, so a test can call this midway
// and go on with the same control focused.
QImage CopyTest::Unfocused() {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr) {
        focused->clearFocus();
    }
    QImage image = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (focused != nullptr) {
        focused->setFocus();
    }
    return image;
}

void CopyTest::pictureHasNoCursorFocusFrameOrSelection_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("selected");  // characters from the start, or none
    QTest::newRow("a box with its cursor") << "Text3" << 0;
    QTest::newRow("a box with a selection") << "Text3" << 1;
}

void CopyTest::pictureHasNoCursorFocusFrameOrSelection() {
    QFETCH(QString, focused);
    QFETCH(int, selected);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QWidget* widget = Find(focused);
    widget->setFocus(Qt::TabFocusReason);
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (box != nullptr) {
        // Focus by Tab selects the whole box, so the cursor is placed afterwards, which drops that
        // selection. In the second row, selecting one character from 0 leaves the cursor at 1 as
        // well, so one check of its position serves both rows.
        box->setCursorPosition(1);
        if (selected > 0) {
            box->setSelection(0, selected);
        }
    }
    // Grabbed before the menu is opened, while the box still shows its focus.
    const QImage live = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = CopiedPicture();
    // The focus, cursor and selection are the pupil's as before.
    QCOMPARE(QApplication::focusWidget(), widget);
    if (box != nullptr) {
        QCOMPARE(box->selectionLength(), selected);
        QCOMPARE(box->cursorPosition(), 1);
    }
    // What the focus draws is there on the window, and not in the picture.
    QVERIFY(live != picture);
    QCOMPARE(picture, Unfocused());
    // Pixels of an RGB32 image read back with full alpha, so the highlight colour gets it too
    // before they are compared.
    const QRgb highlight = window_->palette().color(QPalette::Highlight).rgb() | 0xFF000000u;
    const QRect place = widget->geometry();
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            QVERIFY2(picture.pixel(x, y) != highlight, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
}

// Solved for x² - 5x + 6 = 0, then b typed «3»: the picture is the window as it was at the
// press, in the working's own ink beside «-5», as Ctrl+C names the coefficients solved; the
// window itself keeps the greyed working and the box its «3».
void CopyTest::pictureOfAStaleSolutionIsTheSolutionAsSolved() {
    Solve("1", "-5", "6");
    auto* b = Find<QLineEdit>("Text2");
    const QImage solved = Unfocused();
    b->setText("3");
    const QImage greyed = Unfocused();
    // Makes sure that typing did change the window; otherwise the copy could match the solved
    // picture without anything being redrawn for it.
    QVERIFY(greyed != solved);
    QCOMPARE(CopiedPicture(), solved);
    QCOMPARE(Unfocused(), greyed);
    QCOMPARE(b->text(), QString("3"));
}

// Supplies a main with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(CopyTest)
#include "copy_test.moc"
