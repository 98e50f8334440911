// Where the «Подробнее:» section goes when the room the working leaves on the screen cannot
// hold it whole: a scroll area in its place, made on first need (an unscrolled section costs
// nothing more), which holds the section while it is scrolled and gives it back to the window
// once it is whole again. The area has no frame and the window's palette and fonts, so it looks
// as the section does unscrolled; the arrow and page keys scroll it once it has the focus, and
// a focus inside the section stays there over its moves.
//   ViewFor({500, 900}, at 400, 40, up to 1000, 700, bars 16, least {200, 60})
//     -> 400, 40, 516 × 660: the height scrolled, the width whole beside its bar
//   Scroll(that) -> the section inside the area, scrolled to its top;  Whole() -> back
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace torvilek {

class SectionView {
  public:
    // The section and the window it is shown on; nothing is made yet.
    SectionView(QWidget& section, QWidget& window) : section_(section), window_(window) {}

    // The view for a section of `size` at `at` that may reach to `end` (not included), with
    // `bar` pixels for each scroll bar it needs, and never smaller than `least` (the section's
    // own size with its bars at most): then larger than the room, for the fit to refuse.
    static QRect ViewFor(const QSize& size, const QPoint& at, const QPoint& end, int bar,
                         const QSize& least);

    // The section scrolled inside the area placed at `view`, from its top-left corner; shown.
    void Scroll(const QRect& view);
    // The section back on the window where it stands, the area hidden.
    void Whole();
    bool IsScrolled() const;
    // The fit is done: a focus kept over the moves is not brought back by a later one.
    void Settle() { kept_ = nullptr; }
    // The area while it holds the section; null otherwise.
    const QScrollArea* Area() const { return IsScrolled() ? area_ : nullptr; }

  private:
    // Moving the section in or out of the area takes the focus from it (from the chooser, or
    // the area itself): it is kept and given back once the widget that had it shows again.
    void Keep();
    void GiveBack();

    QWidget& section_;
    QWidget& window_;
    QScrollArea* area_ = nullptr;  // made on the first scroll
    QPointer<QWidget> kept_;       // had the focus before a move
};

}  // namespace torvilek
