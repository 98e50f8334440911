#include "solve_command.h"

#include <algorithm>

#include "heron_root.h"
#include "quadratic_root.h"
#include "rounded_decimal.h"
#include "surd.h"
#include "utf8_text.h"
#include "working_rows.h"

namespace torvilek {

namespace {

constexpr std::array<const char*, 3> kCoefficientNames = {"a", "b", "c"};

// The coefficient as read; a box that holds no number, or one too large, fails the step.
WorkValue Coefficient(const CoefficientReading& reading) {
    if (reading.kind != CoefficientReading::Kind::Number) {
        throw SolveFailure("coefficient not read");
    }
    return WorkValue(reading.value);
}

// b² − 4ac, exactly; fails unless all three were read, or when D is beyond a double.
WorkValue Discriminant(const WorkValue& a, const WorkValue& b, const WorkValue& c) {
    mpq_class d = b.Exact() * b.Exact() - 4 * a.Exact() * c.Exact();
    if (BeyondDoubles(d)) {
        throw SolveFailure("discriminant too large");
    }
    return WorkValue(std::move(d));
}

WorkValue Root(RootSign sign, const WorkValue& a, const WorkValue& b, const WorkValue& d) {
    return WorkValue(QuadraticRoot(sign, a.Exact(), b.Exact(), d.Exact()));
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
    StateExactAnswer();
    StatePlot();
}

std::string SolveCommand::Spelled(std::size_t box) const {
    return Spelling(readings_[box], separator_);
}

bool SolveCommand::AnyReadAs(CoefficientReading::Kind kind) const {
    return std::any_of(readings_.begin(), readings_.end(),
                       [kind](const CoefficientReading& reading) { return reading.kind == kind; });
}

WorkValue SolveCommand::Caption(std::string_view label) const {
    return WorkValue(model_.ReadCaption(label));
}

void SolveCommand::Set(std::string_view label, const WorkValue& value) {
    model_.SetCaption(label, Text(value));
}

void SolveCommand::RevealResults() {
    for (const char* name : WorkingRows::Results()) {
        steps_.Run([&] { model_.Show(name); });
    }
}

// Reads what the three boxes hold, once a run: nothing can be typed while the command runs.
void SolveCommand::ReadBoxes() {
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        readings_[i] = ReadCoefficient(model_.ReadText(WorkingRows::kCoefficients[i].box));
    }
}

// a, b and c as read; a coefficient not read keeps its earlier value.
void SolveCommand::TakeCoefficients() {
    steps_.Run([&] { a_ = Coefficient(readings_[0]); });
    steps_.Run([&] { b_ = Coefficient(readings_[1]); });
    steps_.Run([&] { c_ = Coefficient(readings_[2]); });
}

void SolveCommand::WriteDiscriminantLine() {
    ReadBoxes();
    const std::string b = Spelled(1);
    steps_.Run([&] { Set("Label1", WorkValue(Substring(WorkValue(b), 1, 1, separator_))); });
    steps_.Run([&] { a_ = Caption("Label1"); });
    if (steps_.Test([&] { return IsMinusSign(a_); })) {
        // b is still empty, and is read just below: this strip never leaves a trace.
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
    }
    TakeCoefficients();
    // A discriminant from an unread coefficient would show a borrowed or stale value.
    if (!steps_.Run([&] {
            d_ = Discriminant(a_, b_, c_);
            Set("Label5", d_);
        })) {
        model_.SetCaption("Label5", "");
    }
    if (AnyReadAs(CoefficientReading::Kind::NotANumber)) {
        // Half a line of working for an equation that was never written would be false.
        model_.SetCaption("Label6", "");
        model_.Hide(WorkingRows::kDiscriminant);
        model_.Hide(WorkingRows::kExponent);
        return;
    }
    steps_.Run([&] { a_ = Caption("Label1"); });
    // Brackets make the square read right: (-7)² and (1/2)², not -7² and 1/2².
    bracketed_ = steps_.Test([&] { return IsMinusSign(a_); }) || readings_[1].fraction;
    const std::string throughB = "D  =  " + (bracketed_ ? "(" + b + ")" : b);
    const std::string a = Spelled(0);
    const std::string shownA = a.starts_with('-') ? "(" + a + ")" : a;
    steps_.Run([&] {
        model_.SetCaption("Label6", throughB + " - 4" + " * " + shownA + " * (" + Spelled(2) + ")" +
                                        " = " + model_.ReadCaption("Label5"));
    });
    // The square is drawn after b as shown, wherever its text puts it.
    steps_.Run([&] { model_.SetExponentAfter("Label6", throughB.size()); });
}

void SolveCommand::TakeSquareRoot() {
    steps_.Run([&] { Set("Label18", WorkValue(Substring(Caption("Label5"), 1, 1, separator_))); });
    steps_.Run([&] { a_ = Caption("Label18"); });
    if (steps_.Test([&] { return IsMinusSign(a_); })) {
        steps_.Run(
            [&] { Set("Label5", WorkValue(Substring(Caption("Label5"), 2, {}, separator_))); });
    }
    steps_.Run([&] { a_ = Caption("Label5"); });
    y_ = IterateHeron(a_, steps_).root;
    // Heron's doubles stop a unit or so off, and not at all below the smallest double: the root
    // shown is settled exactly from the exact discriminant.
    steps_.Run([&] { y_ = WorkValue(RoundSignificant(Surd(0, 1, abs(d_.Exact()), 1)).Value()); });
    steps_.Run([&] { Set("Label12", y_); });
}

// 2a; when a cannot be read the denominator is left empty rather than showing an old one.
void SolveCommand::WriteDenominator(std::string_view label) {
    if (!steps_.Run(
            [&] { Set(label, WorkValue(mpq_class(2 * Coefficient(readings_[0]).Exact()))); })) {
        model_.SetCaption(label, "");
    }
}

// The whole-number preview of a root: the label's number over the denominator, truncated. The
// answer always overwrites it with the root, or clears it, so it is never shown.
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
        // b typed with a minus sign: the numerators start from b as read, without the minus.
        const WorkValue magnitude(Utf8Substring(Spelled(1), 2));
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
        steps_.Run([&] { Set("Label9", Add(Add(magnitude, plus), Caption("Label12"))); });
        WriteDenominator("Label10");
        steps_.Run([&] {
            Set("Label11", Add(b_, WorkValue(ReadLeadingNumber(model_.ReadCaption("Label12")))));
        });
        WriteQuotient("Label11", "Label10");
        steps_.Run([&] { Set("Label15", Add(Add(magnitude, minus), Caption("Label12"))); });
        WriteDenominator("Label14");
        steps_.Run([&] {
            Set("Label13",
                Subtract(b_, WorkValue(ReadLeadingNumber(model_.ReadCaption("Label12")))));
        });
        WriteQuotient("Label13", "Label14");
    } else {
        steps_.Run([&] {
            model_.SetCaption("Label9", " - " + Spelled(1) + " + " + model_.ReadCaption("Label12"));
        });
        WriteDenominator("Label10");
        steps_.Run([&] {
            model_.SetCaption("Label15",
                              " - " + Spelled(1) + " - " + model_.ReadCaption("Label12"));
        });
        WriteDenominator("Label14");
    }
}

