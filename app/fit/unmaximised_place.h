// Where the window goes back to when restored after maximise: to its place before, by its client
// area, not by its frame, since the frame known at the restore may still be the maximised one,
// whose edges differ, and a frame's move would shift the window by the difference. A window that
// grew meanwhile moves back (left, or up) just enough to stay in the screen's free area.
//   remembered at 100, 80 with edges 1, 24, 1, 1; restored at 300 × 200 in 0, 0, 1024 × 768
//       -> the client area 100, 80, 300 × 200
//   the same restored at 1000 × 200 -> 23, 80, 1000 × 200 (its frame 22 .. 1023)
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace torvilek {

class UnmaximisedPlace {
  public:
    // At the change to maximised, while the window still has its normal frame.
    void Remember(const QWidget& window);
    // The client area of a window of `size` restored inside `area`; none when never remembered.
    std::optional<QRect> Restored(const QSize& size, const QRect& area) const;

  private:
    QRect client_;    // the client area before the window was maximised
    QMargins edges_;  // its frame's edges then
};

}  // namespace torvilek
