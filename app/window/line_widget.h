// A straight line between two points of the window, in one colour and a whole number of pixels
// thick; the widget covers just the box the line spans. The colour is its palette's text colour,
// as a label's is, so whatever recolours the working's texts recolours its lines alike.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace torvilek {

class LineWidget : public QWidget {
    Q_OBJECT
  public:
    LineWidget(const QLine& line, const QColor& colour, QWidget* parent = nullptr);

    // The line in the parent's coordinates; a thicker line grows down, or right when upright.
    void SetLine(const QLine& line, int thickness);
    void SetColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLine line_;  // in the widget's own coordinates
    int thickness_ = 1;
};

}  // namespace torvilek
