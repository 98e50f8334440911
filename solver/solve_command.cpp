#include "solve_command.h"

#include <array>

#include "heron_root.h"
#include "quadratic_root.h"

namespace torvilek {

namespace {

const WorkValue kZero(0.0);
const WorkValue kTwo(2.0);
const WorkValue kFour(4.0);

WorkValue Discriminant(const WorkValue& a, const WorkValue& b, const WorkValue& c) {
    return Subtract(Multiply(b, b), Multiply(Multiply(kFour, a), c));
}

}  // namespace

SolveCommand::SolveCommand(WindowModel& model, DecimalSeparator separator)
    : model_(model), separator_(separator) {}

void SolveCommand::Run() {
    a_ = b_ = c_ = d_ = y_ = x1_ = x2_ = WorkValue();
    RevealResults();
    WriteDiscriminantLine();
    TakeSquareRoot();
    WriteFractions();
    WriteRoots();
    WriteAnswer();
}

WorkValue SolveCommand::Caption(std::string_view label) const {
    return WorkValue(model_.ReadCaption(label));
}

void SolveCommand::Set(std::string_view label, const WorkValue& value) {
    model_.SetCaption(label, Text(value));
}

void SolveCommand::RevealResults() {
    static constexpr std::array kResults{"Label7",  "Label6",  "Label8",  "Label9",  "Label10",
                                         "Label19", "Label11", "Label16", "Label15", "Label14",
                                         "Label20", "Label13", "Label21", "Label22", "Label23",
                                         "Line1",   "Line2"};
    for (const char* name : kResults) {
        steps_.Run([&] { model_.Show(name); });
    }
}

// Reads a, b and c from the boxes; a coefficient too large to read keeps its earlier value.
bool SolveCommand::ReadCoefficients() {
    const bool aRead = steps_.Run([&] { a_ = WorkValue(ReadLeadingNumber(Typed("Text1"))); });
    const bool bRead = steps_.Run([&] { b_ = WorkValue(ReadLeadingNumber(Typed("Text2"))); });
    const bool cRead = steps_.Run([&] { c_ = WorkValue(ReadLeadingNumber(Typed("Text3"))); });
    return aRead && bRead && cRead;
}

void SolveCommand::WriteDiscriminantLine() {
    steps_.Run(
        [&] { Set("Label1", WorkValue(Substring(WorkValue(Typed("Text2")), 1, 1, separator_))); });
    steps_.Run([&] { a_ = Caption("Label1"); });
    if (steps_.Test([&] { return IsMinusSign(a_); })) {
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
    }
    const bool read = ReadCoefficients();
    // A discriminant from an unreadable coefficient would show a borrowed or stale value.
    if (!read || !steps_.Run([&] { Set("Label5", Discriminant(a_, b_, c_)); })) {
        model_.SetCaption("Label5", "");
    }
    steps_.Run([&] { a_ = Caption("Label1"); });
    const std::string& bTyped = Typed("Text2");
    const std::string shownB =
        steps_.Test([&] { return IsMinusSign(a_); }) ? "(" + bTyped + ")" : bTyped;
    steps_.Run([&] {
        model_.SetCaption("Label6", "D  =  " + shownB + " - 4" + " * " + Typed("Text1") + " * (" +
                                        Typed("Text3") + ")" + " = " +
                                        model_.ReadCaption("Label5"));
    });
}

void SolveCommand::TakeSquareRoot() {
    steps_.Run([&] { Set("Label18", WorkValue(Substring(Caption("Label5"), 1, 1, separator_))); });
    steps_.Run([&] { a_ = Caption("Label18"); });
    if (steps_.Test([&] { return IsMinusSign(a_); })) {
        steps_.Run(
            [&] { Set("Label5", WorkValue(Substring(Caption("Label5"), 2, {}, separator_))); });
    }
    steps_.Run([&] { a_ = Caption("Label5"); });
    const HeronRoot heron = IterateHeron(a_, steps_);
    y_ = heron.root;
    squareRootPasses_ = heron.passes;
    steps_.Run([&] { Set("Label12", y_); });
}

// 2a; when a cannot be read the denominator is left empty rather than showing an old one.
void SolveCommand::WriteDenominator(std::string_view label) {
    if (!steps_.Run(
            [&] { Set(label, Multiply(kTwo, WorkValue(ReadLeadingNumber(Typed("Text1"))))); })) {
        model_.SetCaption(label, "");
    }
}

// The preliminary whole-number root: the label's number over the denominator, truncated.
void SolveCommand::WriteQuotient(std::string_view label, std::string_view denominator) {
    steps_.Run([&] {
        model_.SetCaption(
            label, FormatInteger(IntegerDivide(ParseInteger(model_.ReadCaption(label)),
                                               ParseInteger(model_.ReadCaption(denominator)))));
    });
}

void SolveCommand::WriteFractions() {
    const WorkValue plus(" + ");
    const WorkValue minus(" - ");
    steps_.Run([&] { a_ = Caption("Label1"); });
    if (steps_.Test([&] { return IsMinusSign(a_); })) {
        // b typed with a minus sign: the numerators start from b's magnitude.
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
        steps_.Run([&] { model_.SetLeft("Label23", 1180.0f); });
        steps_.Run([&] { Set("Label9", Add(Add(b_, plus), Caption("Label12"))); });
        WriteDenominator("Label10");
        steps_.Run([&] {
            Set("Label11", Add(b_, WorkValue(ReadLeadingNumber(model_.ReadCaption("Label12")))));
        });
        WriteQuotient("Label11", "Label10");
        steps_.Run([&] { Set("Label15", Add(Add(b_, minus), Caption("Label12"))); });
        WriteDenominator("Label14");
        steps_.Run([&] {
            Set("Label13",
                Subtract(b_, WorkValue(ReadLeadingNumber(model_.ReadCaption("Label12")))));
        });
        WriteQuotient("Label13", "Label14");
    } else {
        steps_.Run([&] { model_.SetLeft("Label23", 1000.0f); });
        steps_.Run([&] {
            model_.SetCaption("Label9",
                              " - " + Typed("Text2") + " + " + model_.ReadCaption("Label12"));
        });
        WriteDenominator("Label10");
        steps_.Run([&] {
            model_.SetCaption("Label15",
                              " - " + Typed("Text2") + " - " + model_.ReadCaption("Label12"));
        });
        WriteDenominator("Label14");
    }
}

void SolveCommand::WriteRoots() {
    coefficientsRead_ = ReadCoefficients();
    if (coefficientsRead_) {
        // Coefficients all far below 1 would lose b² and 4ac to underflow and give wrong roots.
        steps_.Run([&] { ScaleUp(a_, b_, c_); });
    }
    steps_.Run([&] { d_ = Discriminant(a_, b_, c_); });
    // D = 0 has a double root, so the roots are written for every D ≥ 0.
    if (steps_.Test([&] { return d_.IsNumber() && !Greater(kZero, d_); })) {
        steps_.Run([&] { x1_ = QuadraticRoot(RootSign::Plus, a_, b_, c_, d_); });
        steps_.Run([&] { x2_ = QuadraticRoot(RootSign::Minus, a_, b_, c_, d_); });
        steps_.Run([&] { Set("Label11", x1_); });
        steps_.Run([&] { Set("Label13", x2_); });
    }
}

// Why there are no roots to show, or null when there are.
const char* SolveCommand::NoRootsReason() const {
    if (!coefficientsRead_ || !d_.IsNumber()) {
        return "числа слишком велики";
    }
    if (ToNumber(a_) == 0.0) {
        return "a = 0: не квадратное";
    }
    if (d_.Number() < 0.0) {
        return "корней нет";
    }
    if (!x1_.IsNumber() || !x2_.IsNumber()) {
        return "числа слишком велики";
    }
    return nullptr;
}

void SolveCommand::WriteAnswer() {
    if (const char* reason = NoRootsReason()) {
        // Quotients or earlier roots left in the value labels would read as an answer.
        model_.SetCaption("Label11", "");
        model_.SetCaption("Label13", "");
        model_.SetCaption("Label22", reason);
        return;
    }
    steps_.Run([&] {
        model_.SetCaption("Label22", "X1  =  " + model_.ReadCaption("Label11") + ",    " +
                                         "X2  =  " + model_.ReadCaption("Label13"));
    });
}

}  // namespace torvilek
