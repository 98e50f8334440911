// Types three arbitrary byte strings into the boxes, presses «Решить» and checks the textbook
// answer the press states: when there is one, every text in it reads back as the true value (the
// checks of the property test). How long the answer takes is a test's to bound, in the
// program's build (tests/solver/answer_time_test.cpp).
// Input: text1 \| text2 \| text3 <flags>, the escapes of FuzzedDataProvider; flags bit 0 picks
// the comma.
#include <fuzzer/FuzzedDataProvider.h>
#include <gtest/gtest-spi.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/reading/coefficient_reader.h"
#include "solver/section/methods/method_writer.h"
#include "solver/section/section_writer.h"
#include "solver/solution/quadratic_solution.h"
#include "solver/working/solve_command.h"
#include "tests/solver/answer_check.h"
#include "window/window_model.h"

using torvilek::CoefficientReading;
using torvilek::DecimalSeparator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto flags = input.ConsumeIntegral<std::uint8_t>();  // taken from the end
    const DecimalSeparator separator =
        (flags & 1) != 0 ? DecimalSeparator::Comma : DecimalSeparator::Point;
    const std::array<std::string, 3> texts = {input.ConsumeRandomLengthString(),
                                              input.ConsumeRandomLengthString(),
                                              input.ConsumeRemainingBytesAsString()};
    torvilek::WindowModel model;
    model.SetText("Text1", texts[0]);
    model.SetText("Text2", texts[1]);
    model.SetText("Text3", texts[2]);
    torvilek::SolveCommand command(model, separator);
    command.Run();
    const torvilek::Section& answer = command.Details();

    std::array<CoefficientReading, 3> read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i] = torvilek::ReadCoefficient(texts[i]);
        if (read[i].kind != CoefficientReading::Kind::Number) {
            if (!answer.Empty()) {
                std::fprintf(stderr, "an answer beside a coefficient that is not a number\n");
                std::abort();
            }
            return 0;
        }
    }
    if (answer.Empty()) {
        return 0;
    }
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        torvilek::answer_check::Checked checked;
        torvilek::answer_check::CheckAnswer(answer, read[0].value, read[1].value, read[2].value);
        torvilek::answer_check::CheckText(answer, torvilek::WrittenLines(answer, separator),
                                          torvilek::SeparatorChar(separator), checked);
    }
    // Every method's block written: a check by substitution that does not hold throws.
    if (answer.methods) {
        for (const torvilek::Method method : answer.methods->methods) {
            std::vector<std::string> lines;
            torvilek::WriteMethod(*answer.methods, method, separator, lines);
        }
    }
    if (failures.size() > 0) {
        for (int i = 0; i < failures.size(); ++i) {
            std::fprintf(stderr, "%s\n", failures.GetTestPartResult(i).message());
        }
        for (const std::string& line : torvilek::WrittenLines(answer, separator)) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
        std::abort();
    }
    return 0;
}
