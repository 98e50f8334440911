/*
 * Reads the boxes' texts from the model anew at each call, in the order of kCoefficients.
 */
#include "app/output/solved_coefficients.h"

#include "window/working_rows.h"

namespace torvilek {

SolvedCoefficients::Texts SolvedCoefficients::Boxes() const {
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = model_.ReadText(WorkingRows::kCoefficients[i].box);
    }
    return texts;
}

}  // namespace torvilek
