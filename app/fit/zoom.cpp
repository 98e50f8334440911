/*
 * Moves an index along kSteps in a copy and stops at either end, so Percent() stays inside the
 * array.
 */
#include "app/fit/zoom.h"

namespace torvilek {

Zoom Zoom::Larger() const {
    Zoom zoom = *this;
    if (!IsLargest()) {
        ++zoom.step_;
    }
    return zoom;
}

Zoom Zoom::Largest() {
    Zoom largest;
    largest.step_ = kSteps.size() - 1;
    return largest;
}

Zoom Zoom::Smaller() const {
    Zoom zoom = *this;
    if (!IsSmallest()) {
        --zoom.step_;
    }
    return zoom;
}

}  // namespace torvilek
