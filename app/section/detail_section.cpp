/*
 * Keeps a written answer on screen as a column of labels that grows on demand and is reused from
 * one answer to the next. Both ways of giving an answer, and a pick in the chooser, end in
 * SetLines, which stores the text, fills the labels and lays the column out at once. From top to
 * bottom the layout holds the heading, the chooser's row, the lines and the added widgets; new
 * labels keep that order by counting back from the end past the added widgets. Geometry and Lines
 * then answer from the stored text and the finished layout.
 */
#include "app/section/detail_section.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ink/solution_ink.h"
#include "app/ink/text_ink.h"
#include "app/window/model_text.h"
#include "solver/section/section_writer.h"

namespace torvilek {

namespace {

// A row is a quarter of a line taller than its text: closer, the rows of fractions and radicals
// run together. A line holds a few hundred characters at most, so it is measured whole.
void FitText(QLabel& label) {
    const QFontMetrics metrics(label.font());
    // Multiplied before dividing, as the arithmetic is whole: a line spacing of 18 gives 90 / 4 =
    // 22 pixels.
    const int row = metrics.lineSpacing() * 5 / 4;
    label.setFixedSize(InkWidth(metrics, label.text()), row);
}

// The text's own box in the window: the row less its gap below.
QRect TextIn(const QWidget& window, const QLabel& label) {
    return QRect(label.mapTo(&window, QPoint(0, 0)),
                 QSize(label.width(), QFontMetrics(label.font()).height()));
}

}  // namespace

DetailSection::DetailSection(SolutionInk& ink, const QColor& colour, QWidget* window)
    : QWidget(window), ink_(ink), colour_(colour), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("DetailSection"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The section always takes its layout's size hint, so activating the layout in Layout() also
    // resizes the widget.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    hide();
}

bool DetailSection::MakeChooser() {
    if (chooser_ != nullptr) {
        return false;
    }
    chooserRow_ = new QWidget(this);
    chooserRow_->setObjectName(QStringLiteral("MethodRow"));
    chooserRow_->hide();
    chooserCaption_ = new QLabel(QStringLiteral("Способ решения:"), chooserRow_);
    chooserCaption_->setObjectName(QStringLiteral("MethodCaption"));
    chooserCaption_->setFont(linesFont_);
    chooser_ = new QComboBox(chooserRow_);
    chooserCaption_->setBuddy(chooser_);
    chooser_->setObjectName(QStringLiteral("MethodChooser"));
    chooser_->setAccessibleName(QStringLiteral("Способ решения"));
    chooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chooser_->setFont(linesFont_);
    auto* row = new QHBoxLayout(chooserRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chooserCaption_);
    row->addWidget(chooser_);
    row->addStretch();
    ink_.Add(chooserCaption_, colour_);
    // Qt emits activated only for a choice made by the user, so setting the index from code never
    // reaches Choose.
    connect(chooser_, &QComboBox::activated, this, &DetailSection::Choose);
    // Read only here: the widget given to SetTabAfter counts only if it was set before the chooser
    // is made.
    if (tabAfter_ != nullptr) {
        QWidget::setTabOrder(tabAfter_, chooser_);
    }
    // Under the heading, above the lines; a heading made later puts it there itself.
    if (heading_ != nullptr) {
        layout_->insertWidget(layout_->indexOf(heading_) + 1, chooserRow_, 0, Qt::AlignLeft);
    }
    return true;
}

// With a heading, two lines and one added widget in the layout, the index is 4 - 1 = 3: after the
// second line, before the widget.
QLabel* DetailSection::MakeLabel(const QString& name, const QFont& font) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    // Keeps Qt from taking signs such as < in an answer for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    // Under the lines made before it and above whatever was added below them.
    layout_->insertWidget(layout_->count() - static_cast<int>(below_.size()), label, 0,
                          Qt::AlignLeft);
    ink_.Add(label, colour_);
    return label;
}

bool DetailSection::SetAnswer(const std::vector<std::string>& lines) {
    // An empty list makes Choose refuse every index. The pupil's choice in chosen_ stays, so a
    // later section that offers that method still opens with it.
    methods_.clear();
    section_ = Section();
    if (chooser_ != nullptr) {
        chooser_->clear();
        chooserRow_->hide();
    }
    return SetLines(lines);
}

bool DetailSection::SetAnswer(const Section& section, DecimalSeparator separator) {
    if (!section.methods) {
        return SetAnswer(WrittenSection(section, separator));
    }
    section_ = section;
    separator_ = separator;
    methods_ = section.methods->methods;
    // Stays 0, the first method, when nothing was chosen yet or the chosen method is not offered
    // here. With {VietaConverse, General} and General chosen it becomes 1.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < methods_.size(); ++i) {
        if (chosen_ == methods_[i]) {
            shown = i;
        }
    }
    // Made for the first section that offers a choice, not at start: many runs never need it.
    const bool made = methods_.size() > 1 && MakeChooser();
    if (chooser_ != nullptr) {
        // Refilling moves the current index several times; the blocker keeps those changes from
        // any listener.
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        for (const Method method : methods_) {
            chooser_->addItem(Q(std::string(MethodName(method))));
        }
        chooserRow_->setVisible(methods_.size() > 1);
    }
    // ShowMethod stands first because || stops at a true left side: the other way round, a chooser
    // just made would leave the lines unwritten.
    return ShowMethod(shown) || made;
}

