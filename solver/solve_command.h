// The one piece of logic behind «Решить»: reads the three coefficient boxes and writes the
// school-style working into the window model, one fixed list of steps whose failures are
// absorbed step by step. It borrows the model for one run; the registers Label1, Label5,
// Label12 and Label18 carry their texts to the next run.
//   Text1..3 = "1", "7", "12"  ->  Label6  "D  =  7 - 4 * 1 * (12) = 1"
//                                  Label9  " - 7 + 1"    Label10 "2"    Label11 "-3"
//                                  Label22 "X1  =  -3,    X2  =  -4"
#pragma once

#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "step_runner.h"
#include "window_model.h"
#include "work_value.h"

namespace torvilek {

class SolveCommand {
  public:
    // The separator is the one numbers are written with in the captions.
    SolveCommand(WindowModel& model, DecimalSeparator separator);

    void Run();

    // How many passes the square root took in the last run.
    int SquareRootPasses() const { return squareRootPasses_; }

  private:
    void RevealResults();
    void WriteDiscriminantLine();
    void TakeSquareRoot();
    void WriteFractions();
    void WriteRoots();
    void WriteAnswer();

    bool ReadCoefficients();
    void WriteDenominator(std::string_view label);
    void WriteQuotient(std::string_view label, std::string_view denominator);
    const char* NoRootsReason() const;

    const std::string& Typed(std::string_view box) const { return model_.ReadText(box); }
    WorkValue Caption(std::string_view label) const;
    void Set(std::string_view label, const WorkValue& value);
    std::string Text(const WorkValue& value) const { return ToText(value, separator_); }

    WindowModel& model_;
    DecimalSeparator separator_;
    StepRunner steps_;
    WorkValue a_, b_, c_, d_, y_, x1_, x2_;
    bool coefficientsRead_ = false;
    int squareRootPasses_ = 0;
};

}  // namespace torvilek
