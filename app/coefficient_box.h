// A one-line box for a coefficient. While it does not have the keyboard focus it shows the
// beginning of its text, so a sign the pupil typed stays in sight however long the text is;
// taking the focus back from another window puts the cursor where it was.
//   «-12345678901234567890», focus moved to the button -> the box shows «-1234567…»
#pragma once

#include <QLineEdit>

namespace torvilek {

class CoefficientBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit CoefficientBox(const QString& text, QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void ShowBeginning();

    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

}  // namespace torvilek
