// How much larger than normal the window draws itself, on top of the desktop's own scale: one of
// a few fixed steps from 100 % to 300 %. Nothing about it is kept once the program ends.
//   Zoom().Percent()                -> 100
//   Zoom().Larger().Percent()       -> 125
//   Zoom().Smaller().Percent()      -> 100   (already the smallest)
//   Zoom().Larger().Larger().Larger().Factor()   -> 2.0
#pragma once

#include <array>
#include <cstddef>

namespace torvilek {

class Zoom {
  public:
    static constexpr std::array<int, 6> kSteps = {100, 125, 150, 200, 250, 300};

    Zoom() = default;
    static Zoom Largest();

    int Percent() const { return kSteps[step_]; }
    double Factor() const { return Percent() / 100.0; }
    bool IsLargest() const { return step_ + 1 == kSteps.size(); }
    bool IsSmallest() const { return step_ == 0; }
    Zoom Larger() const;
    Zoom Smaller() const;

    friend bool operator==(const Zoom&, const Zoom&) = default;

  private:
    std::size_t step_ = 0;
};

}  // namespace torvilek
