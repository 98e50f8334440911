// «О программе» from the window's menu: the program's name and version, what it does, its
// licence and the author's credit, in a dialog whose button Qt's Russian names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "app/program/program_info.h"
#include "app/program/qt_russian.h"
#include "tests/app/window_under_test.h"

class AboutTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(torvilek::QtRussian::Install(*QCoreApplication::instance())); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void aboutTellsWhatTheProgramIs();
};

void AboutTest::aboutTellsWhatTheProgramIs() {
    Find<QAction>("About")->trigger();
    QTRY_VERIFY(window_->findChild<QMessageBox*>("AboutDialog") != nullptr);
    auto* about = window_->findChild<QMessageBox*>("AboutDialog");
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QString("О программе"));
    const QStringList lines = about->text().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(QRegularExpression("^Торвилек 1\\.\\d+\\.\\d+$").match(lines[0]).hasMatch(),
             qPrintable(lines[0]));
    QCOMPARE(lines[0], QString("Торвилек ") + torvilek::ProgramInfo::kVersion);
    QVERIFY2(lines[1].startsWith("Решает квадратное уравнение"), qPrintable(lines[1]));
    QCOMPARE(lines[2], QString("Лицензия: CC0-1.0"));
    // The same credit as the window's own line.
    QCOMPARE(lines[3], QString("Автор программы: Брамстен"));
    QCOMPARE(about->buttons().size(), 1);
    QCOMPARE(about->buttons().first()->text().remove('&'), QString("Закрыть"));
    about->buttons().first()->click();
    QTRY_VERIFY(window_->findChild<QMessageBox*>("AboutDialog") == nullptr);
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
