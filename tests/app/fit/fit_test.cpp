// The solution on a small screen, run on a 1024 × 768 and a 1280 × 800 one: at every zoom step
// the user can reach, for short and long solutions, every text is whole, the graph lies clear
// of the texts inside the window and the window inside the screen's free area; where nothing
// else helps the zoom steps down and «Крупнее» is greyed; a maximised window shows the largest
// step that fits.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/fit/zoom.h"
#include "app/graph/parabola_graph.h"
#include "tests/app/pixels.h"
#include "tests/app/printed_page.h"
#include "tests/app/window_under_test.h"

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
    void aWheelChosenStepComesBackForAShortSolution();
    void largerReachesTheSectionBesideTheWorking();
    void restoreReturnsToThePlaceAndStepBefore();
    void aBrokenAnswerStaysAboveTheCredit();
    void theSectionKeepsItsGapToTheRightEdge();
    void draggingSmallerCutsNothing();
    void theLongestMethodBlockFits_data();
    void theLongestMethodBlockFits();
    void largerIsOfferedOnlyWherePressingItEnlarges();
    void theLongestBlockScrollsInsideTheScreen();
    void aMethodChosenWithTheKeysKeepsTheFocus();

  private:
    // Empty when the solution is whole on the screen; else what is not.
    QString Fault() const;
    bool OnTheSmallScreen() const {
        return window_->screen()->geometry().size() == QSize(1024, 768);
    }
    void Wheel(int notches);
    // The section's heading and lines as shown, in the window's pixels.
    QList<QRect> SectionLines() const;
    // The methods the section offers, 1 with no choice: the chooser is made for the first choice.
    int Methods() const;
    // The method at `index` shown as the pupil's choice shows it, where there is a choice.
    void ChooseMethod(int index);
    QString MethodShown() const;
    // The equation and method whose section is largest, solved and chosen.
    void SolveTheLongestBlock(const QList<QStringList>& equations);
    // The lowest line of the section shown.
    const QLabel& LastSectionLine() const;
};

int FitTest::Methods() const {
    const auto* chooser = window_->findChild<QComboBox*>("MethodChooser");
    return chooser != nullptr ? std::max(1, chooser->count()) : 1;
}

void FitTest::ChooseMethod(int index) {
    if (Methods() > 1) {
        auto* chooser = Find<QComboBox>("MethodChooser");
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
}

QString FitTest::MethodShown() const {
    const auto* chooser = window_->findChild<QComboBox*>("MethodChooser");
    return chooser != nullptr ? chooser->currentText() : QString();
}

void FitTest::Wheel(int notches) {
    // Straight to the window: only a wheel event from the system travels up from a label.
    const QPointF at(100, 70);
    QWheelEvent event(at, window_->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_.get(), &event);
}

QList<QRect> FitTest::SectionLines() const {
    QList<QRect> lines;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->objectName().startsWith("Detail") && label->isVisible()) {
            lines.append(InWindow(*label));
        }
    }
    return lines;
}

