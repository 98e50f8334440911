// The cost of a press as the window makes it, on Qt's offscreen platform: the solve command,
// the changed labels drawn, the fractions typeset, the section under the working filled and the
// window fitted; painting is left to the event loop and not counted. Beside it, the same press
// with the section switched off from the menu, and the solve command alone for the same texts.
// Last, a press to the window's pixels, graph and all, at normal size and at the largest zoom
// step, with the picture of the whole client area that the screen gets: the goal is one frame.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/fit/zoom.h"
#include "app/window/main_window.h"
#include "app/window/typeface.h"
#include "solver/working/solve_command.h"
#include "window/window_model.h"

namespace {

using torvilek::DecimalSeparator;

struct Window {
    explicit Window(bool details, const char* a, const char* b, const char* c)
        : window(model, DecimalSeparator::Comma, torvilek::Typeface::Installed()) {
        window.findChild<QAction*>("Details")->setChecked(details);
        window.ShowCentred();
        window.findChild<QLineEdit*>("Text1")->setText(a);
        window.findChild<QLineEdit*>("Text2")->setText(b);
        window.findChild<QLineEdit*>("Text3")->setText(c);
        // The first press makes the section's labels; the ones measured reuse them.
        window.Solve();
        QApplication::processEvents();
    }
    torvilek::WindowModel model;
    torvilek::MainWindow window;
};

void BM_WindowPress(benchmark::State& state, bool details, const char* a, const char* b,
                    const char* c) {
    Window shown(details, a, b, c);
    for (auto _ : state) {
        shown.window.Solve();
    }
}
BENCHMARK_CAPTURE(BM_WindowPress, Initial, true, "1", "7", "12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPress, InitialWithoutSection, false, "1", "7", "12")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPress, Rational, true, "3", "-7", "4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPress, Radicals, true, "1", "1", "-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPress, Complex, true, "1", "1", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPress, ComplexWithoutSection, false, "1", "1", "1")
    ->Unit(benchmark::kMicrosecond);

// Two equations in turn, so that every caption, the fractions, the section and the graph change.
void BM_PressToPixels(benchmark::State& state) {
    Window shown(true, "1", "7", "12");
    torvilek::Zoom zoom;
    while (zoom.Percent() < state.range(0)) {
        zoom = zoom.Larger();
    }
    shown.window.SetZoom(zoom);
    auto* b = shown.window.findChild<QLineEdit*>("Text2");
    auto* c = shown.window.findChild<QLineEdit*>("Text3");
    auto* press = shown.window.findChild<QPushButton*>("Command1");
    bool other = false;
    for (auto _ : state) {
        state.PauseTiming();
        b->setText(other ? "7" : "1");
        c->setText(other ? "12" : "-1");
        other = !other;
        QApplication::processEvents();
        state.ResumeTiming();
        press->click();
        const QImage pixels = shown.window.grab().toImage();
        benchmark::DoNotOptimize(pixels.constBits());
    }
    state.counters["zoom"] = shown.window.GetZoom().Percent();
}
BENCHMARK(BM_PressToPixels)->Arg(100)->Arg(300)->ArgName("zoom")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORVILEK_LARGE_SCREEN);
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
