/*
 * Moves labels and bars on from the places the model gives them. The fraction and answer steps
 * start again from the model's positions, not from their own last result, so repeated calls don't
 * add up their shifts. Root label widths are read from the widgets, which must therefore already
 * have their current text and size. FractionLayout does the arithmetic for the fractions; the code
 * here only gathers its input and applies its output.
 */
#include "app/working/working_typesetter.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cassert>

#include "app/window/label_text.h"
#include "app/window/line_widget.h"
#include "app/window/model_text.h"
#include "app/window/twip_line.h"
#include "app/working/fraction_layout.h"

namespace torvilek {

// The model is kept by reference and must outlive this object; the widget pointers are copied.
WorkingTypesetter::WorkingTypesetter(const WindowModel& model, const Widgets& widgets)
    : model_(model), widgets_(widgets) {
    assert(widgets_.discriminant != nullptr && widgets_.exponent != nullptr &&
           widgets_.answer != nullptr && widgets_.credit != nullptr);
}

std::optional<std::array<QString, 2>> WorkingTypesetter::AnswerLines(const std::string& caption,
                                                                     std::size_t at) {
    // A caption of exactly `at` bytes also gives none, since its second line would be empty.
    if (at == 0 || caption.size() <= at) {
        return std::nullopt;
    }
    return std::array<QString, 2>{Q(caption.substr(0, at)), Q(caption.substr(at)).trimmed()};
}

void WorkingTypesetter::PlaceExponent(const TwipScale& scale) {
    const Control& control = model_.Get(WorkingRows::kDiscriminant);
    if (control.exponentAfter == 0) {
        return;  // no discriminant line written yet
    }
    const QString through = Q(control.caption.substr(0, control.exponentAfter));
    const QLabel& discriminant = *widgets_.discriminant;
    // Measured from the label's current x, so the discriminant label must be placed before this
    // runs.
    const int x = discriminant.x() + QFontMetrics(discriminant.font()).horizontalAdvance(through);
    widgets_.exponent->move(x, scale.Y(model_.Get(WorkingRows::kExponent).top));
}

void WorkingTypesetter::TypesetFractions(const TwipScale& scale, int thickness) {
    std::array<FractionLayout::Fraction, WorkingRows::kRoots.size()> table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const WorkingRows::Root& row = WorkingRows::kRoots[i];
        const QLine bar = TwipLine(model_.Get(row.bar), scale);
        table[i] = {bar.x1(),
                    bar.x2(),
                    scale.X(model_.Get(row.numerator).left),
                    widgets_.roots[i].numerator->width(),
                    scale.X(model_.Get(row.denominator).left),
                    widgets_.roots[i].denominator->width()};
    }
    // The first row's gap between bar and equals sign serves as the margin for both rows.
    const WorkingRows::Root& first = WorkingRows::kRoots.front();
    const int margin =
        scale.X(model_.Get(first.equals).left) - TwipLine(model_.Get(first.bar), scale).x2();
    const FractionLayout layout = FractionLayout::Typeset(table, margin);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const WorkingRows::Root& row = WorkingRows::kRoots[i];
        const FractionLayout::Fraction& placed = layout.fractions[i];
        // Rebuilt from the model so that only the right end differs from the table's bar.
        QLine bar = TwipLine(model_.Get(row.bar), scale);
        bar.setP2(QPoint(placed.barRight, bar.y2()));
        const RootRow& widgets = widgets_.roots[i];
        widgets.bar->SetLine(bar, thickness);
        widgets.numerator->move(placed.numeratorLeft, widgets.numerator->y());
        widgets.denominator->move(placed.denominatorLeft, widgets.denominator->y());
        widgets.equals->move(scale.X(model_.Get(row.equals).left) + layout.shift,
                             widgets.equals->y());
        widgets.value->move(scale.X(model_.Get(row.value).left) + layout.shift, widgets.value->y());
    }
}

// The answer line in two, the second under the first; the credit line below them moves down
// by that line.
void WorkingTypesetter::BreakAnswer(bool broken, const TwipScale& scale, int screenWidth) {
    const Control& control = model_.Get(WorkingRows::kAnswer);
    QLabel& answer = *widgets_.answer;
    // A line break in the text marks an earlier broken answer, which is redrawn from the model's
    // caption before anything else.
    if (answer.text().contains(QLatin1Char('\n'))) {
        DrawLabel(answer, control, scale, screenWidth);
        answer.setVisible(control.visible);
    }
    const Control& creditControl = model_.Get(WorkingRows::kCredit);
    QLabel& credit = *widgets_.credit;
    // Back to the model's place first, or each broken answer would push the credit line one line
    // further down.
    credit.move(scale.X(creditControl.left), scale.Y(creditControl.top));
    const std::optional<std::array<QString, 2>> lines = AnswerLines(control.caption, answerBreak_);
    // Leaving here is enough for an unbroken answer, as the steps above have already restored both
    // labels.
    if (!broken || !lines) {
        return;
    }
    const auto& [first, second] = *lines;
    const QFontMetrics metrics(answer.font());
    const int wide =
        std::max(TextWidth(metrics, first, screenWidth), TextWidth(metrics, second, screenWidth));
    answer.setText(first + QLatin1Char('\n') + second);
    answer.resize(wide, 2 * metrics.height());
    // One line height is added because the answer grew from one line to two.
    credit.move(credit.x(), credit.y() + metrics.height());
}

}  // namespace torvilek
