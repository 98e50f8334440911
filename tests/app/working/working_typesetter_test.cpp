// The working's typesetting on labels of its own, without a window: where the answer breaks,
// that a broken answer and the credit line under it come back whole, and where the
// discriminant's exponent goes.
#include "app/working/working_typesetter.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/window/label_text.h"
#include "app/window/line_widget.h"
#include "solver/working/solve_command.h"
#include "tests/app/test_screen.h"
#include "window/window_model.h"
#include "window/working_rows.h"

using torvilek::WindowModel;
using torvilek::WorkingRows;
using torvilek::WorkingTypesetter;

namespace {

const torvilek::TwipScale kScale{96, 96};
constexpr int kScreenWidth = 1920;
// The answer and discriminant lines as a press on the first texts, 1, 7, 12, writes them.
const std::string kAnswer = "X1  =  -3,    X2  =  -4";
const std::size_t kAfterFirstRoot = kAnswer.find(',') + 1;
const std::string kDiscriminant = "D  =  7 - 4 * 1 * (12) = 1";
const std::size_t kAfterB = kDiscriminant.find('7') + 1;  // the square follows b

// The working's widgets as bare labels and lines, the answer and credit line where the model
// puts them.
struct Working {
    explicit Working(const WindowModel& model) {
        const auto label = [this] { return new QLabel(&parent); };
        widgets.discriminant = label();
        widgets.exponent = label();
        for (WorkingTypesetter::RootRow& row : widgets.roots) {
            row = {label(), new torvilek::LineWidget(QLine(), Qt::black, &parent), label(), label(),
                   label()};
        }
        widgets.answer = label();
        widgets.credit = label();
        torvilek::DrawLabel(*widgets.answer, model.Get(WorkingRows::kAnswer), kScale, kScreenWidth);
        torvilek::DrawLabel(*widgets.credit, model.Get(WorkingRows::kCredit), kScale, kScreenWidth);
        typesetter = std::make_unique<WorkingTypesetter>(model, widgets);
    }

    QWidget parent;
    WorkingTypesetter::Widgets widgets{};
    std::unique_ptr<WorkingTypesetter> typesetter;
};

int CreditTop(const WindowModel& model) {
    return kScale.Y(model.Get(WorkingRows::kCredit).top);
}

}  // namespace

class WorkingTypesetterTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { UseTestScreen(); }

  private slots:
    void answerLines_data();
    void answerLines();
    void brokenAnswerComesBackWhole();
    void answerWithoutBreakStaysWhole();
    void exponentFollowsItsBase();
    void captionsAreTheSolversOwn();
};

void WorkingTypesetterTest::answerLines_data() {
    QTest::addColumn<std::size_t>("at");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("after the first root")
        << kAfterFirstRoot << QStringList{"X1  =  -3,", "X2  =  -4"};
    QTest::newRow("never") << std::size_t{0} << QStringList();
    QTest::newRow("at the end") << kAnswer.size() << QStringList();
    QTest::newRow("past the end") << kAnswer.size() + 1 << QStringList();
}

void WorkingTypesetterTest::answerLines() {
    QFETCH(std::size_t, at);
    QFETCH(QStringList, lines);
    const auto split = WorkingTypesetter::AnswerLines(kAnswer, at);
    QCOMPARE(split.has_value(), !lines.isEmpty());
    if (split) {
        QCOMPARE((QStringList{(*split)[0], (*split)[1]}), lines);
    }
}

// Broken twice, the credit line moves down one line, not two; unbroken, all is as drawn.
void WorkingTypesetterTest::brokenAnswerComesBackWhole() {
    WindowModel model;
    model.SetCaption(WorkingRows::kAnswer, kAnswer);
    Working working(model);
    QLabel& answer = *working.widgets.answer;
    const QRect whole = answer.geometry();
    const int line = QFontMetrics(answer.font()).height();
    working.typesetter->SetAnswerBreak(kAfterFirstRoot);
    QVERIFY(working.typesetter->Breakable());

    for (int time = 0; time < 2; ++time) {
        working.typesetter->BreakAnswer(true, kScale, kScreenWidth);
        QCOMPARE(answer.text(), QString("X1  =  -3,\nX2  =  -4"));
        QCOMPARE(answer.height(), 2 * line);
        QVERIFY(answer.width() < whole.width());
        QCOMPARE(working.widgets.credit->y(), CreditTop(model) + line);
    }
    working.typesetter->BreakAnswer(false, kScale, kScreenWidth);
    QCOMPARE(answer.text(), QString::fromStdString(kAnswer));
    QCOMPARE(answer.geometry(), whole);
    QCOMPARE(working.widgets.credit->y(), CreditTop(model));
}

void WorkingTypesetterTest::answerWithoutBreakStaysWhole() {
    WindowModel model;
    model.SetCaption(WorkingRows::kAnswer, kAnswer);
    Working working(model);
    QVERIFY(!working.typesetter->Breakable());
    const QRect whole = working.widgets.answer->geometry();
    working.typesetter->BreakAnswer(true, kScale, kScreenWidth);
    QCOMPARE(working.widgets.answer->geometry(), whole);
    QCOMPARE(working.widgets.credit->y(), CreditTop(model));
}

// The exponent's left edge is where the text before it ends, whatever the label's font.
void WorkingTypesetterTest::exponentFollowsItsBase() {
    WindowModel model;
    Working working(model);
    QLabel& exponent = *working.widgets.exponent;
    exponent.move(3, 4);
    working.typesetter->PlaceExponent(kScale);
    QCOMPARE(exponent.pos(), QPoint(3, 4));  // no discriminant line yet: left alone

    model.SetCaption(WorkingRows::kDiscriminant, kDiscriminant);
    model.SetExponentAfter(WorkingRows::kDiscriminant, kAfterB);
    QLabel& discriminant = *working.widgets.discriminant;
    QFont font = discriminant.font();
    font.setPointSize(24);
    discriminant.setFont(font);
    discriminant.move(40, 50);
    working.typesetter->PlaceExponent(kScale);
    QCOMPARE(exponent.x(), 40 + QFontMetrics(font).horizontalAdvance("D  =  7"));
    QCOMPARE(exponent.y(), kScale.Y(model.Get(WorkingRows::kExponent).top));
}

// The captions above are those a press on the window's first texts writes, its break too.
void WorkingTypesetterTest::captionsAreTheSolversOwn() {
    WindowModel model;
    torvilek::SolveCommand command(model, torvilek::DecimalSeparator::Point);
    command.Run();
    QCOMPARE(model.ReadCaption(WorkingRows::kAnswer), kAnswer);
    QCOMPARE(command.AnswerBreak(), kAfterFirstRoot);
    QCOMPARE(model.ReadCaption(WorkingRows::kDiscriminant), kDiscriminant);
    QCOMPARE(model.Get(WorkingRows::kDiscriminant).exponentAfter, kAfterB);
}

QTEST_MAIN(WorkingTypesetterTest)
#include "working_typesetter_test.moc"
