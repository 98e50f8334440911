// The ink of everything that shows a solution: each widget's text colour (a line's too) is
// its own colour made readable on the window's background, or, while the solution shown is no
// longer that of the boxes' equation, the scheme's dimmed text colour made readable. A part
// of the solution added to the window is added here and dims with the rest.
//   Add(answer, blue); Apply(light scheme)                  -> the answer is blue
//   SetStale(true); Apply(light scheme)                     -> the answer is a grey at >= 3:1
#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace torvilek {

class SolutionInk {
  public:
    void Add(QWidget* widget, const QColor& wanted);
    void SetStale(bool stale) { stale_ = stale; }
    bool IsStale() const { return stale_; }
    // Recolours every widget for the window's palette: at a press, an edit, a scheme change.
    void Apply(const QPalette& scheme) const;
    // Every widget's text black, as on a printed page; Apply brings the screen's back.
    void ApplyPaper() const;

  private:
    struct Part {
        QPointer<QWidget> widget;
        QColor wanted;
    };
    QList<Part> parts_;
    bool stale_ = false;
};

}  // namespace torvilek
