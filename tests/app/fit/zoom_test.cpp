// Zooming the window with Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel and the context menu: every
// control's place, size and font scale by the step, nothing overlaps or is cut, the window
// keeps its corner and the screen, and normal size is exactly the start again.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <map>

#include "app/program/about_dialog.h"
#include "app/window/typeface.h"
#include "tests/app/box_input.h"
#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"

namespace {

// Place, font size and visibility of every control: all that a zoom may change.
using Look = std::map<QString, std::tuple<QRect, qreal, bool>>;

constexpr std::array kControls = {"Command1", "Text1",   "Text2",   "Text3",   "Label2",
                                  "Label3",   "Label4",  "Label7",  "Label6",  "Label23",
                                  "Label8",   "Label9",  "Line1",   "Label10", "Label19",
                                  "Label11",  "Label16", "Label15", "Line2",   "Label14",
                                  "Label20",  "Label13", "Label21", "Label22", "Label24"};

}  // namespace

class ZoomTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup() { CloseWindow(); }

    void eachStepScalesEveryControl_data();
    void eachStepScalesEveryControl();
    void ctrlZeroRestoresTheStartExactly();
    void controlWheelZoomsByWholeNotches();
    void stepsStopAtTheSmallestAndLargest();
    void zoomKeepsTheWindowOnTheScreen();
    void maximisedOnALargeScreenShowsTheLargestStep_data();
    void maximisedOnALargeScreenShowsTheLargestStep();
    void menusTipsAndAboutFollowTheZoom_data();
    void menusTipsAndAboutFollowTheZoom();
    void rightMarginIsTheWorkingsGapAtEveryStep();

  private:
    Look Looks() const;
    void Key(Qt::Key key) { QTest::keyClick(Find("Text1"), key, Qt::ControlModifier); }
    void Wheel(int angle, Qt::KeyboardModifiers modifiers);
};

void ZoomTest::initTestCase() {
    // A screen large enough for the largest step.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().height() >= 3 * 209 + 10);
}

void ZoomTest::init() {
    // Resizing between steps once set an impossible minimum size, which Qt only warned about: the
    // window fixture fails on such warnings.
    QVERIFY(OpenWindow());
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
}

Look ZoomTest::Looks() const {
    Look look;
    for (const char* name : kControls) {
        const QWidget* widget = Find(name);
        look[name] = {widget->geometry(), widget->font().pointSizeF(), widget->isVisible()};
    }
    // The graph under the working makes a zoomed window tall enough to move up on the screen.
    const QRect form = window_->geometry();
    look["Form1"] = {QRect(form.x(), 0, form.width(), form.height()), window_->font().pointSizeF(),
                     true};
    return look;
}

void ZoomTest::Wheel(int angle, Qt::KeyboardModifiers modifiers) {
    // Straight to the window: only a wheel event from the system travels up from a label.
    const QPointF at(100, 70);
    QWheelEvent event(at, window_->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_.get(), &event);
}

void ZoomTest::eachStepScalesEveryControl_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("factor");
    QTest::newRow("125 %") << 1 << 1.25;
    QTest::newRow("150 %") << 2 << 1.5;
    QTest::newRow("200 %") << 3 << 2.0;
    QTest::newRow("250 %") << 4 << 2.5;
    QTest::newRow("300 %") << 5 << 3.0;
}

void ZoomTest::eachStepScalesEveryControl() {
    QFETCH(int, presses);
    QFETCH(double, factor);
    const Look normal = Looks();
    const QPoint corner = window_->pos();
    for (int i = 0; i < presses; ++i) {
        Key(i % 2 == 0 ? Qt::Key_Plus : Qt::Key_Equal);
    }
    QCOMPARE(window_->GetZoom().Factor(), factor);
    QCOMPARE(window_->x(), corner.x());
    QVERIFY(window_->y() <= corner.y());
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));

    const Look zoomed = Looks();
    // Each place is rounded from the table at its own scale, so it may be off by the normal
    // size's rounding times the step; a text's size follows the font's hinting, which at small
    // sizes widens glyphs by up to 8 %.
    const auto near = [factor](int zoomedValue, int normalValue, double slack) {
        return qAbs(zoomedValue - normalValue * factor) <= 1.5 * factor + slack * zoomedValue;
    };
    for (const auto& [name, look] : zoomed) {
        const auto& [box, points, visible] = look;
        const auto& [normalBox, normalPoints, normalVisible] = normal.at(name);
        const QString where = QString("%1: %2,%3 %4 x %5 from %6,%7 %8 x %9")
                                  .arg(name)
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(normalBox.x())
                                  .arg(normalBox.y())
                                  .arg(normalBox.width())
                                  .arg(normalBox.height());
        QCOMPARE(visible, normalVisible);
        QVERIFY2(qFuzzyCompare(points, normalPoints * factor), qPrintable(where));
        if (name != "Form1") {
            QVERIFY2(near(box.x(), normalBox.x(), 0) && near(box.y(), normalBox.y(), 0),
                     qPrintable(where));
        }
        QVERIFY2(near(box.width(), normalBox.width(), 0.08) &&
                     near(box.height(), normalBox.height(), 0.08),
                 qPrintable(where));
    }
    // Lines thicken with the step.
    QCOMPARE(Find("Line1")->height(), qMax(1, qRound(factor)));

    QCOMPARE(pixels::TextFault(*window_), QString());
    QCOMPARE(pixels::ButtonLetterFault(*Find<QPushButton>("Command1")), QString());
}