void SolveCommand::WriteRoots() {
    TakeCoefficients();
    steps_.Run([&] { d_ = Discriminant(a_, b_, c_); });
    // D = 0 has a double root, so the roots are written for every D ≥ 0.
    if (steps_.Test([&] { return sgn(d_.Exact()) >= 0; })) {
        steps_.Run([&] { x1_ = Root(RootSign::Plus, a_, b_, d_); });
        steps_.Run([&] { x2_ = Root(RootSign::Minus, a_, b_, d_); });
        steps_.Run([&] { Set("Label11", x1_); });
        steps_.Run([&] { Set("Label13", x2_); });
    }
}

// Why there are no roots to show, or null when there are.
std::optional<std::string> SolveCommand::NoRootsReason() const {
    using Kind = CoefficientReading::Kind;
    if (AnyReadAs(Kind::NotANumber)) {
        std::string boxes;
        for (std::size_t i = 0; i < readings_.size(); ++i) {
            if (readings_[i].kind == Kind::NotANumber) {
                boxes += (boxes.empty() ? "" : ", ") + std::string(kCoefficientNames[i]);
            }
        }
        return boxes + ": не число";
    }
    if (AnyReadAs(Kind::TooLarge)) {
        return "числа слишком велики";
    }
    if (AnyReadAs(Kind::TooSmall)) {
        return "числа слишком малы";
    }
    if (!d_.IsExact()) {
        return "числа слишком велики";
    }
    if (sgn(a_.Exact()) == 0) {
        return "a = 0: не квадратное";
    }
    if (sgn(d_.Exact()) < 0) {
        return "корней нет";
    }
    if (!x1_.IsExact() || !x2_.IsExact()) {
        return "числа слишком велики";
    }
    return std::nullopt;
}

void SolveCommand::HideRootRows() {
    for (const char* name : WorkingRows::RootRows()) {
        model_.Hide(name);
    }
}

void SolveCommand::WriteAnswer() {
    answerBreak_ = 0;
    if (const std::optional<std::string> reason = NoRootsReason()) {
        // Without roots the fractions would be working that is false: the rows go.
        model_.SetCaption("Label11", "");
        model_.SetCaption("Label13", "");
        model_.SetCaption("Label22", *reason);
        HideRootRows();
        return;
    }
    steps_.Run([&] {
        const std::string first = "X1  =  " + model_.ReadCaption("Label11") + ",";
        model_.SetCaption("Label22", first + "    " + "X2  =  " + model_.ReadCaption("Label13"));
        answerBreak_ = first.size();
    });
}

void SolveCommand::StateExactAnswer() {
    exactAnswer_ = AllRead() ? AnswerExactly(readings_[0].value, readings_[1].value,
                                             readings_[2].value, separator_)
                             : ExactAnswer();
}

void SolveCommand::StatePlot() {
    plot_.reset();
    if (AllRead()) {
        plot_ = ParabolaPlot::Of(readings_[0].value, readings_[1].value, readings_[2].value,
                                 separator_);
    }
}

bool SolveCommand::AllRead() const {
    return std::all_of(readings_.begin(), readings_.end(), [](const CoefficientReading& reading) {
        return reading.kind == CoefficientReading::Kind::Number;
    });
}

}  // namespace torvilek
