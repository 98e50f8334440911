// Which zoom step the window shows and how it lays its solution out, decided from what the
// window measures: the user wants a step, and the window shows the largest step up to it at
// which one of the arrangements fits the room there is, trying them in turn: the answer on one
// line with the section under the working; the section beside the working, on a room wider
// than tall; the answer broken after its first root, the section under and then beside. Where
// the section cannot be shown whole at a step, it scrolls in the room the working leaves (beside
// it, on a room wider than tall, then under it), so the step comes down only for the working. A
// larger step than the one shown is taken only if it fits; a shorter solution goes back up to
// the step wanted; maximised, the largest step is wanted until the window is restored.
//   fit.Choose(200 %) -> true, Wanted() 200 %;  Fit() on a room too small -> shown 150 %
//   Maximised(); Fit() -> the largest step that fits;  Restored() -> Wanted() as before
#pragma once

#include <QSize>

#include "app/fit/zoom.h"

namespace torvilek {

class SolutionFit {
  public:
    struct Arrangement {
        bool broken = false;    // the answer over two lines
        bool beside = false;    // the section beside the working, not under it
        bool scrolled = false;  // the section in a view of the room left, scrolled inside it
        friend bool operator==(const Arrangement&, const Arrangement&) = default;
    };

    // What the window lays out and measures for the fit, in pixels.
    class Layout {
      public:
        virtual ~Layout() = default;
        virtual const Zoom& Shown() const = 0;
        // Fonts, places and sizes at the step; the arrangement is left to Arrange.
        virtual void ApplyZoom(const Zoom& zoom) = 0;
        // Lays the solution out so; the client size it then needs (larger than the room for a
        // scrolled section when the room left holds too little of it).
        virtual QSize Arrange(const Arrangement& arrangement) = 0;
        // The client size the solution needs as laid out now.
        virtual QSize Needed() const = 0;
        // The client size the window may take.
        virtual QSize Room() const = 0;
        // The client size of the window's own table at a step: nothing smaller holds it.
        virtual QSize TableSize(const Zoom& zoom) const = 0;
        // Whether a press has shown a solution, the section is shown, the answer may break.
        virtual bool Solved() const = 0;
        virtual bool SectionShown() const = 0;
        virtual bool Breakable() const = 0;
    };

    explicit SolutionFit(Layout& layout) : layout_(layout) {}

    const Zoom& Wanted() const { return wanted_; }
    // The user's step: false, and nothing changes, when it is the one shown or a larger one
    // that does not fit. Fit() then shows it.
    bool Choose(const Zoom& zoom);
    // The wanted step, or the largest below it at which an arrangement fits (the smallest when
    // none does), laid out in the first arrangement that fits. False when nothing fits.
    bool Fit();
    // Whether the solution fits at the step; tried out and undone.
    bool Fits(const Zoom& zoom);
    // «Крупнее» takes a step: the wanted step is shown and the next one fits.
    bool CanEnlarge();
    void Maximised();
    void Restored();

  private:
    // Lays the solution out in the first arrangement that fits the room; false when none does.
    bool Arrange();

    Layout& layout_;
    Zoom wanted_;
    Zoom unmaximised_;  // wanted before the window was maximised
};

}  // namespace torvilek
