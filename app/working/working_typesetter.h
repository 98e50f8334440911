// Typesets the working where the model's places alone would not do: the discriminant's
// exponent after the text it follows, the two root fractions on bars as long as their widest
// text (FractionLayout), and the answer broken after its first root. Only the presentation
// moves: the model keeps the table's positions, and the window places every control there first.
//   PlaceExponent: «D  =  7 - 4 * 1 * (12) = 1», its exponent after «D  =  7» -> the exponent's
//                  left edge where «D  =  7» ends
//   BreakAnswer(true) with the break at 10 of «X1  =  -3,    X2  =  -4»
//       -> «X1  =  -3,» over «X2  =  -4», the label two lines high, the credit line a line lower
//   BreakAnswer(false), or no break set -> the answer on one line, the credit line at its place
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/window/twip_scale.h"
#include "window/window_model.h"
#include "window/working_rows.h"

class QLabel;

namespace torvilek {

class LineWidget;

class WorkingTypesetter {
  public:
    // The widgets it moves beyond the model's places.
    struct RootRow {
        QLabel* numerator;
        LineWidget* bar;
        QLabel* denominator;
        QLabel* equals;
        QLabel* value;
    };
    struct Widgets {
        QLabel* discriminant;
        QLabel* exponent;
        std::array<RootRow, WorkingRows::kRoots.size()> roots;
        QLabel* answer;
        QLabel* credit;
    };

    WorkingTypesetter(const WindowModel& model, const Widgets& widgets);

    // The answer's two lines, split `at` bytes into its caption, the second without the space
    // that led it; none when `at` is 0 or leaves nothing for a second line.
    static std::optional<std::array<QString, 2>> AnswerLines(const std::string& caption,
                                                             std::size_t at);

    // Where the last press's answer may break, in bytes of its caption; 0: never.
    void SetAnswerBreak(std::size_t at) { answerBreak_ = at; }
    bool Breakable() const { return answerBreak_ != 0; }

    void PlaceExponent(const TwipScale& scale);
    void TypesetFractions(const TwipScale& scale, int thickness);
    // `screenWidth` bounds how much of a long answer is measured.
    void BreakAnswer(bool broken, const TwipScale& scale, int screenWidth);

    const QLabel& Answer() const { return *widgets_.answer; }
    const QLabel& Credit() const { return *widgets_.credit; }

  private:
    const WindowModel& model_;
    Widgets widgets_;
    std::size_t answerBreak_ = 0;
};

}  // namespace torvilek
