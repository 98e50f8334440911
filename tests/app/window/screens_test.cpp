// The window on a desktop of two screens, a small one at the left edge and a larger one to its
// right: zooming stops at the largest step the small screen holds, and a solution that widens
// the window near the right screen's edge moves it left onto that screen, not onto the other.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include "app/fit/zoom.h"
#include "tests/app/window_under_test.h"

using torvilek::Zoom;

class ScreensTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void wheelZoomStopsWhereTheScreenEnds();
    void wideningNearTheRightScreensEdgeStaysOnIt();

  private:
    void Wheel(int notches);
    // The screen whose area starts at that left edge.
    static QScreen* At(int left);
};

QScreen* ScreensTest::At(int left) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().x() == left) {
            return screen;
        }
    }
    qFatal("no screen at %d", left);
}

void ScreensTest::initTestCase() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(At(0)->availableGeometry(), QRect(0, 0, 640, 480));
    QCOMPARE(At(640)->availableGeometry(), QRect(640, 0, 1280, 1024));
}

void ScreensTest::Wheel(int notches) {
    const QPointF at(100, 70);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, window_->mapToGlobal(at), QPoint(),
                          QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window_.get(), &event);
    }
}

// 200 % is 454 × 418 and fits 640 × 480; 250 % would be 568 × 523.
void ScreensTest::wheelZoomStopsWhereTheScreenEnds() {
    window_->move(100, 30);
    QTRY_COMPARE(window_->screen(), At(0));
    Wheel(3);
    QCOMPARE(window_->GetZoom().Percent(), 200);
    Wheel(2);
    QCOMPARE(window_->GetZoom().Percent(), 200);
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    QVERIFY(!Find<QAction>("Larger")->isEnabled());
    // Smaller still goes.
    Wheel(-1);
    QCOMPARE(window_->GetZoom().Percent(), 150);
}

void ScreensTest::wideningNearTheRightScreensEdgeStaysOnIt() {
    const QRect area = At(640)->availableGeometry();
    window_->move(area.right() - 240, 30);
    QTRY_COMPARE(window_->screen(), At(640));
    Find<QLineEdit>("Text2")->setText("1");
    Find<QLineEdit>("Text3")->setText("-1");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(window_->width() > 241);
    QCOMPARE(window_->frameGeometry().right(), area.right());
    QCOMPARE(window_->y(), 30);
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
