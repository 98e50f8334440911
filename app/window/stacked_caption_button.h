// A push button too narrow for its caption on one line: it draws the caption one letter under
// another, centred, so the whole word reads down the strip. Its text stays the whole caption
// for the accessibility tree. Enter (the main key or the keypad's) presses it while it has the
// focus, as Space does.
#pragma once

#include <QPushButton>

namespace torvilek {

class StackedCaptionButton : public QPushButton {
    Q_OBJECT
  public:
    explicit StackedCaptionButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvilek
