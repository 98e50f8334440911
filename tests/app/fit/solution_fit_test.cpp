// The fit's choices from measured sizes alone, on a made-up layout whose sizes grow with the
// step: which step is shown for the one wanted, which arrangement is taken, and what
// maximising and restoring want.
#include "app/fit/solution_fit.h"

#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

using torvilek::SolutionFit;
using torvilek::Zoom;
using Arrangement = SolutionFit::Arrangement;

namespace {

// Sizes at 100 %, grown by the step's factor; the arrangement last laid out is kept.
class FakeLayout : public SolutionFit::Layout {
  public:
    QSize under{300, 400};        // the section under the working
    QSize beside{500, 250};       // beside it
    QSize brokenUnder{250, 420};  // the answer over two lines, the section under
    QSize brokenBeside{450, 270};
    QSize room{1024, 768};
    // The working with the section scrolled beside it or under it; unset, as the section whole.
    std::optional<QSize> scrolled;
    bool section = true;
    bool breakable = false;
    bool solved = true;
    Zoom shown;
    Arrangement laid;
    std::vector<Arrangement> tried;

    const Zoom& Shown() const override { return shown; }
    void ApplyZoom(const Zoom& zoom) override { shown = zoom; }
    QSize Arrange(const Arrangement& arrangement) override {
        laid = arrangement;
        tried.push_back(arrangement);
        return Needed();
    }
    QSize Needed() const override {
        if (laid.scrolled && scrolled) {
            return *scrolled * shown.Factor();
        }
        const QSize& base = laid.broken ? (laid.beside ? brokenBeside : brokenUnder)
                                        : (laid.beside ? beside : under);
        return base * shown.Factor();
    }
    QSize Room() const override { return room; }
    QSize TableSize(const Zoom& zoom) const override { return QSize(227, 209) * zoom.Factor(); }
    bool Solved() const override { return solved; }
    bool SectionShown() const override { return section; }
    bool Breakable() const override { return breakable; }
};

Zoom At(int percent) {
    Zoom zoom;
    while (zoom.Percent() < percent) {
        zoom = zoom.Larger();
    }
    return zoom;
}

}  // namespace

class SolutionFitTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheLargestStepUpToTheWanted_data();
    void showsTheLargestStepUpToTheWanted();
    void triesTheArrangementsInTurn();
    void aLargerStepIsTakenOnlyIfItFits();
    void largerIsOfferedOnlyWherePressingItEnlarges_data();
    void largerIsOfferedOnlyWherePressingItEnlarges();
    void restoringWantsTheStepBeforeMaximising();
    void theSectionScrollsBeforeTheStepComesDown_data();
    void theSectionScrollsBeforeTheStepComesDown();
};

void SolutionFitTest::showsTheLargestStepUpToTheWanted_data() {
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("beside");
    // Under: 400 × 1.5 = 600 fits 768 high; beside, 500 × 2 = 1000 fits 1024 wide, 250 × 2 high.
    QTest::newRow("under at 150 %") << 150 << QSize(1024, 768) << 150 << false;
    QTest::newRow("beside at 200 %") << 200 << QSize(1024, 768) << 200 << true;
    QTest::newRow("300 % wanted, 200 % fits") << 300 << QSize(1024, 768) << 200 << true;
    QTest::newRow("taller than wide: never beside") << 300 << QSize(700, 790) << 150 << false;
    QTest::newRow("nothing fits: the smallest") << 200 << QSize(200, 200) << 100 << false;
}

void SolutionFitTest::showsTheLargestStepUpToTheWanted() {
    QFETCH(int, wanted);
    QFETCH(QSize, room);
    QFETCH(int, shown);
    QFETCH(bool, beside);
    FakeLayout layout;
    // Chosen before a press, when only the window's table must fit.
    layout.solved = false;
    SolutionFit fit(layout);
    QVERIFY(fit.Choose(At(wanted)));
    layout.solved = true;
    layout.room = room;
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), shown);
    QCOMPARE(layout.laid.beside, beside);
    // The step wanted stays wanted: a smaller solution goes back up to it.
    QCOMPARE(fit.Wanted().Percent(), wanted);
    layout.under = layout.beside = {100, 100};
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), wanted);
}

void SolutionFitTest::triesTheArrangementsInTurn() {
    FakeLayout layout;
    layout.breakable = true;
    layout.under = layout.beside = layout.brokenUnder = {2000, 2000};
    SolutionFit fit(layout);
    fit.Fit();
    const std::vector<Arrangement> order = {
        {false, false}, {false, true}, {true, false}, {true, true}};
    QVERIFY(layout.tried.size() >= order.size());
    QVERIFY(std::equal(order.begin(), order.end(), layout.tried.begin()));
    QVERIFY(layout.laid.broken && layout.laid.beside);
    // Without the section nothing is tried beside; an answer that cannot break is not broken.
    layout.tried.clear();
    layout.section = false;
    layout.breakable = false;
    fit.Fit();
    for (const Arrangement& tried : layout.tried) {
        QVERIFY(!tried.beside && !tried.broken);
    }
}

