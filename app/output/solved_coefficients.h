// The three boxes' texts as they were at the last press: the equation the working on the
// window belongs to. The window keeps them, not the model: the model's captions are the last
// run's and its boxes the pupil's, and only the window knows when it ran the command.
//   before a press          -> Coefficients() are the boxes' texts, MatchBoxes() is true
//   Record() with 1, 7, 12, then b typed «8»
//                           -> Coefficients() {"1", "7", "12"}, MatchBoxes() false
//   b typed back to «7»     -> MatchBoxes() true again
#pragma once

#include <array>
#include <optional>
#include <string>

#include "window/window_model.h"

namespace torvilek {

class SolvedCoefficients {
  public:
    using Texts = std::array<std::string, 3>;  // a, b, c

    explicit SolvedCoefficients(const WindowModel& model) : model_(model) {}

    void Record() { solved_ = Boxes(); }
    // Whether a press has been made: before it there is no solution.
    bool Recorded() const { return solved_.has_value(); }
    bool MatchBoxes() const { return !solved_ || *solved_ == Boxes(); }
    // The texts solved, or the boxes' own before the first press.
    Texts Coefficients() const { return solved_ ? *solved_ : Boxes(); }

  private:
    Texts Boxes() const;

    const WindowModel& model_;
    std::optional<Texts> solved_;
};

}  // namespace torvilek
