#include "solver/working/solve_command.h"

#include <algorithm>
#include <cassert>

#include "solver/numbers/rounded_decimal.h"
#include "solver/reading/utf8_text.h"
#include "solver/section/section.h"
#include "solver/working/heron_root.h"
#include "window/working_rows.h"

namespace torvilek {

namespace {

constexpr std::array<const char*, 3> kCoefficientNames = {"a", "b", "c"};
// Why the answer line shows no roots.
constexpr const char* kNotANumber = ": не число";
constexpr const char* kTooLarge = "числа слишком велики";
constexpr const char* kTooSmall = "числа слишком малы";
constexpr const char* kNotQuadratic = "a = 0: не квадратное";
constexpr const char* kNoRoots = "корней нет";
constexpr WorkingRows::Registers kRegister = WorkingRows::kRegisters;
constexpr const WorkingRows::Root& kFirst = WorkingRows::kRoots[0];
constexpr const WorkingRows::Root& kSecond = WorkingRows::kRoots[1];

// The coefficient as read; a box that holds no number, or one too large, fails the step.
WorkValue Coefficient(const CoefficientReading& reading) {
    if (reading.kind != CoefficientReading::Kind::Number) {
        throw SolveFailure("coefficient not read");
    }
    return WorkValue(reading.value);
}

// A factor of the discriminant line as shown: in brackets where bare it would read as other
// arithmetic, a negative number, a fraction or a mixed number: «4 * (1 1/2) * (-1)», not
// «4 * 1 1/2 * (-1)»; (-7)² and (1/2)², not -7² and 1/2².
std::string AsFactor(const std::string& spelled, bool negative, const CoefficientReading& reading) {
    return negative || reading.fraction ? "(" + spelled + ")" : spelled;
}

}  // namespace

SolveCommand::SolveCommand(WindowModel& model, DecimalSeparator separator,
                           const EquationReading* typed)
    : model_(model), separator_(separator), typed_(typed) {}

void SolveCommand::Run() {
    scratch_ = b_ = d_ = y_ = x1_ = x2_ = WorkValue();
    RevealResults();
    WriteDiscriminantLine();
    TakeSquareRoot();
    WriteFractions();
    WriteRoots();
    WriteAnswer();
    StateSection();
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
    solution_.reset();
    if (AllRead()) {
        solution_ = std::make_shared<const QuadraticSolution>(
            QuadraticSolution::Of(readings_[0].value, readings_[1].value, readings_[2].value));
    }
}

// b as read; when it was not read it keeps its earlier value.
void SolveCommand::TakeB() {
    steps_.Run([&] { b_ = Coefficient(readings_[1]); });
}

const QuadraticSolution& SolveCommand::Solved() const {
    if (!solution_) {
        throw SolveFailure("a coefficient not read");
    }
    return *solution_;
}

WorkValue SolveCommand::Discriminant() const {
    if (!Solved().discriminantFits) {
        throw SolveFailure("discriminant too large");
    }
    return WorkValue(Solved().discriminant);
}

WorkValue SolveCommand::Root(std::size_t i) const {
    assert(i < 2);
    const QuadraticSolution& solution = Solved();
    if (!solution.HasRealRoots() || solution.verdict == Verdict::TooLarge) {
        throw SolveFailure("no real root a double holds");
    }
    return WorkValue(solution.rounded[i].Value());
}

void SolveCommand::WriteDiscriminantLine() {
    ReadBoxes();
    const std::string b = Spelled(1);
    steps_.Run([&] { Set(kRegister.bSign, WorkValue(Substring(WorkValue(b), 1, 1, separator_))); });
    steps_.Run([&] { scratch_ = Caption(kRegister.bSign); });
    if (steps_.Test([&] { return IsMinusSign(scratch_); })) {
        // b is still empty, and is read just below: this strip never leaves a trace.
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
    }
    TakeB();
    // A discriminant from an unread coefficient would show a borrowed or stale value.
    if (!steps_.Run([&] {
            d_ = Discriminant();
            Set(kRegister.discriminant, d_);
        })) {
        model_.SetCaption(kRegister.discriminant, "");
    }
    if (AnyReadAs(CoefficientReading::Kind::NotANumber)) {
        // Half a line of working for an equation that was never written would be false.
        model_.SetCaption(WorkingRows::kDiscriminant, "");
        model_.Hide(WorkingRows::kDiscriminant);
        model_.Hide(WorkingRows::kExponent);
        return;
    }
    steps_.Run([&] { scratch_ = Caption(kRegister.bSign); });
    // b's sign is the register's, as the working tests it; a's is its spelling's.
    const std::string shownB =
        AsFactor(b, steps_.Test([&] { return IsMinusSign(scratch_); }), readings_[1]);
    const std::string throughB = "D  =  " + shownB;
    const std::string a = Spelled(0);
    const std::string shownA = AsFactor(a, a.starts_with('-'), readings_[0]);
    steps_.Run([&] {
        model_.SetCaption(WorkingRows::kDiscriminant,
                          throughB + " - 4" + " * " + shownA + " * (" + Spelled(2) + ")" + " = " +
                              model_.ReadCaption(kRegister.discriminant));
    });
    // The square is drawn after b as shown, wherever its text puts it.
    steps_.Run([&] { model_.SetExponentAfter(WorkingRows::kDiscriminant, throughB.size()); });
}

void SolveCommand::TakeSquareRoot() {
    steps_.Run([&] {
        Set(kRegister.discriminantSign,
            WorkValue(Substring(Caption(kRegister.discriminant), 1, 1, separator_)));
    });
    steps_.Run([&] { scratch_ = Caption(kRegister.discriminantSign); });
    if (steps_.Test([&] { return IsMinusSign(scratch_); })) {
        steps_.Run([&] {
            Set(kRegister.discriminant,
                WorkValue(Substring(Caption(kRegister.discriminant), 2, {}, separator_)));
        });
    }
    steps_.Run([&] { scratch_ = Caption(kRegister.discriminant); });
    y_ = IterateHeron(scratch_, steps_).root;
    // Heron's doubles stop a unit or so off, and not at all below the smallest double: the root
    // shown is settled exactly from the exact discriminant.
    steps_.Run([&] {
        Discriminant();
        y_ = WorkValue(RoundSignificant(Solved().discriminantRoot).Value());
    });
    steps_.Run([&] { Set(kRegister.squareRoot, y_); });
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
    const char* root = kRegister.squareRoot;
    steps_.Run([&] { scratch_ = Caption(kRegister.bSign); });
    if (steps_.Test([&] { return IsMinusSign(scratch_); })) {
        // b typed with a minus sign: the numerators start from b as read, without the minus.
        const WorkValue magnitude(Utf8Substring(Spelled(1), 2));
        const auto rootRead = [&] {
            return WorkValue(ReadLeadingNumber(model_.ReadCaption(root)));
        };
        steps_.Run([&] { b_ = WorkValue(Substring(b_, 2, {}, separator_)); });
        steps_.Run([&] { Set(kFirst.numerator, Add(Add(magnitude, plus), Caption(root))); });
        WriteDenominator(kFirst.denominator);
        steps_.Run([&] { Set(kFirst.value, Add(b_, rootRead())); });
        WriteQuotient(kFirst.value, kFirst.denominator);
        steps_.Run([&] { Set(kSecond.numerator, Add(Add(magnitude, minus), Caption(root))); });
        WriteDenominator(kSecond.denominator);
        steps_.Run([&] { Set(kSecond.value, Subtract(b_, rootRead())); });
        WriteQuotient(kSecond.value, kSecond.denominator);
    } else {
        steps_.Run([&] {
            model_.SetCaption(kFirst.numerator,
                              " - " + Spelled(1) + " + " + model_.ReadCaption(root));
        });
        WriteDenominator(kFirst.denominator);
        steps_.Run([&] {
            model_.SetCaption(kSecond.numerator,
                              " - " + Spelled(1) + " - " + model_.ReadCaption(root));
        });
        WriteDenominator(kSecond.denominator);
    }
}

void SolveCommand::WriteRoots() {
    steps_.Run([&] { d_ = Discriminant(); });
    // D = 0 has a double root, so the roots are written for every D ≥ 0.
    if (steps_.Test([&] { return sgn(d_.Exact()) >= 0; })) {
        steps_.Run([&] { x1_ = Root(0); });
        steps_.Run([&] { x2_ = Root(1); });
        steps_.Run([&] { Set(kFirst.value, x1_); });
        steps_.Run([&] { Set(kSecond.value, x2_); });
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
        return boxes + kNotANumber;
    }
    // A box too large, or the solution's verdict: D or a real root beyond the largest double.
    if (AnyReadAs(Kind::TooLarge) || (AllRead() && solution_->verdict == Verdict::TooLarge)) {
        return kTooLarge;
    }
    if (AnyReadAs(Kind::TooSmall)) {
        return kTooSmall;
    }
    // Every box held a number: the one verdict of the solution speaks.
    const QuadraticSolution& solution = *solution_;
    if (!solution.IsQuadratic()) {
        return kNotQuadratic;
    }
    if (sgn(solution.discriminant) < 0) {
        return kNoRoots;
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
        model_.SetCaption(kFirst.value, "");
        model_.SetCaption(kSecond.value, "");
        model_.SetCaption(WorkingRows::kAnswer, *reason);
        HideRootRows();
        return;
    }
    steps_.Run([&] {
        const std::string first = "X1  =  " + model_.ReadCaption(kFirst.value) + ",";
        model_.SetCaption(WorkingRows::kAnswer,
                          first + "    " + "X2  =  " + model_.ReadCaption(kSecond.value));
        answerBreak_ = first.size();
    });
}

void SolveCommand::StateSection() {
    section_ = solution_ ? SectionOf(solution_, typed_) : Section();
}

void SolveCommand::StatePlot() {
    plot_.reset();
    if (solution_) {
        // In the letter the section found in the typed equation.
        plot_ = ParabolaPlot::Of(*solution_, separator_, section_.unknown);
    }
}

bool SolveCommand::AllRead() const {
    return std::all_of(readings_.begin(), readings_.end(), [](const CoefficientReading& reading) {
        return reading.kind == CoefficientReading::Kind::Number;
    });
}

}  // namespace torvilek
