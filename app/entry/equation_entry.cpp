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
    }
}

void EquationEntry::Take(const EquationReading& reading) {
    assert(reading.Read());
    filling_ = true;
    const std::array<const mpq_class*, 3> values = {&reading.a, &reading.b, &reading.c};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Whole numbers: their spelling is exact at any length, as no rounded form would be.
        boxes_[i]->setText(QString::fromStdString(values[i]->get_str()));
    }
    filling_ = false;
    equation_ = reading;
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
        return;
    }
}

void EquationEntry::Open() {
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
        equation_.reset();  // edited by hand: no longer the equation's
    }
}

}  // namespace torvilek
