#include "app/fit/solution_fit.h"

namespace torvilek {

namespace {

// A larger step's texts are at most this much wider than the step's ratio makes them (hinting
// widens small glyphs by up to 8 %), and its places a few pixels off by rounding.
constexpr double kSureSlack = 1.1;
constexpr int kSurePixels = 6;

bool Within(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

}  // namespace

bool SolutionFit::Choose(const Zoom& zoom) {
    const Zoom& shown = layout_.Shown();
    if (zoom == shown || (zoom.Percent() > shown.Percent() && !Fits(zoom))) {
        return false;
    }
    wanted_ = zoom;
    return true;
}

bool SolutionFit::Fit() {
    if (layout_.Shown() != wanted_) {
        layout_.ApplyZoom(wanted_);  // a shorter solution may fit the step it was taken down from
    }
    for (;;) {
        if (Arrange()) {
            return true;
        }
        if (layout_.Shown().IsSmallest()) {
            return false;
        }
        layout_.ApplyZoom(layout_.Shown().Smaller());
    }
}

bool SolutionFit::Arrange() {
    const QSize room = layout_.Room();
    const bool sectionShown = layout_.SectionShown();
    const bool besideToo = sectionShown && room.width() > room.height();
    const auto fits = [&](const Arrangement& arrangement) {
        return Within(layout_.Arrange(arrangement), room);
    };
    for (const bool broken : {false, true}) {
        if (broken && !layout_.Breakable()) {
            break;
        }
        for (const bool beside : {false, true}) {
            if (beside && !besideToo) {
                break;
            }
            if (fits({broken, beside, false})) {
                return true;
            }
        }
    }
    if (!sectionShown) {
        return false;
    }
    // Scrolled beside the working the section has the room's whole height.
    for (const bool broken : {false, true}) {
        if (broken && !layout_.Breakable()) {
            break;
        }
        if ((besideToo && fits({broken, true, true})) || fits({broken, false, true})) {
            return true;
        }
    }
    return false;
}

// Nothing is drawn in between, as drawing waits for the event loop.
bool SolutionFit::Fits(const Zoom& zoom) {
    const QSize room = layout_.Room();
    // The table's own size first: nothing larger can fit, and before a press nothing else shows.
    if (!Within(layout_.TableSize(zoom), room)) {
        return false;
    }
    if (!layout_.Solved()) {
        return true;
    }
    // The solution as laid out now, grown by the step with room to spare for the hinting of
    // larger glyphs, fits for sure: no need to try it. Far from the edges, as at most steps on
    // most screens, that spares a press the trial.
    const Zoom shown = layout_.Shown();
    const QSize needed = layout_.Needed();
    const double grown = zoom.Factor() / shown.Factor() * kSureSlack;
    if (grown * needed.width() + kSurePixels <= room.width() &&
        grown * needed.height() + kSurePixels <= room.height()) {
        return true;
    }
    layout_.ApplyZoom(zoom);
    const bool fits = Arrange();
    layout_.ApplyZoom(shown);
    Arrange();
    return fits;
}

bool SolutionFit::CanEnlarge() {
    const Zoom& shown = layout_.Shown();
    return !shown.IsLargest() && shown == wanted_ && Fits(shown.Larger());
}

void SolutionFit::Maximised() {
    // As large as the maximised window holds; the fit steps down from the largest.
    unmaximised_ = wanted_;
    wanted_ = Zoom::Largest();
}

void SolutionFit::Restored() {
    wanted_ = unmaximised_;
}

}  // namespace torvilek
