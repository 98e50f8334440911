// The cost of a press as the window makes it, on Qt's offscreen platform: the solve command,
// the changed labels drawn, the fractions typeset, the section under the working filled and the
// window fitted; painting is left to the event loop and not counted. Beside it, the same press
// with the section switched off from the menu, and the solve command alone for the same texts.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "main_window.h"
#include "solve_command.h"
#include "typeface.h"
#include "window_model.h"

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
