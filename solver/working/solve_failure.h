// A failed operation on working values; the step runner abandons the step that raised it.
#pragma once

#include <stdexcept>

namespace torvilek {

class SolveFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace torvilek