void SolutionFitTest::aLargerStepIsTakenOnlyIfItFits() {
    FakeLayout layout;
    SolutionFit fit(layout);
    fit.Fit();
    for (int percent : {125, 150, 200}) {
        QVERIFY(fit.CanEnlarge());
        QVERIFY(fit.Choose(layout.shown.Larger()));
        fit.Fit();
        QCOMPARE(layout.shown.Percent(), percent);
    }
    QVERIFY(!fit.CanEnlarge());
    QVERIFY(!fit.Choose(layout.shown.Larger()));
    QCOMPARE(fit.Wanted().Percent(), 200);
    // The trial is undone.
    QCOMPARE(layout.shown.Percent(), 200);
    QVERIFY(fit.Choose(layout.shown.Smaller()));
    // Before a press only the table must fit.
    layout.solved = false;
    layout.under = layout.beside = {5000, 5000};
    QVERIFY(fit.Choose(Zoom::Largest()));
}

void SolutionFitTest::largerIsOfferedOnlyWherePressingItEnlarges_data() {
    QTest::addColumn<int>("roomHeight");
    QTest::addColumn<bool>("offered");
    // At 150 % the solution is 600 high; at 200 % it would be 800.
    QTest::newRow("far from the edge") << 1000 << true;
    QTest::newRow("just room") << 800 << true;
    QTest::newRow("a few pixels short") << 795 << false;
    QTest::newRow("a twentieth short") << 760 << false;
    QTest::newRow("a tenth short") << 720 << false;
}

// Near the room's edge the next step is tried rather than guessed: «Крупнее» is offered only
// where pressing it shows the next step, and greyed where pressing it would change nothing.
void SolutionFitTest::largerIsOfferedOnlyWherePressingItEnlarges() {
    QFETCH(int, roomHeight);
    QFETCH(bool, offered);
    FakeLayout layout;
    layout.section = false;
    layout.room = {2000, roomHeight};
    SolutionFit fit(layout);
    QVERIFY(fit.Choose(At(150)));
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), 150);
    QCOMPARE(fit.CanEnlarge(), offered);
    QCOMPARE(layout.shown.Percent(), 150);
    QCOMPARE(fit.Choose(layout.shown.Larger()), offered);
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), offered ? 200 : 150);
}

void SolutionFitTest::restoringWantsTheStepBeforeMaximising() {
    FakeLayout layout;
    SolutionFit fit(layout);
    QVERIFY(fit.Choose(At(125)));
    fit.Fit();
    fit.Maximised();
    layout.room = {3000, 3000};
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), 300);
    fit.Restored();
    layout.room = {1024, 768};
    QCOMPARE(fit.Wanted().Percent(), 125);
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), 125);
}

void SolutionFitTest::theSectionScrollsBeforeTheStepComesDown_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("beside");
    // The working alone, 240 × 209 at 100 %, fits 300 % on 1024 × 768; the section whole, 200 %.
    QTest::newRow("beside, wider than tall") << QSize(1024, 768) << 300 << true;
    QTest::newRow("under, taller than wide") << QSize(760, 790) << 300 << false;
    QTest::newRow("the working too wide for 300 %") << QSize(700, 640) << 250 << true;
}

void SolutionFitTest::theSectionScrollsBeforeTheStepComesDown() {
    QFETCH(QSize, room);
    QFETCH(int, shown);
    QFETCH(bool, beside);
    FakeLayout layout;
    layout.scrolled = QSize(240, 209);
    layout.room = room;
    SolutionFit fit(layout);
    // Maximised, the largest step is wanted whether it fits or not.
    fit.Maximised();
    fit.Fit();
    QCOMPARE(layout.shown.Percent(), shown);
    QVERIFY(layout.laid.scrolled);
    QCOMPARE(layout.laid.beside, beside);
    // At a step the whole arrangements are tried before the scrolled ones.
    QVERIFY(!layout.tried.front().scrolled);
    // A section that fits whole is not scrolled.
    layout.scrolled.reset();
    layout.under = layout.beside = {100, 100};
    fit.Fit();
    QVERIFY(!layout.laid.scrolled);
}

QTEST_APPLESS_MAIN(SolutionFitTest)
#include "solution_fit_test.moc"
