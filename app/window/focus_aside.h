// While it lives nothing in the window has the focus, so nothing draws a text cursor, focus
// frame or selection: for pictures and pages of the window. Then the focus comes back, and a
// box's cursor and selection with it, the same way round (the cursor at the end the pupil
// moved).
#pragma once

class QLineEdit;
class QWidget;

namespace torvilek {

class FocusAside {
  public:
    explicit FocusAside(QWidget& window);
    ~FocusAside();
    FocusAside(const FocusAside&) = delete;
    FocusAside& operator=(const FocusAside&) = delete;

  private:
    QWidget* focused_;
    QLineEdit* box_;
    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

}  // namespace torvilek
