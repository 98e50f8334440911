// The one piece of logic behind «Решить»: reads the three coefficient boxes and writes the
// school-style working into the window model, one fixed list of steps whose failures are
// absorbed step by step. It borrows the model for one run; every register it reads
// (WorkingRows::kRegisters) is written earlier in the same run.
// The coefficients are the exact numbers typed; the equation is solved once from them
// (QuadraticSolution), and the working's captions, the section and the graph are written from
// that one solution.
//   Text1..3 = "1", "7", "12"  ->  Label6  "D  =  7 - 4 * 1 * (12) = 1"
//                                  Label9  " - 7 + 1"    Label10 "2"    Label11 "-3"
//                                  Label22 "X1  =  -3,    X2  =  -4"
//   Text1..3 = "1", "-1,4", "0,49"  ->  Label6 "D  =  (-1,4) - 4 * 1 * (0,49) = 0", roots 0,7
//   Text1..3 = "2x", "1", "1"  ->  Label22 "a: не число", the root rows hidden
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "solver/notation/decimal_separator.h"
#include "solver/plot/parabola_plot.h"
#include "solver/reading/coefficient_reader.h"
#include "solver/reading/equation_reading.h"
#include "solver/section/section.h"
#include "solver/solution/quadratic_solution.h"
#include "solver/working/step_runner.h"
#include "solver/working/work_value.h"
#include "window/window_model.h"

namespace torvilek {

class SolveCommand {
  public:
    // The separator is the one numbers are written with in the captions. `typed`, borrowed for
    // the run like the model, is the equation the boxes were filled from, whose reduction the
    // section begins with (SectionOf); none when the boxes were typed as numbers.
    SolveCommand(WindowModel& model, DecimalSeparator separator,
                 const EquationReading* typed = nullptr);

    void Run();

    // The equation the last run solved; null when a box held no number it could take.
    const QuadraticSolution* Solution() const { return solution_.get(); }
    // The section «Подробнее» of the last run (section_writer.h writes it); empty when there is
    // no solution or its verdict shows none.
    const Section& Details() const { return section_; }
    // The graph of the numbers the last run read; none when one was not a number.
    const std::optional<ParabolaPlot>& Plot() const { return plot_; }
    // Where the answer line may break, in bytes: just after the first root and its comma; 0
    // when the line holds no two roots.   "X1  =  -3,    X2  =  -4" -> 10
    std::size_t AnswerBreak() const { return answerBreak_; }

  private:
    void RevealResults();
    void WriteDiscriminantLine();
    void TakeSquareRoot();
    void WriteFractions();
    void WriteRoots();
    void WriteAnswer();
    void StateSection();
    void StatePlot();

    void ReadBoxes();
    void TakeB();
    void WriteDenominator(std::string_view label);
    void WriteQuotient(std::string_view label, std::string_view denominator);
    std::optional<std::string> NoRootsReason() const;
    void HideRootRows();

    // The clean spelling of what a box (0 to 2) was read as, as the working shows it.
    std::string Spelled(std::size_t box) const;
    bool AnyReadAs(CoefficientReading::Kind kind) const;
    // Every box held a number the run could take.
    bool AllRead() const;
    // The solution's discriminant and real roots as the working takes them; each fails the step
    // when there is none the working may show.
    const QuadraticSolution& Solved() const;
    WorkValue Discriminant() const;
    WorkValue Root(std::size_t i) const;
    WorkValue Caption(std::string_view label) const;
    void Set(std::string_view label, const WorkValue& value);
    std::string Text(const WorkValue& value) const { return ToText(value, separator_); }

    WindowModel& model_;
    DecimalSeparator separator_;
    const EquationReading* typed_;
    StepRunner steps_;
    // What the sign tests and Heron's iteration read a register into.
    WorkValue scratch_;
    // Add() joins two texts but adds as numbers once either side is not a text (b_ is a text
    // after its minus is stripped), while captions built with std::string's + only ever join.
    WorkValue b_, d_, y_, x1_, x2_;
    std::array<CoefficientReading, 3> readings_;
    std::shared_ptr<const QuadraticSolution> solution_;  // shared with the section's methods
    Section section_;
    std::optional<ParabolaPlot> plot_;
    std::size_t answerBreak_ = 0;
};

}  // namespace torvilek
