// The equation the three coefficient boxes were filled from, and the ways a whole equation comes
// in: pasted into a box (the window forwards it to Take), typed into one before a press
// (TakeTyped), or typed into the «Уравнение» dialog (Open), whose «Решить» fills the boxes and
// asks for a press. The boxes get the standard form's whole numbers; the reading is kept until
// a box is edited by hand, so the press's section can begin with the reduction.
//   Take(«(x + 4)² = 3x + 40»)   -> boxes «1», «5», «-24», Reading() that equation
//   then «7» typed into a box    -> Reading() none
//   TakeTyped() with «x² = 1» in the second box -> boxes «1», «0», «-1»
//   TakeTyped() with «x³ = 1»    -> that box says why, the boxes as they were
// Each fill is one step of the three boxes' shared undo: taken back from any box while the boxes
// hold what it put there, it gives the boxes (and the equation kept) back as they were.
//   boxes «7», «8», «9», Take(«x² − 5x + 6 = 0») -> «1», «-5», «6»
//   then Undo() -> «7», «8», «9», Reading() as before;  then Redo() -> «1», «-5», «6»
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/window/coefficient_box.h"
#include "solver/notation/decimal_separator.h"
#include "solver/reading/equation_reading.h"

class QWidget;

namespace torvilek {

class EquationDialog;

class EquationEntry : public QObject, public CoefficientBox::SharedSteps {
    Q_OBJECT
  public:
    using Boxes = std::array<CoefficientBox*, 3>;  // a, b, c

    // The boxes are the window's; the dialog, made on first use, is a window of `window`'s own.
    EquationEntry(const Boxes& boxes, DecimalSeparator separator, QWidget* window);

    // The boxes filled with the standard form of a read equation, which is kept until an edit.
    void Take(const EquationReading& reading);
    // The first box whose text is a whole equation fills the boxes with it; one the reader
    // refuses says why and is left to be solved as typed.
    void TakeTyped();
    void Open();
    // The equation the boxes hold, or none once they were edited by hand.
    const EquationReading* Reading() const { return equation_ ? &*equation_ : nullptr; }

    // CoefficientBox::SharedSteps: the fills.
    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;

  signals:
    // The dialog's «Решить»: the boxes are filled, the window is to solve them.
    void Solve();

  private:
    using Texts = std::array<QString, 3>;
    // One fill of the boxes, with what they and the equation kept were before it.
    struct Fill {
        Texts before;
        Texts after;
        std::optional<EquationReading> keptBefore;
        EquationReading reading;
    };
    // The oldest fills are forgotten beyond this many: each keeps an equation's reading.
    static constexpr std::size_t kFillsKept = 100;

    void Edited();
    Texts BoxTexts() const;
    void SetBoxes(const Texts& texts);

    Boxes boxes_;
    DecimalSeparator separator_;
    QWidget* window_;
    EquationDialog* dialog_ = nullptr;
    std::optional<EquationReading> equation_;  // the boxes' source since they were last edited
    bool filling_ = false;                     // the boxes are being filled from an equation
    std::vector<Fill> fills_;                  // oldest first
    std::size_t done_ = 0;                     // fills_[0, done_) are in effect, the rest undone
};

}  // namespace torvilek
