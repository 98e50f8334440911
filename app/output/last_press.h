// What the last press of «Решить» solved, the one fact the window keeps of it: the three boxes'
// texts as they were then, and the equation read from them in school form. The working on the
// window, its copy and its page belong to that press. The window keeps it, not the model: the
// model's captions are the last run's and its boxes the pupil's, and only the window knows when
// it ran the command.
//   before a press          -> Recorded() false, Coefficients() the boxes' texts, Equation() empty
//   Record(«x² + 7x + 12 = 0») with 1, 7, 12, then b typed «8»
//                           -> Coefficients() {"1", "7", "12"}, MatchBoxes() false
//   b typed back to «7»     -> MatchBoxes() true again
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "window/window_model.h"

namespace torvilek {

class LastPress {
  public:
    using Texts = std::array<std::string, 3>;  // a, b, c

    explicit LastPress(const WindowModel& model) : model_(model) {}

    // A press on the boxes as they are now; `equation` is what it solved, empty when a box held
    // no number.
    void Record(QString equation) { solved_ = Solved{Boxes(), std::move(equation)}; }
    // Whether a press has been made: before it there is no solution.
    bool Recorded() const { return solved_.has_value(); }
    bool MatchBoxes() const { return !solved_ || solved_->texts == Boxes(); }
    // The texts solved, or the boxes' own before the first press.
    Texts Coefficients() const { return solved_ ? solved_->texts : Boxes(); }
    QString Equation() const { return solved_ ? solved_->equation : QString(); }

  private:
    struct Solved {
        Texts texts;
        QString equation;
    };

    Texts Boxes() const;

    const WindowModel& model_;
    std::optional<Solved> solved_;
};

}  // namespace torvilek
