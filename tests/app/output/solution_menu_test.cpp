// The context menu's actions on a bare widget, without the program's window: copying and
// printing greyed, keys and all, until a solution is there; the equation, zoom and section items
// and their keys always at hand.
#include "app/output/solution_menu.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/app/test_screen.h"

using torvilek::SolutionMenu;

class SolutionMenuTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { UseTestScreen(); }

  private slots:
    void copyingAndPrintingWaitForASolution();
};

void SolutionMenuTest::copyingAndPrintingWaitForASolution() {
    QWidget window;
    // A child on the stack: it leaves its parent before the parent goes.
    SolutionMenu child(&window);
    SolutionMenu* menu = &child;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy copied(menu->CopyText(), &QAction::triggered);
    QSignalSpy printed(menu->Print(), &QAction::triggered);
    QSignalSpy larger(menu->Larger(), &QAction::triggered);
    QSignalSpy equation(menu->Equation(), &QAction::triggered);
    const auto press = [&window] {
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    };
    for (QAction* action : {menu->CopyText(), menu->CopyPicture(), menu->Print()}) {
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    }
    press();
    QCOMPARE(copied.count(), 0);
    QCOMPARE(printed.count(), 0);
    QCOMPARE(larger.count(), 1);
    QCOMPARE(equation.count(), 1);
    menu->SetSolved(true);
    for (QAction* action : {menu->CopyText(), menu->CopyPicture(), menu->Print()}) {
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }
    press();
    QCOMPARE(copied.count(), 1);
    QCOMPARE(printed.count(), 1);
    QCOMPARE(larger.count(), 2);
    QCOMPARE(equation.count(), 2);
    QVERIFY(menu->Details()->isChecked() && menu->Details()->isEnabled());
}

QTEST_MAIN(SolutionMenuTest)
#include "solution_menu_test.moc"
