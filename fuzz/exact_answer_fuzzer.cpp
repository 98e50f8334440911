// Types three arbitrary byte strings into the boxes, presses «Решить» and checks the textbook
// answer the press states: it never takes more than a millisecond of the program's CPU time
// (see kBound), and when there is one, every text in it reads back as the true value (the
// checks of the property test).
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

#include "../thread_cpu_timer.h"
#include "answer_check.h"
#include "coefficient_reader.h"
#include "quadratic_solution.h"
#include "section_writer.h"
#include "solve_command.h"
#include "window_model.h"

namespace {

using torvilek::CoefficientReading;
using torvilek::DecimalSeparator;

constexpr double kMillisecond = 1e-3;
// This target is only ever built with AddressSanitizer, UndefinedBehaviorSanitizer and
// libFuzzer's coverage, which make the answer about five times slower than in the program (the
// slowest regression inputs: 160-180 µs there, 880-910 µs here). The bound is the program's
// millisecond in that build's time, so that a slower machine does not fail it by a few percent.
constexpr double kInstrumentedCost = 5;
constexpr double kBound = kMillisecond * kInstrumentedCost;

// The fastest of three tries, so that a page fault or a preemption is not taken for the answer.
double AnswerSeconds(const std::array<CoefficientReading, 3>& read, DecimalSeparator separator) {
    double fastest = 1e9;
    for (int i = 0; i < 3 && fastest > kBound; ++i) {
        const ThreadCpuTimer timer;
        const std::vector<std::string> answer =
            torvilek::WrittenLines(torvilek::SectionOf(torvilek::QuadraticSolution::Of(
                                       read[0].value, read[1].value, read[2].value)),
                                   separator);
        fastest = std::min(fastest, timer.Milliseconds() / 1e3);
    }
    return fastest;
}

}  // namespace

// The time of the answer is what this target checks, and most of it, instrumented, went into
// recording a stack for each of GMP's many small allocations: three times the answer's own time
// on the inputs closest to the limit. A report still shows where a bad access was made; run
// with ASAN_OPTIONS=malloc_context_size=30 to see where its memory was allocated and freed.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0";
}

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
    const double seconds = AnswerSeconds(read, separator);
    if (seconds > kBound) {
        std::fprintf(stderr, "the answer took %.0f µs, instrumented\n", seconds * 1e6);
        std::abort();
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
