// The decimal separator that number-to-text conversion writes; the caller chooses it.
#pragma once

namespace torvilek {

enum class DecimalSeparator { Point, Comma };

constexpr char SeparatorChar(DecimalSeparator separator) {
    return separator == DecimalSeparator::Comma ? ',' : '.';
}

}  // namespace torvilek
