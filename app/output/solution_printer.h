// The window's solution on paper: one page on a printer (the print module's, print_job.h, or a
// PDF writer), on which each part of the window that shows the solution (its texts, lines, the
// section and the graph; not the button) paints itself as it does on the screen, so the page
// is laid out and drawn as the window is, in the page's colours: black on white whatever the
// colour scheme, with nothing focused. The page belongs to the equation solved,
// whatever the boxes hold since: it opens with that equation written out, and the boxes show
// the texts they held at the press, each whole (the box widened, the row after it moved
// along; beyond the width of the rest of the page, the text broken over lines and the parts
// under the row moved down). The painter's window is the part of the window that shows the
// solution so laid out; its viewport is that part as large as the screen shows it at normal
// size, at most kLargest times, and down to fit the page between its margins.
//   solved 1, -5, 6, then b typed «3» -> «x² - 5x + 6 = 0», boxes «1», «-5», «6», the working
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPicture>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include "app/output/solved_box.h"

class QPagedPaintDevice;
class QWidget;

namespace torvilek {

class SolutionInk;

class SolutionPrinter {
  public:
    // The margins the A4 page is set up with before the dialog.
    static constexpr double kMarginMillimetres = 15;
    // The most the window is enlarged to fill the page's width.
    static constexpr double kLargest = 2;

    // What the page states that the window may not show: the equation solved, in `font`
    // (empty when a box held no number), and the boxes, in their row's order.
    struct Solved {
        QString equation;
        QFont font;
        QList<SolvedBox> boxes;
    };

    // Where the page put the window's parts.
    class Page {
      public:
        // A widget of the window (a box: its stand-in), in the printer's device pixels from the
        // corner of the printable area.
        QRectF Where(const QWidget& widget) const;

      private:
        friend class SolutionPrinter;
        const QWidget* window_ = nullptr;
        QHash<const QWidget*, QRect> moved_;  // a part of the window: its place on the page
        QTransform placed_;                   // from the page's layout to the printer
    };

    // `zoom` is the factor the window is drawn at, so the page comes out the same at any zoom;
    // `ink` colours the solution, and is set to the page's colours while the page is painted.
    SolutionPrinter(QWidget& window, const SolutionInk& ink, double zoom, Solved solved);

    // The print dialog over the window, from the print module beside the program (PrintLoader),
    // then the page once the user accepts.
    void Print();
    // Prints one page on a printer already set up.
    Page PrintTo(QPagedPaintDevice& printer);
    // A printer with A4 paper and the margins, as the dialog starts.
    static void SetUp(QPagedPaintDevice& printer);

  private:
    // The page in the window's pixels: where the equation, each part and each box go.
    struct Layout {
        QRect equation;
        QList<QPair<QWidget*, QRect>> parts;  // in the window's order: the upper ones last
        QList<QRect> boxes;                   // as Solved's
        QRect content;                        // all of it
    };

    // The window's children that show the solution, the boxes' own left out; for a scroll
    // area, the part it holds.
    QList<QWidget*> Parts() const;
    // A part's place in the window, a scrolled one's as if scrolled to its top-left corner.
    QRect Unscrolled(const QWidget* part) const;
    Layout LaidOut(const QList<QWidget*>& parts) const;
    // The boxes' widths for their whole texts, shared out when the row would pass `right`.
    QList<int> BoxWidths(int right) const;
    // The page painting itself in the page's colours.
    QPicture Recorded(const Layout& layout) const;

    QWidget& window_;
    const SolutionInk& ink_;
    double zoom_;
    Solved solved_;
};

}  // namespace torvilek