QString FitTest::Fault() const {
    QString texts = pixels::TextFault(*window_);
    if (!texts.isEmpty()) {
        return texts;
    }
    const QRect area = window_->screen()->availableGeometry();
    if (!area.contains(window_->frameGeometry())) {
        return "the window leaves the screen";
    }
    if (const auto* view = window_->findChild<QScrollArea*>("DetailView");
        view != nullptr && view->isVisible() && !window_->rect().contains(view->geometry())) {
        return "the section's view leaves the window";
    }
    const auto* graph = Find<torvilek::ParabolaGraph>("ParabolaGraph");
    if (graph->isVisible()) {
        if (!pixels::Scrolled(*graph) && !window_->rect().contains(InWindow(*graph))) {
            return "the graph is cut off";
        }
        // Labels zoomed twice once left the plot no room inside its margins.
        if (graph->Plot() && !graph->SceneIn(graph->size())) {
            return "the graph has no room for its plot";
        }
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            // A label's box may reach past its text, where nothing is drawn.
            const QRect text =
                label->fontMetrics()
                    .boundingRect(label->rect(), static_cast<int>(label->alignment()),
                                  label->text())
                    .translated(InWindow(*label).topLeft());
            if (label->isVisible() && text.intersects(InWindow(*graph))) {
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

// A step taken with the wheel is the one wanted, as one taken from the menu: a long solution
// steps down from it, and the next short one goes back up to it.
void FitTest::aWheelChosenStepComesBackForAShortSolution() {
    if (!OnTheSmallScreen()) {
        QSKIP("for the 1024 × 768 screen");
    }
    Solve("0", "7", "12");
    Wheel(3);
    QCOMPARE(window_->GetZoom().Percent(), 200);
    Solve("3", "-1234567890123,45678", "-9876543210,98765");
    QVERIFY(window_->GetZoom().Percent() < 200);
    QCOMPARE(Fault(), QString());
    Solve("0", "7", "12");
    QCOMPARE(window_->GetZoom().Percent(), 200);
    QCOMPARE(Fault(), QString());
}

// Under the working the section and graph need more height than 768 pixels give at 200 %;
// beside it they fit whole. A step larger still scrolls them beside the working.
void FitTest::largerReachesTheSectionBesideTheWorking() {
    if (!OnTheSmallScreen()) {
        QSKIP("for the 1024 × 768 screen");
    }
    Solve("0", "7", "12");
    while (window_->GetZoom().Percent() < 200) {
        QVERIFY(Find<QAction>("Larger")->isEnabled());
        Find<QAction>("Larger")->trigger();
    }
    QCOMPARE(window_->GetZoom().Percent(), 200);
    const QRect heading = InWindow(*Find("DetailHeading"));
    QVERIFY2(heading.left() > Find("Label22")->geometry().right(),
             qPrintable(QString("the section at x = %1").arg(heading.left())));
    QVERIFY(!pixels::Scrolled(*Find("DetailHeading")));
    QCOMPARE(Fault(), QString());
}

// Maximised the window shows a larger step; restored, its step and place are as before.
void FitTest::restoreReturnsToThePlaceAndStepBefore() {
    Solve("0", "7", "12");
    Find<QAction>("Larger")->trigger();
    QCOMPARE(window_->GetZoom().Percent(), 125);
    window_->move(window_->screen()->availableGeometry().topLeft() + QPoint(40, 30));
    QTest::qWait(10);
    const QRect before = window_->frameGeometry();
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QTRY_VERIFY(window_->GetZoom().Percent() > 125);
    window_->showNormal();
    QTRY_VERIFY(!window_->isMaximized());
    QCOMPARE(window_->GetZoom().Percent(), 125);
    QTRY_COMPARE(window_->frameGeometry(), before);
    QCOMPARE(Fault(), QString());
}

// Without the section the answer breaks after its first root at the steps where it is too
// wide (at 250 % on the small screens), and the credit line moves down under its second line.
void FitTest::aBrokenAnswerStaysAboveTheCredit() {
    Find<QAction>("Details")->setChecked(false);
    Solve("1", "1", "-1");
    bool broken = false;
    for (;;) {
        const QLabel* answer = Find<QLabel>("Label22");
        const QLabel* credit = Find<QLabel>("Label24");
        if (answer->text().contains('\n')) {
            broken = true;
            const QFontMetrics metrics(answer->font());
            QVERIFY2(credit->y() >= answer->y() + 2 * metrics.height(),
                     qPrintable(QString("at %1 %: the credit at y = %2, the answer %3 high from %4")
                                    .arg(window_->GetZoom().Percent())
                                    .arg(credit->y())
                                    .arg(2 * metrics.height())
                                    .arg(answer->y())));
        }
        QCOMPARE(Fault(), QString());
        if (!Find<QAction>("Larger")->isEnabled()) {
            break;
        }
        Find<QAction>("Larger")->trigger();
    }
    QVERIFY(broken || !OnTheSmallScreen());
}

// The section's longest line ends as far from the window's right edge as the section ends
// above its bottom edge.
void FitTest::theSectionKeepsItsGapToTheRightEdge() {
    Solve("1", "1", "1");
    int right = 0;
    for (const QRect& line : SectionLines()) {
        right = std::max(right, line.right() + 1);
    }
    const QRect graph = InWindow(*Find("ParabolaGraph"));
    const int gap = window_->height() - (graph.bottom() + 1);
    QVERIFY(gap > 0);
    QCOMPARE(window_->width() - right, gap);
}

// The window cannot be dragged smaller than the solution it shows.
void FitTest::draggingSmallerCutsNothing() {
    Solve("1", "1", "-1");
    const QSize fitted = window_->size();
    QVERIFY(fitted.height() > 209);
    QCOMPARE(window_->minimumSize(), fitted);
    window_->resize(fitted - QSize(100, 100));
    QCOMPARE(window_->size(), fitted);
    QCOMPARE(Fault(), QString());
    // A shorter solution lets it be smaller again.
    Find<QAction>("Details")->setChecked(false);
    QVERIFY(window_->minimumSize().height() < fitted.height());
}

void FitTest::theLongestMethodBlockFits_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("four methods") << "2"
                                  << "4"
                                  << "-6";
    QTest::newRow("fractions") << "3"
                               << "-7"
                               << "4";
    QTest::newRow("decimals") << "1"
                              << "-1,4"
                              << "0,45";
}

// Each method the chooser offers, the longest block among them, shows whole at every step the
// user can reach, from 100 % up.
void FitTest::theLongestMethodBlockFits() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Solve(a, b, c);
    const int methods = Methods();
    for (int m = 0; m < methods; ++m) {
        window_->SetZoom(Zoom());
        ChooseMethod(m);
        QCOMPARE(window_->GetZoom().Percent(), 100);
        QAction* larger = Find<QAction>("Larger");
        for (;;) {
            const int percent = window_->GetZoom().Percent();
            const QString fault = Fault();
            QVERIFY2(
                fault.isEmpty(),
                qPrintable(QString("%1 at %2 %: %3").arg(MethodShown()).arg(percent).arg(fault)));
            if (!larger->isEnabled()) {
                // Beside the working the longest block, D₁'s, holds up to 125 % on 1024 × 768.
                QVERIFY2(percent >= (OnTheSmallScreen() ? 125 : 150),
                         qPrintable(QString("%1 up to %2 %").arg(MethodShown()).arg(percent)));
                break;
            }
            larger->trigger();
        }
    }
}

// Solutions a digit wider each, so that for some of them the next step only just does not
// fit: wherever «Крупнее» is offered, pressing it shows a larger step.
void FitTest::largerIsOfferedOnlyWherePressingItEnlarges() {
    QAction* larger = Find<QAction>("Larger");
    for (int digits = 1; digits <= 40; ++digits) {
        window_->SetZoom(Zoom());
        Solve("1", "-" + QString(digits, '7'), "1");
        while (larger->isEnabled()) {
            const int percent = window_->GetZoom().Percent();
            larger->trigger();
            QVERIFY2(window_->GetZoom().Percent() > percent,
                     qPrintable(QString("b of %1 digits: «Крупнее» offered at %2 %, the window "
                                        "%3 × %4")
                                    .arg(digits)
                                    .arg(percent)
                                    .arg(window_->width())
                                    .arg(window_->height())));
        }
    }
}

void FitTest::SolveTheLongestBlock(const QList<QStringList>& equations) {
    QStringList longest;
    int longestMethod = 0;
    int area = 0;
    for (const QStringList& equation : equations) {
        Solve(equation[0], equation[1], equation[2]);
        for (int m = 0; m < Methods(); ++m) {
            ChooseMethod(m);
            const QSize size = Find("DetailSection")->size();
            if (size.width() * size.height() > area) {
                area = size.width() * size.height();
                longest = equation;
                longestMethod = m;
            }
        }
    }
    Solve(longest[0], longest[1], longest[2]);
    ChooseMethod(longestMethod);
}

const QLabel& FitTest::LastSectionLine() const {
    const QLabel* last = nullptr;
    for (const QLabel* label : Find("DetailSection")->findChildren<QLabel*>()) {
        if (label->objectName().startsWith("DetailLine") &&
            label->isVisibleTo(Find("DetailSection")) &&
            (last == nullptr || label->y() > last->y())) {
            last = label;
        }
    }
    if (last == nullptr) {
        qFatal("the section shows no line");
    }
    return *last;
}

// The longest block the solver writes, among long even-b equations (D₁) and long fractions
// (the general formula), at each step wanted: the working is shown at the step it takes alone,
// whole; the section's view lies inside the window and the screen; its last line scrolls into
// view with the keys.
void FitTest::theLongestBlockScrollsInsideTheScreen() {
    // The view is made only for a section that needs it, none at start.
    QVERIFY(window_->findChild<QScrollArea*>("DetailView") == nullptr);
    const QList<QStringList> equations = {{"2", "-123456788", "987654321,5"},
                                          {"3", "-7", "4"},
                                          {"7", "-1234567,123", "-9876,54321"},
                                          {"2", "4", "-6"}};
    SolveTheLongestBlock(equations);
    const QString longest =
        QString("%1, %2, %3")
            .arg(Find<QLineEdit>("Text1")->text(), Find<QLineEdit>("Text2")->text(),
                 Find<QLineEdit>("Text3")->text());
    QAction* details = Find<QAction>("Details");
    bool scrolled = false;
    for (const int percent : {100, 150, 200}) {
        Zoom wanted;
        while (wanted.Percent() < percent) {
            wanted = wanted.Larger();
        }
        window_->SetZoom(wanted);
        const int shown = window_->GetZoom().Percent();
        details->setChecked(false);
        const int alone = window_->GetZoom().Percent();
        details->setChecked(true);
        const QString at = QString("%1 (%2) at %3 %").arg(longest).arg(MethodShown()).arg(percent);
        QVERIFY2(
            shown == alone,
            qPrintable(
                QString("%1: %2 % shown, the working alone %3 %").arg(at).arg(shown).arg(alone)));
        QCOMPARE(window_->GetZoom().Percent(), shown);
        const QString fault = Fault();
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        const QLabel& last = LastSectionLine();
        auto* view = window_->findChild<QScrollArea*>("DetailView");
        if (view == nullptr || !view->isVisible()) {
            QVERIFY2(window_->rect().contains(InWindow(last)), qPrintable(at));
            continue;
        }
        scrolled = true;
        qInfo("%s: the view %d × %d", qPrintable(at), view->width(), view->height());
        QVERIFY2(view->focusPolicy() & Qt::TabFocus, qPrintable(at));
        const QRect visible(view->viewport()->mapTo(window_.get(), QPoint(0, 0)),
                            view->viewport()->size());
        QVERIFY2(!visible.contains(InWindow(last)), qPrintable(at + ": nothing to scroll"));
        view->setFocus();
        for (int press = 0; press < 100 && !visible.contains(InWindow(last).topLeft()); ++press) {
            QTest::keyClick(view, Qt::Key_PageDown);
        }
        const QRect line = InWindow(last);
        QVERIFY2(visible.top() <= line.top() &&
                     line.top() + last.fontMetrics().height() <= visible.bottom() + 1,
                 qPrintable(QString("%1: the last line at %2 in the view %3..%4")
                                .arg(at)
                                .arg(line.top())
                                .arg(visible.top())
                                .arg(visible.bottom())));
        // The page and the picture hold the section whole, not the part the view shows.
        view->verticalScrollBar()->setValue(0);
        QVERIFY2(PrintedText(*window_).contains(last.text().simplified()), qPrintable(at));
        Find<QAction>("CopyPicture")->trigger();
        const QImage picture = QGuiApplication::clipboard()->image();
        const QRect whole(view->pos() + last.mapTo(Find("DetailSection"), QPoint(0, 0)),
                          QSize(last.width(), last.fontMetrics().height()));
        const qreal ratio = picture.devicePixelRatio();
        QVERIFY2(QRect(QPoint(0, 0), picture.size() / ratio).contains(whole),
                 qPrintable(QString("%1: a picture %2 × %3 without the last line at %4, %5")
                                .arg(at)
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(whole.x())
                                .arg(whole.y())));
        const QColor paper = picture.pixelColor(picture.width() - 1, picture.height() - 1);
        int inked = 0;
        for (int y = static_cast<int>(whole.top() * ratio); y < whole.bottom() * ratio; ++y) {
            for (int x = static_cast<int>(whole.left() * ratio); x < whole.right() * ratio; ++x) {
                inked += picture.pixelColor(x, y) != paper ? 1 : 0;
            }
        }
        QVERIFY2(inked > whole.width(), qPrintable(at + ": the last line not in the picture"));
    }
    // Whole, it holds up to 125 % at most.
    QVERIFY(scrolled);
}

// Each method chosen with the keys at 200 %, where some blocks scroll and some do not: the
// section moves in and out of its view, and the focus stays on the chooser.
void FitTest::aMethodChosenWithTheKeysKeepsTheFocus() {
    Solve("2", "4", "-6");
    window_->SetZoom(Zoom().Larger().Larger().Larger());
    auto* chooser = Find<QComboBox>("MethodChooser");
    QVERIFY(chooser->count() > 2);
    chooser->setFocus();
    bool scrolled = false;
    for (int m = 1; m < chooser->count(); ++m) {
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), m);
        const auto* view = window_->findChild<QScrollArea*>("DetailView");
        scrolled = scrolled || (view != nullptr && view->isVisible());
        QCOMPARE(window_->focusWidget(), chooser);
    }
    QVERIFY(scrolled || !OnTheSmallScreen());
}

QTEST_MAIN(FitTest)
#include "fit_test.moc"
