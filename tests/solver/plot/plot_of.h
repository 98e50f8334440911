// The plot of a·x² + b·x + c typed as the boxes take them, with a decimal comma; none where the
// solution has nothing to draw.
//   PlotOf("1", "-5", "6")->vertex->label -> "(2,5; -0,25)"
#pragma once

#include <optional>

#include "solver/plot/parabola_plot.h"
#include "solver/reading/coefficient_reader.h"

namespace torvilek {

inline std::optional<ParabolaPlot> PlotOf(const char* a, const char* b, const char* c) {
    return ParabolaPlot::Of(
        QuadraticSolution::Of(ReadCoefficient(a).value, ReadCoefficient(b).value,
                              ReadCoefficient(c).value),
        DecimalSeparator::Comma);
}

}  // namespace torvilek
