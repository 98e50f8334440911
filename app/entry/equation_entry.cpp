/*
 * Fills the three boxes from one reading and keeps the fills as a history that done_ splits into
 * those in effect and those undone. Take, Undo and Redo all write through SetBoxes, whose flag
 * lets Edited tell a fill from an edit by hand. Typed text and the dialog both end in Take, so
 * each makes an undo step.
 */
#include "app/entry/equation_entry.h"

#include <QWidget>
#include <cassert>

#include "app/entry/box_equation.h"
#include "app/entry/equation_dialog.h"
#include "app/window/coefficient_box.h"

namespace torvilek {

EquationEntry::EquationEntry(const Boxes& boxes, DecimalSeparator separator, QWidget* window)
    : QObject(window), boxes_(boxes), separator_(separator), window_(window) {
    for (CoefficientBox* box : boxes_) {
        assert(box != nullptr);
        connect(box, &QLineEdit::textChanged, this, &EquationEntry::Edited);
        box->ShareSteps(this);
    }
}

void EquationEntry::Take(const EquationReading& reading) {
    assert(reading.Read());
    const std::array<const mpq_class*, 3> values = {&reading.a, &reading.b, &reading.c};
    Texts after;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Whole numbers: their spelling is exact at any length, as no rounded form would be.
        after[i] = QString::fromStdString(values[i]->get_str());
    }
    fills_.resize(done_);  // a new step: the ones undone are gone
    if (fills_.size() == kFillsKept) {
        fills_.erase(fills_.begin());
    }
    // Recorded before SetBoxes and the assignment below, which overwrite the texts and the
    // equation that Undo needs.
    fills_.push_back({BoxTexts(), after, equation_, reading});
    // Taken from the size, not counted up: with 100 fills kept, the oldest was dropped and done_
    // stays 100.
    done_ = fills_.size();
    SetBoxes(after);
    equation_ = reading;
}

bool EquationEntry::CanUndo() const {
    // An edit by hand leaves this step in the history but blocks it: after a fill of «1», «-5»,
    // «6», typing «7» in a box turns undo off, and putting the old text back turns it on.
    return done_ > 0 && BoxTexts() == fills_[done_ - 1].after;
}

bool EquationEntry::CanRedo() const {
    return done_ < fills_.size() && BoxTexts() == fills_[done_].before;
}

void EquationEntry::Undo() {
    assert(CanUndo());
    // With done_ at 2 this takes fills_[1] and leaves 1, so Redo finds the same fill. The
    // reference outlives SetBoxes because filling_ keeps Edited from resizing the vector.
    const Fill& fill = fills_[--done_];
    SetBoxes(fill.before);
    equation_ = fill.keptBefore;
}

void EquationEntry::Redo() {
    assert(CanRedo());
    const Fill& fill = fills_[done_++];
    SetBoxes(fill.after);
    equation_ = fill.reading;
}

void EquationEntry::TakeTyped() {
    for (CoefficientBox* box : boxes_) {
        const std::optional<EquationReading> typed = BoxEquation::Of(box->text());
        if (!typed) {
            continue;
        }
        if (typed->Read()) {
            Take(*typed);
        } else {
            box->Refuse(*typed);
        }
        // Stops at the first equation, read or refused: after Take the later boxes hold its
        // coefficients, not what was typed.
        return;
    }
}

void EquationEntry::Open() {
    // Connected only when made: a second connection would take and solve each equation twice.
    if (dialog_ == nullptr) {
        dialog_ = new EquationDialog(separator_, window_);
        connect(dialog_, &EquationDialog::Solve, this, [this](const EquationReading& read) {
            Take(read);
            emit Solve();
        });
    }
    dialog_->OpenOnLine();
}

void EquationEntry::Edited() {
    if (!filling_) {
        equation_.reset();     // edited by hand: no longer the equation's
        fills_.resize(done_);  // and what was undone is not to be done again over the edit
    }
}

EquationEntry::Texts EquationEntry::BoxTexts() const {
    Texts texts;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        texts[i] = boxes_[i]->text();
    }
    return texts;
}

void EquationEntry::SetBoxes(const Texts& texts) {
    // textChanged arrives within setText, so the flag covers the changes of all three boxes.
    filling_ = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setText(texts[i]);
    }
    filling_ = false;
}

}  // namespace torvilek
