// The solution on a small screen, run on a 1024 × 768 and a 1280 × 800 one: at every zoom step
// the user can reach, for short and long solutions, every text is whole, the graph lies clear
// of the texts inside the window and the window inside the screen's free area; where nothing
// else helps the zoom steps down and «Крупнее» is greyed; a maximised window shows the largest
// step that fits.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "parabola_graph.h"
#include "pixels.h"
#include "window_under_test.h"
#include "zoom.h"

using torvilek::Zoom;

class FitTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(OpenWindow(Details::On)); }
    void cleanup() { CloseWindow(); }

    void everyStepShowsTheSolutionWhole_data();
    void everyStepShowsTheSolutionWhole();
    void aLongerSolutionStepsTheZoomDown();
    void maximisedShowsTheLargestStepThatFits();

  private:
    // Empty when the solution is whole on the screen; else what is not.
    QString Fault() const;
};

QString FitTest::Fault() const {
    const QString texts = pixels::TextFault(*window_);
    if (!texts.isEmpty()) {
        return texts;
    }
    const QRect area = window_->screen()->availableGeometry();
    if (!area.contains(window_->frameGeometry())) {
        return "the window leaves the screen";
    }
    const auto* graph = Find<torvilek::ParabolaGraph>("ParabolaGraph");
    if (graph->isVisible()) {
        if (!window_->rect().contains(graph->geometry())) {
            return "the graph is cut off";
        }
        // Labels zoomed twice once left the plot no room inside its margins.
        if (graph->Plot() && !graph->SceneIn(graph->size())) {
            return "the graph has no room for its plot";
        }
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            if (label->isVisible() && label->geometry().intersects(graph->geometry())) {
                return "the graph lies on " + label->objectName();
            }
        }
    }
    return {};
}

void FitTest::everyStepShowsTheSolutionWhole_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("short") << "1"
                           << "7"
                           << "12";
    QTest::newRow("irrational roots") << "1"
                                      << "1"
                                      << "-1";
    QTest::newRow("a long b") << "3"
                              << "-1234567890123,45678"
                              << "-9876543210,98765";
    QTest::newRow("no roots") << "-2"
                              << "1"
                              << "-7";
    QTest::newRow("not a number") << "1"
                                  << "x"
                                  << "1";
}

// Up one step at a time until «Крупнее» is greyed; each step taken shows the solution whole.
void FitTest::everyStepShowsTheSolutionWhole() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    QAction* larger = Find<QAction>("Larger");
    for (;;) {
        const int percent = window_->GetZoom().Percent();
        const QString fault = Fault();
        QVERIFY2(fault.isEmpty(), qPrintable(QString("at %1 %: %2").arg(percent).arg(fault)));
        // A new press at the same step draws the same.
        Solve(a, b, c);
        QCOMPARE(window_->GetZoom().Percent(), percent);
        if (!larger->isEnabled()) {
            break;
        }
        larger->trigger();
        QVERIFY(window_->GetZoom().Percent() > percent);
    }
}

// Chosen for an answer alone (a box not a number: no section, no graph), the largest step is
// too large for a whole solution: the window steps down to the largest that holds it, and back
// up for the answer alone.
void FitTest::aLongerSolutionStepsTheZoomDown() {
    Solve("1", "x", "12");
    while (Find<QAction>("Larger")->isEnabled()) {
        Find<QAction>("Larger")->trigger();
    }
    const int chosen = window_->GetZoom().Percent();
    QCOMPARE(chosen, Zoom::kSteps.back());
    Solve("1", "1", "-1");
    const int shown = window_->GetZoom().Percent();
    QVERIFY2(shown < chosen, qPrintable(QString("%1 % chosen, %2 % shown").arg(chosen).arg(shown)));
    QVERIFY(shown > 100);
    QCOMPARE(Fault(), QString());
    QVERIFY(!Find<QAction>("Larger")->isEnabled());
    Solve("1", "x", "12");
    QCOMPARE(window_->GetZoom().Percent(), chosen);
}

void FitTest::maximisedShowsTheLargestStepThatFits() {
    Solve("1", "1", "-1");
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QTRY_COMPARE(window_->frameGeometry(), window_->screen()->availableGeometry());
    const int maximised = window_->GetZoom().Percent();
    QCOMPARE(Fault(), QString());
    QVERIFY(maximised > 100);
    window_->showNormal();
    QTRY_VERIFY(!window_->isMaximized());
    QCOMPARE(window_->GetZoom().Percent(), 100);
    QCOMPARE(Fault(), QString());
    // The window may grow as large as the screen's free area, as maximised: stepping up by
    // hand stops at the same step.
    while (Find<QAction>("Larger")->isEnabled()) {
        Find<QAction>("Larger")->trigger();
    }
    QCOMPARE(window_->GetZoom().Percent(), maximised);
}

QTEST_MAIN(FitTest)
#include "fit_test.moc"
