/*
 * Steps a copy along kSteps, staying put at either end, so the original zoom is unchanged.
 */
#include "zoom.h"

namespace torvilek {

Zoom Zoom::Of(int percent) {
    Zoom zoom;
    // A percent matching no step keeps the default one.
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i] == percent) {
            zoom.step_ = i;
        }
    }
    return zoom;
}

Zoom Zoom::Larger() const {
    Zoom zoom = *this;
    if (!IsLargest()) {
        ++zoom.step_;
    }
    return zoom;
}

Zoom Zoom::Smaller() const {
    Zoom zoom = *this;
    if (!IsSmallest()) {
        --zoom.step_;
    }
    return zoom;
}

}  // namespace torvilek
