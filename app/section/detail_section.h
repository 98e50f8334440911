// The «Подробнее:» section under the working: a widget whose layout puts a heading in the style
// of «Решение:» and «Ответ:», one label for each line of the textbook answer, and whatever
// widgets are added below them, one under another, each as large as its text, a quarter of a
// line apart. It shows only what it was given; the labels are made on the first answer that
// needs them, so an unused section costs next to nothing. Each label is a part of the
// solution's ink, so it dims with the working when that is stale.
// Where the equation is solved by more than one method, a chooser under the heading offers them
// ("MethodChooser", the lesson's first, made for the first such answer); the one chosen is shown
// for every later answer it applies to, for the rest of the run, and is what the lines, the copy
// and the page hold.
//   SetAnswer({"Точный ответ: X1 = 4/3;  X2 = 1", …}) -> labels "DetailHeading", "DetailLine1", …
//   Lines() -> {"Подробнее:", "Точный ответ: X1 = 4/3;  X2 = 1", …}; {} with no answer
//   SetAnswer({{VietaConverse, …}, {General, …}}); chooser set to General -> General's lines
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "solver/notation/decimal_separator.h"
#include "solver/section/methods/method.h"
#include "solver/section/section.h"

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace torvilek {

class SolutionInk;

class DetailSection : public QWidget {
    Q_OBJECT

  public:
    // The labels are drawn as the working's `colour` is, through `ink`; hidden at first.
    DetailSection(SolutionInk& ink, const QColor& colour, QWidget* window);

    // The section's lines, as the solve command wrote them; none for a solution without one.
    // True when it made labels, which then need the ink applied. Shows nothing by itself.
    bool SetAnswer(const std::vector<std::string>& lines);
    // The section of a press, written with the method chosen before where it applies, else the
    // lesson's; another is written when it is chosen.
    bool SetAnswer(const Section& section, DecimalSeparator separator);
    bool HasAnswer() const { return !answer_.empty(); }
    // The heading's font and the lines', and the top-left corner of the heading in the window.
    void Place(const QFont& heading, const QFont& lines, QPoint at);
    // Wanted by the menu; shown only while it also has an answer.
    void SetWanted(bool wanted);
    bool IsShown() const { return wanted_ && HasAnswer(); }
    // What its texts and widgets cover on the window when shown.
    QRect Geometry() const;
    // The heading and the lines given; empty when there is no answer.
    QStringList Lines() const;
    // A widget placed under the lines and under whatever was added before.
    void AddBelow(QWidget* widget);
    // The chooser, made later, comes next after `widget` in the window's Tab order.
    void SetTabAfter(QWidget* widget) { tabAfter_ = widget; }

  signals:
    // Another method was chosen: the section's size has changed, and new labels need the ink.
    void MethodChosen();

  private:
    // The chooser's row under the heading, in the lines' font; false when it was made before.
    bool MakeChooser();
    // The section written with its method at `index`, and the chooser at it.
    bool ShowMethod(std::size_t index);
    bool SetLines(const std::vector<std::string>& lines);
    void Choose(int index);
    QLabel* MakeLabel(const QString& name, const QFont& font);
    // Each label as large as its text, then the layout done at once: the window measures it.
    void Layout();

    SolutionInk& ink_;
    QColor colour_;
    QVBoxLayout* layout_;
    QLabel* heading_ = nullptr;
    std::vector<QLabel*> lines_;
    std::vector<std::string> answer_;  // the lines shown
    Section section_;                  // the last given, to write another method from
    DecimalSeparator separator_ = DecimalSeparator::Comma;
    std::vector<Method> methods_;   // section_'s, in the chooser; none without a chooser
    std::optional<Method> chosen_;  // by the pupil, for the rest of the run
    // Made for the first section with more than one method: a combo box is dear to make at start.
    QWidget* chooserRow_ = nullptr;
    QLabel* chooserCaption_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QWidget* tabAfter_ = nullptr;
    QList<QWidget*> below_;
    bool wanted_ = false;
    QFont headingFont_, linesFont_;
};

}  // namespace torvilek
