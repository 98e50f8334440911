/*
 * Takes the frame's edges off the client's place, lets WindowFit move that frame, and adds them
 * back.
 */
#include "app/fit/unmaximised_place.h"

#include <QWidget>

#include "app/fit/window_fit.h"

namespace torvilek {

void UnmaximisedPlace::Remember(const QWidget& window) {
    client_ = window.normalGeometry();
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    edges_ = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                      frame.right() - client.right(), frame.bottom() - client.bottom());
}

std::optional<QRect> UnmaximisedPlace::Restored(const QSize& size, const QRect& area) const {
    if (!client_.isValid()) {
        return std::nullopt;
    }
    const QPoint edge(edges_.left(), edges_.top());
    // At 1000 × 200 the frame is 99, 56, 1002 × 225; it moves to 22, 56, so the client gets 23,
    // 80.
    const QRect frame(client_.topLeft() - edge, size.grownBy(edges_));
    return QRect(WindowFit::Corner(frame, area) + edge, size);
}

}  // namespace torvilek