// The index must lie within methods_, as it is not checked here. The section is written afresh
// from the stored copy, so nothing is solved again.
bool DetailSection::ShowMethod(std::size_t index) {
    if (chooser_ != nullptr) {
        const QSignalBlocker quiet(chooser_);
        chooser_->setCurrentIndex(static_cast<int>(index));
    }
    return SetLines(WrittenSection(section_, separator_, methods_[index]));
}

void DetailSection::Choose(int index) {
    // A combo box uses -1 for no item, and the cast to an unsigned type is sound only once
    // negatives are ruled out.
    if (index < 0 || static_cast<std::size_t>(index) >= methods_.size()) {
        return;
    }
    chosen_ = methods_[static_cast<std::size_t>(index)];
    ShowMethod(static_cast<std::size_t>(index));
    // Emitted after the lines are laid out, so a listener can measure the section at its new size.
    emit MethodChosen();
}

bool DetailSection::SetLines(const std::vector<std::string>& lines) {
    bool made = false;
    // On the first answer with a choice the chooser is made before the heading, so its row waits
    // outside the layout until this step puts it in.
    if (heading_ == nullptr && !lines.empty()) {
        heading_ = MakeLabel(QStringLiteral("DetailHeading"), headingFont_);
        heading_->setText(QStringLiteral("Подробнее:"));
        heading_->setAccessibleName(heading_->text());
        // The chooser under the heading, above the lines.
        if (chooserRow_ != nullptr) {
            layout_->insertWidget(layout_->count() - static_cast<int>(below_.size()), chooserRow_,
                                  0, Qt::AlignLeft);
        }
        made = true;
    }
    // Labels are only ever added. After an answer of five lines, one of three leaves the fourth
    // and fifth emptied and hidden, ready for a longer one.
    while (lines_.size() < lines.size()) {
        lines_.push_back(
            MakeLabel(QStringLiteral("DetailLine%1").arg(lines_.size() + 1), linesFont_));
        made = true;
    }
    // Stored before Layout, which reads it to decide how many labels to fit and whether the
    // section shows.
    answer_ = lines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QString text = i < answer_.size() ? Q(answer_[i]) : QString();
        lines_[i]->setText(text);
        lines_[i]->setAccessibleName(text);
        lines_[i]->setVisible(i < answer_.size());
    }
    Layout();
    return made;
}

// The fonts are remembered as well as applied, since labels and the chooser made later take theirs
// from here.
void DetailSection::Place(const QFont& heading, const QFont& lines, QPoint at) {
    headingFont_ = heading;
    linesFont_ = lines;
    if (heading_ != nullptr) {
        heading_->setFont(heading);
    }
    for (QLabel* label : lines_) {
        label->setFont(lines);
    }
    if (chooser_ != nullptr) {
        chooserCaption_->setFont(lines);
        chooser_->setFont(lines);
    }
    move(at);
    Layout();
}

void DetailSection::SetWanted(bool wanted) {
    wanted_ = wanted;
    Layout();
}

void DetailSection::Layout() {
    if (heading_ != nullptr) {
        FitText(*heading_);
    }
    // A quarter of a line under the chooser, as under each row.
    if (chooserRow_ != nullptr) {
        chooserRow_->layout()->setContentsMargins(0, 0, 0,
                                                  QFontMetrics(linesFont_).lineSpacing() / 4);
    }
    // Bounded by the answer, not the labels: SetLines ensures there are at least as many labels as
    // lines.
    for (std::size_t i = 0; i < answer_.size(); ++i) {
        FitText(*lines_[i]);
    }
    // A widget below may have changed its size hint without saying so.
    for (QWidget* widget : below_) {
        widget->updateGeometry();
    }
    setVisible(IsShown());
    // Invalidating drops the cached sizes and activating lays out now instead of on a later event,
    // so positions can be read as soon as this returns.
    layout_->invalidate();
    layout_->activate();
}

// An answer with lines implies a heading, so heading_ is not null past the first check. The result
// is in window coordinates, and scrolling the section moves it.
QRect DetailSection::Geometry() const {
    if (!IsShown()) {
        return {};
    }
    // The window, also while a scroll area holds the section.
    const QWidget& window = *this->window();
    QRect covered = TextIn(window, *heading_);
    // Asks whether the row would show within the section, which does not depend on the window
    // itself being on screen yet.
    if (chooserRow_ != nullptr && chooserRow_->isVisibleTo(this)) {
        covered |= QRect(chooserRow_->mapTo(&window, QPoint(0, 0)), chooserRow_->size());
    }
    for (std::size_t i = 0; i < answer_.size(); ++i) {
        covered |= TextIn(window, *lines_[i]);
    }
    for (const QWidget* widget : below_) {
        covered |= QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }
    return covered;
}

QStringList DetailSection::Lines() const {
    if (answer_.empty()) {
        return {};
    }
    // From the lines given, not read back from the labels.
    QStringList lines = {heading_->text()};
    for (const std::string& line : answer_) {
        lines.append(Q(line));
    }
    return lines;
}

void DetailSection::AddBelow(QWidget* widget) {
    widget->setParent(this);
    layout_->addWidget(widget, 0, Qt::AlignLeft);
    // Giving a widget a new parent hides it, so it has to be shown again.
    widget->show();
    // The count of below_ must match the widgets at the layout's end, or later labels would be
    // inserted in the wrong place.
    below_.append(widget);
    Layout();
}

}  // namespace torvilek
