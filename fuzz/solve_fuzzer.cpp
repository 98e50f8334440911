// Types three arbitrary byte strings into the boxes and presses «Решить» two or three times,
// checking after each press what must hold for any input: valid UTF-8 everywhere, no placeholder
// on show, an answer line of a known form that does not change between presses, and the root
// rows shown exactly when the answer gives roots.
// Input: text1 \| text2 \| text3 <flags>, the escapes of FuzzedDataProvider; flags bit 0 picks
// the comma, bit 1 a third press.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/working/solve_command.h"
#include "window/utf8_sequence.h"
#include "window/window_model.h"
#include "window/working_rows.h"

namespace {

using torvilek::DecimalSeparator;
using torvilek::WindowModel;
using torvilek::WorkingRows;

[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool IsRootsAnswer(const WindowModel& model) {
    const std::string& answer = model.ReadCaption("Label22");
    const std::string& x1 = model.ReadCaption("Label11");
    const std::string& x2 = model.ReadCaption("Label13");
    return !x1.empty() && !x2.empty() && answer == "X1  =  " + x1 + ",    X2  =  " + x2;
}

// The boxes that hold no number, named in order: "a: не число" to "a, b, c: не число".
bool IsNotANumberAnswer(const std::string& answer) {
    for (const char* boxes : {"a", "b", "c", "a, b", "a, c", "b, c", "a, b, c"}) {
        if (answer == std::string(boxes) + ": не число") {
            return true;
        }
    }
    return false;
}

bool IsNoRootsAnswer(const std::string& answer) {
    return IsNotANumberAnswer(answer) || answer == "числа слишком велики" ||
           answer == "числа слишком малы" || answer == "a = 0: не квадратное" ||
           answer == "корней нет";
}

// No caption is broken UTF-8, and no visible label still shows its placeholder.
void CheckCaptions(const WindowModel& model) {
    static constexpr std::array<std::string_view, 6> kPlaceholders{"Label9",  "Label10", "Label14",
                                                                   "Label15", "Label22", "D =  7"};
    for (const torvilek::Control& control : model.Controls()) {
        if (!torvilek::IsValidUtf8(control.caption)) {
            Fail(control.name.c_str(), "caption is not valid UTF-8");
        }
        if (control.visible && control.kind == torvilek::ControlKind::Label) {
            for (std::string_view placeholder : kPlaceholders) {
                if (control.caption == placeholder) {
                    Fail(control.name.c_str(), placeholder);
                }
            }
        }
    }
}

void Check(const WindowModel& model) {
    CheckCaptions(model);
    const bool roots = IsRootsAnswer(model);
    if (!roots && !IsNoRootsAnswer(model.ReadCaption("Label22"))) {
        Fail("answer of no known form", model.ReadCaption("Label22"));
    }
    // A box that is not a number leaves no equation to write a discriminant line for.
    const bool line = !IsNotANumberAnswer(model.ReadCaption("Label22"));
    for (std::string_view name : {WorkingRows::kDiscriminant, WorkingRows::kExponent}) {
        if (model.Get(name).visible != line) {
            Fail(line ? "discriminant line hidden" : "discriminant line of no equation", name);
        }
    }
    // Without roots the fractions would be false working: no part of a root row shows.
    for (std::string_view row : WorkingRows::RootRows()) {
        if (model.Get(row).visible != roots) {
            Fail(roots ? "root row hidden beside roots" : "root row shown without roots", row);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto flags = input.ConsumeIntegral<std::uint8_t>();  // taken from the end
    const DecimalSeparator separator =
        (flags & 1) != 0 ? DecimalSeparator::Comma : DecimalSeparator::Point;
    const int presses = (flags & 2) != 0 ? 3 : 2;

    WindowModel model;
    model.SetText("Text1", input.ConsumeRandomLengthString());
    model.SetText("Text2", input.ConsumeRandomLengthString());
    model.SetText("Text3", input.ConsumeRemainingBytesAsString());
    std::string firstAnswer;
    for (int press = 0; press < presses; ++press) {
        torvilek::SolveCommand(model, separator).Run();
        model.TakeChanges();
        Check(model);
        if (press == 0) {
            firstAnswer = model.ReadCaption("Label22");
        } else if (model.ReadCaption("Label22") != firstAnswer) {
            Fail("answer changed on a repeated press", model.ReadCaption("Label22"));
        }
    }
    return 0;
}
