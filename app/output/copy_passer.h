// Watches a box so that Ctrl+C copies the box's own selection when it has one and otherwise
// reaches the window, which copies the solution. Without it a box takes every Ctrl+C, even
// with nothing selected, and the solution could not be copied while a box has the focus.
#pragma once

#include <QObject>

namespace torvilek {

class CopyPasser : public QObject {
    Q_OBJECT
  public:
    explicit CopyPasser(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace torvilek
