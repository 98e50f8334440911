// A straight one-pixel line between two points of the window, in one colour; the widget covers
// just the box the two end points span.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace torvilek {

class LineWidget : public QWidget {
  public:
    LineWidget(const QLine& line, const QColor& colour, QWidget* parent = nullptr);

    void SetColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLine line_;  // in the widget's own coordinates
    QColor colour_;
};

}  // namespace torvilek
