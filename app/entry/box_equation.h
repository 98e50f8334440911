// A box's text taken for a whole equation, to be brought to the three boxes, or left to the box
// as the pupil wrote it. A number is a coefficient first («5» would read as «5 = 0»); a text
// that is no number is an equation when it holds «=», or when it reads with an x² left after
// reduction («x² - 5x + 6»). Without «=», a text of lower degree or one the reader refuses stays
// the box's own, so that «2x», «x» or a slip in a number meet the press's «a: не число» as before.
//   «(x + 4)² = 3x + 40» -> read: 1, 5, -24      «x³ = 1»  -> refused, with the reader's reason
//   «x² - 5x + 6»       -> read: 1, -5, 6        «-5», «1/2», «1e400», «2x», « x» -> nothing
#pragma once

#include <QString>
#include <optional>

#include "solver/reading/equation_reading.h"

namespace torvilek {

struct BoxEquation {
    static std::optional<EquationReading> Of(const QString& text);
};

}  // namespace torvilek
