/*
 * Keeps a column of labels placed by hand: a heading, the answer's lines, then the added widgets.
 * Each setter stores its part of the state (texts, fonts, corner, visibility) and ends in Layout,
 * which works out all positions and visibility anew, so the setters may come in any order. Labels
 * are kept once made, and shown_ tells how many of them the present answer uses.
 */
#include "detail_section.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "solution_ink.h"
#include "text_ink.h"

namespace torvilek {

namespace {

// A line holds a few hundred characters at most, so it is measured whole.
QSize TextSize(const QFontMetrics& metrics, const QString& text) {
    return {InkWidth(metrics, text), metrics.height()};
}

}  // namespace

DetailSection::DetailSection(SolutionInk& ink, const QColor& colour, QWidget* window)
    : QObject(window), ink_(ink), colour_(colour), window_(window) {
    setObjectName(QStringLiteral("DetailSection"));
}

QLabel* DetailSection::MakeLabel(const QString& name, const QFont& font) {
    auto* label = new QLabel(window_);
    label->setObjectName(name);
    // Plain text, so that a «<» in an answer is not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->hide();
    ink_.Add(label, colour_);
    return label;
}

bool DetailSection::SetAnswer(const std::vector<std::string>& answer) {
    bool made = false;
    if (heading_ == nullptr && !answer.empty()) {
        heading_ = MakeLabel(QStringLiteral("DetailHeading"), headingFont_);
        heading_->setText(QStringLiteral("Подробнее:"));
        heading_->setAccessibleName(heading_->text());
        made = true;
    }
    // Labels are only ever added: when two lines follow an answer of five, three labels stay as
    // spares for a longer answer.
    while (lines_.size() < answer.size()) {
        lines_.push_back(
            MakeLabel(QStringLiteral("DetailLine%1").arg(lines_.size() + 1), linesFont_));
        made = true;
    }
    shown_ = answer.size();
    // Runs over the spare labels too, so that none keeps the text or accessible name of an earlier
    // answer.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QString text = i < shown_ ? QString::fromStdString(answer[i]) : QString();
        lines_[i]->setText(text);
        lines_[i]->setAccessibleName(text);
    }
    Layout();
    return made;
}

void DetailSection::Place(const QFont& heading, const QFont& lines, QPoint at) {
    headingFont_ = heading;
    linesFont_ = lines;
    at_ = at;
    if (heading_ != nullptr) {
        heading_->setFont(heading);
    }
    for (QLabel* label : lines_) {
        label->setFont(lines);
    }
    Layout();
}

void DetailSection::SetVisible(bool visible) {
    visible_ = visible;
    Layout();
}

// One row under another, each as large as its text, a quarter of a line apart: closer, the
// rows of fractions and radicals run together.
void DetailSection::Layout() {
    const bool shown = IsVisible();
    int y = at_.y();
    const auto put = [&](QLabel* label) {
        label->setGeometry(
            QRect(QPoint(at_.x(), y), TextSize(QFontMetrics(label->font()), label->text())));
        // Multiplied before it is divided, in whole numbers: a line spacing of 21 gives 105 / 4 =
        // 26, where 5 / 4 alone would be 1.
        y += QFontMetrics(label->font()).lineSpacing() * 5 / 4;
    };
    if (heading_ != nullptr) {
        put(heading_);
        heading_->setVisible(shown);
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i < shown_) {
            put(lines_[i]);
        }
        lines_[i]->setVisible(shown && i < shown_);
    }
    // A widget keeps its own size, and its height is read now: if it changes later, the widgets
    // under it move only at the next Layout.
    for (QWidget* widget : below_) {
        widget->move(at_.x(), y);
        widget->setVisible(shown);
        y += widget->height();
    }
}

QRect DetailSection::Geometry() const {
    if (!IsVisible()) {
        return {};
    }
    // The heading exists here, as a visible section has an answer and the first answer that is not
    // empty made it.
    QRect covered = heading_->geometry();
    // Spare labels are left out: Layout does not place them, so they still have the geometry of an
    // earlier answer.
    for (std::size_t i = 0; i < shown_; ++i) {
        covered |= lines_[i]->geometry();
    }
    for (const QWidget* widget : below_) {
        covered |= widget->geometry();
    }
    return covered;
}

QStringList DetailSection::Lines() const {
    // Visibility does not count: a section hidden by SetVisible still returns its texts.
    if (shown_ == 0) {
        return {};
    }
    QStringList lines = {heading_->text()};
    for (std::size_t i = 0; i < shown_; ++i) {
        lines.append(lines_[i]->text());
    }
    return lines;
}

void DetailSection::AddBelow(QWidget* widget) {
    // A widget given a new parent is hidden by Qt; Layout shows it again if the section is
    // visible.
    widget->setParent(window_);
    below_.append(widget);
    Layout();
}

}  // namespace torvilek
