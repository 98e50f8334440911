// «Уравнение»: one wide line for a whole equation as the book prints it, its reading live
// underneath, and «Решить», which hands the reading to the window and closes the dialog. The
// button waits until the line reads. A window of the main window's own, it takes that window's
// font and palette, so it is in its zoom and colour scheme, and follows them while open.
//   typed «5x² = 9x + 2»  -> reading «a = 5, b = -9, c = -2», «Решить» enabled
//   typed «x³ = 1»        -> reading «степень 3 на 2-м месте: …», «Решить» greyed
//   nothing typed         -> no reading, «Решить» greyed
// Controls: "EquationLine" (accessible name «Уравнение»), "EquationReading" (named by what it
// says), "EquationSolve", "EquationClose".
#pragma once

#include <QDialog>

#include "solver/notation/decimal_separator.h"
#include "solver/reading/equation_reading.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torvilek {

class EquationDialog : public QDialog {
    Q_OBJECT

  public:
    EquationDialog(DecimalSeparator separator, QWidget* window);

    // Shown window-modal with the focus on the line, as it was left, to be corrected or typed anew.
    void OpenOnLine();

  signals:
    void Solve(const EquationReading& reading);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitLine();
    void FitReading();
    void Read(const QString& text);

    DecimalSeparator separator_;
    QLineEdit* line_;
    QLabel* reading_;
    QPushButton* solve_;
    EquationReading last_;
};

}  // namespace torvilek
