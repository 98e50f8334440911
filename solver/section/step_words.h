// The words that open a step of working, shared by the reduction, the linear equation and the
// methods, so that each is written once: «Разделим обе части на 6: x² - 2x + 1 = 0».
#pragma once

namespace torvilek {

inline constexpr const char* kMultiplyBothSides = "Умножим обе части на ";
inline constexpr const char* kDivideBothSides = "Разделим обе части на ";
inline constexpr const char* kMoveTheNumberRight = "Перенесём число в правую часть: ";

}  // namespace torvilek