void ZoomTest::ctrlZeroRestoresTheStartExactly() {
    const Look start = Looks();
    Key(Qt::Key_Plus);
    Key(Qt::Key_Equal);
    Wheel(120, Qt::ControlModifier);
    Find<QAction>("Larger")->trigger();
    Key(Qt::Key_Minus);
    QCOMPARE(window_->GetZoom().Percent(), 200);
    // A press while zoomed, then normal size: as if it had never been zoomed.
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    Key(Qt::Key_0);
    QCOMPARE(window_->GetZoom().Percent(), 100);
    QCOMPARE(Looks(), start);
}

void ZoomTest::controlWheelZoomsByWholeNotches() {
    Wheel(120, Qt::NoModifier);
    QCOMPARE(window_->GetZoom().Percent(), 100);
    Wheel(60, Qt::ControlModifier);
    QCOMPARE(window_->GetZoom().Percent(), 100);
    Wheel(60, Qt::ControlModifier);
    QCOMPARE(window_->GetZoom().Percent(), 125);
    Wheel(240, Qt::ControlModifier);
    QCOMPARE(window_->GetZoom().Percent(), 200);
    Wheel(-120, Qt::ControlModifier);
    QCOMPARE(window_->GetZoom().Percent(), 150);
}

void ZoomTest::stepsStopAtTheSmallestAndLargest() {
    const auto enabled = [this](const char* action) { return Find<QAction>(action)->isEnabled(); };
    QVERIFY(!enabled("Smaller") && !enabled("NormalSize") && enabled("Larger"));
    Key(Qt::Key_Minus);
    QCOMPARE(window_->GetZoom().Percent(), 100);
    for (int i = 0; i < 7; ++i) {
        Key(Qt::Key_Plus);
    }
    QCOMPARE(window_->GetZoom().Percent(), 300);
    QCOMPARE(window_->width(), 681);
    QVERIFY(enabled("Smaller") && enabled("NormalSize") && !enabled("Larger"));
}

void ZoomTest::zoomKeepsTheWindowOnTheScreen() {
    const QRect area = window_->screen()->availableGeometry();
    window_->move(area.right() - window_->frameGeometry().width() - 10,
                  area.bottom() - window_->frameGeometry().height() - 10);
    for (int i = 0; i < 5; ++i) {
        Key(Qt::Key_Plus);
    }
    QCOMPARE(window_->GetZoom().Percent(), 300);
    const QRect frame = window_->frameGeometry();
    QVERIFY(area.contains(frame));
    // Moved just enough.
    QCOMPARE(frame.right(), area.right());
    QCOMPARE(frame.bottom(), area.bottom());
}

// 1920 × 1200 holds the whole working at 300 %, and the linear case's section and graph too.
void ZoomTest::maximisedOnALargeScreenShowsTheLargestStep_data() {
    QTest::addColumn<bool>("details");
    QTest::addColumn<QString>("a");
    QTest::newRow("the working alone") << false << "1";
    QTest::newRow("a line with its section") << true << "0";
}

void ZoomTest::maximisedOnALargeScreenShowsTheLargestStep() {
    QFETCH(bool, details);
    QFETCH(QString, a);
    Find<QAction>("Details")->setChecked(details);
    Find<QLineEdit>("Text1")->setText(a);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find("DetailHeading")->isVisible(), details);
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QTRY_COMPARE(window_->GetZoom().Percent(), 300);
    QCOMPARE(pixels::TextFault(*window_), QString());
    window_->showNormal();
    QTRY_COMPARE(window_->GetZoom().Percent(), 100);
}

void ZoomTest::menusTipsAndAboutFollowTheZoom_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 3;
    QTest::newRow("300 %") << 5;
}

