#include "app/entry/box_equation.h"

#include <string_view>

#include "solver/reading/coefficient_reader.h"
#include "solver/reading/equation_reader.h"

namespace torvilek {

std::optional<EquationReading> BoxEquation::Of(const QString& text) {
    const bool equals = text.contains(u'=');
    // Longer, it is no equation the reader takes: without «=» it stays the box's own.
    if (!equals && text.size() > 2 * static_cast<qsizetype>(kLongestEquation)) {
        return std::nullopt;
    }
    const QByteArray utf8 = text.toUtf8();
    const std::string_view typed(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // No number holds «=».
    if (!equals && ReadCoefficient(typed).kind != CoefficientReading::Kind::NotANumber) {
        return std::nullopt;
    }
    EquationReading reading = ReadEquation(typed);
    if (!equals && !(reading.Read() && sgn(reading.a) != 0)) {
        return std::nullopt;
    }
    return reading;
}

}  // namespace torvilek
