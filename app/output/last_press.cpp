/*
 * Reads the boxes' current texts from the model in kCoefficients order, so two readings compare by
 * position.
 */
#include "app/output/last_press.h"

#include "window/working_rows.h"

namespace torvilek {

LastPress::Texts LastPress::Boxes() const {
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = model_.ReadText(WorkingRows::kCoefficients[i].box);
    }
    return texts;
}

}  // namespace torvilek
