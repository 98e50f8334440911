// The exact answer of every input the exact-answer fuzz target ever found slow or failing, and
// of its seeds, within the millisecond of CPU time a press allows it, in the build the test
// runs in. The fuzz
// target checks only what the answer says: under its instrumentation no time means anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "solver/reading/coefficient_reader.h"
#include "solver/section/section.h"
#include "solver/section/section_writer.h"
#include "solver/solution/quadratic_solution.h"
#include "tests/thread_cpu_timer.h"

namespace torvilek {
namespace {

// The millisecond a press allows the answer, in this build's time.
constexpr double kBound = 1 * kThisBuildSlowdown;

struct FuzzInput {
    std::string name;
    std::array<std::string, 3> texts;
    DecimalSeparator separator = DecimalSeparator::Point;
};

void PrintTo(const FuzzInput& input, std::ostream* out) {
    *out << input.name;
}

// Splits an input as the target's FuzzedDataProvider does: the flags byte from the end, then
// two texts each ended by a backslash and another character ("\\" is one backslash), then the
// rest.
FuzzInput Decoded(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    FuzzInput input{file.filename().string(), {}, DecimalSeparator::Point};
    if (bytes.empty()) {
        return input;
    }
    if ((static_cast<unsigned char>(bytes.back()) & 1) != 0) {
        input.separator = DecimalSeparator::Comma;
    }
    bytes.pop_back();
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        while (pos < bytes.size()) {
            char next = bytes[pos++];
            if (next == '\\' && pos < bytes.size()) {
                next = bytes[pos++];
                if (next != '\\') {
                    break;
                }
            }
            input.texts[i] += next;
        }
    }
    input.texts[2] = bytes.substr(pos);
    return input;
}

// The target's regression inputs and its seeds, each named after its file.
std::vector<FuzzInput> FuzzInputs() {
    std::vector<FuzzInput> inputs;
    for (const char* directory : {TORVILEK_EXACT_ANSWER_FUZZ "/regressions/exact_answer_fuzzer",
                                  TORVILEK_EXACT_ANSWER_FUZZ "/corpus/exact_answer_fuzzer"}) {
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            inputs.push_back(Decoded(entry.path()));
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const FuzzInput& x, const FuzzInput& y) { return x.name < y.name; });
    return inputs;
}

class AnswerTime : public ::testing::TestWithParam<FuzzInput> {};

TEST_P(AnswerTime, WithinThePressBound) {
    std::array<CoefficientReading, 3> read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i] = ReadCoefficient(GetParam().texts[i]);
        if (read[i].kind != CoefficientReading::Kind::Number) {
            GTEST_SKIP() << "no equation to answer";
        }
    }
    // The fastest of three tries, so that a page fault or a preemption is not taken for it.
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i) {
        const ThreadCpuTimer timer;
        const std::vector<std::string> lines = WrittenLines(
            SectionOf(QuadraticSolution::Of(read[0].value, read[1].value, read[2].value)),
            GetParam().separator);
        fastest = std::min(fastest, timer.Milliseconds());
    }
    RecordProperty("microseconds", std::to_string(fastest * 1e3));
    EXPECT_LT(fastest, kBound);
}

INSTANTIATE_TEST_SUITE_P(FuzzInputs, AnswerTime, ::testing::ValuesIn(FuzzInputs()),
                         [](const ::testing::TestParamInfo<FuzzInput>& run) {
                             return run.param.name;
                         });

}  // namespace
}  // namespace torvilek