// Each in the window's own font size, opened at the step and zoomed while open.
void ZoomTest::menusTipsAndAboutFollowTheZoom() {
    QFETCH(int, steps);
    for (int i = 0; i < steps; ++i) {
        Key(Qt::Key_Plus);
    }
    const qreal size = window_->font().pointSizeF();
    QCOMPARE(size,
             torvilek::Typeface::Installed().Standard().pointSizeF() * window_->GetZoom().Factor());
    const int lineHeight = QFontMetrics(window_->font()).height();

    auto* menu = Find<QMenu>("SolutionMenu");
    menu->popup(window_->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->font().pointSizeF(), size);
    // Each item at least a line of the window's font high.
    QVERIFY(menu->actionGeometry(Find<QAction>("About")).height() >= lineHeight);
    menu->close();

    QMenu* boxMenu = OpenBoxMenu(Find("Text2"));
    QVERIFY(boxMenu != nullptr);
    QCOMPARE(boxMenu->font().pointSizeF(), size);
    QVERIFY(boxMenu->actionGeometry(boxMenu->actions().constFirst()).height() >= lineHeight);
    boxMenu->close();

    // The tip of a paste refused, as the box shows it at once, and the tip of a text wider
    // than the box, as the mouse resting on it shows it.
    const auto tipHeightFits = [lineHeight](const QWidget* box) {
        QWidget* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            tip = widget->objectName() == "qtooltip_label" && widget->isVisible() ? widget : tip;
        }
        const int lines = static_cast<int>(box->toolTip().count("<br>")) + 1;
        const bool fits = tip != nullptr && tip->height() >= lines * lineHeight;
        QToolTip::hideText();
        return fits;
    };
    QApplication::clipboard()->setText("x³ = 1");
    Find("Text2")->setFocus();
    QTest::keyClick(Find("Text2"), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(tipHeightFits(Find("Text2")));
    Find<QLineEdit>("Text3")->setText(QString(100, '9'));
    QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), Find("Text3")->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Find("Text3"), &rest);
    QVERIFY(tipHeightFits(Find("Text3")));

    Find<QAction>("About")->trigger();
    auto* about = window_->findChild<QMessageBox*>("AboutDialog");
    QVERIFY(about != nullptr && QTest::qWaitForWindowExposed(about));
    auto* text = about->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(text != nullptr);
    QCOMPARE(text->font().pointSizeF(), size);
    QCOMPARE(about->buttons().constFirst()->font().pointSizeF(), size);
    // The icon as large as the text beside it grows.
    const auto iconSide = [about] {
        const auto* icon = about->findChild<QLabel*>("qt_msgboxex_icon_label");
        return icon == nullptr ? 0 : icon->pixmap().deviceIndependentSize().width();
    };
    const qreal normal = QApplication::font().pointSizeF();
    QVERIFY2(iconSide() >= torvilek::AboutDialog::kIconSize * std::max(1.0, size / normal) - 1,
             qPrintable(QString::number(iconSide())));
    // And a zoom while it is open.
    Key(steps == 0 ? Qt::Key_Plus : Qt::Key_Minus);
    QCOMPARE(text->font().pointSizeF(), window_->font().pointSizeF());
    about->close();
}

// A long answer makes the window as wide as it needs: its ink keeps from the right edge at least
// the gap between the button's strip and the working, at every step.
void ZoomTest::rightMarginIsTheWorkingsGapAtEveryStep() {
    Find<QLineEdit>("Text2")->setText("1");
    Find<QLineEdit>("Text3")->setText("-1");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    for (int step = 0; step < static_cast<int>(torvilek::Zoom::kSteps.size()); ++step) {
        const QImage image = window_->grab().toImage();
        const QRgb background = window_->palette().color(QPalette::Window).rgb();
        const QRect answer = Find("Label22")->geometry();
        const int gap = Find("Label7")->x() - (Find("Command1")->geometry().right() + 1);
        const auto [first, last] = pixels::InkColumns(
            image, QRect(0, answer.top(), image.width(), answer.height()), background);
        const int margin = image.width() - 1 - last;
        QVERIFY2(first >= 0 && margin >= gap && margin <= gap + 3 * window_->GetZoom().Factor(),
                 qPrintable(QString("at %1 %: right margin %2, gap %3")
                                .arg(window_->GetZoom().Percent())
                                .arg(margin)
                                .arg(gap)));
        // The answer, wider than the window's table, decides the width.
        QVERIFY(window_->width() > 227 * window_->GetZoom().Factor());
        Key(Qt::Key_Plus);
    }
    QCOMPARE(window_->GetZoom().Percent(), 300);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
