// FormatNumber then ParseNumber for any finite double, with either separator. The text holds at
// most 15 significant digits, so what comes back is the double nearest the text, not the
// original: it must format to the same text, and lie within half a unit of the text's 15th digit
// (5e-15 of the value at most) plus half a unit in the last place of the double read back.
// Input: 8 bytes of a double, then one byte whose bit 0 picks the comma.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "solver/notation/number_text.h"
#include "solver/working/solve_failure.h"

namespace {

[[noreturn]] void Fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "%s: %.17g [%s]\n", what, value, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return 0;
    }
    const auto separator = size > sizeof value && (data[sizeof value] & 1) != 0
                               ? torvilek::DecimalSeparator::Comma
                               : torvilek::DecimalSeparator::Point;
    const std::string text = torvilek::FormatNumber(value, separator);
    double back = 0.0;
    try {
        back = torvilek::ParseNumber(text);
    } catch (const torvilek::SolveFailure&) {
        Fail("text does not read back", value, text);
    }
    if (torvilek::FormatNumber(back, separator) != text) {
        Fail("text read back formats differently", value, text);
    }
    const double magnitude = std::fabs(back);
    const double below = magnitude - std::nextafter(magnitude, 0.0);
    const double above =
        magnitude < DBL_MAX ? std::nextafter(magnitude, INFINITY) - magnitude : below;
    const double halfUlp = std::max(below, above) / 2;
    if (std::fabs(back - value) > torvilek::kRoundTripRelative * std::fabs(value) + halfUlp) {
        Fail("text read back is too far from the value", value, text);
    }
    return 0;
}
