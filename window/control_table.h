// The window's controls as they stand when the program starts, in drawing order.
#pragma once

#include <vector>

#include "window/control.h"

namespace torvilek {

std::vector<Control> InitialControls();

}  // namespace torvilek
