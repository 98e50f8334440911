// The cost of reading a whole equation as a pupil types or pastes it, with the working's steps,
// and of writing those steps as the section's lines. The goal is 50 µs for a textbook equation.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/notation/equation_text.h"
#include "solver/reading/equation_reader.h"

namespace {

using torvilek::DecimalSeparator;

void BM_ReadEquation(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(torvilek::ReadEquation(text));
    }
}
BENCHMARK_CAPTURE(BM_ReadEquation, Standard, "5x² − 9x − 2 = 0");
BENCHMARK_CAPTURE(BM_ReadEquation, BothSides, "x² − 6x = 4x − 25");
BENCHMARK_CAPTURE(BM_ReadEquation, SquareOfABracket, "(x + 4)² = 3x + 40");
BENCHMARK_CAPTURE(BM_ReadEquation, Cyrillic, "х(х − 3) = 10");
BENCHMARK_CAPTURE(BM_ReadEquation, Fraction, "x²/3 − x = 6");
BENCHMARK_CAPTURE(BM_ReadEquation, TwoSquares, "(2x − 1)² = (x + 1)²");
BENCHMARK_CAPTURE(BM_ReadEquation, Decimals, "0,2x² − 1,4x + 2,4 = 0");
// Within the limits at their worst: powers of large numbers eight brackets deep.
BENCHMARK_CAPTURE(
    BM_ReadEquation, DeepLargeNumbers,
    "((((((((1e20/1e-20)²/1e-20)²/1e-20)²/1e-20)²/1e-20)²/1e-20)²/1e-20)²/1e-20)²x²=1")
    ->Unit(benchmark::kMicrosecond);

// The reading and every line the section shows: the typed line and the steps.
void BM_ReadEquationAndWriteSteps(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        const torvilek::EquationReading reading = torvilek::ReadEquation(text);
        benchmark::DoNotOptimize(
            torvilek::WriteTypedEquation(reading.typed, DecimalSeparator::Comma));
        for (const torvilek::ReductionStep& step : reading.steps) {
            benchmark::DoNotOptimize(
                torvilek::WriteReductionStep(step, reading.unknown, DecimalSeparator::Comma));
        }
    }
}
BENCHMARK_CAPTURE(BM_ReadEquationAndWriteSteps, SquareOfABracket, "(x + 4)² = 3x + 40");
BENCHMARK_CAPTURE(BM_ReadEquationAndWriteSteps, Fraction, "x²/3 − x = 6");

}  // namespace
