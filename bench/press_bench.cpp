// The cost of a press of «Решить», each beside a reference computed in the same binary: the bare
// quadratic formula on doubles. Compare the two times as a ratio; absolute figures vary by machine.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "solver/section/section_writer.h"
#include "solver/working/heron_root.h"
#include "solver/working/solve_command.h"
#include "window/window_model.h"

namespace {

using torvilek::DecimalSeparator;

// The reference: both roots by the textbook formula, inputs hidden from the optimiser.
void BM_ReferenceQuadraticFormula(benchmark::State& state) {
    double a = 1, b = 7, c = 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(c);
        const double root = std::sqrt(b * b - 4 * a * c);
        double x1 = (-b + root) / (2 * a);
        double x2 = (-b - root) / (2 * a);
        benchmark::DoNotOptimize(x1);
        benchmark::DoNotOptimize(x2);
    }
}
BENCHMARK(BM_ReferenceQuadraticFormula);

// One press on the initial texts, with the change notification the window asks for after it.
void BM_PressOnInitialTexts(benchmark::State& state) {
    torvilek::WindowModel model;
    for (auto _ : state) {
        torvilek::SolveCommand(model, DecimalSeparator::Point).Run();
        benchmark::DoNotOptimize(model.TakeChanges());
    }
}
BENCHMARK(BM_PressOnInitialTexts);

// A press that rewrites every caption, as when the user alternates between two equations.
void BM_PressAlternatingEquations(benchmark::State& state) {
    torvilek::WindowModel model;
    bool other = false;
    for (auto _ : state) {
        model.SetText("Text2", other ? "-7" : "7");
        other = !other;
        torvilek::SolveCommand(model, DecimalSeparator::Comma).Run();
        benchmark::DoNotOptimize(model.TakeChanges());
    }
}
BENCHMARK(BM_PressAlternatingEquations);

void Type(torvilek::WindowModel& model, const char* a, const char* b, const char* c) {
    model.SetText("Text1", a);
    model.SetText("Text2", b);
    model.SetText("Text3", c);
}

// Presses on what pupils type beyond whole numbers: decimal roots, irrational roots, fractions.
void BM_PressTyped(benchmark::State& state, const char* a, const char* b, const char* c) {
    torvilek::WindowModel model;
    Type(model, a, b, c);
    for (auto _ : state) {
        torvilek::SolveCommand(model, DecimalSeparator::Comma).Run();
        benchmark::DoNotOptimize(model.TakeChanges());
    }
}
BENCHMARK_CAPTURE(BM_PressTyped, DecimalRoots, "3", "-45,6", "170,85");
BENCHMARK_CAPTURE(BM_PressTyped, IrrationalRoots, "1", "1", "-1");
BENCHMARK_CAPTURE(BM_PressTyped, Fractions, "1/3", "-1", "2/3");
// The textbook answer's own cases: a fraction and the whole-number factorisation, complex roots
// with a radical, the linear equation, and the square factors of a prime just under 10^18 found
// by trial division, the slowest a radical gets.
BENCHMARK_CAPTURE(BM_PressTyped, RationalRoots, "3", "-7", "4");
BENCHMARK_CAPTURE(BM_PressTyped, ComplexRoots, "1", "1", "1");
BENCHMARK_CAPTURE(BM_PressTyped, Linear, "0", "7", "12");
BENCHMARK_CAPTURE(BM_PressTyped, PrimeUnderTheRoot, "1", "0", "-999999999999999989")
    ->Unit(benchmark::kMicrosecond);

// A press as the window makes it: the section kept for the chooser and written with the lesson's
// method; each other method is written only when it is chosen.
void BM_PressWithMethods(benchmark::State& state, const char* a, const char* b, const char* c) {
    torvilek::WindowModel model;
    Type(model, a, b, c);
    for (auto _ : state) {
        torvilek::SolveCommand command(model, DecimalSeparator::Comma);
        command.Run();
        benchmark::DoNotOptimize(model.TakeChanges());
        const torvilek::Section kept = command.Details();
        benchmark::DoNotOptimize(torvilek::WrittenSection(kept, DecimalSeparator::Comma));
    }
}
BENCHMARK_CAPTURE(BM_PressWithMethods, VietaConverse, "1", "-7", "12");
BENCHMARK_CAPTURE(BM_PressWithMethods, FourMethods, "2", "4", "-6");
BENCHMARK_CAPTURE(BM_PressWithMethods, Incomplete, "2", "-7", "0");
BENCHMARK_CAPTURE(BM_PressWithMethods, IrrationalRoots, "1", "1", "-1");
BENCHMARK_CAPTURE(BM_PressWithMethods, ComplexRoots, "1", "2", "5");
BENCHMARK_CAPTURE(BM_PressWithMethods, Fractions, "1/3", "-1", "2/3");

// Heron's iteration at its worst among normal magnitudes: the largest double, 517 passes.
void BM_HeronLargestDouble(benchmark::State& state) {
    const torvilek::WorkValue magnitude(DBL_MAX);
    torvilek::StepRunner steps;
    int passes = 0;
    for (auto _ : state) {
        passes = torvilek::IterateHeron(magnitude, steps).passes;
        benchmark::DoNotOptimize(passes);
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_HeronLargestDouble);

// Every box at its usual limit of 32,767 characters, and a megabyte pasted into one box.
void BM_PressLongBoxes(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string digits(length, '7');
    torvilek::WindowModel model;
    const int boxes = state.range(1) == 0 ? 1 : 3;
    for (int box = 1; box <= 3; ++box) {
        model.SetText("Text" + std::to_string(box), box <= boxes ? digits : std::string("1"));
    }
    for (auto _ : state) {
        torvilek::SolveCommand(model, DecimalSeparator::Point).Run();
        benchmark::DoNotOptimize(model.TakeChanges());
    }
}
BENCHMARK(BM_PressLongBoxes)
    ->Args({32767, 1})
    ->Args({1 << 20, 0})
    ->ArgNames({"chars", "all_boxes"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
