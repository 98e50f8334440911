// The «Подробнее:» section under the working: a heading in the style of «Решение:» and
// «Ответ:», one label for each line of the textbook answer the solve command stated, and under
// the lines whatever widgets are added below them. Its labels are the window's own children,
// placed by hand as the working's are, so the window's rules for its labels (no two texts on
// one pixel, every text whole) hold for them too. It shows only what it was given; the labels
// are made on the first answer that needs them, so an unused section costs next to nothing.
// Each label is a part of the solution's ink, so it dims with the working when that is stale.
//   SetAnswer({"Точный ответ: X1 = 4/3;  X2 = 1", …}) -> labels "DetailHeading", "DetailLine1", …
//   Lines() -> {"Подробнее:", "Точный ответ: X1 = 4/3;  X2 = 1", …}; {} with no answer
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace torvilek {

class SolutionInk;

class DetailSection : public QObject {
    Q_OBJECT

  public:
    // The labels go on `window`, drawn as the working's `colour` is, through `ink`.
    DetailSection(SolutionInk& ink, const QColor& colour, QWidget* window);

    // True when it made labels, which then need the ink applied. Shows nothing by itself.
    bool SetAnswer(const std::vector<std::string>& lines);
    bool HasAnswer() const { return shown_ > 0; }
    // The heading's font and the lines', and the top-left corner of the heading.
    void Place(const QFont& heading, const QFont& lines, QPoint at);
    // Shown only while it has an answer.
    void SetVisible(bool visible);
    bool IsVisible() const { return visible_ && HasAnswer(); }
    // What it covers on the window when shown.
    QRect Geometry() const;
    // The heading and the lines as shown; empty when there is no answer.
    QStringList Lines() const;
    // A widget of the window placed under the lines and under whatever was added before.
    void AddBelow(QWidget* widget);

  private:
    QLabel* MakeLabel(const QString& name, const QFont& font);
    void Layout();

    SolutionInk& ink_;
    QColor colour_;
    QWidget* window_;
    QLabel* heading_ = nullptr;
    std::vector<QLabel*> lines_;
    QList<QWidget*> below_;
    std::size_t shown_ = 0;
    bool visible_ = false;
    QFont headingFont_, linesFont_;
    QPoint at_;
};

}  // namespace torvilek
